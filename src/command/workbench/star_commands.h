// star_commands.h — `star` (the bright-star catalogue, workbench/stars.h) and `stargaze`.
#pragma once

// registers "star" and "stargaze,Stargaze"
void DISPATCH_astro();

// twist_commands.h — `twfix` over render/twist.h, and `draw`, `pfdxf`, `pgdxf`, `animate`, `Fun`.
#pragma once

// registers twfix, draw, pfdxf, pgdxf, animate (anim) and Fun
void DISPATCH_stuff2();

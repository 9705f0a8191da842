// block_commands.h — the `block` command over the scene blocks (workbench/blocks.h).
#pragma once

// registers "block"
void DISPATCH_block();

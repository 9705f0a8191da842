// info_commands.h — the knot reports: `info`, `cominf` and `coords`.
#pragma once

// registers `info`, `information`, `cominf` and `coords`
void DISPATCH_info();

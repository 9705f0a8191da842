// accumulation_commands.h — `accbuffer` over scene/accumulation.h.
#pragma once

// registers accbuffer, accbuff and accb
void DISPATCH_accum();

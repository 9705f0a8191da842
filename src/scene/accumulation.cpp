// accumulation.cpp — the accumulation buffer.
#include "scene/accumulation.h"

int use_accumulation_buffer = 0;
bool hw_accumulation_buffer_present = false;

void accbuffer_reset() { use_accumulation_buffer = 0; }

// The trails are not built yet: the frame is shown as drawn.
void accbuffer_accumulate_frame() {}

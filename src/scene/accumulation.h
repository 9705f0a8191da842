// accumulation.h — the accumulation buffer: trails and averaged frames of the view window.
// Only the flag the control commands read stands so far.
#pragma once

// non-zero while the accumulation buffer is in use
extern int use_accumulation_buffer;

// accumulation.h — the accumulation buffer: trails and averaged frames of the view window.
// Only the flags the control commands and `require` read stand so far.
#pragma once

// non-zero while the accumulation buffer is in use
extern int use_accumulation_buffer;
// set when the graphics hardware has an accumulation buffer (8 bits or more); false without graphics
extern bool hw_accumulation_buffer_present;

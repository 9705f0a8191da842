// accumulation.h — the accumulation buffer: trails and averaged frames of the view window.
// Only the flags the control commands and `require` read stand so far.
#pragma once

// non-zero while the accumulation buffer is in use
extern int use_accumulation_buffer;
// the window's accumulation buffer has at least 8 green bits (set by `GLinfo`)
extern bool hw_accumulation_buffer_present;

// accumulation settings: factors 1.0, clear colour zero, accumulation off
void accbuffer_reset();

// the accumulation step of a frame, after the texts and before the swap (built with the trails)
void accbuffer_accumulate_frame();

// accumulation.h — the accumulation buffer: each frame of the view window is added into a sum (which may
// fade first) just before the swap and the sum returned into the frame, so moving things leave trails.
// The three operations go through slots that point at the graphics library's accumulation buffer or at
// the software one (the default, exact in 8 bits a channel).
#pragma once

// non-zero while the accumulation buffer is in use
extern int use_accumulation_buffer;
// the window's accumulation buffer has at least 8 green bits (set by `GLinfo`)
extern bool hw_accumulation_buffer_present;
// the fading factor before each frame, the new frame's weight, the returned sum's factor (1.0 each)
extern double accbuff_decay, accbuff_accum, accbuff_return;
// window depth at which the software buffer draws the returned picture (0)
extern double accbuff_depth;
// the slots point at the hardware buffer
extern bool accbuff_hardware;
// the buffer was cleared since the trails were switched on
extern bool accbuff_cleared;

// the slots, with the signatures of the graphics library's calls they stand for
extern void (*pfun_accbuff_clear_colour)(float r, float g, float b, float a);
extern void (*pfun_accbuff_clear)(unsigned mask);
extern void (*pfun_accbuff_accum)(int operation, float value);

// the software buffer: size when last sized, the sums (4 floats a pixel), the pixels (4 bytes a pixel)
extern int accbuff_width, accbuff_height, accbuff_numpix;
extern float* accbuff_sum;
extern unsigned char* accbuff_pixels;

// the software implementation's operations
void ndClearAccum(float r, float g, float b, float a);
void ndClear(unsigned mask);
void ndAccum(int operation, float value);

// accumulation settings: factors 1.0, clear colour zero, accumulation off
void accbuffer_reset();
// sizes the software buffers to the view window (a new pixel count restarts the sum from zero)
void accbuff_init();
// clear colour zero, cleared, marked cleared
void accbuffer_clear();
// the panel's switch: the view window selected and the buffer cleared
void gui_enable_accbuffer();
// the accumulation step of a frame, after the texts and before the swap
void accbuffer_accumulate_frame();
// the sum returned into the frame, nothing added to it
void accbuffer_show_sum();
// points the slots at the hardware buffer (true) or the software one, clearing it
void accbuffer_use_hardware(bool hardware);

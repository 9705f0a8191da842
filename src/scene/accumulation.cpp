// accumulation.cpp — the accumulation buffer and its software stand-in.
#include "scene/accumulation.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "foundation/parameters.h"
#include "graphics/graphics.h"
#include "graphics/window_records.h"

int use_accumulation_buffer = 0;
bool hw_accumulation_buffer_present = false;
double accbuff_decay = 1.0, accbuff_accum = 1.0, accbuff_return = 1.0;
double accbuff_depth = 0;
bool accbuff_hardware = false;
bool accbuff_cleared = false;
int accbuff_width = 0, accbuff_height = 0, accbuff_numpix = 0;
float* accbuff_sum = nullptr;
unsigned char* accbuff_pixels = nullptr;

namespace {
// Kept between ndClearAccum and ndClear, since clearing takes two calls: one sets the colour, the
// next writes it.
float software_clear[4] = {0, 0, 0, 0};

void ndglClearAccum(float r, float g, float b, float a) { graphics().clear_accum_colour(r, g, b, a); }
void ndglClear(unsigned mask) { graphics().clear(mask); }
void ndglAccum(int operation, float value) { graphics().accum(operation, value); }
}  // namespace

void (*pfun_accbuff_clear_colour)(float, float, float, float) = ndClearAccum;
void (*pfun_accbuff_clear)(unsigned) = ndClear;
void (*pfun_accbuff_accum)(int, float) = ndAccum;

void ndClearAccum(float r, float g, float b, float a) {
    software_clear[0] = r;
    software_clear[1] = g;
    software_clear[2] = b;
    software_clear[3] = a;
}

// The mask is ignored because this buffer holds nothing but the sum. Before the first allocation
// the call does nothing, which does no harm for a zero clear colour, as calloc starts the sum at
// zero too.
void ndClear(unsigned) {
    if (!accbuff_sum) return;
    for (int k = 0; k < accbuff_numpix; k++)
        for (int c = 0; c < 4; c++) accbuff_sum[4 * k + c] = software_clear[c];
}

void ndAccum(int operation, float value) {
    if (!accbuff_sum || !accbuff_pixels) return;
    const size_t n = static_cast<size_t>(accbuff_numpix) * 4;
    if (operation == accum_accumulate) {
        // A failed read leaves the sum as it was, so that frame adds nothing.
        if (!graphics().read_pixels(accbuff_width, accbuff_height, true, true, accbuff_pixels)) return;
        // The sum is held in units of full brightness, not in bytes: a byte of 51 with weight 0.5
        // adds 51 / 255 * 0.5 = 0.1.
        const float scale = value / 255.0f;
        for (size_t k = 0; k < n; k++) accbuff_sum[k] += accbuff_pixels[k] * scale;
    } else if (operation == accum_multiply) {
        for (size_t k = 0; k < n; k++) accbuff_sum[k] *= value;
    } else if (operation == accum_return) {
        for (size_t k = 0; k < n; k++) {
            // Only the returned byte is clamped, never the sum. A sum of 1.4 gives 357 and is
            // shown as 255, but later fading still starts from 1.4.
            const long v = lround(static_cast<double>(accbuff_sum[k]) * value * 255);
            accbuff_pixels[k] = static_cast<unsigned char>(v < 0 ? 0 : v > 255 ? 255 : v);
        }
        graphics().draw_window_image(0, 0, accbuff_depth, accbuff_width, accbuff_height, accbuff_pixels);
    } else {
        fprintf(stderr, "ndAccum(): impossible situation\n");
    }
}

void accbuff_init() {
    const int width = view_window_width, height = view_window_height;
    if (width <= 0 || height <= 0) return;
    // Only the product is compared: going from 800 x 600 to 600 x 800 keeps both buffers and
    // updates just the dimensions.
    if (width * height == accbuff_numpix && accbuff_sum) {
        accbuff_width = width;
        accbuff_height = height;
        return;
    }
    free(accbuff_sum);
    free(accbuff_pixels);
    accbuff_sum = static_cast<float*>(calloc(static_cast<size_t>(width) * height, 16));
    accbuff_pixels = static_cast<unsigned char*>(calloc(static_cast<size_t>(width) * height, 4));
    accbuff_width = width;
    accbuff_height = height;
    // If either allocation fails the count is 0. That can't match a real window size, so the next
    // call frees whatever was obtained and tries again.
    accbuff_numpix = accbuff_sum && accbuff_pixels ? width * height : 0;
    if (par_debug_mode) printf("allocated %d numpix for software accumulation buffer\n", accbuff_numpix);
}

// The colour must be set before the clear, which fills the buffer with the colour last stored.
void accbuffer_clear() {
    pfun_accbuff_clear_colour(0, 0, 0, 0);
    pfun_accbuff_clear(clear_accum_bit);
    accbuff_cleared = true;
}

void gui_enable_accbuffer() {
    select_view_window();
    accbuffer_clear();
}

void accbuffer_reset() {
    accbuff_decay = 1.0;
    pfun_accbuff_clear_colour(0, 0, 0, 0);
    accbuff_accum = 1.0;
    accbuff_return = 1.0;
    use_accumulation_buffer = 0;
}

void accbuffer_use_hardware(bool hardware) {
    if (hardware) {
        pfun_accbuff_clear_colour = ndglClearAccum;
        pfun_accbuff_clear = ndglClear;
        pfun_accbuff_accum = ndglAccum;
    } else {
        pfun_accbuff_clear_colour = ndClearAccum;
        pfun_accbuff_clear = ndClear;
        pfun_accbuff_accum = ndAccum;
    }
    // The slots are switched before the clear so that it reaches the newly chosen buffer and not
    // the one being left.
    accbuff_hardware = hardware;
    accbuffer_clear();
}

// Sizing comes before clearing because ndClear needs the buffer to exist, and it is repeated each
// frame so that a resized window is noticed.
void accbuffer_accumulate_frame() {
    if (!accbuff_hardware) accbuff_init();
    if (!accbuff_cleared) accbuffer_clear();
    graphics().flush();
    graphics().read_back_buffer();
    // Fading comes before adding, so the new frame enters at its full weight. With decay 0.9 and
    // weight 0.1 a steady pixel settles at its own value, since 0.9 p + 0.1 p = p.
    if (accbuff_decay < 1.0) pfun_accbuff_accum(accum_multiply, static_cast<float>(accbuff_decay));
    pfun_accbuff_accum(accum_accumulate, static_cast<float>(accbuff_accum));
    pfun_accbuff_accum(accum_return, static_cast<float>(accbuff_return));
}

void accbuffer_show_sum() {
    if (!accbuff_hardware) accbuff_init();
    if (!accbuff_cleared) accbuffer_clear();
    pfun_accbuff_accum(accum_return, static_cast<float>(accbuff_return));
}

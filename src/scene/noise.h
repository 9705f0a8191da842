// noise.h — gradient noise of settable lattice frequency and the 64³ RGBA texture of four octaves
// that the noise shaders sample. The tables come from the C library's generator with a fixed seed,
// so one build gives the same texture every time.
#pragma once

#include <memory>

// the side of the noise texture
constexpr int noise_texture_size = 64;

// sets the lattice frequency B (a power of two, at most 256); the tables are rebuilt before the next
// evaluation
void SetNoiseFrequency(int frequency);
// the noise value at a point, about −1 .. 1, of period B along each axis
double noise3(const double vec[3]);
// a fresh texture: 64³ texels of four bytes, octaves of frequency 4, 8, 16 and 32 in red, green, blue
// and alpha, r slowest and s fastest; leaves the frequency at 32
std::unique_ptr<unsigned char[]> make3DNoiseTexture();

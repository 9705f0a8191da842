// noise.cpp — gradient noise: a permutation table and unit gradients on a lattice, s-curve blending.
#include "scene/noise.h"

#include <cmath>
#include <cstdlib>

namespace {
// Evaluates gradient noise on a repeating lattice and packs four octaves of it into a texture.
// SetNoiseFrequency only stores the lattice size and raises start; the next noise3 call then fills
// the tables through build_tables. noise3 splits each coordinate into cell and offset, hashes the
// eight cell corners through the permutation and blends their gradients' contributions. All of
// this is shared static state, so a frequency change affects every later caller.
constexpr int table_max = 256;
constexpr int table_size = 2 * table_max + 2;
constexpr double coordinate_offset = 4096;

bool start = true;
int noise_size = 32;
int noise_mask = 31;
int noise_perm[table_size];
double noise_grad1[table_size];
double noise_grad2[table_size][2];
double noise_grad3[table_size][3];

// Gives multiples of 1/b from -1 up to 1 - 1/b; for b = 4 that is -1, -0.75 and so on to 0.75.
double draw_component() {
    const int b = noise_size;
    return static_cast<double>((rand() % (2 * b)) - b) / b;
}

void normalise(double* v, int n) {
    double s = 0;
    for (int i = 0; i < n; i++) s += v[i] * v[i];
    s = sqrt(s);
    if (s == 0) return;
    for (int i = 0; i < n; i++) v[i] /= s;
}

void build_tables() {
    const int B = noise_size;
    // This reseeds the C library's generator for the whole program. Each value depends on the
    // order of the draws, so adding, dropping or moving one changes the noise.
    srand(30757);
    for (int i = 0; i < B; i++) {
        noise_perm[i] = i;
        noise_grad1[i] = draw_component();
        for (double& g : noise_grad2[i]) g = draw_component();
        normalise(noise_grad2[i], 2);
        for (double& g : noise_grad3[i]) g = draw_component();
        normalise(noise_grad3[i], 3);
    }
    for (int i = B - 1; i > 0; i--) {
        const int j = rand() % B;
        const int k = noise_perm[i];
        noise_perm[i] = noise_perm[j];
        noise_perm[j] = k;
    }
    // The repeated entries let noise3 add two indices below B without masking the sum, which
    // reaches at most 2B - 2.
    for (int i = 0; i < B + 2; i++) {
        noise_perm[B + i] = noise_perm[i];
        noise_grad1[B + i] = noise_grad1[i];
        for (int k = 0; k < 2; k++) noise_grad2[B + i][k] = noise_grad2[i][k];
        for (int k = 0; k < 3; k++) noise_grad3[B + i][k] = noise_grad3[i][k];
    }
    start = false;
}

double s_curve(double t) { return t * t * (3 - 2 * t); }
double lerp(double t, double a, double b) { return a + t * (b - a); }

struct Split {
    int b0, b1;
    double r0, r1;
};
Split split(double c) {
    // The offset keeps the sum positive for c above -4096, so that trunc rounds down. For c =
    // -0.25 and B = 32, t is 4095.75, giving cells 31 and 0 and offsets 0.75 and -0.25. As 4096 is
    // a multiple of each allowed power of two, the lattice does not shift.
    const double t = c + coordinate_offset;
    const double whole = trunc(t);
    Split s;
    s.b0 = static_cast<int>(whole) & noise_mask;
    s.b1 = (s.b0 + 1) & noise_mask;
    s.r0 = t - whole;
    s.r1 = s.r0 - 1;
    return s;
}

double at(int index, double rx, double ry, double rz) {
    const double* g = noise_grad3[index];
    return rx * g[0] + ry * g[1] + rz * g[2];
}
}  // namespace

void SetNoiseFrequency(int frequency) {
    if (frequency < 1) frequency = 1;
    if (frequency > table_max) frequency = table_max;
    noise_size = frequency;
    noise_mask = frequency - 1;
    start = true;
}

double noise3(const double vec[3]) {
    if (start) build_tables();
    const Split x = split(vec[0]), y = split(vec[1]), z = split(vec[2]);
    const int i = noise_perm[x.b0], j = noise_perm[x.b1];
    const int b00 = noise_perm[i + y.b0], b10 = noise_perm[j + y.b0];
    const int b01 = noise_perm[i + y.b1], b11 = noise_perm[j + y.b1];
    const double sx = s_curve(x.r0), sy = s_curve(y.r0), sz = s_curve(z.r0);

    double u = at(b00 + z.b0, x.r0, y.r0, z.r0), v = at(b10 + z.b0, x.r1, y.r0, z.r0);
    const double a0 = lerp(sx, u, v);
    u = at(b01 + z.b0, x.r0, y.r1, z.r0);
    v = at(b11 + z.b0, x.r1, y.r1, z.r0);
    const double b0 = lerp(sx, u, v);
    const double c = lerp(sy, a0, b0);

    u = at(b00 + z.b1, x.r0, y.r0, z.r1);
    v = at(b10 + z.b1, x.r1, y.r0, z.r1);
    const double a1 = lerp(sx, u, v);
    u = at(b01 + z.b1, x.r0, y.r1, z.r1);
    v = at(b11 + z.b1, x.r1, y.r1, z.r1);
    const double b1 = lerp(sx, u, v);
    const double d = lerp(sy, a1, b1);
    return lerp(sz, c, d);
}

std::unique_ptr<unsigned char[]> make3DNoiseTexture() {
    constexpr int n = noise_texture_size;
    std::unique_ptr<unsigned char[]> texels(new unsigned char[static_cast<size_t>(n) * n * n * 4]);
    int frequency = 4;
    double amplitude = 0.5;
    for (int f = 0; f < 4; f++, frequency *= 2, amplitude *= 0.5) {
        SetNoiseFrequency(frequency);
        // The 64 texels cover exactly frequency cells, one period, so the texture tiles without a
        // seam: at frequency 4 the step is 1/16.
        const double step = 1.0 / (n / frequency);
        unsigned char* p = texels.get();
        for (int r = 0; r < n; r++)
            for (int t = 0; t < n; t++)
                for (int s = 0; s < n; s++, p += 4) {
                    const double point[3] = {r * step, t * step, s * step};
                    // Zero noise becomes 64, 32, 16 and 8 in the four channels, as the amplitude
                    // halves with each octave.
                    const int v = static_cast<int>((noise3(point) + 1) * amplitude * 128);
                    p[f] = static_cast<unsigned char>(v & 0xff);
                }
    }
    SetNoiseFrequency(32);
    return texels;
}

// colours.cpp — colour specifications and conversions.
#include "foundation/colours.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "command/console.h"
#include "command/parameters.h"
#include "foundation/complain.h"

double saturation_reduction_value = 1.0;

namespace {
bool coloursLoadTried = false;
bool coloursLoaded = false;

// the leading decimal number of a text (digits only), as the decimal form reads it
unsigned long leading_decimal(const char* s) {
    unsigned long v = 0;
    for (; *s >= '0' && *s <= '9'; ++s) v = v * 10 + static_cast<unsigned long>(*s - '0');
    return v;
}

int byte_of(double fraction) { return static_cast<int>(std::lround(255.0 * fraction)); }
}  // namespace

bool ensureColoursDatabase() {
    if (coloursLoadTried) return coloursLoaded;
    coloursLoadTried = true;
    // The database reader comes with the named-colour service; until then no file is read.
    complain("!colours database is missing or corrupted");
    return false;
}

bool get_named_colour(char* name, int* r, int* g, int* b) {
    (void)name;
    (void)r;
    (void)g;
    (void)b;
    return ensureColoursDatabase();
}

int hex_to_int(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    return std::tolower(static_cast<unsigned char>(c)) - 87;
}

unsigned hsv_to_rgb(double h, double s, double v, double* r, double* g, double* b) {
    double S = s * saturation_reduction_value;
    double H = h < 0 ? h + 7200 : h;
    double V = v > 1 ? 1 : (v < 0 ? 0 : v);
    if (S > 1) S = 1;
    double red, green, blue;
    if (S <= 0) {
        red = green = blue = V;
    } else {
        double x = H * 0.01666666;
        int i = static_cast<int>(x);
        double f = x - i;
        double p = V * (1 - S), q = V * (1 - S * f), t = V * (1 - S * (1 - f));
        switch (((i % 6) + 6) % 6) {
        case 0: red = V, green = t, blue = p; break;
        case 1: red = q, green = V, blue = p; break;
        case 2: red = p, green = V, blue = t; break;
        case 3: red = p, green = q, blue = V; break;
        case 4: red = t, green = p, blue = V; break;
        default: red = V, green = p, blue = q; break;
        }
    }
    fflush(stdout);
    if (r) *r = red;
    if (g) *g = green;
    if (b) *b = blue;
    return 0xFF000000u | static_cast<unsigned>(255 * blue) << 16 | static_cast<unsigned>(255 * green) << 8 |
           static_cast<unsigned>(255 * red);
}

int get_colour_by_name(char* spec, int* r, int* g, int* b, int* a, double* dr, double* dg, double* db,
                       double* da, unsigned* packed) {
    if (spec == nullptr) return 0;
    char* s = spec[0] == '0' && spec[1] == 'x' ? spec + 1 : spec;
    size_t n = strlen(s);
    int prefix = 0;
    if (n >= 9) prefix = s[3] == ':' ? 4 : (s[4] == ':' ? 5 : 0);
    int R = 0, G = 0, B = 0, A = 255;
    double fr = 0, fg = 0, fb = 0, fa = 1;
    if (s[0] >= '0' && s[0] <= '9') {
        unsigned long v = leading_decimal(s);
        R = static_cast<int>(v & 255), G = static_cast<int>((v >> 8) & 255), B = static_cast<int>((v >> 16) & 255);
        fr = R / 255.0, fg = G / 255.0, fb = B / 255.0;
    } else if (s[0] != 'x' && s[0] != '#' && prefix == 0) {
        if (!get_named_colour(s, &R, &G, &B)) return 0;
        fr = R / 255.0, fg = G / 255.0, fb = B / 255.0;
    } else if (s[0] != 'x' && s[0] != '#') {
        double d1 = 0, d2 = 0, d3 = 0;
        if (s[3] == 'a') {
            if (sscanf(s + prefix, "%lf/%lf/%lf/%lf", &d1, &d2, &d3, &fa) < 4) {
                complain("!invalid quad colour specification!");
                return 0;
            }
        } else if (sscanf(s + prefix, "%lf/%lf/%lf", &d1, &d2, &d3) < 3) {
            complain("!invalid triplet colour specification!");
            return 0;
        }
        if (strncmp(s, "rgb:", 4) == 0) {
            fr = d1, fg = d2, fb = d3;
            snprintf(comment, sizeof comment, "r = %f, g = %f, b = %f\n", d1, d2, d3);
        } else if (strncmp(s, "rgba:", 5) == 0) {
            fr = d1, fg = d2, fb = d3;
            snprintf(comment, sizeof comment, "r = %f, g = %f, b = %f, a = %f\n", d1, d2, d3, fa);
        } else if (strncmp(s, "hsv:", 4) == 0) {
            snprintf(comment, sizeof comment, "h = %f, s = %f, v = %f\n", d1, d2, d3);
            hsv_to_rgb(d1, d2, d3, &fr, &fg, &fb);
        } else if (strncmp(s, "rgbi:", 5) == 0) {
            long ri = std::lround(d1), gi = std::lround(d2), bi = std::lround(d3);
            fr = ri / 255.0, fg = gi / 255.0, fb = bi / 255.0;
            snprintf(comment, sizeof comment, "R = %ld, G = %ld, B = %ld\n", ri, gi, bi);
        } else {
            complain("!invalid colour spec `%s', use one of: rgb:  hsv:  rgbi:  rgba:", s);
            return 0;
        }
        if (par_verbose >= 2) output_it(comment);
        R = byte_of(fr), G = byte_of(fg), B = byte_of(fb), A = byte_of(fa);
    } else {
        const char* d = s + 1;
        int c1, c2, c3;
        switch (n) {
        case 4:
            c1 = 17 * hex_to_int(d[0]), c2 = 17 * hex_to_int(d[1]), c3 = 17 * hex_to_int(d[2]);
            break;
        case 5:
            A = 17 * hex_to_int(d[0]);
            c1 = 17 * hex_to_int(d[1]), c2 = 17 * hex_to_int(d[2]), c3 = 17 * hex_to_int(d[3]);
            break;
        case 7:
            c1 = 16 * hex_to_int(d[0]) + hex_to_int(d[1]);
            c2 = 16 * hex_to_int(d[2]) + hex_to_int(d[3]);
            c3 = 16 * hex_to_int(d[4]) + hex_to_int(d[5]);
            break;
        case 9:
            A = 16 * hex_to_int(d[0]) + hex_to_int(d[1]);
            c1 = 16 * hex_to_int(d[2]) + hex_to_int(d[3]);
            c2 = 16 * hex_to_int(d[4]) + hex_to_int(d[5]);
            c3 = 16 * hex_to_int(d[6]) + hex_to_int(d[7]);
            break;
        default:
            complain("!invalid colour specification");
            return 0;
        }
        if (s[0] == '#')
            R = c1, G = c2, B = c3;
        else
            B = c1, G = c2, R = c3;
        fr = R / 255.0, fg = G / 255.0, fb = B / 255.0, fa = A / 255.0;
    }
    if (r) *r = R;
    if (g) *g = G;
    if (b) *b = B;
    if (a) *a = A;
    if (dr) *dr = fr;
    if (dg) *dg = fg;
    if (db) *db = fb;
    if (da) *da = fa;
    if (packed)
        *packed = static_cast<unsigned>(A & 255) << 24 | static_cast<unsigned>(B & 255) << 16 |
                  static_cast<unsigned>(G & 255) << 8 | static_cast<unsigned>(R & 255);
    return 1;
}

int get_colour_by_name(char* spec, double rgb[3]) {
    return get_colour_by_name(spec, nullptr, nullptr, nullptr, nullptr, &rgb[0], &rgb[1], &rgb[2], nullptr, nullptr);
}

int get_colour_by_name(char* spec, int* r, int* g, int* b, double* dr, double* dg, double* db) {
    return get_colour_by_name(spec, r, g, b, nullptr, dr, dg, db, nullptr, nullptr);
}

int get_colour_by_name(char* spec, int* r, int* g, int* b) {
    return get_colour_by_name(spec, r, g, b, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
}

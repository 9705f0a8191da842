// view_rotation.cpp — view rotation and its angle readers.
#include "render/view_rotation.h"

#include <cstdio>
#include <cstring>

#include "foundation/complain.h"

bool turnsToDegrees(const char* text, double* degrees) {
    int a = 0, b = 0;
    if (sscanf(text, "%d/%d", &a, &b) != 2) {
        complain("!badly formed fraction `%s'", text);
        return false;
    }
    if (b == 0) {
        complain("!denominator of 0 in `%s'", text);
        return false;
    }
    *degrees = a * 360.0 / b;
    return true;
}

double rotL[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

// Only the identity stands so far; turning about an axis comes with the `rotate` command.
void rotate(const char* axis, double, int) {
    if (!axis || strcmp(axis, "identity") != 0) return;
    for (int k = 0; k < 16; k++) rotL[k] = (k % 5 == 0) ? 1.0 : 0.0;
}

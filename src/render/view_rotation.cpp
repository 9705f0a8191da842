// view_rotation.cpp — view rotation and its angle readers.
#include "render/view_rotation.h"

#include <cstdio>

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

// genHH.cpp — the hedgehog generator: a regular n-gon of radius 2 in the x-y plane.
#include <cmath>

#include "scripting/plugin_interface.h"

extern "C" int genHH(int n, double* positions, double (*)(void), double**) {
    for (int k = 0; k < n; k++) {
        const double a = 2 * M_PI * k / n;
        positions[3 * k] = 2 * std::cos(a);
        positions[3 * k + 1] = 2 * std::sin(a);
        positions[3 * k + 2] = 0;
    }
    return 1;
}

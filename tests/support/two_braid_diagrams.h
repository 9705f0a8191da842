// two_braid_diagrams.h — the (2, q) torus knots' closed two-braid diagrams as the HOMFLY engine reads
// them, for the polynomial tests and benchmarks.
#pragma once

#include "../../helpers/homfly_poly.h"

// the closed two-braid diagram: passage p of 2q passes crossing p mod q, over at even p
inline GaussDiagram torus_gauss(int q) {
    GaussDiagram d;
    d.components.emplace_back();
    for (int p = 0; p < 2 * q; p++) d.components[0].push_back({p % q, p % 2 == 0});
    d.sign.assign(static_cast<size_t>(q), 1);
    return d;
}

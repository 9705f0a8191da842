// torus_braid_diagrams.h — the (p, q) torus links as closed braids (σ1 σ2 … σp-1)^q of positive
// crossings, in the HOMFLY engine's Gauss form, for the polynomial tests and benchmarks.
#pragma once

#include <numeric>
#include <vector>

#include "../../helpers/homfly_poly.h"

// crossing k is generator σ(k mod (p-1) + 1) of the word; at σi the strand at place i passes over to
// place i+1 and the strand at i+1 under to i, as in the closed two-braid diagram of torus_gauss
inline GaussDiagram torus_braid_gauss(int p, int q) {
    const int per_turn = p - 1, n = per_turn * q;
    std::vector<int> at(static_cast<size_t>(p));  // strand by its starting place → its place now
    std::iota(at.begin(), at.end(), 0);
    std::vector<std::vector<Passage>> along(static_cast<size_t>(p));  // each strand's passages in order
    for (int k = 0; k < n; k++) {
        const int i = k % per_turn;  // σ(i+1) swaps places i and i+1
        for (int s = 0; s < p; s++) {
            if (at[static_cast<size_t>(s)] == i) {
                along[static_cast<size_t>(s)].push_back({k, true});
                at[static_cast<size_t>(s)] = i + 1;
            } else if (at[static_cast<size_t>(s)] == i + 1) {
                along[static_cast<size_t>(s)].push_back({k, false});
                at[static_cast<size_t>(s)] = i;
            }
        }
    }
    // the closure joins the strand ending at place j to the one starting at place j
    GaussDiagram d;
    d.sign.assign(static_cast<size_t>(n), 1);
    std::vector<char> used(static_cast<size_t>(p), 0);
    for (int s0 = 0; s0 < p; s0++) {
        if (used[static_cast<size_t>(s0)]) continue;
        d.components.emplace_back();
        for (int s = s0; !used[static_cast<size_t>(s)]; s = at[static_cast<size_t>(s)]) {
            used[static_cast<size_t>(s)] = 1;
            const auto& run = along[static_cast<size_t>(s)];
            d.components.back().insert(d.components.back().end(), run.begin(), run.end());
        }
    }
    return d;
}

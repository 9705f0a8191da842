// lattice_support.h — lattice knots for tests: built from start-file text, with the error stream
// captured, and freed when the holder goes.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "lattice/clk_model.h"
#include "lattice/fugacity.h"

namespace lattice_support {

// the unit square E N W S from the origin
inline const char* const square_file = "0 0 0\n1 0 0\n1 1 0\n0 1 0\n";

struct Built {
    CubicLatticeKnot* clk = nullptr;
    std::string errors;
};

// reads a start file given as text; the error stream's text is kept
inline Built from_text(const std::string& text, bool keep_origin = false, int poolsize = 108000) {
    FILE* f = tmpfile();
    fputs(text.c_str(), f);
    rewind(f);
    testing::internal::CaptureStderr();
    Built b;
    b.clk = bfacf_input_start_configuration(f, keep_origin, poolsize);
    b.errors = testing::internal::GetCapturedStderr();
    fclose(f);
    clk_panel_silent = 1;
    if (b.clk) bfacf_init_values(b.clk, true, true, 0);
    clk_panel_silent = 0;
    return b;
}

// owns a lattice knot for one test
struct Knot {
    CubicLatticeKnot* clk;
    explicit Knot(const std::string& text, bool keep_origin = false, int poolsize = 108000)
        : clk(from_text(text, keep_origin, poolsize).clk) {}
    ~Knot() { free_clk(clk); }
    Knot(const Knot&) = delete;
    Knot& operator=(const Knot&) = delete;
    _comp* comp() const { return clk->first_comp; }
    // the edge starting at knot coordinates (x, y, z)
    _edge* at(int x, int y, int z) const {
        int p[3] = {x, y, z};
        return clk_get_edge(clk, p);
    }
    unsigned char& site(int x, int y, int z) const {
        const int s[3] = {x + clk->offset[0], y + clk->offset[1], z + clk->offset[2]};
        return clk->lattice[lattice_index(s)];
    }
};

inline std::string fixture_text(const char* name) {
    const std::string path = std::string(NODARIUM_SOURCE_RESOURCES) + "/../tests/fixtures/lattice/" + name;
    FILE* f = fopen(path.c_str(), "r");
    std::string s;
    if (!f) return s;
    for (int c; (c = getc(f)) != EOF;) s += static_cast<char>(c);
    fclose(f);
    return s;
}

}  // namespace lattice_support

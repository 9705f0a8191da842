// knot_fixture.h — a small arena and knot builder for tests, the zoo's examples for tests that need
// only "some knot", and runners of command lines and handlers.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "command/arguments.h"
#include "command/decoder.h"
#include "construct/example_knots.h"
#include "foundation/parameters.h"
#include "foundation/registry.h"
#include "model/arrays.h"

namespace knot_fixture {

// a test that runs commands: every module's commands registered, the parameters at their defaults
// (set quietly) before each case
class CommandsTest : public testing::Test {
protected:
    void SetUp() override {
        commandDispatch::addDispatches();
        testing::internal::CaptureStdout();
        initialize_parameters();
        testing::internal::GetCapturedStdout();
    }
};

using Beads = std::vector<std::vector<double>>;
struct Part {
    Beads beads;
    bool closed = true;
};

inline void make_knot(const std::vector<Part>& parts, int capacity = 200) {
    testing::internal::CaptureStdout();
    allocate_beads(capacity, 1);
    allocate_components(20, 1);
    testing::internal::GetCapturedStdout();
    number_of_beads = number_of_components = 0;
    for (const Part& part : parts) {
        FilamentC& l = links[number_of_components++];
        l.first = number_of_beads;
        for (const auto& p : part.beads) {
            for (int k = 0; k < 3; k++) location[number_of_beads][k] = p[k];
            mass[number_of_beads] = 1;
            number_of_beads++;
        }
        l.last = number_of_beads - 1;
        l.closed = part.closed;
    }
    fix_next_prev_numbering();
}

// replaces the knot by an example of the zoo (construct/example_knots.h), quietly; the test fails
// when it cannot be built
inline void make_example(ExampleKnot which, int beads = 0, int seed = 1) {
    testing::internal::CaptureStdout();
    const bool built = build_example_knot(which, beads, seed);
    const std::string said = testing::internal::GetCapturedStdout();
    ASSERT_TRUE(built) << example_knot_name(which) << ": " << said;
}

// n beads on a straight line along x with unit spacing
inline Part chain(int n, double y = 0, bool closed = false) {
    Part p{{}, closed};
    for (int i = 0; i < n; i++) p.beads.push_back({static_cast<double>(i), y, 0});
    return p;
}

// n beads evenly round a closed circle of the radius about the z axis, counter-clockwise from +x
inline Part circle(int n, double radius = 3) {
    Part p{{}, true};
    for (int i = 0; i < n; i++) {
        const double a = 2 * M_PI * i / n;
        p.beads.push_back({radius * cos(a), radius * sin(a), 0});
    }
    return p;
}

// the unit square's corners, counter-clockwise from the origin, scaled by side
inline Part square(double side = 1) {
    return {{{0, 0, 0}, {side, 0, 0}, {side, side, 0}, {0, side, 0}}, true};
}

inline Beads beads() {
    Beads all;
    for (int b = 0; b < number_of_beads; b++) all.push_back({location[b][0], location[b][1], location[b][2]});
    return all;
}

inline void expect_near(const Beads& got, const Beads& want, double tolerance = 1e-9) {
    ASSERT_EQ(got.size(), want.size());
    for (size_t b = 0; b < got.size(); b++)
        for (int k = 0; k < 3; k++) EXPECT_NEAR(got[b][k], want[b][k], tolerance) << "bead " << b << " axis " << k;
}

// every component is a contiguous run whose links go round it
inline void expect_sound_links() {
    int next_first = 0;
    for (int c = 0; c < number_of_components; c++) {
        const FilamentC& l = links[c];
        EXPECT_EQ(l.first, next_first) << "component " << c;
        for (int b = l.first; b <= l.last; b++) {
            EXPECT_EQ(next_bead[b], b < l.last ? b + 1 : l.first) << "bead " << b;
            EXPECT_EQ(prev_bead[b], b > l.first ? b - 1 : l.last) << "bead " << b;
        }
        next_first = l.last + 1;
    }
    EXPECT_EQ(next_first, number_of_beads);
}

// runs one command line and returns what it printed
inline std::string run(const char* line) {
    char text[300];
    snprintf(text, sizeof text, "%s", line);
    testing::internal::CaptureStdout();
    decode_line(text);
    return testing::internal::GetCapturedStdout();
}

using Handler = void (*)(char[][command_word_size], int*, double*, unsigned char*, int);

// runs a handler on a typed line, typing the arguments as the decoder does; returns what it printed
inline std::string run(Handler handler, const std::vector<std::string>& words) {
    char w[command_word_limit][command_word_size] = {};
    int ints[54] = {};
    double reals[54] = {};
    unsigned char types[54] = {};
    for (size_t k = 0; k < words.size() && k < 54; k++) {
        snprintf(w[k], sizeof w[k], "%s", words[k].c_str());
        if (k > 0) types[k - 1] = decode_parameter(w[k], ints[k - 1], reals[k - 1]);
    }
    testing::internal::CaptureStdout();
    handler(w, ints, reals, types, static_cast<int>(words.size()) - 1);
    return testing::internal::GetCapturedStdout();
}

}  // namespace knot_fixture

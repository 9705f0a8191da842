// Molecular models of the fancy triads: the atom and base words and their complaints, atoms compiled in
// the chosen shape, bases placed from a script or at the beads, and the fancy drawing calling each
// triad's base list.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "foundation/run_flags.h"
#include "graphics/graphics.h"
#include "model/arrays.h"
#include "support/knot_fixture.h"
#include "workbench/triad_models.h"
#include "workbench/worm.h"

namespace {

using knot_fixture::run;

// lists get names, and what is drawn is recorded with the list being compiled
struct Recorder : GraphicsServices {
    unsigned next = 0, compiling = 0;
    std::vector<std::pair<unsigned, std::string>> drawn;
    void begin_list(unsigned* list) override {
        if (!*list) *list = ++next;
        compiling = *list;
    }
    void end_list() override { compiling = 0; }
    void call_list(unsigned list) override { drawn.push_back({compiling, "call " + std::to_string(list)}); }
    void sphere(double radius, int slices, int, bool) override {
        drawn.push_back({compiling, "sphere " + std::to_string(radius) + " " + std::to_string(slices)});
    }
    void translate(double x, double y, double z) override {
        drawn.push_back({compiling, "translate " + std::to_string(x) + " " + std::to_string(y) + " " +
                                        std::to_string(z)});
    }
};

struct TriadModels : knot_fixture::CommandsTest {
    Recorder recorder;
    int graphics_flag = doing_graphics;
    void SetUp() override {
        CommandsTest::SetUp();
        install_graphics(&recorder);
    }
    void TearDown() override {
        install_graphics(nullptr);
        doing_graphics = graphics_flag;
        bp_fancy = 0;
        bp_atom_shape = 0;
    }
};

TEST_F(TriadModels, WordsBuildAtomsAndBases) {
    const struct {
        const char* line;
        const char* reply;
    } cases[] = {
        {"bptriad base 2", ""},
        {"bptriad base 1 -", " *** must have some atoms first!\n"},
        {"bptriad atom 0", " *** absurd number (0) of atoms requested\n"},
        {"bptriad atom 109", " *** absurd number (109) of atoms requested\n"},
        {"bptriad atom shape", "using shape 0\n"},
        {"bptriad atom 3", ""},
        {"bptriad atom 3 0.5 1 0 0", " *** foolishly specified value (3) for label\n"},
        {"bptriad atom 1 0.5 1 0 0", ""},
        {"bptriad atom 1 2", "ridiculous usage of this command\n"},
        {"bptriad base 0", " *** detestable number (0) of bases requested\n"},
        {"bptriad base 2 -", " *** foolishly specified value (2) for label\n"},
        {"bptriad base 1 -", ""},
        {"bptriad base 1 2 3", " *** odius usage\n"},
        {"bptriad atom shape 2.6", "using shape 3\n"},
    };
    for (const auto& c : cases) EXPECT_EQ(run(c.line), c.reply) << c.line;
    EXPECT_EQ(bp_atom_count(), 3);
    EXPECT_EQ(bp_base_count(), 2);
}

TEST_F(TriadModels, BasesPlaceAtomsAndFancyTriadsCallThem) {
    run("bptriad atom 2");
    recorder.drawn.clear();
    run("bptriad atom 1 0.25 0 1 0");
    // atom 1 holds a sphere of its size with 22 slices
    ASSERT_EQ(recorder.drawn.size(), 1u);
    const unsigned atom1 = recorder.drawn[0].first;
    EXPECT_EQ(recorder.drawn[0].second, "sphere 0.250000 22");

    char name[] = "/tmp/base_script_XXXXXX";
    const int fd = mkstemp(name);
    ASSERT_GE(fd, 0);
    FILE* f = fdopen(fd, "w");
    fputs("% a guanine of one atom\nP\nt 1 0 0\na 1 0 2 0\n a 0 9 9 9\nq what\na 7 0 0 0\np\n", f);
    fclose(f);
    run("bptriad base 3");
    recorder.drawn.clear();
    const std::string line = std::string("bptriad base 2 ") + name;
    EXPECT_EQ(run(line.c_str()), " *** unrecognized command `q'\n");
    remove(name);
    // the translation, then atom 1 moved to its place; the indented line and atom 7 place nothing
    ASSERT_EQ(recorder.drawn.size(), 3u);
    const unsigned base2 = recorder.drawn[0].first;
    EXPECT_EQ(recorder.drawn[0].second, "translate 1.000000 0.000000 0.000000");
    EXPECT_EQ(recorder.drawn[1].second, "translate 0.000000 2.000000 0.000000");
    EXPECT_EQ(recorder.drawn[2].second, "call " + std::to_string(atom1));

    // the fancy mode calls each triad's base list, G being base 2
    knot_fixture::make_knot({knot_fixture::chain(3)});
    run("bptriad sequence ggg");
    run("bptriad world");
    run("bptriad draw fancy");
    doing_graphics = 1;
    recorder.drawn.clear();
    draw_triads();
    int calls = 0;
    for (const auto& d : recorder.drawn) calls += d.second == "call " + std::to_string(base2);
    EXPECT_EQ(calls, 3);
}

}  // namespace

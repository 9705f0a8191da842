// Loading text forms: raw coordinates with their separators, counts, open marks and component breaks;
// VECT with closed counts and colours; the reflected load, the combining loads and the last-name forms.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "files/loading.h"
#include "knot_files_support.h"
#include "model/arrays.h"
#include "model/knot_metadata.h"
#include "support/complaints.h"

using namespace knot_files;
using namespace knot_fixture;

namespace {

using Loading = KnotFileTest;

// Writes small files into a scratch folder, loads them through typed commands and checks the
// global knot arrays, the printed message and the complaints. Raw coordinates and VECT run from
// one table of cases; separate tests cover reflection, combining, the remembered file name, letter
// walks and FIFOs. A refused load leaves the current knot in place, so several tests build a known
// knot first and look for its bead count afterwards.
struct TextCase {
    const char* what;
    const char* text;
    // Empty when the file must be refused, which sends the loop to the check on the earlier knot
    // instead.
    std::vector<int> sizes;     // beads of each component read
    std::vector<int> closed;    // their closed flags
    // A complaint does not imply refusal: the file that promises 5 beads and holds 2 still loads,
    // with a warning.
    const char* complaint;      // the first complaint, or null
};

TEST_F(Loading, RawCoordinatesAndVect) {
    // In the VECT cases a negative count closes a polyline: `-3 2` is a closed one of three
    // vertices and an open one of two. The line after it gives the number of colours for each
    // polyline.
    const TextCase cases[] = {
        {"a count, then four points", "4\n0 0 0\n1 0 0\n1 1 0\n0 1 0\n", {4}, {1}, nullptr},
        {"an open mark first", "% open\n0 0 0\n1 0 0\n1 1 0\n", {3}, {0}, nullptr},
        {"brackets and commas are blanks", "(0, 0, 0)\n<1,0,0>\n[1 1 0]\n{0,1,0}\n", {4}, {1}, nullptr},
        {"a blank line starts a component, two make no empty one", "0 0 0\n1 0 0\n\n\n5 5 5\n6 5 5\n", {2, 2}, {1, 1}, nullptr},
        {"a first line of three numbers is data", "1 2 3\n4 5 6\n", {2}, {1}, nullptr},
        {"a count of one is refused", "1\n0 0 0\n\n\n\n\n\n", {}, {}, "!bad value (1) for number of vertices in file"},
        {"a short data line", "0 0 0\n1 0\n\n\n\n\n\n", {}, {}, "!file has deeply inappropriate data on line #2, expecting three numbers"},
        {"a Comp line names an open component", "Comp A open\n0 0 0\n1 0 0\nComp B\n2 0 0\n3 0 0\n", {2, 2}, {0, 1}, nullptr},
        {"a count that the file does not reach", "5\n0 0 0\n1 0 0\n", {2}, {1}, "!warning: read 2 beads, expected 5"},
        {"no data at all", "nothing here\n", {}, {}, "!aborting load"},
        {"VECT with a closed and an open polyline and colours",
         "VECT\n2 5 1\n-3 2\n1 0\n0 0 0\n1 0 0\n0 1 0\n5 5 5\n6 6 6\n0.5 0.25 1 1\n", {3, 2}, {1, 0}, nullptr},
        {"VECT with a zero count", "VECT\n1 3 0\n0\n0\n", {}, {}, "!can't have 0 beads in component"},
        {"VECT with more colours than vertices", "VECT\n1 3 4\n3\n1\n", {}, {}, "!appalling value of 4 for number of colours"},
        {"VECT with too few coordinates", "VECT\n1 3 0\n-3\n0\n0 0 0\n", {}, {}, "!error reading coordinate line, expecting three numbers"},
    };
    for (const TextCase& c : cases) {
        put("t.txt", c.text);
        // No accepted case has six beads, so finding six after the load shows that the file was
        // refused and this chain kept.
        make_knot({chain(6)}, 2000);
        ComplaintCollector seen;
        const std::string said = run("load t.txt");
        if (c.complaint) {
            ASSERT_FALSE(seen.seen().empty()) << c.what;
            EXPECT_EQ(seen.seen().front(), c.complaint) << c.what;
        } else {
            EXPECT_TRUE(seen.seen().empty()) << c.what << ": " << (seen.seen().empty() ? "" : seen.seen()[0]);
        }
        if (c.sizes.empty()) {
            EXPECT_EQ(number_of_beads, 6) << c.what;  // refused: the knot before stays
            continue;
        }
        // Fatal on purpose: the loop below indexes `sizes` and `closed` by component and would run
        // past their ends if the counts differed.
        ASSERT_EQ(number_of_components, static_cast<int>(c.sizes.size())) << c.what;
        for (int k = 0; k < number_of_components; k++) {
            // `first` and `last` are both inclusive, hence the + 1: beads 0 to 2 make a component
            // of three.
            EXPECT_EQ(links[k].last - links[k].first + 1, c.sizes[k]) << c.what << " component " << k;
            EXPECT_EQ(links[k].closed != 0, c.closed[k] != 0) << c.what << " component " << k;
        }
        expect_sound_links();
    }
    // the VECT colours are kept: the load does not recolour
    put("c.vect", "VECT\n1 3 1\n-3\n1\n0 0 0\n1 0 0\n0 1 0\n0.5 0.25 1 1\n");
    run("load c.vect");
    // 0.5 and 0.25 have exact binary forms, so plain equality holds even if the value passes
    // through a float.
    EXPECT_EQ(links[0].colour[0], 0.5);
    EXPECT_EQ(links[0].colour[1], 0.25);
}

TEST_F(Loading, ATrailingAsteriskReflectsTheKnotInZ) {
    put("z.txt", "0 0 1\n1 0 2\n0 1 3\n");
    // The asterisk is not part of the file's name on disk; the message quotes the name as typed
    // and then the one opened.
    EXPECT_EQ(run("load z.txt*"), "knot loaded from `z.txt*' (actually, `z.txt' reflected in z-direction)\n");
    expect_near(beads(), {{0, 0, -1}, {1, 0, -2}, {0, 1, -3}});
}

TEST_F(Loading, CombiningAddsComponentsAndOsumJoinsTwo) {
    make_knot({square()}, 2000);
    run("save one.k");
    run("load one.k");
    // Combining keeps the loaded square and adds the file's as a second component, 4 + 4 beads.
    EXPECT_EQ(run("load combine one.k"), "link loaded from `one.k'\n");
    EXPECT_EQ(number_of_components, 2);
    EXPECT_EQ(number_of_beads, 8);
    expect_sound_links();
    // A plain load replaces the two-component link, so the osum starts again from one square. It
    // then merges both into one component without losing a bead.
    run("load one.k");
    run("load osum one.k");
    EXPECT_EQ(number_of_components, 1);
    EXPECT_EQ(number_of_beads, 8);
    expect_sound_links();
}

TEST_F(Loading, LastNamesAndTheFailedLoadForgetsTheLastName) {
    put("a.txt", "0 0 0\n1 0 0\n0 1 0\n");
    run("load a.txt");
    EXPECT_STREQ(last_file_loaded, "a.txt");
    EXPECT_EQ(run("load *"), "knot loaded from `a.txt'\n");
    // The failed load clears the remembered name but keeps the three beads of a.txt, so the `*l`
    // below has no name to work from.
    run("load missing.txt");
    EXPECT_EQ(last_file_loaded, nullptr);
    EXPECT_EQ(number_of_beads, 3);
    ComplaintCollector seen;
    run("load *l");
    ASSERT_FALSE(seen.seen().empty());
    EXPECT_EQ(seen.seen()[0], "!no last file loaded");
}

TEST_F(Loading, AHeaderTooShortIsRefusedWithTheKnotKeptAndANewsudFileIsDrawn) {
    put("short.txt", "0 0");
    put("walk.txt", "ENWS\n");
    make_knot({chain(6)}, 2000);
    ComplaintCollector seen;
    run("load short.txt");
    ASSERT_EQ(seen.seen().size(), 1u);
    EXPECT_EQ(seen.seen()[0], "!error reading file header from `short.txt'");
    EXPECT_EQ(number_of_beads, 6);
    run("load walk.txt");
    // The collector spans both loads, so a count still at 1 means the walk file added no
    // complaint. Its four letters give four beads.
    EXPECT_EQ(seen.seen().size(), 1u);
    ASSERT_EQ(number_of_components, 1);
    EXPECT_EQ(number_of_beads, 4);
}

}  // namespace

namespace {

TEST_F(Loading, TheSequenceWalkPlacesABeadEveryNLetters) {
    put("ten.fa", ">x\nacgtACGTac\n");
    // The weights are global and the load rewrites them, so they start equal here and are put back
    // at the end for later tests.
    for (double& w : fa_weight) w = 1.0;
    make_knot({chain(6)}, 2000);
    const std::string said = run("load chrom ten.fa 3 0 3 3 2 2");
    SCOPED_TRACE(said);
    ASSERT_EQ(number_of_components, 1);
    EXPECT_EQ(links[0].closed, 0);
    ASSERT_EQ(number_of_beads, 4);
    // the letters after which beads fall are 1, 4, 7 and 10: a, t, g, c with the weights 10/3, 10/2, 10/2, 10/3
    const double s = 0.5773502691896257;
    // A weight is the number of letters over the count of that letter, capitals included: of ten
    // letters, a occurs three times and g twice.
    EXPECT_NEAR(fa_weight[0], 10.0 / 3, 1e-12);
    EXPECT_NEAR(fa_weight[2], 10.0 / 2, 1e-12);
    // bead 1 minus bead 0: the steps of c, g, t (letters 2 to 4)
    const double c = 10.0 / 3, g = 5, t = 5;
    // `s` is 1/√3, so a step runs along a cube diagonal with its weight as length. Here x changes
    // by s(10/3 - 10), about -3.85, and y by s(-10/3), about -1.92.
    EXPECT_NEAR(location[1][0] - location[0][0], s * (c - g - t), 1e-9);
    EXPECT_NEAR(location[1][1] - location[0][1], s * (-c + g - t), 1e-9);
    for (double& w : fa_weight) w = 1.0;
}

}  // namespace

namespace {
// A FIFO nobody writes is no knot file, script or image: each reader returns at once with one complaint,
// and the knot stays.
TEST_F(Loading, AFifoNobodyWritesIsRefusedAtOnce) {
    make_knot({square()}, 2000);
    // Opening a FIFO for reading normally blocks until a writer appears, so a reader that opened
    // it before checking its type would hang the test rather than fail it.
    ASSERT_EQ(mkfifo("pipe.k", 0600), 0);
    ASSERT_EQ(mkfifo("pipe.ppm", 0600), 0);
    for (const char* line : {"load pipe.k", "read pipe.k", "<pipe.k", "texture pipe.ppm"}) {
        SCOPED_TRACE(line);
        // A fresh collector for each command, so that entry 0 belongs to the line being run.
        ComplaintCollector seen;
        run(line);
        ASSERT_FALSE(seen.seen().empty());
        EXPECT_EQ(seen.seen()[0], std::string("!`pipe.") + (line[0] == 't' ? "ppm" : "k") + "' is not a regular file");
        EXPECT_EQ(number_of_beads, 4);
    }
}
}  // namespace

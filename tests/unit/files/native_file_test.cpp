// The native knot file: its exact bytes, the round trips of each coordinate form and of the view, the
// fraction, masses and tangle holders, the embedded command line, and the checks a damaged file fails.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "dynamics/relax.h"
#include "command/files/native_file_commands.h"
#include "files/native_file.h"
#include "files/saving.h"
#include "foundation/parameters.h"
#include "foundation/random.h"
#include "foundation/run_flags.h"
#include "knot_files_support.h"
#include "model/dictionary.h"
#include "model/knot_metadata.h"
#include "render/view_rotation.h"
#include "support/complaints.h"
#include "model/knot_name.h"

using namespace knot_files;
using namespace knot_fixture;

namespace {

using NativeFile = KnotFileTest;

TEST_F(NativeFile, TheSquareIsWrittenByteForByteAndReadBackTheSame) {
    make_knot({square()}, 2000);
    EXPECT_EQ(run("save sq.k"), "knot saved to `sq.k'\n");
    const std::string want = header + square_component() + "endf\n\n\n\n";
    // The 92 bytes are the 16-byte header, 12 for comp and Attr with its value, 56 for LOCF (tag,
    // length and 48 bytes of floats) and 8 for the end.
    ASSERT_EQ(want.size(), 92u);
    EXPECT_EQ(bytes("sq.k"), want);
    make_knot({chain(7)}, 2000);
    EXPECT_EQ(run("load sq.k"), "knot loaded from `sq.k'\n");
    expect_near(beads(), square().beads);
    EXPECT_EQ(links[0].closed, 1);
    run("save again.k");
    EXPECT_EQ(bytes("again.k"), want);

    run("save sq.cube cube");
    // The length 18 is four 32-bit numbers, the bead count and three zeros, plus two packed bytes.
    // The packed bytes and "endf" stay separate literals because the e would otherwise be read as
    // one more hex digit of the escape.
    const std::string cube = header + "compAttr" + be32(1) + "CUBE" + be32(18) + be32(4) + be32(0) + be32(0) +
                             be32(0) + "\x81\xF6" + "endf\n\n\n\n";
    EXPECT_EQ(bytes("sq.cube"), cube);
    EXPECT_EQ(run("save out.txt"), "knot saved to `out.txt' as plain text\n");
    EXPECT_EQ(bytes("out.txt"), "0 0 0\n1 0 0\n1 1 0\n0 1 0\n");
    run("save sq.vect");
    // the loaded square took the hue colour of a single component
    EXPECT_EQ(bytes("sq.vect"), "VECT\n1 4 1\n-4\n1\n0 0 0\n1 0 0\n1 1 0\n0 1 0\n1.000000 0.550000 0.000000 1\n");
    run("save sq.news");
    EXPECT_EQ(bytes("sq.news"), "ENWS\n");
}

// positions after a save in the given form and a load
Beads round_trip(int format) {
    // Saving and loading under one name leaves the rounded knot as the current one, so a caller
    // must make the original again before it tries the next form.
    char line[64];
    snprintf(line, sizeof line, "save rt.k %d", format);
    run(line);
    run("load rt.k");
    return beads();
}

TEST_F(NativeFile, CoordinateFormsRoundTripExactlyOrWithinTheirSteps) {
    // A fixed seed gives the same wiggle in each run, so the tolerances below are tested against
    // the same positions.
    sRandSimple(7);
    Part wiggly{{}, true};
    // The z steps of 1e-7 near -5 are smaller than the spacing of floats there, about 4.8e-7, so a
    // form that goes through float loses them and could not pass the exact comparison made for
    // LOCD.
    for (int i = 0; i < 40; i++)
        wiggly.beads.push_back({3 * cos(i * 0.157) + 0.01 * rand_uniform(), 2 * sin(i * 0.157), 1e-7 * i - 5});
    Part open_chain = chain(5, 2.5);
    make_knot({wiggly, open_chain}, 2000);
    const Beads original = beads();

    expect_near(round_trip(14), original, 0);  // LOCD: doubles, exact
    make_knot({wiggly, open_chain}, 2000);
    // LOCS: 16 bits of the component's largest extent (6 / 64000), half a step each way, plus float rounding
    expect_near(round_trip(1), original, 6.0 / 64000 + 1e-5);
    make_knot({wiggly, open_chain}, 2000);
    // LOCC: each step rounded to 1/125 of the largest step on its axis; the errors add up along a component
    const Beads chained = round_trip(2);
    ASSERT_EQ(chained.size(), original.size());
    for (size_t b = 0; b < original.size(); b++)
        for (int k = 0; k < 3; k++) EXPECT_NEAR(chained[b][k], original[b][k], 40 * 0.5 * 0.008 * 0.32) << b;
    EXPECT_EQ(links[0].closed, 1);
    EXPECT_EQ(links[1].closed, 0);
}

TEST_F(NativeFile, CoincidentBeadsPackToTheirOrigin) {
    // With equal beads the extent is zero, and so is a step size taken from it; the packing must
    // cope with that, and the result has to be the origin exactly.
    make_knot({{{{2, 3, 4}, {2, 3, 4}, {2, 3, 4}}, true}}, 2000);
    expect_near(round_trip(1), {{2, 3, 4}, {2, 3, 4}, {2, 3, 4}}, 0);
}

TEST_F(NativeFile, TheViewTravelsExactlyLeastSignificantByteFirst) {
    make_knot({square()}, 2000);
    // The sixteen values differ, and many have no exact float, so a swapped entry or a pass
    // through float would show in the byte comparison.
    for (int k = 0; k < 16; k++) rotL[k] = 1.0 / (k + 3) - k * 1e-17;
    double want[16];
    memcpy(want, rotL, sizeof want);
    par_sview = 3;
    par_vscale = 1.25;
    par_xtrans = 0.5;
    run("save v.k");
    const std::string b = bytes("v.k");
    const size_t at = b.find("VIEW");
    ASSERT_NE(at, std::string::npos);
    // Sixteen doubles of 8 bytes make the 128.
    EXPECT_EQ(b.substr(at + 4, 4), be32(128));
    EXPECT_EQ(memcmp(b.data() + at + 8, want, 128), 0);  // the machine's order on this little-endian target
    for (double& v : rotL) v = 0;
    par_vscale = 1;
    par_xtrans = 0;
    run("load v.k");
    EXPECT_EQ(memcmp(rotL, want, sizeof want), 0);
    EXPECT_EQ(par_vscale, 1.25);
    EXPECT_EQ(par_xtrans, 0.5);
}

TEST_F(NativeFile, FractionsTakeTheSmallFormWhenTheyFit) {
    // Two 16-bit numbers take 4 bytes and two 32-bit ones 8. 40000 is above 32767 and so forces
    // the long form, while -7 fits a signed 16-bit number.
    struct Case {
        int a, b, length;
    } cases[] = {{3, 5, 4}, {40000, 3, 8}, {-7, 5, 4}};
    for (const Case& c : cases) {
        make_knot({square()}, 2000);
        rational_knot_value[0] = c.a;
        rational_knot_value[1] = c.b;
        run("save f.k");
        const std::string b = bytes("f.k");
        ASSERT_NE(b.find("FRAC"), std::string::npos);
        EXPECT_EQ(b.substr(b.find("FRAC") + 4, 4), be32(c.length)) << c.a;
        rational_knot_value[0] = rational_knot_value[1] = 0;
        const std::string said = run("load f.k");
        EXPECT_NE(said.find("Rational knot with fraction " + std::to_string(c.a) + "/" + std::to_string(c.b)),
                  std::string::npos);
        EXPECT_EQ(rational_knot_value[0], c.a);
        EXPECT_EQ(rational_knot_value[1], c.b);
    }
    rational_knot_value[0] = rational_knot_value[1] = 0;
}

TEST_F(NativeFile, MassesAndTangleHoldersRoundTrip) {
    make_knot({square(), square(3)}, 2000);
    for (int b = 0; b < number_of_beads; b++) mass[b] = 0.5 + b;
    // The flag is needed for the save; it is off again before the load, which must bring the
    // masses back all the same.
    save_rmasses = true;
    number_of_tangle_holders = 1;
    tangleholder[0] = TangleHolder{};
    // The two squares have beads 0 to 7, and the holder takes two from each; a bead number outside
    // the knot makes the reader refuse the section, as the damaged THOL case below shows.
    tangleholder[0].bead[0] = 1, tangleholder[0].bead[1] = 2, tangleholder[0].bead[2] = 5, tangleholder[0].bead[3] = 6;
    tangleholder[0].hand = 1;
    run("save m.k");
    save_rmasses = false;
    number_of_tangle_holders = 0;
    make_knot({square()}, 2000);
    run("load m.k");
    ASSERT_EQ(number_of_beads, 8);
    for (int b = 0; b < 8; b++) EXPECT_EQ(mass[b], 0.5 + b);
    ASSERT_EQ(number_of_tangle_holders, 1);
    EXPECT_EQ(tangleholder[0].bead[2], 5);
    EXPECT_EQ(tangleholder[0].hand, 1);
    number_of_tangle_holders = 0;
}

// a native file of the square with one extra section before "endf"
std::string square_with(const std::string& section) { return header + square_component() + section + "endf\n\n\n\n"; }

TEST_F(NativeFile, AnEmbeddedCommandLineRunsUpTo180BytesAndMayNotWriteFiles) {
    const std::string line = "meta came from-the-file";
    // The command has 23 characters, so 157 blanks bring it to the limit of 180. Blanks leave the
    // command itself unchanged, and the one extra blank of c181.k makes the length the sole reason
    // for its refusal.
    const std::string at180 = line + std::string(180 - line.size(), ' ');
    put("c180.k", square_with("COMM" + be32(180) + at180));
    put("c181.k", square_with("COMM" + be32(181) + at180 + " "));
    put("csave.k", square_with("COMM" + be32(8) + "save x.k"));
    make_knot({chain(6)}, 2000);
    run("load c180.k");
    EXPECT_EQ(metasClassic.valueForName("came"), "from-the-file");
    EXPECT_EQ(run_securely, 0);

    make_knot({chain(6)}, 2000);
    {
        ComplaintCollector seen;
        run("load c181.k");
        ASSERT_GE(seen.seen().size(), 2u);
        EXPECT_EQ(seen.seen()[0], "!Command line too long in COMM section.");
        EXPECT_EQ(seen.seen().back(), "!aborting load");
    }
    // The overlong section makes the whole load fail, so the 6-bead chain is still there. The
    // refused command in csave.k below leaves the load itself good, and the 4 beads of the square
    // arrive.
    EXPECT_EQ(number_of_beads, 6);

    run("load csave.k");
    EXPECT_EQ(number_of_beads, 4);
    EXPECT_FALSE(fs::exists("x.k"));
    EXPECT_EQ(running_file_command_line, 0);

    // nor end the program or stop the input that loaded it
    put("cexit.k", square_with("COMM" + be32(10) + "exit force"));
    // The handler is noted before the load, to show at the end that the table entry for exit is
    // the same one as before.
    const CommandHandler exit_handler = commandDispatch::callbacks.find("exit")->second.handler;
    ComplaintCollector seen;
    commandDispatch::returnCode = 1;
    run("load cexit.k");
    EXPECT_EQ(commandDispatch::returnCode, 1);
    ASSERT_EQ(seen.seen().size(), 1u);
    EXPECT_EQ(seen.seen()[0], "!exit refused: a knot file's own command line may not write files or end the program");
    EXPECT_EQ(number_of_beads, 4);
    // and afterwards the commands are themselves again
    EXPECT_EQ(commandDispatch::callbacks.find("exit")->second.handler, exit_handler);
}

struct DamagedCase {
    const char* what;
    std::string file;
    const char* complaint;  // the first complaint of the failed read
};

TEST_F(NativeFile, DamagedFilesFailAndLeaveTheKnotAsItWas) {
    const std::string comp = "compAttr" + be32(1);
    // Several rows turn on one number. 13 is not a multiple of the 12 bytes of a position; bead 4
    // lies outside a square with beads 0 to 3; a META of length 1 with the most negative name size
    // gives 1 - 4 + 2147483648 = 2147483645, which still fits an int. The NAME of 1000001 bytes is
    // present in full, so its length and not the end of the file is what fails. The string with
    // the zero byte needs its explicit size 4, as the text would otherwise stop at that byte.
    const DamagedCase cases[] = {
        {"negative length", header + comp + "LOCF" + be32(-12) + "endf", "!bad LOCF section"},
        {"length beyond the file", header + comp + "LOCF" + be32(1200) + square_locf().substr(8) + "endf",
         "!bad LOCF section"},
        {"an unknown section longer than the file", header + square_component() + "ABCD" + be32(500) + "endf",
         "!bad ABCD section"},
        {"length above a million", header + "NAME" + be32(1000001) + std::string(1000001, 'n') + square_component() + "endf",
         "!bad NAME section"},
        {"not a whole number of records", header + comp + "LOCF" + be32(13) + std::string(13, '\0') + "endf",
         "!bad LOCF section"},
        {"no records", header + comp + "LOCF" + be32(0) + "endf", "!bad LOCF section"},
        {"positions before the first comp", header + square_locf() + "endf", "!bad LOCF section"},
        {"attributes before the first comp", header + "Attr" + be32(1) + square_component() + "endf",
         "!bad Attr section"},
        {"a name over 799 bytes", header + "NAME" + be32(800) + std::string(800, 'n') + square_component() + "endf",
         "!bad NAME section"},
        {"a META name over 799 bytes",
         header + "META" + be32(4 + 800 + 1) + be32(800) + std::string(801, 'm') + square_component() + "endf",
         "!bad META section"},
        {"a META name longer than its section", header + "META" + be32(6) + be32(5) + "abcde" + square_component() + "endf",
         "!META section: hideous values for sizeName (5) or sizeValue (-3)"},
        {"a META name length of the most negative int", header + "META" + be32(1) + be32(0x80000000u) + "endf",
         "!META section: hideous values for sizeName (-2147483648) or sizeValue (2147483645)"},
        {"tangle holders outside the knot",
         header + square_component() + "THOL" + be32(16) + be32(0) + be32(1) + be32(2) + be32(4) + "endf",
         "!bad THOL section"},
        {"masses of the wrong count", header + square_component() + "MASS" + be32(12) + std::string(12, '\0') + "endf",
         "!invalid data in MASS section"},
        {"colour of the wrong size", header + comp + "COLR" + be32(8) + std::string(8, '\0') + "endf",
         "!COLR section wrong size"},
        {"absurd cluster count", header + "IDEN" + be32(4) + be32(2000000) + square_component() + "endf",
         "!absurd value of 2000000 found for number of clusters"},
        {"a fraction of odd size", header + "FRAC" + be32(6) + std::string(6, '\0') + square_component() + "endf",
         "!unknown size of 6 for FRAC chunk"},
        {"a tag with a blank", header + square_component() + "AB D" + "endf",
         "!found non-alphanumeric character in section name!"},
        {"a tag with a zero byte", header + square_component() + std::string("AB\0D", 4) + "endf",
         "!found non-alphanumeric character in section name!"},
        {"a CUBE with a bad padding bit",
         header + comp + "CUBE" + be32(18) + be32(4) + be32(0) + be32(0) + be32(0) + "\x81\x76" + "endf", nullptr},
        {"no endf", header + square_component(), "!end of data before end of file"},
    };
    for (const DamagedCase& c : cases) {
        put("bad.k", c.file);
        make_knot({chain(6)}, 2000);
        // Name and metadata are set so that a loader that clears them before the file has been
        // read to its end would be caught. The row without endf holds a complete square and must
        // still leave the chain in place.
        name_the_knot("kept");
        metasClassic.addPair("kept", "yes");
        ComplaintCollector seen;
        const std::string said = run("load bad.k");
        ASSERT_FALSE(seen.seen().empty()) << c.what;
        // A null complaint means that the text of the first complaint is left unchecked; the
        // failed load must still complain and end with "!aborting load".
        if (c.complaint) {
            EXPECT_EQ(seen.seen().front(), c.complaint) << c.what;
        }
        EXPECT_EQ(seen.seen().back(), "!aborting load") << c.what;
        EXPECT_EQ(number_of_beads, 6) << c.what;
        EXPECT_EQ(number_of_components, 1) << c.what;
        expect_near(beads(), chain(6).beads);
        ASSERT_NE(knot_name, nullptr) << c.what;
        EXPECT_STREQ(knot_name, "kept") << c.what;
        EXPECT_EQ(metasClassic.valueForName("kept"), "yes") << c.what;
    }
}

TEST_F(NativeFile, UnknownSectionsAreSteppedOverByTheirShape) {
    // The case of the tag decides what follows it: ABCD has a length and that many bytes, Abcd has
    // one 4-byte value, abcd and 9xyz have nothing. The 77 is therefore no length; taken as one,
    // it would carry the reader past the end of the file.
    put("u.k", square_with("ABCD" + be32(5) + "12345" + "Abcd" + be32(77) + "abcd" + "9xyz"));
    make_knot({chain(6)}, 2000);
    ComplaintCollector seen;
    run("load u.k");
    EXPECT_TRUE(seen.seen().empty());
    EXPECT_EQ(number_of_beads, 4);
    // a file with the magic but no form feed reads nothing, without a message of its own
    put("noff.k", "Nodarium 1.0 and no form feed");
    run("load noff.k");
    ASSERT_EQ(seen.seen().size(), 1u);
    EXPECT_EQ(seen.seen()[0], "!aborting load");
    EXPECT_EQ(number_of_beads, 4);
}

TEST_F(NativeFile, ComponentNamesOfTwentyCharactersAreKeptLongerOnesDropped) {
    const std::string twenty(20, 'a'), twentyone(21, 'b');
    // A name over the limit does not fail the load: the second component arrives with an empty
    // name.
    put("n.k", header + square_component() + "NAMC" + be32(20) + twenty + square_component() + "NAMC" + be32(21) +
                   twentyone + "endf");
    run("load n.k");
    ASSERT_EQ(number_of_components, 2);
    EXPECT_EQ(std::string(links[0].name), twenty);
    EXPECT_EQ(std::string(links[1].name), "");
}

TEST_F(NativeFile, MetadataWithAnEmptyValueReadsBackEmpty) {
    make_knot({square()}, 2000);
    metasClassic.addPair("empty", "");
    metasClassic.addPair("full", "x y");
    run("save meta.k");
    const std::string b = bytes("meta.k");
    // The value size is 9 - 4 - 5 = 0, so a section that ends right after the name is valid, while
    // a negative value size is refused.
    EXPECT_NE(b.find("META" + be32(9) + be32(5) + "empty"), std::string::npos);
    resetMetas();
    run("load meta.k");
    ASSERT_EQ(metasClassic.size(), 2);
    EXPECT_EQ(metasClassic.all()[0], (Dictionary::Pair{"empty", ""}));
    EXPECT_EQ(metasClassic.valueForName("full"), "x y");
    // saving without pairs writes no META section
    resetMetas();
    run("save bare.k");
    EXPECT_EQ(bytes("bare.k").find("META"), std::string::npos);
}

TEST_F(NativeFile, IntegerPositionsMoveTheKnotOntoTheLattice) {
    // Bead 0 goes from x 0.25 to 0, so the other beads shift by -0.25 too: 1.25 becomes 1, and 0.4
    // becomes 0.15, which is then rounded to 0 and counted as the one significant move.
    make_knot({{{{0.25, 0, 0}, {1.25, 0, 0}, {1.25, 1, 0}, {0.4, 1, 0}}, true}}, 2000);
    ComplaintCollector seen;
    run("save i.k LOCI");
    // bead 0 went to the nearest integer point, taking the rest with it; bead 3 is then 0.15 off
    EXPECT_EQ(location[0][0], 0);
    ASSERT_EQ(seen.seen().size(), 1u);
    EXPECT_EQ(seen.seen()[0], "!some vertices (1) had locations moved significantly");
    run("load i.k");
    expect_near(beads(), {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
}

}  // namespace

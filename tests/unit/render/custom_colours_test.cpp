// Custom bead and cylinder colours: radius codes and their clamping, colours of a bead range or a
// component, the refused ranges and values (nothing changes), the mode switches and printouts, the
// CBC1 section written and read back (grown records, bad lengths refused), the knot drawn from the
// records alone, and nothing at all without graphics.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "foundation/binary_fields.h"
#include "files/native_file.h"
#include "foundation/parameters.h"
#include "foundation/run_flags.h"
#include "model/arrays.h"
#include "render/custom_colours.h"
#include "render/draw.h"
#include "support/complaints.h"
#include "support/knot_fixture.h"
#include "support/printed.h"
#include "support/recording_graphics.h"

namespace {

using knot_fixture::run;

// records the radius of every bead and counts the straight cylinders' quads
struct BeadGraphics : RecordingGraphics {
    // Kept in call order, because the drawing test tells the two components' beads apart by
    // position.
    std::vector<double> scales;
    int quads = 0;
    void scale(double x, double, double) override { scales.push_back(x); }
    // Kind 0 is the quad primitive; the comparison adds 1 for it and 0 for other kinds.
    void begin_primitive(int kind) override { quads += kind == 0; }
};

// The old mode and max radius are saved by member initialisers, so they are read before SetUp
// changes anything. The knot made here fixes the indexes the tests use: beads 0-3 are component 0,
// beads 4-8 are component 1, and 9 is the first index out of range.
struct CustomColours : testing::Test {
    WithRecordingGraphics graphics_on;
    bool mode = cbc_mode_enabled;
    float max_radius = cbc_max_radius;
    void SetUp() override {
        // two components: a closed square (beads 0-3) and an open chain (beads 4-8)
        knot_fixture::make_knot({knot_fixture::square(2), knot_fixture::chain(5, 3)});
        // The size stays as it was and the contents are reset, so nothing set by an earlier test
        // shows through.
        beadcyl.assign(beadcyl.size(), BeadCylRecord{});
        // Radius codes are fractions of this maximum, so it has to be in place before a test sends
        // brad or crad.
        cbc_max_radius = 0.5f;
        run(cbc_command, {"cbc", "init"});
        // Cleared last, after the knot and init, so that a later 1 comes from the test's own
        // command.
        par_dirty = 0;
    }
    void TearDown() override {
        cbc_mode_enabled = mode;
        cbc_max_radius = max_radius;
        cbc_debug = false;
    }
    static std::string cbc(const std::vector<std::string>& words) {
        std::vector<std::string> line{"cbc"};
        line.insert(line.end(), words.begin(), words.end());
        return run(cbc_command, line);
    }
};

TEST_F(CustomColours, RadiiAreCodedInSteps255thsOfTheMaxRadius) {
    struct Case {
        const char* radius;
        int code;
        double drawn;
    } cases[] = {
        {"0.25", 128, 0.5 * 128 / 255},  // 127.5 rounds away from zero
        {"2", 255, 0.5},                 // clamped to the max radius
        {"-1", 0, 0},
        {"0.1", 51, 0.1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.radius);
        // Without a range brad reaches the whole knot, so the first and last beads are looked at;
        // crad gets the single index 2, and bead 3 must stay at 0.
        cbc({"brad", c.radius});
        cbc({"crad", c.radius, "2"});
        EXPECT_EQ(beadcyl[0].bead_radius_code, c.code);
        EXPECT_NEAR(beadcyl[8].bead_radius, c.drawn, 1e-6);
        EXPECT_EQ(beadcyl[2].cyl_radius_code, c.code);
        EXPECT_NEAR(beadcyl[2].cyl_radius, c.drawn, 1e-6);
    }
    EXPECT_EQ(beadcyl[3].cyl_radius_code, 0);
    EXPECT_EQ(par_dirty, 1);
}

TEST_F(CustomColours, ColoursGoToTheRangeAsked) {
    cbc({"bcol", "rgba:1/0/0/0.5", "comp", "1"});
    for (int b = 0; b < number_of_beads; b++) {
        SCOPED_TRACE(b);
        const bool in = b >= 4;
        EXPECT_EQ(beadcyl[b].bead_rgba[0], in ? 255 : 0);
        // Green is the telling channel: an uncoloured record draws with green 1 although its bytes
        // are 0, while the red set here has green 0.
        EXPECT_DOUBLE_EQ(beadcyl[b].bead_colour[1], in ? 0 : 1);
        EXPECT_NEAR(beadcyl[b].bead_alpha, in ? 128 / 255.0 : 1, 0.003);
    }
    // Both ends of the range count, so cylinders 1 and 2 change and 0 and 3 do not. The rgb form
    // names no alpha, and the stored alpha byte becomes 255.
    cbc({"ccol", "rgb:0/0/1", "1", "2"});
    EXPECT_EQ(beadcyl[0].cyl_rgba[2], 0);
    EXPECT_EQ(beadcyl[1].cyl_rgba[2], 255);
    EXPECT_EQ(beadcyl[2].cyl_rgba[3], 255);
    EXPECT_EQ(beadcyl[3].cyl_rgba[2], 0);
    // a range that runs backwards selects nothing
    cbc({"ccol", "rgb:0/1/0", "3", "1"});
    // Bead 2 lies between the two ends, so its green byte would be 255 if they had been swapped.
    EXPECT_EQ(beadcyl[2].cyl_rgba[1], 0);
}

TEST_F(CustomColours, RefusedArgumentsChangeNothing) {
    struct Case {
        std::vector<std::string> words;
        const char* complaint;  // empty: refused silently
    } cases[] = {
        {{"bcol", "rgb:1/0/0", "9"}, "!bad value of 9 for bead index"},
        {{"bcol", "rgb:1/0/0", "x"}, "!expecting an integer, got `x'"},
        {{"bcol", "rgb:1/0/0", "1", "x"}, "!expecting an integer, got `x'"},
        {{"bcol", "rgb:1/0/0", "comp", "x"}, "!expecting an integer, got `x'"},
        {{"bcol", "rgb:1/0/0", "-1", "3"}, "!at least one bad value of -1 or 3 for bead index"},
        {{"bcol", "rgb:1/0/0", "1", "9"}, "!at least one bad value of 1 or 9 for bead index"},
        {{"bcol", "rgb:1/0/0", "comp", "2"}, "!no component numbered `2"},
        {{"bcol", "rgb:1/0/0", "from", "3"}, "!bad bead range (use BEAD, FIRST LAST or comp COMPONENT)"},
        {{"bcol", "rgb:1/0/0", "1", "2", "3"}, "!bad bead range (use BEAD, FIRST LAST or comp COMPONENT)"},
        {{"brad", "big"}, "!`big' is not a number!\n"},
        {{"brad", "0.3", "Comp", "1"}, "!bad bead range (use BEAD, FIRST LAST or comp COMPONENT)"},
        {{"ccol", "5"}, "`5' is not a colour name"},
        {{"bcol"}, ""},
        {{"crad"}, ""},
    };
    // Nothing is reset between cases, so the records must still be as SetUp left them after the
    // last refusal. The collector is made afresh in each pass, which keeps the complaint counts
    // apart.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.words[0] + " " + (c.words.size() > 1 ? c.words[1] : "") + " ...");
        ComplaintCollector complaints;
        cbc(c.words);
        if (c.complaint[0]) {
            // One complaint and no more: a bad word in the range must not lead to a second message
            // about the range itself.
            ASSERT_EQ(complaints.seen().size(), 1u) << complaints.seen()[0] << " / " << complaints.seen().back();
            EXPECT_EQ(complaints.seen()[0], c.complaint);
        } else {
            EXPECT_TRUE(complaints.seen().empty());
        }
        for (int b = 0; b < number_of_beads; b++) {
            EXPECT_EQ(beadcyl[b].bead_rgba[0], 0);
            EXPECT_EQ(beadcyl[b].cyl_rgba[0], 0);
            EXPECT_EQ(beadcyl[b].bead_radius_code, 0);
        }
        EXPECT_EQ(par_dirty, 0);
    }
}

TEST_F(CustomColours, SwitchesAndPrintouts) {
    EXPECT_EQ(cbc({"on"}), "");
    EXPECT_TRUE(cbc_mode_enabled);
    cbc({"toggle"});
    EXPECT_FALSE(cbc_mode_enabled);
    cbc({"toggle"});
    EXPECT_TRUE(cbc_mode_enabled);
    cbc({"off"});
    EXPECT_FALSE(cbc_mode_enabled);
    // The bytes come first, then the same colour as fractions; with no alpha given it reads as
    // opaque in both.
    EXPECT_EQ(cbc({"colour", "rgb:1/0/0"}), "255 0 0 255   1.000000 0.000000 0.000000 1.000000\n");
    EXPECT_EQ(cbc({"debug"}), "debug is on\n");
    EXPECT_EQ(cbc({"debug"}), "debug is off\n");
    EXPECT_EQ(par_dirty, 1);
    // options are whole words: an abbreviation is unknown
    par_dirty = 0;
    EXPECT_EQ(cbc({"tog"}), "cbc: unknown option `tog'\n");
    EXPECT_EQ(cbc({"ON"}), "cbc: unknown option `ON'\n");
    EXPECT_EQ(par_dirty, 0);
}

TEST_F(CustomColours, DoesNothingWithoutGraphics) {
    // With graphics on, 0.25 would give code 128 and "on" would set the mode, so the checks below
    // show that both commands gave up before changing anything.
    doing_graphics = 0;
    EXPECT_EQ(cbc({"colour", "rgb:1/0/0"}), "");
    EXPECT_EQ(cbc({"brad", "0.25"}), "");
    EXPECT_EQ(cbc({"on"}), "");
    EXPECT_FALSE(cbc_mode_enabled);
    EXPECT_EQ(beadcyl[0].bead_radius_code, 0);
}

// the bytes a CBC1 section writer produced, its tag included
std::vector<unsigned char> section_bytes(void (*writer)(FILE*)) {
    // The file starts at offset 0, so the position after the writer returns is the number of bytes
    // written; a writer that wrote nothing gives an empty vector. The rewind is also needed to
    // turn the stream from writing to reading.
    FILE* f = tmpfile();
    writer(f);
    std::vector<unsigned char> bytes(static_cast<size_t>(ftell(f)));
    rewind(f);
    EXPECT_EQ(fread(bytes.data(), 1, bytes.size(), f), bytes.size());
    fclose(f);
    return bytes;
}

// The first byte is the most significant: hex 00 00 00 67 gives 103, the length declared for nine
// beads (11 * 9 + 4).
int32_t big_endian_int(const unsigned char* p) { return static_cast<int32_t>(p[0] << 24 | p[1] << 16 | p[2] << 8 | p[3]); }

// a stream holding a section payload of the declared length and the records given, then "endf"
FILE* payload(int32_t length, const std::vector<std::vector<unsigned char>>& records, float max_radius,
              int extra = 0) {
    // No tag is written, since the handler starts at the length. The length goes in as given,
    // whether or not it fits the records, which is how the bad sections are made. The stream is
    // returned rewound and the caller closes it.
    FILE* f = tmpfile();
    write_int(&length, f);
    for (const auto& r : records) fwrite(r.data(), 1, r.size(), f);
    write_float(&max_radius, f);
    for (int k = 0; k < extra; k++) putc(0, f);
    fwrite("endf", 1, 4, f);
    rewind(f);
    return f;
}

// In a record, bytes 0-3 are the bead colour, 4-7 the cylinder colour, 8 and 9 the bead and
// cylinder radius codes, and 10 the reserved byte. So r[8] below is the bead radius and r[5] the
// cylinder's green.
TEST_F(CustomColours, TheSectionHoldsElevenBytesPerBeadAndTheMaxRadius) {
    cbc({"brad", "0.25"});
    cbc({"ccol", "rgba:0/1/0/0", "5"});
    const std::vector<unsigned char> bytes = section_bytes(save_CBC1_section);
    const int n = number_of_beads;
    // The 8 bytes of tag and length field are not counted in the declared length: nine beads make
    // 111 bytes, of which 103 are declared.
    ASSERT_EQ(bytes.size(), static_cast<size_t>(8 + 11 * n + 4));
    EXPECT_EQ(memcmp(bytes.data(), "CBC1", 4), 0);
    EXPECT_EQ(big_endian_int(&bytes[4]), 11 * n + 4);
    for (int b = 0; b < n; b++) {
        const unsigned char* r = &bytes[8 + 11 * b];
        EXPECT_EQ(r[8], 128) << b;
        EXPECT_EQ(r[5], b == 5 ? 255 : 0) << b;
    }
    // the max radius 0.5 as a big-endian single
    const unsigned char half[4] = {0x3f, 0x00, 0x00, 0x00};
    EXPECT_EQ(memcmp(&bytes[8 + 11 * n], half, 4), 0);

    // read back into cleared records, the drawn values come from the bytes
    beadcyl.assign(beadcyl.size(), BeadCylRecord{});
    FILE* f = tmpfile();
    fwrite(bytes.data() + 4, 1, bytes.size() - 4, f);
    fwrite("endf", 1, 4, f);
    rewind(f);
    EXPECT_EQ(handle_CBC1_section(f), 1);
    char tag[5] = {};
    // Finding the marker next proves that the handler took exactly the section and left the stream
    // at what follows.
    EXPECT_EQ(fread(tag, 1, 4, f), 4u);
    EXPECT_STREQ(tag, "endf");
    fclose(f);
    EXPECT_EQ(beadcyl[3].bead_radius_code, 128);
    EXPECT_NEAR(beadcyl[3].bead_radius, 0.5 * 128 / 255, 1e-7);
    EXPECT_DOUBLE_EQ(beadcyl[5].cyl_colour[1], 1);
    EXPECT_DOUBLE_EQ(beadcyl[5].cyl_alpha, 0);
    EXPECT_DOUBLE_EQ(beadcyl[4].bead_colour[0], 0);  // unset bytes are black and clear when read

    // two beads: no section
    knot_fixture::make_knot({knot_fixture::chain(2)});
    EXPECT_TRUE(section_bytes(save_CBC1_section).empty());
}

TEST_F(CustomColours, TheNativeFileCarriesTheSectionOnlyWhileTheModeIsOn) {
    auto has_section = [] {
        FILE* f = tmpfile();
        save_native_knot_file(f, 0);
        // The string takes its size from the file position, so zero bytes in the file do not cut
        // the search for the tag short.
        std::string text(static_cast<size_t>(ftell(f)), '\0');
        rewind(f);
        EXPECT_EQ(fread(text.data(), 1, text.size(), f), text.size());
        fclose(f);
        return text.find("CBC1") != std::string::npos;
    };
    cbc({"on"});
    EXPECT_TRUE(has_section());
    cbc({"off"});
    EXPECT_FALSE(has_section());
}

TEST_F(CustomColours, ReadingGrowsTheRecordsAndRefusesBadLengths) {
    const size_t held = beadcyl.size();
    // More records than the array holds, and far more than the nine beads of the knot: the array
    // must grow to what the section carries.
    const int n = static_cast<int>(held) + 20;
    std::vector<std::vector<unsigned char>> records(static_cast<size_t>(n), {1, 2, 3, 255, 4, 5, 6, 255, 255, 51, 7});
    FILE* f = payload(11 * n + 4, records, 0.25f);
    EXPECT_EQ(handle_CBC1_section(f), 1);
    fclose(f);
    ASSERT_EQ(beadcyl.size(), static_cast<size_t>(n));
    EXPECT_EQ(beadcyl[n - 1].reserved, 7);
    // The radii use the section's own maximum, although it comes after the records: code 255 gives
    // 0.25 and code 51 gives 51 / 255 * 0.25 = 0.05. With SetUp's 0.5 they would be 0.5 and 0.1.
    EXPECT_NEAR(beadcyl[n - 1].bead_radius, 0.25, 1e-7);
    EXPECT_NEAR(beadcyl[n - 1].cyl_radius, 0.05, 1e-7);
    EXPECT_FLOAT_EQ(cbc_max_radius, 0.25f);

    // a section shorter than one record still carries the max radius
    f = payload(4, {}, 0.125f);
    EXPECT_EQ(handle_CBC1_section(f), 1);
    fclose(f);
    EXPECT_FLOAT_EQ(cbc_max_radius, 0.125f);

    // bytes beyond the last whole record are stepped over with the section
    f = payload(11 + 4 + 3, {{9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9}}, 0.5f, 3);
    // Length 18 less 4 for the max radius leaves 14, which is one record of 11 and 3 bytes over.
    EXPECT_EQ(handle_CBC1_section(f), 1);
    char tag[5] = {};
    EXPECT_EQ(fread(tag, 1, 4, f), 4u);
    EXPECT_STREQ(tag, "endf");
    fclose(f);
    EXPECT_EQ(beadcyl[0].bead_rgba[0], 9);

    // The lengths fail for different reasons: -7 is below zero, 554 runs past a stream of 23
    // bytes, and 2 cannot hold the 4 bytes of the max radius.
    struct Bad {
        const char* what;
        int32_t length;
    } bads[] = {{"negative", -7}, {"past the end of the file", 11 * 50 + 4}, {"no room for the max radius", 2}};
    for (const Bad& bad : bads) {
        SCOPED_TRACE(bad.what);
        ComplaintCollector complaints;
        f = payload(bad.length, {{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}}, 0.75f);
        EXPECT_EQ(handle_CBC1_section(f), 0);
        fclose(f);
        ASSERT_EQ(complaints.seen().size(), 1u);
        EXPECT_EQ(complaints.seen()[0], "!bad CBC1 section");
        // 9 and 0.5 come from the last good section, while the refused stream offers 1 and 0.75,
        // so a refusal after a partial read would show.
        EXPECT_EQ(beadcyl[0].bead_rgba[0], 9);
        EXPECT_FLOAT_EQ(cbc_max_radius, 0.5f);
    }
}

TEST_F(CustomColours, TheModeDrawsTheRecordsAloneAndKeepsTheKnotDirty) {
    BeadGraphics beads;
    // The recorder is local to this test, so the fixture's graphics are installed again at the
    // end, before it is destroyed.
    install_graphics(&beads);
    cbc({"brad", "0.5", "comp", "0"});
    cbc({"brad", "0.25", "comp", "1"});
    cbc({"on"});
    // Mode 1 is the smooth tube, which the custom mode has to replace for the quad count below to
    // hold.
    knot_drawing_mode = 1;
    par_dirty = 1;
    draw_knot();
    EXPECT_EQ(par_dirty, 1);
    // a bead at the start of every cylinder (4 closed, 4 open), then the open chain's last bead
    const double big = 0.5, small = 0.5 * 128 / 255;
    ASSERT_EQ(beads.scales.size(), 9u);
    for (size_t k = 0; k < beads.scales.size(); k++) EXPECT_NEAR(beads.scales[k], k < 4 ? big : small, 1e-6) << k;
    // and the cylinders: nothing else, no smooth tube
    EXPECT_EQ(beads.quads, 8 * par_nseg);
    install_graphics(&graphics_on.g);
}

}  // namespace

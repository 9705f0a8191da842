// The builder reader and writer of the native file: what a Knot reads and writes without the current knot,
// the sections it steps over, and the damaged files it refuses with one message.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "files/native_bknot.h"
#include "files/native_file.h"
#include "knot_files_support.h"
#include "model/knot.h"
#include "support/complaints.h"
#include "support/printed.h"

using namespace knot_files;
using namespace knot_fixture;

namespace {

// the messages of the reader while a test lives
std::vector<std::string> heard;
void listen(const std::string& text) { heard.push_back(text); }

class BuilderFile : public KnotFileTest {
protected:
    void SetUp() override {
        KnotFileTest::SetUp();
        heard.clear();
        // The hook is one global function pointer, so the previous one is kept here and TearDown
        // puts it back; without that, later tests in the same process would still report into
        // heard.
        kept = nativeIO_complaint;
        nativeIO_complaint = listen;
    }
    void TearDown() override {
        nativeIO_complaint = kept;
        KnotFileTest::TearDown();
    }
    // reads the bytes into k; the reader's answer
    bool read(const std::string& b, Knot& k) {
        // The bytes go through a real file, and in.k stays on disk afterwards, so a test can hand
        // the same bytes to the classic load command.
        put("in.k", b);
        FILE* f = fopen("in.k", "rb");
        const bool ok = loadBKnotFromFile(f, &k);
        fclose(f);
        return ok;
    }
    std::string write(Knot& k, NDCompFormat format) {
        FILE* f = fopen("out.k", "wb");
        // The writer is expected to answer true even for a format it refuses, so a caller has to
        // look at the bytes or the complaints to learn that the components are missing.
        EXPECT_TRUE(saveBKnotToFile(f, &k, format));
        fclose(f);
        return bytes("out.k");
    }
    void (*kept)(const std::string&) = nullptr;
};

TEST_F(BuilderFile, ReadsTheSquareAfterJunkAndKeepsTheCurrentKnot) {
    // The current knot has 3 beads and the file 4, so number_of_beads still being 3 at the end
    // shows that the read did not replace it.
    make_knot({chain(3)}, 2000);
    Knot k;
    // META holds a 4-byte name size, the name and the value, with no size for the value: 9 - 4 - 2
    // leaves the 3 bytes of "xyz".
    ASSERT_TRUE(read("junk-bytes\n" + header + "NAME" + be32(2) + "sq" + "META" + be32(9) + be32(2) + "ab" + "xyz" +
                         square_component() + "COLR" + be32(12) + bef(1) + bef(0.5f) + bef(0) + "endf",
                     k));
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(k.name, "sq");
    EXPECT_EQ(k.metaMap.at("ab"), "xyz");
    ASSERT_EQ(k.numFilaments(), 1);
    EXPECT_EQ(k.filaments[0].closed, 1);
    EXPECT_EQ(k.numEdges(), 4);
    EXPECT_FLOAT_EQ(k.filaments[0].colour[1], 0.5);
    EXPECT_EQ(number_of_beads, 3);
}

TEST_F(BuilderFile, ReadsEveryPositionForm) {
    const auto be16 = [](int v) { return std::string{static_cast<char>(v >> 8), static_cast<char>(v)}; };
    std::string d;
    for (double x : {1.5, -2.25, 3.0}) {
        uint64_t u;
        // The bits of the double are split into two 32-bit halves, the high one first, which gives
        // the big-endian order of LOCD.
        memcpy(&u, &x, 8);
        d += be32(static_cast<int32_t>(u >> 32)) + be32(static_cast<int32_t>(u));
    }
    const std::string locs = "LOCS" + be32(16 + 6) + bef(0.5f) + bef(1) + bef(2) + bef(3) + be16(2) + be16(4) + be16(6);
    // LOCC is three scales, a start point and one signed byte per axis for a step: 1 * 1, 0xff
    // read as -1 times 2, and 4 * 0.5 give the second vertex (1, -2, 2). Taken as unsigned, the
    // middle byte would give 510.
    const std::string locc = "LOCC" + be32(24 + 3) + bef(1) + bef(2) + bef(0.5f) + bef(0) + bef(0) + bef(0) + "\x01\xff\x04";
    Knot k;
    ASSERT_TRUE(read(header + "comp" + "LOCD" + be32(24) + d + "comp" + "LOCI" + be32(12) + be32(7) + be32(-8) +
                         be32(9) + "comp" + locs + "comp" + locc + "endf",
                     k));
    ASSERT_EQ(k.numFilaments(), 4);
    const auto at = [&](int f, int v, int axis) { return k.filaments[static_cast<size_t>(f)].vertices[static_cast<size_t>(v)].location[axis]; };
    EXPECT_EQ(at(0, 0, 1), -2.25);
    EXPECT_EQ(at(1, 0, 1), -8);
    EXPECT_EQ(at(2, 0, 0), 2.0);  // 2 * 0.5 + 1
    EXPECT_EQ(at(2, 0, 2), 6.0);  // 6 * 0.5 + 3
    ASSERT_EQ(k.filaments[3].numVertices(), 2);
    EXPECT_EQ(at(3, 1, 0), 1.0);
    EXPECT_EQ(at(3, 1, 1), -2.0);
    EXPECT_EQ(at(3, 1, 2), 2.0);
}

TEST_F(BuilderFile, StepsOverTheSectionsItDoesNotUseWithOneNoticeEach) {
    make_knot({square()}, 2000);
    snprintf(links[0].name, sizeof links[0].name, "ring");
    // A nonzero par_sview makes the save write a VIEW section, and the link name set above makes
    // it write NAMC, so the builder reader meets two sections it has no use for.
    par_sview = 1;
    run("save classic.k");
    par_sview = 0;
    Knot k;
    FILE* f = fopen("classic.k", "rb");
    ASSERT_TRUE(loadBKnotFromFile(f, &k));
    fclose(f);
    EXPECT_EQ(heard, (std::vector<std::string>{"skipping VIEW section", "skipping NAMC section"}));
    EXPECT_EQ(k.numEdges(), 4);

    heard.clear();
    Knot k2;
    // IDEN has a length and is stepped over by it, while the lower-case tag xtra has neither
    // length nor data, so endf must be found right behind it.
    ASSERT_TRUE(read(header + square_component() + "IDEN" + be32(4) + be32(0) + "xtra" + "endf", k2));
    EXPECT_EQ(heard, (std::vector<std::string>{"skipping IDEN section", "skipping xtra section"}));
}

TEST_F(BuilderFile, DamagedFilesFailWithOneMessage) {
    // The META messages follow from value size = section length - 4 - name size: 6 - 4 - 0 = 2 and
    // 6 - 4 - 5 = -3. The 900-byte NAME is there in full, so its refusal comes from a limit on the
    // length and not from the end of the file.
    const struct {
        std::string body;
        std::string message;
    } cases[] = {
        {"Nodarium 2.0  \f\nendf", "not a Nodarium 1.0 file"},
        {std::string(20, 'x') + header + "endf", "not a Nodarium 1.0 file"},
        {header + "comp", "end of data before end of file"},
        {header + "co\x01p", "found non-alphanumeric character in section name!"},
        {header + "compCOLR" + be32(8) + bef(1) + bef(1) + "endf", "COLR section wrong size"},
        {header + "META" + be32(6) + be32(0) + "ab" + "endf", "META section: hideous values for sizeName (0) or sizeValue (2)"},
        {header + "META" + be32(6) + be32(5) + "abcdef" + "endf", "META section: hideous values for sizeName (5) or sizeValue (-3)"},
        {header + "META" + be32(900) + be32(850) + std::string(900, 'a') + "endf", "bad META section"},
        {header + "META" + be32(4000) + be32(2) + "ab" + "endf", "bad META section"},
        {header + "NAME" + be32(900) + std::string(900, 'n') + "endf", "bad NAME section"},
        {header + "compLOCF" + be32(1200) + bef(1) + "endf", "bad LOCF section"},
        {header + "XTRA" + be32(5000) + "endf", "bad XTRA section"},
    };
    for (const auto& c : cases) {
        heard.clear();
        Knot k;
        EXPECT_FALSE(read(c.body, k)) << c.message;
        ASSERT_FALSE(heard.empty()) << c.message;
        EXPECT_EQ(heard.back(), c.message);
        // the notices of stepped-over sections aside, one message
        int messages = 0;
        for (const std::string& h : heard) messages += h.rfind("skipping ", 0) != 0;
        EXPECT_EQ(messages, 1) << c.message;
    }
}

TEST_F(BuilderFile, AnEmptyUnknownSectionFailsHereWhileTheClassicReaderTakesIt) {
    const std::string b = header + square_component() + "XTRA" + be32(0) + "endf";
    Knot k;
    EXPECT_FALSE(read(b, k));
    // The reader answers false here without an error message; the notice is all that is heard,
    // unlike in the damaged files above.
    EXPECT_EQ(heard, (std::vector<std::string>{"skipping XTRA section"}));
    EXPECT_EQ(run("load in.k"), "knot loaded from `in.k'\n");
    EXPECT_EQ(number_of_beads, 4);
}

TEST_F(BuilderFile, WritesTheSquareAndTheClassicReaderRestoresTheDoubles) {
    // 0.1 and 1.0 / 3 have no exact float, so the comparison with tolerance 0 below can hold for
    // the LOCD file but not for the LOCF one.
    make_knot({{{{0.1, 0.2, 0.3}, {1.0 / 3, 0, 0}, {1, 1, 0}, {0, 1, 1e-7}}, true}}, 2000);
    Knot k;
    k.copyFromClassic();
    k.metaMap["b"] = "2";
    k.metaMap["a"] = "1";
    k.name = "";
    const std::string single = write(k, NDCompFloat);
    EXPECT_EQ(single.substr(0, 16), header);
    EXPECT_NE(single.find("META" + be32(6) + be32(1) + "a1META" + be32(6) + be32(1) + "b2comp"), std::string::npos);
    EXPECT_NE(single.find("compAttr" + be32(1) + "COLR" + be32(12)), std::string::npos);
    // Four beads of three coordinates take 4 * 3 * 4 = 48 bytes as floats and 96 as doubles.
    EXPECT_NE(single.find("LOCF" + be32(48)), std::string::npos);
    EXPECT_EQ(single.substr(single.size() - 8), "endf\n\n\n\n");

    write(k, NDCompDouble);
    EXPECT_NE(bytes("out.k").find("LOCD" + be32(96)), std::string::npos);
    const Beads want = beads();
    make_knot({chain(2)}, 2000);
    EXPECT_EQ(run("load out.k"), "knot loaded from `out.k'\n");
    expect_near(beads(), want, 0);
    EXPECT_EQ(links[0].closed, 1);
}

TEST_F(BuilderFile, TheCurrentKnotsMetadataIsWrittenOnePairASectionInNameOrder) {
    make_knot({square()}, 2000);
    metasClassic.clear();
    metasClassic.addPair("b", "2");
    metasClassic.addPair("a", "1");
    Knot k;
    k.copyFromClassic();
    k.name = "";
    const std::string b = write(k, NDCompFloat);
    // Each section is 4 + 4 + 4 + 2 = 14 bytes, so the two fill 28; with the empty name no NAME
    // section comes between them and the 16-byte header.
    EXPECT_EQ(b.substr(16, 28), "META" + be32(6) + be32(1) + "a1META" + be32(6) + be32(1) + "b2") << "after the header";
    metasClassic.clear();
}

TEST_F(BuilderFile, RefusedFormatsWriteNoComponents) {
    make_knot({square()}, 2000);
    Knot k;
    k.copyFromClassic();
    k.name = "nm";
    ComplaintCollector complaints;
    std::string b;
    printed([&] { b = write(k, NDCompInt); });
    EXPECT_EQ(b, header + "NAME" + be32(2) + "nm" + "endf\n\n\n\n");
    EXPECT_EQ(complaints.seen(), (std::vector<std::string>{"!format not supported"}));
    printed([&] { b = write(k, static_cast<NDCompFormat>(9)); });
    EXPECT_EQ(b, header + "NAME" + be32(2) + "nm" + "endf\n\n\n\n");
    // The count is still 1 after the second write: the unknown format number 9 is refused without
    // a complaint of its own.
    EXPECT_EQ(complaints.seen().size(), 1u);
}

}  // namespace

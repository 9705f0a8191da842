// The bright-star catalogue: the header checks and their texts, the epoch from the sign of the count,
// rounding of the star numbers, and which stars the listing shows.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/printed.h"
#include "workbench/stars.h"

namespace {

// One star as the tests write it, with the magnitude in hundredths: 450 stands for 4.50. The
// struct may contain padding, so catalogue writes it field by field and never as a block.
struct Entry {
    float number;
    double ra, dec;
    const char* type;
    int16_t magnitude;
};

// Appends the bytes of v in the order of the machine, or reversed, which is big-endian on a
// little-endian machine.
template <typename T> void put(std::vector<unsigned char>& b, T v, bool big_endian) {
    unsigned char raw[sizeof v];
    memcpy(raw, &v, sizeof v);
    if (big_endian)
        for (size_t i = 0; i < sizeof v / 2; i++) std::swap(raw[i], raw[sizeof v - 1 - i]);
    b.insert(b.end(), raw, raw + sizeof v);
}

// a catalogue file in the published layout
std::vector<unsigned char> catalogue(int32_t starn, const std::vector<Entry>& entries, bool big_endian = false) {
    std::vector<unsigned char> b;
    // Seven 4-byte integers make the 28-byte header. The star count is given apart from the
    // entries, so a test can state a count that the data does not hold.
    for (int32_t h : {0, 1, starn, 1, 1, 1, 32}) put(b, h, big_endian);
    for (const Entry& e : entries) {
        put(b, e.number, big_endian);
        put(b, e.ra, big_endian);
        put(b, e.dec, big_endian);
        b.push_back(static_cast<unsigned char>(e.type[0]));
        // An empty type has only its terminator, so the second character must not be read.
        b.push_back(static_cast<unsigned char>(e.type[0] ? e.type[1] : 0));
        put(b, e.magnitude, big_endian);
        // These two floats complete the entry: 4 + 8 + 8 + 2 + 2 + 4 + 4 = 32 bytes.
        put(b, 0.0f, big_endian);
        put(b, 0.0f, big_endian);
    }
    return b;
}

// Gives the text of the error, or an empty string when the data parses. The length is separate, so
// a file can be cut short without changing its bytes.
std::string failure(const std::vector<unsigned char>& bytes, size_t length) {
    try {
        parseBSC5Data(bytes.data(), length);
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "";
}

const std::vector<Entry> three = {
    {1.5f, 0.1, -0.2, "A0", 450}, {2.5f, 1.0, 0.5, "gK", -146}, {7.0f, 2.0, 1.0, "B9", 25}};

TEST(Stars, HeaderAndLengthChecks) {
    const std::vector<unsigned char> good = catalogue(-3, three);
    const std::string unexpected =
        "BSC5: unexpected header (not the standard 32-byte entry format; wrong file or wrong byte order?)";
    EXPECT_EQ(failure(good, 27), "BSC5: data too short for header");
    // The length is right for three entries, 28 + 3 x 32, so only the byte order can cause the
    // refusal.
    EXPECT_EQ(failure(catalogue(-3, three, true), 28 + 96), unexpected);
    EXPECT_EQ(failure(catalogue(0, {}), 28), "BSC5: implausible star count in header");
    // There are no entries behind this header, so the count must be checked before the length;
    // otherwise the text would be about truncated data.
    EXPECT_EQ(failure(catalogue(100001, {}), 28), "BSC5: implausible star count in header");
    EXPECT_EQ(failure(good, good.size() - 1), "BSC5: data truncated");
    std::vector<unsigned char> longer = good;
    longer.insert(longer.end(), 5, 0);
    EXPECT_EQ(failure(longer, longer.size()), "");
    EXPECT_THROW(loadBSC5File("/nonexistent/BSC5.bin"), std::runtime_error);
}

TEST(Stars, EntriesAreConverted) {
    const std::vector<unsigned char> j2000 = catalogue(-3, three);
    const BSC5Catalog c = parseBSC5Data(j2000.data(), j2000.size());
    EXPECT_TRUE(c.j2000);
    ASSERT_EQ(c.stars.size(), 3u);
    EXPECT_EQ(c.stars[0].number, 2);  // halves round away from zero
    // 2.5 is the telling case, since rounding halves to even would give 2.
    EXPECT_EQ(c.stars[1].number, 3);
    EXPECT_DOUBLE_EQ(c.stars[1].magnitude, -1.46);
    EXPECT_DOUBLE_EQ(c.stars[2].dec, 1.0);
    EXPECT_STREQ(c.stars[1].type, "gK");
    const std::vector<unsigned char> b1950 = catalogue(3, three);
    EXPECT_FALSE(parseBSC5Data(b1950.data(), b1950.size()).j2000);
}

TEST(Stars, ListingShowsBrightStarsOfCapitalTypes) {
    const std::vector<unsigned char> bytes = catalogue(-4, {{1, 0.5, 0.25, "A0", 450}, {2, 1, 0, "gK", -146},
                                                            {3, 2, 1, "B9", 25}, {4, 0, 0, "9X", -300}});
    bsc5_catalog = parseBSC5Data(bytes.data(), bytes.size());
    // Stars 2 and 4 are bright enough, but their types start with a small letter and a digit.
    EXPECT_EQ(printed([] { star_old(5); }), "1 0.500000 0.250000 4.50 A0\n3 2.000000 1.000000 0.25 B9\n");
    // The limit itself is excluded: star 3 has exactly 0.25 and is not listed.
    EXPECT_EQ(printed([] { star_old(0.25); }), "");
    const std::string summary = printed([] { print_bsc5_summary(bsc5_catalog); });
    EXPECT_NE(summary.find("Read 4 stars (J2000 coordinates)\n"), std::string::npos);
    EXPECT_NE(summary.find("\n    HR    RA(deg)   Dec(deg)   Vmag  Sp\n"), std::string::npos);
    // The summary does not filter by type, so star 4, absent from the listing, is the brightest
    // here.
    EXPECT_NE(summary.find("\nBrightest: HR 4  V=-3.00\n"), std::string::npos);
    bsc5_catalog = BSC5Catalog();
}

}  // namespace

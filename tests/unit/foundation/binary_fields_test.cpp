// The field helpers: byte order, short reads, widths, and the vector forms.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "foundation/binary_fields.h"

namespace {

// a scratch stream holding the given bytes, positioned at the start
FILE* stream_of(const std::vector<unsigned char>& bytes) {
    // The stream belongs to the caller, who must close it; tmpfile's file vanishes at that point,
    // so no test cleans up a path.
    FILE* f = tmpfile();
    fwrite(bytes.data(), 1, bytes.size(), f);
    rewind(f);
    return f;
}

// everything written to f so far
std::vector<unsigned char> bytes_of(FILE* f) {
    // Going back to the start also makes it legal to read a stream just written. The loop leaves
    // it at the end, so callers rewind again before their own reads.
    rewind(f);
    std::vector<unsigned char> out;
    for (int c; (c = getc(f)) != EOF;) out.push_back(static_cast<unsigned char>(c));
    return out;
}

TEST(BinaryFields, IntegersInBothOrders) {
    FILE* f = tmpfile();
    // 16909060 is 0x01020304: four different bytes, so a wrong order shows.
    const int32_t v = 16909060;
    write_int(&v, f);
    write_int_lend(&v, f);
    // 70000 is 0x11170, too wide for 16 bits; only the low half 0x1170 is written, high byte
    // first.
    const int32_t big = 70000;
    write_int_as_short(&big, f);
    EXPECT_EQ(bytes_of(f), (std::vector<unsigned char>{1, 2, 3, 4, 4, 3, 2, 1, 0x11, 0x70}));
    rewind(f);
    int32_t a = 0, b = 0;
    EXPECT_EQ(read_int(&a, f), 1);
    EXPECT_EQ(read_int_lend(&b, f), 1);
    EXPECT_EQ(a, v);
    EXPECT_EQ(b, v);
    fclose(f);
}

TEST(BinaryFields, ShortReadsKeepWhatArrived) {
    FILE* f = stream_of({18, 52});
    int32_t v = -1;
    EXPECT_EQ(read_int(&v, f), 0);
    // The missing low bytes count as zero, giving 0x12340000; nothing of the earlier -1 survives,
    // and only the returned 0 tells of the short read.
    EXPECT_EQ(v, (18 << 24) | (52 << 16));
    fclose(f);

    // a float is left alone when its bytes do not all arrive
    f = stream_of({0x3f, 0x80});
    float x = 7.5f;
    EXPECT_EQ(read_float(&x, f), 0);
    EXPECT_EQ(x, 7.5f);
    fclose(f);

    // the 16-bit readers report nothing: a missing byte keeps the old one
    f = stream_of({0xAB});
    uint16_t s = 0x1234;
    read_unsigned_short(&s, f);
    // The one byte replaces the high half 0x12, and the low half 0x34 stays.
    EXPECT_EQ(s, 0xAB34);
    fclose(f);
}

TEST(BinaryFields, SignExtendedShort) {
    FILE* f = stream_of({0xFF, 0xFE});
    int32_t v = 0;
    read_int_as_short(&v, f);
    // 0xFFFE is 65534 unsigned, so -2 proves the sign was carried into the upper half.
    EXPECT_EQ(v, -2);
    fclose(f);
}

TEST(BinaryFields, VectorsAsSinglesComeBackAsTheSingles) {
    FILE* f = tmpfile();
    // None of these has an exact single, so the inequality below proves the values really were
    // narrowed.
    const double v[3] = {1.1, 2.2, 3.3};
    write_vector_as_fvector(v, f);
    EXPECT_EQ(bytes_of(f).size(), 12u);
    rewind(f);
    double back[3];
    read_vector_as_fvector(back, f);
    for (int k = 0; k < 3; k++) {
        EXPECT_EQ(back[k], static_cast<double>(static_cast<float>(v[k])));
        EXPECT_NE(back[k], v[k]);
    }
    fclose(f);
}

TEST(BinaryFields, DoublesAndFloatsBothOrdersRoundTrip) {
    FILE* f = tmpfile();
    // -2e300 is beyond a float's range and 5e-310 is a subnormal double, so a detour through float
    // would lose both.
    const double d[3] = {1.0 / 3, -2e300, 5e-310};
    write_dvector(d, f);
    const float x = -0.15625f;
    write_float(&x, f);
    write_float_lend(&x, f);
    const std::vector<unsigned char> all = bytes_of(f);
    // Three doubles and two floats make 24 + 4 + 4 bytes. The float is 0xBE200000: its top byte
    // comes first at 24 in one order and last at 31 in the other.
    ASSERT_EQ(all.size(), 32u);
    EXPECT_EQ(all[0], 0x3f);  // 1/3 begins 3F D5 5555 ...
    EXPECT_EQ(all[24], 0xbe);
    EXPECT_EQ(all[31], 0xbe);
    rewind(f);
    double back[3];
    read_dvector(back, f);
    float y = 0, z = 0;
    EXPECT_EQ(read_float(&y, f), 1);
    EXPECT_EQ(read_float_lend(&z, f), 1);
    for (int k = 0; k < 3; k++) EXPECT_EQ(back[k], d[k]);
    EXPECT_EQ(y, x);
    EXPECT_EQ(z, x);
    fclose(f);
}

TEST(BinaryFields, SkipStopsAtTheEnd) {
    FILE* f = stream_of({1, 2, 3});
    // Zero and negative counts must not move the position, so the first byte is still next.
    skip_N_bytes(f, 0);
    skip_N_bytes(f, -4);
    EXPECT_EQ(getc(f), 1);
    skip_N_bytes(f, 100);
    EXPECT_EQ(getc(f), EOF);
    fclose(f);
    EXPECT_EQ(needs_swapping(), 1);
}

}  // namespace

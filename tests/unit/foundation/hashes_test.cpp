// MD5 against the RFC 1321 test suite, streaming in pieces, and the three string hashes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "foundation/hashes.h"

namespace {

// Each snprintf writes two digits and a terminator that the next pass overwrites; the last one
// lands in out[32], hence 33 bytes for 32 digits.
std::string hex_of(const unsigned char digest[16]) {
    char out[33];
    for (int i = 0; i < 16; i++) snprintf(out + 2 * i, 3, "%02x", digest[i]);
    return out;
}

struct Md5Case {
    const char* text;
    const char* digest;
};
// The last two texts need a second 64-byte block: 62 characters leave no room for the padding byte
// and the 8-byte length, and 80 overrun the first block outright.
const Md5Case rfc_suite[] = {
    {"", "d41d8cd98f00b204e9800998ecf8427e"},
    {"a", "0cc175b9c0f1b6a831c399e269772661"},
    {"abc", "900150983cd24fb0d6963f7d28e17f72"},
    {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
    {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
    {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
    {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
     "57edf4a22be3c955ac49da2e2107b67a"},
};

TEST(Md5, TextFormMatchesTheRfcSuite) {
    for (const auto& c : rfc_suite) {
        SCOPED_TRACE(c.text);
        char out[33];
        // With every byte preset to a non-zero value, a zero found in out[32] must have been
        // written by md5_encode and can't be left over from the stack.
        memset(out, 'X', sizeof out);
        md5_encode(out, c.text);
        EXPECT_EQ(out[32], '\0');  // the buffer is filled to its last byte
        EXPECT_EQ(std::string(out), c.digest);
    }
}

TEST(Md5, PiecesOfAnySizeGiveTheSameDigest) {
    // lengths around the 56- and 64-byte padding edges, and a text with bytes above 127
    std::string text;
    // Since 37 is odd, the sequence runs through all 256 byte values before it repeats, zero
    // included, so the count and not a terminator has to mark the end of the data.
    for (int i = 0; i < 300; i++) text += static_cast<char>((i * 37 + 11) & 0xff);
    // Padding takes at least 9 bytes: 55 + 9 fills one block exactly, while 56 spills into a
    // second; 119 and 120 do the same one block later.
    for (size_t length : {0u, 1u, 55u, 56u, 57u, 63u, 64u, 65u, 119u, 120u, 128u, 300u}) {
        const std::string part = text.substr(0, length);
        unsigned char whole[16];
        md5_state s;
        md5_init(&s);
        md5_append(&s, part.data(), static_cast<int>(part.size()));
        md5_finish(&s, whole);
        for (int step : {1, 3, 17, 63, 64, 100}) {
            SCOPED_TRACE(testing::Message() << "length " << length << " step " << step);
            unsigned char pieces[16];
            // The same state is reused for each step size, so md5_init must wipe whatever the
            // previous digest left in it.
            md5_init(&s);
            // The last piece is cut to what remains: length 65 with step 64 feeds 64 bytes, then
            // 1. Length 0 skips the loop, so md5_finish directly follows md5_init.
            for (size_t at = 0; at < part.size(); at += step)
                md5_append(&s, part.data() + at, static_cast<int>(std::min<size_t>(step, part.size() - at)));
            md5_finish(&s, pieces);
            EXPECT_EQ(hex_of(pieces), hex_of(whole));
        }
    }
    // the customary million 'a's, fed 1000 bytes at a time
    const std::string block(1000, 'a');
    md5_state s;
    md5_init(&s);
    // 1000 is 15 blocks and 40 bytes, so the calls start at varying offsets within a block. The
    // fixed digest below also checks streaming against a known value, not just against itself.
    for (int i = 0; i < 1000; i++) md5_append(&s, block.data(), 1000);
    unsigned char digest[16];
    md5_finish(&s, digest);
    EXPECT_EQ(hex_of(digest), "7707d6ae4e027c70eea2a935c2296f21");
}

TEST(Md5, NonPositiveCountsFeedNothing) {
    md5_state s;
    md5_init(&s);
    md5_append(&s, "abc", 0);
    md5_append(&s, "abc", -5);
    unsigned char digest[16];
    md5_finish(&s, digest);
    // This is the digest of the empty text, as in rfc_suite.
    EXPECT_EQ(hex_of(digest), "d41d8cd98f00b204e9800998ecf8427e");
}

TEST(Md5, IntegerFormReadsBytesZeroToThreeAndSixToNine) {
    // "abc": 90 01 50 98 | 3c d2 | 4f b0 d6 96 | ...
    int a = 0, b = 0;
    md5_encode(a, b, "abc");
    // The first digest byte is the most significant. The cast is needed because 0x90015098 doesn't
    // fit a positive int, so a is negative here.
    EXPECT_EQ(static_cast<unsigned>(a), 0x90015098u);
    EXPECT_EQ(static_cast<unsigned>(b), 0x4fb0d696u);
    // "": d4 1d 8c d9 | 8f 00 | b2 04 e9 80 | ...
    md5_encode(a, b, "");
    EXPECT_EQ(static_cast<unsigned>(a), 0xd41d8cd9u);
    EXPECT_EQ(static_cast<unsigned>(b), 0xb204e980u);
}

struct StringHashCase {
    const char* what;
    const char* text;
    uint32_t djb2, sdbm, jenkins;
};
// Two rows can be checked by hand: djb2 starts at 5381, and "a" gives 5381 * 33 + 97 = 177670 =
// 0x2b606; sdbm starts at 0, so "a" gives just 97 = 0x61.
const StringHashCase string_hash_cases[] = {
    {"empty text", "", 5381u, 0u, 0xbd49d10du},
    {"one byte", "a", 0x2b606u, 0x61u, 0x29eec818u},
    {"three bytes", "abc", 0xb885c8bu, 0x3025f862u, 0x251e4793u},
    {"exactly one lookup2 block", "0123456789ab", 0x7b052fb5u, 0xcf0e41c6u, 0x92f31ad0u},
    {"blocks and a tail of 6", "0123456789abcdefghijklmnopqrstuvwxyz", 0x1acb2591u, 0x3cbba6d2u, 0xbfbe133du},
    {"two blocks and a tail of 6", "Four score and seven years ago", 0x12d6ebccu, 0x4add46bbu, 0x50f2424bu},
    {"bytes above 127 count as 128..255", "\xe9t\xe9", 0xb8aa1ebu, 0x733039deu, 0xbe275798u},
};

TEST(StringHashes, KnownValues) {
    for (const auto& c : string_hash_cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(djb2_hash(c.text), c.djb2);
        EXPECT_EQ(sdbm_hash(c.text), c.sdbm);
        EXPECT_EQ(jenkins_hash(c.text), c.jenkins);
        // Ties jenkins_hash to hash with initial value 0 over the text without its terminator.
        EXPECT_EQ(hash(reinterpret_cast<const unsigned char*>(c.text), static_cast<uint32_t>(strlen(c.text)), 0),
                  c.jenkins);
    }
}

TEST(StringHashes, Lookup2UsesTheInitialValueAndTheGivenLengthOnly) {
    const auto* k = reinterpret_cast<const unsigned char*>("Four score and seven years ago");
    // The table holds 0x50f2424b for this same text with initial value 0, so a hash that ignored
    // its third argument would fail here.
    EXPECT_EQ(hash(k, 30, 1), 0x89deae7eu);
    EXPECT_EQ(hash(k, 30, 0xdeadbeef), 0xd4d53f97u);
    // bytes past the length are not read into the hash
    EXPECT_EQ(hash(reinterpret_cast<const unsigned char*>("abcXYZ"), 3, 0), 0x251e4793u);
    // A null key is allowed with length 0 and gives the same value as the empty text in the table,
    // so hash must not read through the pointer before checking the length.
    EXPECT_EQ(hash(nullptr, 0, 0), 0xbd49d10du);
}

}  // namespace

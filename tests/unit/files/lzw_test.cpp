// The LZW codec: its exact codes and bit packing, round trips through many dictionary resets, and the
// LZWE reader's refusals of damaged files, which never end the program.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "files/lzw.h"
#include "foundation/random.h"
#include "support/printed.h"

namespace {

namespace fs = std::filesystem;

// Checks an LZW codec from its bit streams and dictionary up to whole encodings, and then the
// reader of LZWE files, which wrap such a stream in a small header. Codes start at 9 bits, widen
// as the dictionary fills and fall back to 9 when it resets. Damaged data must come back as -1 or
// a null pointer with a message, whereas a caller's misuse ends the process. Helpers build streams
// and files byte by byte, so that tests can contradict the header at will.
struct Encoded {
    std::vector<uint8_t> bytes;
    int bits;
};

Encoded encode(const std::vector<uint8_t>& in) {
    uint8_t* out = nullptr;
    int nbytes = 0, nbits = 0;
    // The encoder allocates `out` and the caller must free it, so the bytes are copied into a
    // vector first. The bit count is kept as well, since the last byte may be only partly used.
    lzw::easyEncode(in.data(), static_cast<int>(in.size()), &out, &nbytes, &nbits);
    Encoded e{std::vector<uint8_t>(out, out + nbytes), nbits};
    free(out);
    return e;
}

std::vector<uint8_t> bytes_of(const std::string& s) { return {s.begin(), s.end()}; }

// little-endian header and stream as an LZWE file
std::string lzwe(uint32_t size, uint32_t bits, const std::vector<uint8_t>& stream) {
    // The header is 12 bytes: the tag, the decoded size in bytes and the stream's length in bits.
    // A length of 27 is stored as 1b 00 00 00.
    std::string f = "LZWE";
    for (uint32_t v : {size, bits})
        for (int k = 0; k < 4; k++) f += static_cast<char>(v >> (8 * k));
    f.append(stream.begin(), stream.end());
    return f;
}

class LzweFile : public testing::Test {
protected:
    // The process id keeps test processes running at the same time from sharing one file.
    void SetUp() override { path = (fs::temp_directory_path() / ("nd-lzw-" + std::to_string(getpid()) + ".lzw")).string(); }
    void TearDown() override { fs::remove(path); }
    // decodes the bytes as a file: the decoded text ("<null>" for none) and what was printed
    std::pair<std::string, std::string> decode(const std::string& file) {
        // The temporary stream closes at the end of this statement, so the bytes are on disk
        // before the decoder opens the file.
        std::ofstream(path, std::ios::binary) << file;
        // An impossible size: if the decoder returned data without setting it, building the string
        // below would throw instead of passing by luck.
        int size = -7;
        uint8_t* out = nullptr;
        const std::string said = printed([&] { out = decodeLZWEFile(path.c_str(), &size, false); });
        if (!out) return {"<null>", said};
        std::string text(reinterpret_cast<char*>(out), static_cast<size_t>(size));
        free(out);
        return {text, said};
    }
    std::string path;
};

TEST(LzwCodec, EncodesTheKnownStreams) {
    const Encoded abc = encode(bytes_of("abc"));
    EXPECT_EQ(abc.bits, 27);
    // Three 9-bit codes, lowest bits first: 0x61 + (0x62 << 9) + (0x63 << 18) is 0x018CC461,
    // stored from its low byte up.
    EXPECT_EQ(abc.bytes, (std::vector<uint8_t>{0x61, 0xC4, 0x8C, 0x01}));
    // the second code names the entry the decoder has not built yet
    const Encoded aaaa = encode(bytes_of("aaaa"));
    EXPECT_EQ(aaaa.bits, 27);
    // The codes are 97, 256 and 97. Entry 256 is "aa", which the decoder must work out from the
    // previous string plus its own first byte.
    EXPECT_EQ(aaaa.bytes, (std::vector<uint8_t>{0x61, 0x00, 0x86, 0x01}));
    uint8_t out[8] = {};
    EXPECT_EQ(lzw::easyDecode(aaaa.bytes.data(), 4, 27, out, 8), 4);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(out), 4), "aaaa");
}

TEST(LzwCodec, RoundTripsThroughManyResets) {
    sRandSimple(3);
    std::vector<std::vector<uint8_t>> inputs;
    std::vector<uint8_t> noise(200000);
    for (uint8_t& b : noise) b = static_cast<uint8_t>(rand_integer(0, 256));
    inputs.push_back(noise);
    // A run of one byte keeps producing codes for the entry still being built, the case that
    // "aaaa" shows once.
    inputs.push_back(std::vector<uint8_t>(300000, 'q'));
    std::vector<uint8_t> few(150000);
    for (uint8_t& b : few) b = static_cast<uint8_t>('a' + rand_integer(0, 3));
    inputs.push_back(few);
    inputs.push_back({0});
    for (const auto& in : inputs) {
        const Encoded e = encode(in);
        // Bits round up to whole bytes: 27 bits give 34 / 8 = 4.
        EXPECT_EQ(static_cast<int>(e.bytes.size()), (e.bits + 7) / 8);
        std::vector<uint8_t> out(in.size());
        ASSERT_EQ(lzw::easyDecode(e.bytes.data(), static_cast<int>(e.bytes.size()), e.bits, out.data(),
                                  static_cast<int>(out.size())),
                  static_cast<int>(in.size()));
        EXPECT_EQ(out, in);
    }
}

TEST(LzwCodec, CorruptStreamsGiveMinusOne) {
    const Encoded abc = encode(bytes_of("abc"));
    uint8_t out[16];
    // ends inside the third code
    EXPECT_EQ(lzw::easyDecode(abc.bytes.data(), 4, 22, out, 16), -1);
    // more bits than the bytes hold
    EXPECT_EQ(lzw::easyDecode(abc.bytes.data(), 2, 27, out, 16), -1);
    // the output would overflow
    EXPECT_EQ(lzw::easyDecode(abc.bytes.data(), 4, 27, out, 2), -1);
    lzw::BitStreamWriter w(64, 2);
    w.appendBitsU64(300, 9);  // a code where a byte must stand
    EXPECT_EQ(lzw::easyDecode(w.getBitStream(), w.getByteCount(), w.getBitCount(), out, 16), -1);
    lzw::BitStreamWriter u(64, 2);
    u.appendBitsU64('a', 9);
    u.appendBitsU64(400, 9);  // not defined yet: only 256 is next
    EXPECT_EQ(lzw::easyDecode(u.getBitStream(), u.getByteCount(), u.getBitCount(), out, 16), -1);
}

TEST(LzwCodec, BitStreamsKeepTheirOrder) {
    lzw::BitStreamWriter w(3, 1);
    w.appendBitString("1101");
    w.appendBitsU64(0b10, 2);
    for (int i = 0; i < 20; i++) w.appendBit(i % 3 == 0);
    EXPECT_EQ(w.toBitString(), "110101" "10010010010010010010");
    EXPECT_EQ(w.getByteCount(), 4);
    // The first bit appended is the lowest of the byte, so 11010110 in stream order reads 01101011
    // as a number.
    EXPECT_EQ(w.getBitStream()[0], 0b01101011);
    lzw::BitStreamReader r(w);
    EXPECT_EQ(r.readBitsU64(4), 0b1011u);
    int bit = -1;
    // Drains the remaining 22 of the 26 bits; the end is reached only once a read fails.
    while (r.readNextBit(bit)) {
    }
    EXPECT_TRUE(r.isEndOfStream());
    // Ownership of the buffer passes to the caller, and the writer is left empty.
    uint8_t* taken = w.release();
    EXPECT_NE(taken, nullptr);
    free(taken);
    EXPECT_EQ(w.getBitCount(), 0);
    EXPECT_EQ(w.getBitStream(), nullptr);
}

TEST(LzwCodec, TheDictionaryWidensAndResets) {
    lzw::Dictionary d;
    int width = 9;
    // A prefix of -1 means no prefix, so a single byte is its own index.
    EXPECT_EQ(d.findIndex(-1, 'x'), 'x');
    EXPECT_EQ(d.findIndex('a', 'b'), -1);
    while (d.size() < 512) d.add(d.size() % 256, 'z');
    // The loop gave prefix k the index 256 + k, so prefix 44 is found at 300.
    EXPECT_EQ(d.findIndex(300 % 256, 'z'), 300 % 256 + 256);
    // With 512 entries the 9-bit codes are used up; the flush widens them and returns false
    // because nothing was reset.
    EXPECT_FALSE(d.flush(width));
    EXPECT_EQ(width, 10);
    while (d.size() < 4096) d.add(1, d.size() % 256);
    // Set by hand, since the loop filled the table without the flushes that would have widened the
    // codes on the way.
    width = 12;
    EXPECT_TRUE(d.flush(width));
    EXPECT_EQ(width, 9);
    EXPECT_EQ(d.size(), 256);
    EXPECT_EQ(d.findIndex('a', 'b'), -1);
}

TEST(LzwCodecDeathTest, CallersErrorsEndTheProgram) {
    uint8_t out[4];
    // The statement runs in a child process, so the test survives its end. The text is a regular
    // expression, hence the escaped parentheses.
    EXPECT_DEATH(lzw::easyDecode(nullptr, 4, 27, out, 4), "LZW encoder/decoder error: lzw::easyDecode\\(\\): Null data pointer");
    EXPECT_DEATH(lzw::easyDecode(out, 0, 27, out, 4), "Bad in/out sizes!");
    lzw::BitStreamWriter w;
    EXPECT_DEATH(w.appendBitsU64(1, 65), "bitCount <= 64");
}

TEST_F(LzweFile, DecodesTheAbcFile) {
    const std::string abc = lzwe(3, 27, {0x61, 0xC4, 0x8C, 0x01});
    // The explicit length is needed because the bytes contain zeros, at which a plain C string
    // would stop.
    EXPECT_EQ(abc, std::string("LZWE\x03\0\0\0\x1b\0\0\0\x61\xC4\x8C\x01", 16));
    EXPECT_EQ(decode(abc), std::make_pair(std::string("abc"), std::string()));
    std::ofstream(path, std::ios::binary) << abc;
    uint8_t* out = nullptr;
    // The size pointer may be null, and the last argument turns on the progress report. Its 16
    // bytes are the 12 of the header and 4 of stream.
    const std::string said = printed([&] { out = decodeLZWEFile(path.c_str(), nullptr, true); });
    free(out);
    EXPECT_EQ(said, "opened `" + path + "'\ngot 16 bytes (yay!!)\nuncompressedSizeBytes is 3\ncompressedSizeBytes is 4, compressedSizeBits is 27\n");
}

TEST_F(LzweFile, RefusesDamagedFilesWithoutEndingTheProgram) {
    const std::vector<uint8_t> stream{0x61, 0xC4, 0x8C, 0x01};
    // The wrong sizes fail differently: 5 leaves room for the three decoded bytes, so only the
    // final comparison fails, while 2 overflows the output and counts as corrupt data.
    const struct {
        std::string file;
        std::string said;
    } cases[] = {
        {"LZWX" + lzwe(3, 27, stream).substr(4), " is not an LZWE file\n"},
        {"LZWE\x03\0\0", " is not an LZWE file\n"},
        {lzwe(256u * 1024 * 1024 + 1, 27, stream), " is not an LZWE file\n"},
        {lzwe(5, 27, stream), "size mismatch!\n"},
        {lzwe(3, 40, stream), " holds corrupt LZW data\n"},
        {lzwe(3, 27, {0x61, 0xC4}), " holds corrupt LZW data\n"},
        {lzwe(3, 20, stream), " holds corrupt LZW data\n"},
        {lzwe(2, 27, stream), " holds corrupt LZW data\n"},
    };
    for (const auto& c : cases) {
        const auto [text, said] = decode(c.file);
        EXPECT_EQ(text, "<null>") << c.said;
        // A message that begins with a space is printed after the file's path, which is known only
        // at run time.
        EXPECT_EQ(said, c.said[0] == ' ' ? path + c.said : c.said);
    }
    fs::remove(path);
    int size = 0;
    EXPECT_EQ(printed([&] { EXPECT_EQ(decodeLZWEFile(path.c_str(), &size, false), nullptr); }),
              "couldn't open `" + path + "'\n");
}

TEST(LzwCodec, LzwDecodeReportsTheSize) {
    const Encoded abc = encode(bytes_of("abc"));
    uint8_t out[8];
    EXPECT_EQ(printed([&] { EXPECT_TRUE(lzwDecode(out, 3, abc.bytes.data(), 4, 27)); }), "sizes match!\n");
    // The message gives the decoded size first and the expected one second.
    EXPECT_EQ(printed([&] { EXPECT_FALSE(lzwDecode(out, 5, abc.bytes.data(), 4, 27)); }), "size mismatch 3 != 5\n");
}

}  // namespace

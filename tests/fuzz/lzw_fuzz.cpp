// lzw_fuzz — libFuzzer target of the LZW decoder: the first four bytes of an input give the bit count and
// the output size, the rest is the code stream. Corrupt streams must come back as -1, never as a crash or
// a write past the output; a stream that decodes is encoded again and must decode to the same bytes.
// Run: fuzz_lzw tests/fuzz/lzw_corpus
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "files/lzw.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 5) return 0;
    const int stream_bytes = static_cast<int>(size - 4);
    // a bit count up to a little past the stream, so that counts beyond the bytes are tried too
    const int bits = 1 + static_cast<int>((data[0] | data[1] << 8) % (stream_bytes * 8 + 16));
    const int out_size = 1 + (data[2] | data[3] << 8);
    std::vector<uint8_t> out(static_cast<size_t>(out_size));
    const int got = lzw::easyDecode(data + 4, stream_bytes, bits, out.data(), out_size);
    if (got < -1 || got > out_size) abort();
    if (got <= 0) return 0;
    uint8_t* again = nullptr;
    int again_bytes = 0, again_bits = 0;
    lzw::easyEncode(out.data(), got, &again, &again_bytes, &again_bits);
    std::vector<uint8_t> back(static_cast<size_t>(got));
    if (lzw::easyDecode(again, again_bytes, again_bits, back.data(), got) != got ||
        memcmp(back.data(), out.data(), static_cast<size_t>(got)) != 0)
        abort();
    free(again);
    return 0;
}

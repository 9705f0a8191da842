// LZW encode and decode of 10 kB, 100 kB and 1 MB, random bytes and a repetitive text, reported in bytes
// per second of uncompressed data; DecodeTableSize decodes 282,752 bytes of knot-table-like data.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "files/lzw.h"
#include "foundation/random.h"

namespace {

// Builds the data to compress. The random form reseeds on each call, so encode and decode runs of
// one size see the same bytes. The other form repeats a 48-byte text, so v[48] is '0' again, as
// v[0] is, and the coder meets the same phrases throughout.
std::vector<uint8_t> input(size_t n, bool random) {
    std::vector<uint8_t> v(n);
    if (random) {
        sRandSimple(7);
        for (uint8_t& b : v) b = static_cast<uint8_t>(rand_integer(0, 256));
    } else {
        const std::string text = "0.25 0.5 0.125\n1.75 -2.5 3.0\nload 3.1\nrelax 100\n";
        for (size_t i = 0; i < n; i++) v[i] = static_cast<uint8_t>(text[i % text.size()]);
    }
    return v;
}

// Holds one encoded stream. It has no destructor: whoever receives it from encode must release
// bytes with free(), once.
struct Stream {
    uint8_t* bytes = nullptr;
    int nbytes = 0, nbits = 0;
};

Stream encode(const std::vector<uint8_t>& v) {
    Stream s;
    lzw::easyEncode(v.data(), static_cast<int>(v.size()), &s.bytes, &s.nbytes, &s.nbits);
    return s;
}

void Encode(benchmark::State& state) {
    const auto v = input(static_cast<size_t>(state.range(0)), state.range(1) != 0);
    for (auto _ : state) {
        // Each pass gets a newly encoded buffer, so it must be freed inside the loop or memory
        // would grow with the iteration count. The timing therefore includes that free.
        Stream s = encode(v);
        benchmark::DoNotOptimize(s.bytes);
        free(s.bytes);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
}

void Decode(benchmark::State& state) {
    const auto v = input(static_cast<size_t>(state.range(0)), state.range(1) != 0);
    Stream s = encode(v);
    // The stream and the output buffer are made once, before the loop, so only decoding is timed.
    // The output has exactly the original length, which is also the size handed to the decoder.
    std::vector<uint8_t> out(v.size());
    for (auto _ : state) {
        const int got = lzw::easyDecode(s.bytes, s.nbytes, s.nbits, out.data(), static_cast<int>(out.size()));
        benchmark::DoNotOptimize(got);
    }
    free(s.bytes);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
}

// a table of small integers such as a distance table holds
void DecodeTableSize(benchmark::State& state) {
    std::vector<uint8_t> v(282752);
    sRandSimple(3);
    // A narrow range of values makes short sequences recur far more often than in the full-range
    // random input.
    for (uint8_t& b : v) b = static_cast<uint8_t>(rand_integer(0, 12));
    Stream s = encode(v);
    std::vector<uint8_t> out(v.size());
    for (auto _ : state) benchmark::DoNotOptimize(lzw::easyDecode(s.bytes, s.nbytes, s.nbits, out.data(), static_cast<int>(out.size())));
    free(s.bytes);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(v.size()));
}

}  // namespace

// The product gives six runs: each length with 1 (random bytes) and then 0 (repeated text), read
// back as range(0) and range(1).
BENCHMARK(Encode)->ArgsProduct({{10000, 100000, 1000000}, {1, 0}})->Unit(benchmark::kMillisecond);
BENCHMARK(Decode)->ArgsProduct({{10000, 100000, 1000000}, {1, 0}})->Unit(benchmark::kMillisecond);
BENCHMARK(DecodeTableSize)->Unit(benchmark::kMillisecond);

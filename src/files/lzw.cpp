// lzw.cpp — the LZW codec and the LZWE file reader.
#include "files/lzw.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "foundation/console.h"
#include "foundation/files.h"

namespace lzw {

// Never returns, since abort ends the process. Input that may simply be damaged therefore has to
// be turned away before it reaches a check that ends here.
void fatalError(const char* text) {
    fprintf(stderr, "LZW encoder/decoder error: %s\n", text);
    fflush(stderr);
    abort();
}

namespace {
void check(bool condition, const char* what) {
    if (!condition) fatalError(what);
}

// the writer's size rule: a multiple of 8 stays, anything else goes up to the next power of two
int rounded_bits(int bits) {
    // Zero or a negative request becomes 8 bits, one byte. Otherwise 24 stays 24, 20 becomes 32
    // and 3 becomes 4.
    if (bits <= 0) bits = 8;
    if (bits % 8 == 0) return bits;
    int p = 1;
    while (p < bits && p < (1 << 30)) p <<= 1;
    return p;
}
}  // namespace

// ---- BitStreamWriter

BitStreamWriter::BitStreamWriter() {
    internalInit();
    allocate(8 * 1024);
}

BitStreamWriter::BitStreamWriter(int initialSizeInBits, int growthGranularity) {
    internalInit();
    setGranularity(growthGranularity);
    allocate(initialSizeInBits);
}

BitStreamWriter::~BitStreamWriter() { free(stream); }

void BitStreamWriter::internalInit() {
    stream = nullptr;
    bytesAllocated = 0;
    granularity = 2;
    currBytePos = 0;
    nextBitPos = 0;
    numBitsWritten = 0;
}

void BitStreamWriter::grow(int newSizeInBytes) {
    if (newSizeInBytes <= bytesAllocated) return;
    // Zeroed memory matters: the unused high bits of a last, partly filled byte come out as 0.
    auto* bigger = static_cast<uint8_t*>(calloc(static_cast<size_t>(newSizeInBytes), 1));
    check(bigger != nullptr, "out of memory");
    if (stream) memcpy(bigger, stream, static_cast<size_t>(bytesAllocated));
    free(stream);
    stream = bigger;
    bytesAllocated = newSizeInBytes;
}

void BitStreamWriter::allocate(int bitsWanted) {
    const int bits = rounded_bits(bitsWanted);
    // A result under one byte allocates nothing; appendBit then makes the first byte itself.
    if (bits < 8) return;
    grow(bits / 8);
}

// The factor is at least 2, because a factor of 1 would leave the buffer the same size when
// appendBit asks for more and the next write would fall past its end.
void BitStreamWriter::setGranularity(int growthGranularity) { granularity = growthGranularity < 3 ? 2 : growthGranularity; }

// Bits fill each byte from the lowest position up. The buffer grows as soon as its last byte is
// full, so currBytePos is a valid index whenever the next bit arrives.
void BitStreamWriter::appendBit(int bit) {
    if (bytesAllocated == 0) grow(1);
    const uint8_t mask = static_cast<uint8_t>(1u << nextBitPos);
    stream[currBytePos] = static_cast<uint8_t>(bit ? (stream[currBytePos] | mask) : (stream[currBytePos] & ~mask));
    numBitsWritten++;
    if (++nextBitPos == 8) {
        nextBitPos = 0;
        if (++currBytePos == bytesAllocated) grow(bytesAllocated * granularity);
    }
}

// Sends the lowest bit first: value 5 with bitCount 4 goes out as 1, 0, 1, 0. readBitsU64 rebuilds
// values in the same order, so the two must change together.
void BitStreamWriter::appendBitsU64(uint64_t value, int bitCount) {
    check(bitCount <= 64, "bitCount <= 64");
    for (int i = 0; i < bitCount; i++) appendBit(static_cast<int>((value >> i) & 1u));
}

void BitStreamWriter::appendBitString(const std::string& bits) {
    for (char c : bits) appendBit(c == '0' ? 0 : 1);
}

std::string BitStreamWriter::toBitString() const {
    std::string s;
    s.reserve(static_cast<size_t>(numBitsWritten));
    for (int k = 0; k < numBitsWritten; k++) s += (stream[k / 8] >> (k % 8)) & 1 ? '1' : '0';
    return s;
}

// Hands the buffer to the caller, who must free it. The counts drop to zero here, so read
// getByteCount and getBitCount first, as easyEncode does.
uint8_t* BitStreamWriter::release() {
    uint8_t* out = stream;
    internalInit();
    return out;
}

int BitStreamWriter::getByteCount() const {
    // Rounds up to whole bytes: 9 bits give (9 + 7) / 8 = 2.
    const int used = (numBitsWritten + 7) / 8;
    check(used <= bytesAllocated, "usedBytes <= bytesAllocated");
    return used;
}

// ---- BitStreamReader

BitStreamReader::BitStreamReader(const BitStreamWriter& writer)
    : stream(writer.getBitStream()), sizeInBytes(writer.getByteCount()), sizeInBits(writer.getBitCount()) {}

// Keeps only the pointer, so the buffer must outlive the reader and stays the caller's to free.
BitStreamReader::BitStreamReader(const uint8_t* bitStream, int byteCount, int bitCount)
    : stream(bitStream), sizeInBytes(byteCount), sizeInBits(bitCount) {}

void BitStreamReader::reset() { currBytePos = nextBitPos = numBitsRead = 0; }

bool BitStreamReader::readNextBit(int& bitOut) {
    if (numBitsRead >= sizeInBits || currBytePos >= sizeInBytes) return false;
    bitOut = (stream[currBytePos] >> nextBitPos) & 1;
    numBitsRead++;
    if (++nextBitPos == 8) {
        nextBitPos = 0;
        currBytePos++;
    }
    return true;
}

uint64_t BitStreamReader::readBitsU64(int bitCount) {
    check(bitCount <= 64, "bitCount <= 64");
    uint64_t value = 0;
    for (int i = 0; i < bitCount; i++) {
        int bit;
        // Running out of bits ends the process, so easyDecode compares bitsLeft with the width
        // before each read.
        if (!readNextBit(bit)) fatalError("Failed to read bits from stream! Unexpected end.");
        value |= static_cast<uint64_t>(bit) << i;
    }
    return value;
}

// ---- Dictionary

Dictionary::Dictionary() {
    // The codes below FirstCode are the single bytes themselves. Their parent of -1 is what ends
    // the walk from a longer string back to its first byte.
    for (int i = 0; i < FirstCode; i++) entries[i] = {-1, i};
    for (int i = FirstCode; i < MaxDictEntries; i++) entries[i] = {-1, 0};
    reset();
}

// Entries past FirstCode keep their old contents but can't be reached: the hash no longer points
// to them and the decoder tests codes against size(). Filling with 0xff bytes makes every slot -1,
// which means empty.
void Dictionary::reset() {
    size_ = FirstCode;
    memset(hash, 0xff, sizeof hash);
}

int Dictionary::findIndex(int code, int value) const {
    if (code == -1) return value;
    // Linear probing: the mask wraps the index, which needs HashSize to be a power of two. Entries
    // are never removed singly, so an empty slot proves the pair is absent.
    for (int s = slot(code, value);; s = (s + 1) & (HashSize - 1)) {
        const int i = hash[s];
        if (i < 0) return -1;
        if (entries[i].code == code && entries[i].value == value) return i;
    }
}

int Dictionary::add(int code, int value) {
    if (size_ == MaxDictEntries) fatalError("Dictionary overflowed!");
    entries[size_] = {code, value};
    int s = slot(code, value);
    while (hash[s] >= 0) s = (s + 1) & (HashSize - 1);
    hash[s] = static_cast<int16_t>(size_);
    return size_++;
}

// Does nothing until size_ reaches 1 << codeBitsWidth, for example 512 at width 9. Then it either
// widens the codes by one bit and returns false, or, at the greatest width, starts the dictionary
// afresh and returns true. Only true tells the caller that its earlier codes are void.
bool Dictionary::flush(int& codeBitsWidth) {
    if (size_ != (1 << codeBitsWidth)) return false;
    if (codeBitsWidth >= MaxDictBits) {
        reset();
        codeBitsWidth = StartBits;
        return true;
    }
    codeBitsWidth++;
    return false;
}

// ---- codec

void easyEncode(const uint8_t* uncompressed, int uncompressedSizeBytes, uint8_t** compressed,
                int* compressedSizeBytes, int* compressedSizeBits) {
    if (!uncompressed || !compressed) fatalError("lzw::easyEncode(): Null data pointer(s)!");
    if (uncompressedSizeBytes < 1 || !compressedSizeBytes || !compressedSizeBits)
        fatalError("lzw::easyEncode(): Bad in/out sizes!");
    // the dictionary is large; one per call keeps the codec free of shared state
    auto* dictionary = new Dictionary;
    BitStreamWriter writer(1024 * 8, 2);
    int width = StartBits;
    int w = -1;
    for (int i = 0; i < uncompressedSizeBytes; i++) {
        const int c = uncompressed[i];
        if (w == -1) {
            w = c;
            continue;
        }
        // w is the code of the longest known string ending at the previous byte. While w plus c is
        // also known, the match grows and nothing is written.
        const int found = dictionary->findIndex(w, c);
        if (found >= 0) {
            w = found;
            continue;
        }
        writer.appendBitsU64(static_cast<uint64_t>(w), width);
        const int p = w;
        w = c;
        // The check comes after the code is written and before the add. The decoder learns each
        // entry one code later, so its own check, made after its add, sees the same size and both
        // change width at the same code. After a reset the pair is dropped, as the decoder also
        // does.
        if (!dictionary->flush(width)) dictionary->add(p, c);
    }
    // The loop always ends with a match still pending, so the last code is written here.
    writer.appendBitsU64(static_cast<uint64_t>(w), width);
    delete dictionary;
    *compressedSizeBytes = writer.getByteCount();
    *compressedSizeBits = writer.getBitCount();
    *compressed = writer.release();
}

// Returns the bytes written, or -1 for a damaged stream or one that doesn't fit, in which case
// part of the output may already be filled. Null pointers and sizes below 1 end the process
// instead.
int easyDecode(const uint8_t* compressed, int compressedSizeBytes, int compressedSizeBits, uint8_t* uncompressed,
               int uncompressedSizeBytes) {
    if (!compressed || !uncompressed) fatalError("lzw::easyDecode(): Null data pointer(s)!");
    if (compressedSizeBytes < 1 || compressedSizeBits < 1 || uncompressedSizeBytes < 1)
        fatalError("lzw::easyDecode(): Bad in/out sizes!");
    // the bits the buffer cannot hold are not there to read
    if (compressedSizeBits > compressedSizeBytes * 8LL) return -1;
    auto* dictionary = new Dictionary;
    BitStreamReader reader(compressed, compressedSizeBytes, compressedSizeBits);
    // Each entry's parent is a lower code, so no string is longer than the number of entries.
    uint8_t scratch[MaxDictEntries];
    int width = StartBits;
    int previous = -1;
    int written = 0;
    int result = -1;
    // the string of code, written out; its first byte in *first; false when it does not fit
    auto put_string = [&](int code, int* first) {
        int n = 0;
        // The walk yields the last byte first, so the string is gathered here and copied out
        // backwards, after the check that all of it fits.
        for (int k = code; k != -1; k = dictionary->entry(k).code) scratch[n++] = static_cast<uint8_t>(dictionary->entry(k).value);
        if (n > uncompressedSizeBytes - written) return false;
        for (int k = n - 1; k >= 0; k--) uncompressed[written++] = scratch[k];
        *first = scratch[n - 1];
        return true;
    };
    for (;;) {
        if (reader.bitsLeft() < width) break;  // ends inside a code
        const int code = static_cast<int>(reader.readBitsU64(width));
        if (previous == -1) {
            // At the start and after a reset there is no earlier string to extend, so only a
            // single-byte code is valid.
            if (code >= FirstCode || written >= uncompressedSizeBytes) break;
            uncompressed[written++] = static_cast<uint8_t>(code);
            previous = code;
        } else {
            int ch;
            if (code < dictionary->size()) {
                if (!put_string(code, &ch)) break;
            } else if (code == dictionary->size()) {
                // The code names the entry about to be added, which must be the previous string
                // plus its own first byte. Input "AAA" is coded as 65 and then FirstCode; the
                // second code arrives before its entry exists and decodes to "AA".
                int first;
                if (!put_string(previous, &first) || written >= uncompressedSizeBytes) break;
                uncompressed[written++] = static_cast<uint8_t>(first);
                ch = first;
            } else {
                break;  // a code not yet defined
            }
            dictionary->add(previous, ch);
            previous = code;
            if (dictionary->flush(width)) previous = -1;
        }
        // Success needs the stream to end exactly after a code; leftover bits fail at the width
        // test above.
        if (reader.isEndOfStream()) {
            result = written;
            break;
        }
    }
    delete dictionary;
    return result;
}

}  // namespace lzw

uint8_t* decodeLZWEFile(const char* path, int* uncompressedSize, bool verbose) {
    FILE* f = open_regular_file(path, "rb");
    if (!f) {
        output_it(std::string("couldn't open `") + path + "'\n");
        return nullptr;
    }
    if (verbose) output_it(std::string("opened `") + path + "'\n");
    fseek(f, 0, SEEK_END);
    const long size = ftell(f);
    fseek(f, 0, SEEK_SET);
    // The header takes 12 bytes: a four-byte tag, the unpacked size and the bit count. The packed
    // stream follows.
    if (size < 12) {
        fclose(f);
        output_it(std::string(path) + " is not an LZWE file\n");
        return nullptr;
    }
    auto* data = static_cast<uint8_t*>(malloc(static_cast<size_t>(size)));
    // A failed malloc counts as zero bytes read and leaves through the same error branch.
    const size_t got = data ? fread(data, 1, static_cast<size_t>(size), f) : 0;
    fclose(f);
    if (got != static_cast<size_t>(size)) {
        output_it("error: only " + std::to_string(got) + " bytes read, expected " + std::to_string(size) + "\n");
        free(data);
        return nullptr;
    }
    if (verbose) output_it("got " + std::to_string(size) + " bytes (yay!!)\n");
    auto le32 = [&](int at) {
        return static_cast<uint32_t>(data[at]) | static_cast<uint32_t>(data[at + 1]) << 8 |
               static_cast<uint32_t>(data[at + 2]) << 16 | static_cast<uint32_t>(data[at + 3]) << 24;
    };
    const uint32_t n = le32(4);
    uint32_t bits = le32(8);
    if (memcmp(data, "LZWE", 4) != 0 || n > lzwe_max_uncompressed) {
        free(data);
        output_it(std::string(path) + " is not an LZWE file\n");
        return nullptr;
    }
    const long streamBytes = size - 12;
    if (verbose)
        output_it("uncompressedSizeBytes is " + std::to_string(n) + "\ncompressedSizeBytes is " +
                  std::to_string(streamBytes) + ", compressedSizeBits is " + std::to_string(bits) + "\n");
    // At least one byte is allocated, so a file holding no data still returns a buffer rather than
    // the null that signals failure.
    auto* out = static_cast<uint8_t*>(calloc(n ? n : 1, 1));
    int decoded = 0;
    // easyDecode ends the process on sizes below 1, so such headers are sorted out here and
    // reported as corrupt. The INT32_MAX / 8 limit keeps the bit count within int.
    if (n > 0 && streamBytes > 0 && streamBytes <= INT32_MAX / 8 && bits >= 1 &&
        bits <= static_cast<uint64_t>(streamBytes) * 8 && out) {
        decoded = lzw::easyDecode(data + 12, static_cast<int>(streamBytes), static_cast<int>(bits), out, static_cast<int>(n));
    } else if (n > 0) {
        decoded = -1;
    }
    free(data);
    if (decoded < 0) {
        free(out);
        output_it(std::string(path) + " holds corrupt LZW data\n");
        return nullptr;
    }
    if (decoded != static_cast<int>(n)) {
        output_it("size mismatch!\n");
        free(out);
        return nullptr;
    }
    // The size is stored only on success, and the caller must free the returned buffer.
    if (uncompressedSize) *uncompressedSize = static_cast<int>(n);
    return out;
}

bool lzwDecode(uint8_t* output, int outputSize, const uint8_t* compressed, int compressedBytes, int compressedBits) {
    // A damaged stream gives -1, which is reported as a size mismatch like any other wrong length.
    const int got = lzw::easyDecode(compressed, compressedBytes, compressedBits, output, outputSize);
    if (got == outputSize) {
        output_it("sizes match!\n");
        return true;
    }
    output_it("size mismatch " + std::to_string(got) + " != " + std::to_string(outputSize) + "\n");
    return false;
}

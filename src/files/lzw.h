// lzw.h — a self-contained LZW codec (variable-width codes from 9 to 12 bits, no clear or end code: both
// sides reset the dictionary at the same moment) and the reader of LZWE files, which hold one code
// stream behind a 12-byte little-endian header ("LZWE", uncompressed bytes, compressed bits).
#pragma once

#include <cstdint>
#include <string>

namespace lzw {

constexpr int MaxDictEntries = 4096;
constexpr int MaxDictBits = 12;
constexpr int StartBits = 9;
constexpr int FirstCode = 256;

// prints "LZW encoder/decoder error: %s\n" on standard error and aborts: for callers' errors only
[[noreturn]] void fatalError(const char* text);

// a growing buffer of bits, each byte filled from its least significant bit up
class BitStreamWriter {
public:
    BitStreamWriter();
    // the size in bits is rounded up to a power of two unless it is a multiple of 8 (0 or less counts as 8)
    BitStreamWriter(int initialSizeInBits, int growthGranularity);
    ~BitStreamWriter();
    BitStreamWriter(const BitStreamWriter&) = delete;
    BitStreamWriter& operator=(const BitStreamWriter&) = delete;

    // grows the buffer to hold bitsWanted (rounded as above), keeping its contents
    void allocate(int bitsWanted);
    // the growth factor: 2 for anything below 3
    void setGranularity(int growthGranularity);
    void appendBit(int bit);
    // bits 0 to bitCount - 1 of value, lowest first; nothing for 0 or less
    void appendBitsU64(uint64_t value, int bitCount);
    // "0" a zero bit, any other character a one bit
    void appendBitString(const std::string& bits);
    // the written bits as "0" and "1" in stream order
    std::string toBitString() const;
    // hands the buffer (malloc'd: free it) to the caller and empties the writer
    uint8_t* release();

    int getByteCount() const;
    int getBitCount() const { return numBitsWritten; }
    const uint8_t* getBitStream() const { return stream; }

private:
    void internalInit();
    void grow(int newSizeInBytes);
    uint8_t* stream = nullptr;
    int bytesAllocated = 0;
    int granularity = 2;
    int currBytePos = 0;
    int nextBitPos = 0;
    int numBitsWritten = 0;
};

// reads bits from a buffer it does not own
class BitStreamReader {
public:
    explicit BitStreamReader(const BitStreamWriter& writer);
    BitStreamReader(const uint8_t* bitStream, int byteCount, int bitCount);

    void reset();
    bool isEndOfStream() const { return numBitsRead >= sizeInBits; }
    // the bits not read yet
    int bitsLeft() const { return sizeInBits - numBitsRead; }
    // false at the end of the stream
    bool readNextBit(int& bitOut);
    // the next bitCount bits, the first read becoming bit 0; running out is a fatal error
    uint64_t readBitsU64(int bitCount);

private:
    const uint8_t* stream;
    int sizeInBytes;
    int sizeInBits;
    int currBytePos = 0;
    int nextBitPos = 0;
    int numBitsRead = 0;
};

// the code table: entry i below 256 is the byte i; the rest are (prefix code, byte) pairs
class Dictionary {
public:
    struct Entry {
        int code;
        int value;
    };
    Dictionary();
    // the code of (prefix, byte): the byte itself for prefix -1, else the entry's index, or -1
    int findIndex(int code, int value) const;
    // appends (prefix, byte); a full table is a fatal error
    int add(int code, int value);
    // at 2^codeBits entries widens the code, or at 12 bits resets the table and returns true
    bool flush(int& codeBitsWidth);
    void reset();
    int size() const { return size_; }
    const Entry& entry(int i) const { return entries[i]; }

private:
    int size_ = FirstCode;
    Entry entries[MaxDictEntries];
    // an open-addressed index over (prefix, byte), so a look-up does not walk the whole table
    static constexpr int HashSize = 8192;
    int16_t hash[HashSize];
    static int slot(int code, int value) { return static_cast<int>((static_cast<unsigned>(code) * 256u + static_cast<unsigned>(value)) * 2654435761u >> 19) & (HashSize - 1); }
};

// compresses input; *compressed is malloc'd and the caller's to free
void easyEncode(const uint8_t* uncompressed, int uncompressedSizeBytes, uint8_t** compressed,
                int* compressedSizeBytes, int* compressedSizeBits);
// decompresses into the caller's buffer; the number of bytes written, or -1 for a corrupt stream
// (it ends inside a code, names a code not yet defined, has no byte where one must stand, or overflows)
int easyDecode(const uint8_t* compressed, int compressedSizeBytes, int compressedSizeBits, uint8_t* uncompressed,
               int uncompressedSizeBytes);

}  // namespace lzw

// the largest uncompressed size an LZWE file may name
constexpr uint32_t lzwe_max_uncompressed = 256u * 1024u * 1024u;

// reads an LZWE file: a malloc'd buffer of its decoded bytes (size in *uncompressedSize when given),
// or null after a message
uint8_t* decodeLZWEFile(const char* path, int* uncompressedSize, bool verbose);
// decodes and reports whether the size came out as expected
bool lzwDecode(uint8_t* output, int outputSize, const uint8_t* compressed, int compressedBytes, int compressedBits);

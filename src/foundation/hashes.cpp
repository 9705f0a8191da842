// hashes.cpp — MD5 (RFC 1321) and the djb2, sdbm and lookup2 string hashes.
#include "foundation/hashes.h"

#include <cstring>

namespace {

// Turns bytes and NUL-terminated texts into MD5 digests and 32-bit hash numbers. The caller's MD5
// state is initialised once, fed any number of times, then finished; feeding passes whole 64-byte
// blocks to the compression step while a shorter rest waits in the state's buffer. How much waits
// is not stored but worked out from the running bit count. Both text encoders share one helper
// that runs this sequence. The string hashes stand apart, though lookup2 reads its words with the
// same little-endian loader.
inline uint32_t rotate_left(uint32_t x, int n) { return (x << n) | (x >> (32 - n)); }

// Builds the word from single bytes, so the result depends neither on the machine's byte order nor
// on p being aligned: 01 02 00 00 gives 0x0201.
inline uint32_t load_le32(const unsigned char* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

// per-round shift amounts and the sine-derived constants of RFC 1321
constexpr int md5_shift[64] = {7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22,
                               5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20,
                               4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23,
                               6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21};
constexpr uint32_t md5_sine[64] = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391};

// compresses one 64-byte block into abcd
void md5_transform_block(md5_state* state, const unsigned char* block) {
    uint32_t x[16];
    for (int i = 0; i < 16; i++) x[i] = load_le32(block + 4 * i);
    uint32_t a = state->abcd[0], b = state->abcd[1], c = state->abcd[2], d = state->abcd[3];
    for (int i = 0; i < 64; i++) {
        uint32_t f;
        int g;
        if (i < 16) {
            f = (b & c) | (~b & d);
            g = i;
        } else if (i < 32) {
            f = (b & d) | (c & ~d);
            // The factors 5, 3 and 7 used from here on are odd, so each round visits all sixteen
            // words once; here i = 16, 17, 18 picks words 1, 6, 11.
            g = (5 * i + 1) % 16;
        } else if (i < 48) {
            f = b ^ c ^ d;
            g = (3 * i + 5) % 16;
        } else {
            f = c ^ (b | ~d);
            g = (7 * i) % 16;
        }
        // Needs the old a, b, c and d, so it is computed before the four words move along by one
        // place.
        const uint32_t next = b + rotate_left(a + f + md5_sine[i] + x[g], md5_shift[i]);
        a = d;
        d = c;
        c = b;
        b = next;
    }
    // Adding to the earlier digest, not replacing it, chains each block to those before it.
    state->abcd[0] += a;
    state->abcd[1] += b;
    state->abcd[2] += c;
    state->abcd[3] += d;
}

// lookup2's reversible mix of three words
inline void mix(uint32_t& a, uint32_t& b, uint32_t& c) {
    a -= b; a -= c; a ^= (c >> 13);
    b -= c; b -= a; b ^= (a << 8);
    c -= a; c -= b; c ^= (b >> 13);
    a -= b; a -= c; a ^= (c >> 12);
    b -= c; b -= a; b ^= (a << 16);
    c -= a; c -= b; c ^= (b >> 5);
    a -= b; a -= c; a ^= (c >> 3);
    b -= c; b -= a; b ^= (a << 10);
    c -= a; c -= b; c ^= (b >> 15);
}

}  // namespace

// Leaves buf unset: a count of zero means no byte of it is pending, so none is read before it is
// written.
void md5_init(md5_state* state) {
    state->count[0] = state->count[1] = 0;
    state->abcd[0] = 0x67452301;
    state->abcd[1] = 0xefcdab89;
    state->abcd[2] = 0x98badcfe;
    state->abcd[3] = 0x10325476;
}

void md5_append(md5_state* state, const void* data, int nbytes) {
    if (nbytes <= 0) return;
    const unsigned char* p = static_cast<const unsigned char*>(data);
    size_t left = static_cast<size_t>(nbytes);
    // Bytes already waiting in buf, worked out before the count is raised: after 70 bytes the
    // count is 560 bits, which gives 6.
    size_t offset = (state->count[0] >> 3) & 63;

    // the bit count is 64 bits wide over two words; carry by hand
    const uint32_t nbits = static_cast<uint32_t>(nbytes) << 3;
    // Recovers the three top bits that the shift by 3 pushes out of the low word: 2^29 bytes add 0
    // there and 1 here.
    state->count[1] += static_cast<uint32_t>(nbytes) >> 29;
    state->count[0] += nbits;
    if (state->count[0] < nbits) state->count[1]++;

    if (offset) {
        // With 60 bytes waiting and 10 new ones, 4 complete the block and the other 6 end up at
        // the start of buf.
        const size_t copy = (offset + left > 64) ? 64 - offset : left;
        memcpy(state->buf + offset, p, copy);
        if (offset + copy < 64) return;
        p += copy;
        left -= copy;
        md5_transform_block(state, state->buf);
    }
    for (; left >= 64; p += 64, left -= 64) md5_transform_block(state, p);
    if (left) memcpy(state->buf, p, left);
}

void md5_finish(md5_state* state, unsigned char digest[16]) {
    static const unsigned char pad[64] = {0x80};
    unsigned char length[8];
    for (int i = 0; i < 8; i++) length[i] = static_cast<unsigned char>(state->count[i >> 2] >> ((i & 3) * 8));
    // pad to 56 bytes mod 64, then the length taken before padding
    const int pending = static_cast<int>((state->count[0] >> 3) & 63);
    // Between 1 and 64 bytes: 3 pending bytes take 53, 55 take 1, and 56 take a full 64, as the
    // length no longer fits in that block.
    md5_append(state, pad, ((55 - pending) & 63) + 1);
    // Brings the total to a multiple of 64, so this call compresses the last block and abcd is
    // final.
    md5_append(state, length, 8);
    for (int i = 0; i < 16; i++) digest[i] = static_cast<unsigned char>(state->abcd[i >> 2] >> ((i & 3) * 8));
}

namespace {
void md5_of_text(const char* text, unsigned char digest[16]) {
    md5_state state;
    md5_init(&state);
    // texts beyond INT_MAX bytes are not a use of this program; feed in int-sized pieces anyway
    size_t left = strlen(text);
    while (left > 0) {
        const int piece = left > (1u << 30) ? (1 << 30) : static_cast<int>(left);
        md5_append(&state, text, piece);
        text += piece;
        left -= static_cast<size_t>(piece);
    }
    md5_finish(&state, digest);
}
}  // namespace

void md5_encode(char* out, const char* text) {
    unsigned char digest[16];
    md5_of_text(text, digest);
    static const char hex[] = "0123456789abcdef";
    for (int i = 0; i < 16; i++) {
        out[2 * i] = hex[digest[i] >> 4];
        out[2 * i + 1] = hex[digest[i] & 15];
    }
    out[32] = '\0';
}

void md5_encode(int& a, int& b, const char* text) {
    unsigned char digest[16];
    md5_of_text(text, digest);
    auto big_endian = [&](int at) {
        return static_cast<int>(uint32_t(digest[at]) << 24 | uint32_t(digest[at + 1]) << 16 |
                                uint32_t(digest[at + 2]) << 8 | uint32_t(digest[at + 3]));
    };
    a = big_endian(0);
    b = big_endian(6);
}

uint32_t djb2_hash(const char* text) {
    uint32_t h = 5381;
    // Bytes are read as unsigned, so those above 127 add 128 to 255 whether or not plain char is
    // signed; "a" gives 5381 * 33 + 97 = 177670.
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; p++) h = h * 33 + *p;
    return h;
}

uint32_t sdbm_hash(const char* text) {
    uint32_t h = 0;
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; p++) h = h * 65599 + *p;
    return h;
}

uint32_t hash(const unsigned char* k, uint32_t length, uint32_t initval) {
    uint32_t a = 0x9e3779b9, b = 0x9e3779b9, c = initval;
    uint32_t len = length;
    for (; len >= 12; k += 12, len -= 12) {
        a += load_le32(k);
        b += load_le32(k + 4);
        c += load_le32(k + 8);
        mix(a, b, c);
    }
    // The full length goes in, not the rest left in len, so keys that differ only in trailing zero
    // bytes still feed the last mix differently.
    c += length;
    // the low byte of c is reserved for the length
    switch (len) {
        // Falls through to take in each remaining byte: for 13 bytes the loop has run once, and
        // case 1 adds the last one.
        case 11: c += uint32_t(k[10]) << 24; [[fallthrough]];
        case 10: c += uint32_t(k[9]) << 16; [[fallthrough]];
        case 9: c += uint32_t(k[8]) << 8; [[fallthrough]];
        case 8: b += uint32_t(k[7]) << 24; [[fallthrough]];
        case 7: b += uint32_t(k[6]) << 16; [[fallthrough]];
        case 6: b += uint32_t(k[5]) << 8; [[fallthrough]];
        case 5: b += k[4]; [[fallthrough]];
        case 4: a += uint32_t(k[3]) << 24; [[fallthrough]];
        case 3: a += uint32_t(k[2]) << 16; [[fallthrough]];
        case 2: a += uint32_t(k[1]) << 8; [[fallthrough]];
        case 1: a += k[0]; break;
        default: break;
    }
    mix(a, b, c);
    return c;
}

uint32_t jenkins_hash(const char* text) {
    return hash(reinterpret_cast<const unsigned char*>(text), static_cast<uint32_t>(strlen(text)), 0);
}

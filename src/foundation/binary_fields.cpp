// binary_fields.cpp — the field helpers of binary files.
#include "foundation/binary_fields.h"

#include <climits>
#include <cstring>

#include "foundation/complain.h"

namespace {
// n bytes of an unsigned value, most significant first; stops at a missing byte (how many arrived)
int read_be(uint64_t& value, int n, FILE* f) {
    for (int k = 0; k < n; k++) {
        const int c = getc(f);
        if (c == EOF) return k;
        // Byte k goes 8 * (n - 1 - k) bits up: with n = 4 the first byte is shifted by 24 and the
        // last by 0. Bytes are only or-ed in, so the caller must pass a value of zero. After a
        // short read of 12 34 the value is 0x12340000.
        value |= static_cast<uint64_t>(c) << (8 * (n - 1 - k));
    }
    return n;
}
int read_le(uint64_t& value, int n, FILE* f) {
    for (int k = 0; k < n; k++) {
        const int c = getc(f);
        if (c == EOF) return k;
        // Here the first byte is the lowest, so the same short read of 12 34 leaves 0x3412.
        value |= static_cast<uint64_t>(c) << (8 * k);
    }
    return n;
}
void write_be(uint64_t value, int n, FILE* f) {
    // Counting down sends the highest of the n bytes first. The mask drops whatever lies above
    // each byte, so bits beyond the n bytes are not written.
    for (int k = n - 1; k >= 0; k--) putc(static_cast<int>((value >> (8 * k)) & 0xff), f);
}
void write_le(uint64_t value, int n, FILE* f) {
    for (int k = 0; k < n; k++) putc(static_cast<int>((value >> (8 * k)) & 0xff), f);
}
// a 16-bit read into the bytes of an existing value: the missing low bytes keep their old contents
uint16_t read16(uint16_t old, bool big, FILE* f) {
    // The old value is laid out in file order, so each arriving byte replaces its own counterpart.
    // With old 0x1234, big-endian, a lone byte 56 gives 0x5634; little-endian it gives 0x1256.
    unsigned char b[2] = {static_cast<unsigned char>(big ? old >> 8 : old & 0xff),
                          static_cast<unsigned char>(big ? old & 0xff : old >> 8)};
    for (int k = 0; k < 2; k++) {
        const int c = getc(f);
        if (c == EOF) break;
        b[k] = static_cast<unsigned char>(c);
    }
    return big ? static_cast<uint16_t>(b[0] << 8 | b[1]) : static_cast<uint16_t>(b[1] << 8 | b[0]);
}
uint32_t float_bits(float v) {
    uint32_t u;
    // Copying the bytes keeps the bit pattern; reading a float through an integer pointer would
    // break the language's aliasing rules.
    memcpy(&u, &v, 4);
    return u;
}
float bits_float(uint32_t u) {
    float v;
    memcpy(&v, &u, 4);
    return v;
}
}  // namespace

int read_int(int32_t* v, FILE* f) {
    uint64_t u = 0;
    // The destination is stored even after a short read, with zero in the missing bytes, so only
    // the return value tells whether the number is whole.
    const int got = read_be(u, 4, f);
    *v = static_cast<int32_t>(static_cast<uint32_t>(u));
    return got == 4;
}
int read_int_lend(int32_t* v, FILE* f) {
    uint64_t u = 0;
    const int got = read_le(u, 4, f);
    *v = static_cast<int32_t>(static_cast<uint32_t>(u));
    return got == 4;
}
int read_unsigned_int_lend(uint32_t* v, FILE* f) {
    uint64_t u = 0;
    const int got = read_le(u, 4, f);
    *v = static_cast<uint32_t>(u);
    return got == 4;
}
// Going through uint32_t keeps the two's complement pattern: -1 is written as ff ff ff ff.
void write_int(const int32_t* v, FILE* f) { write_be(static_cast<uint32_t>(*v), 4, f); }
void write_int_lend(const int32_t* v, FILE* f) { write_le(static_cast<uint32_t>(*v), 4, f); }
void write_unsigned_int_lend(const uint32_t* v, FILE* f) { write_le(*v, 4, f); }

void read_short(int16_t* v, FILE* f) { *v = static_cast<int16_t>(read16(static_cast<uint16_t>(*v), true, f)); }
void read_unsigned_short(uint16_t* v, FILE* f) { *v = read16(*v, true, f); }
void read_short_lend(int16_t* v, FILE* f) { *v = static_cast<int16_t>(read16(static_cast<uint16_t>(*v), false, f)); }
void read_unsigned_short_lend(uint16_t* v, FILE* f) { *v = read16(*v, false, f); }
void write_short(const int16_t* v, FILE* f) { write_be(static_cast<uint16_t>(*v), 2, f); }
void write_unsigned_short(const uint16_t* v, FILE* f) { write_be(*v, 2, f); }
void write_short_lend(const int16_t* v, FILE* f) { write_le(static_cast<uint16_t>(*v), 2, f); }
void write_unsigned_short_lend(const uint16_t* v, FILE* f) { write_le(*v, 2, f); }
void read_int_as_short(int32_t* v, FILE* f) {
    // The low half of the old value seeds the short, because read_short keeps the bytes that do
    // not arrive. The bytes ff fe give -2.
    int16_t s = static_cast<int16_t>(*v);
    read_short(&s, f);
    *v = s;
}
void write_int_as_short(const int32_t* v, FILE* f) { write_be(static_cast<uint32_t>(*v) & 0xffff, 2, f); }
void write_unsigned_char(const uint8_t* v, FILE* f) { putc(*v, f); }

int read_float(float* v, FILE* f) {
    // A local takes the bits because read_int stores even a partial value; this is what leaves *v
    // untouched on failure.
    int32_t bits;
    if (!read_int(&bits, f)) return 0;
    *v = bits_float(static_cast<uint32_t>(bits));
    return 1;
}
int read_float_lend(float* v, FILE* f) {
    uint32_t bits;
    if (!read_unsigned_int_lend(&bits, f)) return 0;
    *v = bits_float(bits);
    return 1;
}
void write_float(const float* v, FILE* f) { write_be(float_bits(*v), 4, f); }
void write_float_lend(const float* v, FILE* f) { write_le(float_bits(*v), 4, f); }
int read_real_as_float(double* v, FILE* f) {
    float x;
    if (!read_float(&x, f)) return 0;
    *v = x;
    return 1;
}
void write_real_as_float(const double* v, FILE* f) {
    const float x = static_cast<float>(*v);
    write_float(&x, f);
}
void read_double(double* v, FILE* f) {
    uint64_t old;
    memcpy(&old, v, 8);
    unsigned char b[8];
    // The old bytes are split most significant first to match the file, so a short read mixes new
    // high bytes with old low ones. Shifting the value rather than indexing memory makes this
    // independent of the host's byte order.
    for (int k = 0; k < 8; k++) b[k] = static_cast<unsigned char>(old >> (8 * (7 - k)));
    for (int k = 0; k < 8; k++) {
        const int c = getc(f);
        if (c == EOF) break;
        b[k] = static_cast<unsigned char>(c);
    }
    uint64_t u = 0;
    for (int k = 0; k < 8; k++) u = u << 8 | b[k];
    memcpy(v, &u, 8);
}
void write_double(const double* v, FILE* f) {
    uint64_t u;
    memcpy(&u, v, 8);
    write_be(u, 8, f);
}

void read_fvector(float v[3], FILE* f) {
    for (int k = 0; k < 3; k++) read_float(&v[k], f);
}
void write_fvector(const float v[3], FILE* f) {
    for (int k = 0; k < 3; k++) write_float(&v[k], f);
}
void write_fvector_lend(const float v[3], FILE* f) {
    for (int k = 0; k < 3; k++) write_float_lend(&v[k], f);
}
void read_vector_as_fvector(double v[3], FILE* f) {
    for (int k = 0; k < 3; k++) read_real_as_float(&v[k], f);
}
void write_vector_as_fvector(const double v[3], FILE* f) {
    for (int k = 0; k < 3; k++) write_real_as_float(&v[k], f);
}
void read_dvector(double v[3], FILE* f) {
    for (int k = 0; k < 3; k++) read_double(&v[k], f);
}
void write_dvector(const double v[3], FILE* f) {
    for (int k = 0; k < 3; k++) write_double(&v[k], f);
}
void read_usvector(uint16_t v[3], FILE* f) {
    for (int k = 0; k < 3; k++) read_unsigned_short(&v[k], f);
}
void write_usvector(const uint16_t v[3], FILE* f) {
    for (int k = 0; k < 3; k++) write_unsigned_short(&v[k], f);
}

void skip_N_bytes(FILE* f, int n) {
    for (int k = 0; k < n; k++)
        if (getc(f) == EOF) return;
}

// A constant answer; the readers and writers above shift values and do not consult it.
int needs_swapping() { return 1; }

long bytes_left(FILE* f) {
    const long here = ftell(f);
    // On a stream that cannot seek, such as a pipe, LONG_MAX lets the length check in
    // read_section_length pass instead of refusing every section.
    if (here < 0 || fseek(f, 0, SEEK_END) != 0) return LONG_MAX;
    const long end = ftell(f);
    fseek(f, here, SEEK_SET);
    // A position can lie beyond the end after a seek, which counts as nothing left rather than a
    // negative number.
    return end < here ? 0 : end - here;
}

bool read_section_length(FILE* f, const char* tag, int32_t* length, bool bounded_elsewhere) {
    // The read comes first, so the tests see the new length and bytes_left counts from the
    // payload's start: a length of 12 with 10 bytes left is refused. A length of exactly
    // max_section_length passes.
    if (!read_int(length, f) || *length < 0 || (!bounded_elsewhere && *length > max_section_length) ||
        *length > bytes_left(f)) {
        complain("!bad %s section", tag);
        // *length still holds the refused or partial value here, so a caller must not use it after
        // false.
        return false;
    }
    return true;
}

int skip_section_payload(FILE* f, const char* tag) {
    int32_t L;
    if (!read_section_length(f, tag, &L)) return 0;
    skip_N_bytes(f, L);
    return 1;
}

// binary_fields.h — one scalar or 3-vector at a time between memory and a stdio stream, byte by byte:
// big-endian for the program's own files, little-endian (the _lend forms) for formats that demand it;
// and the frame of a tagged section of those files (the tag, an int32 length, the payload), so that every
// module that keeps a section reads its length the same way.
#pragma once

#include <cstdint>
#include <cstdio>

// 4 bytes big-endian into *v (cleared first, bytes or-ed in as they come); 1 when all four arrived
int read_int(int32_t* v, FILE* f);
// the same, little-endian
int read_int_lend(int32_t* v, FILE* f);
int read_unsigned_int_lend(uint32_t* v, FILE* f);
void write_int(const int32_t* v, FILE* f);
void write_int_lend(const int32_t* v, FILE* f);
void write_unsigned_int_lend(const uint32_t* v, FILE* f);

// 16-bit readers report nothing: a missing byte keeps what the destination held
void read_short(int16_t* v, FILE* f);
void read_unsigned_short(uint16_t* v, FILE* f);
void read_short_lend(int16_t* v, FILE* f);
void read_unsigned_short_lend(uint16_t* v, FILE* f);
void write_short(const int16_t* v, FILE* f);
void write_unsigned_short(const uint16_t* v, FILE* f);
void write_short_lend(const int16_t* v, FILE* f);
void write_unsigned_short_lend(const uint16_t* v, FILE* f);
// 2 bytes big-endian, sign-extended into an int
void read_int_as_short(int32_t* v, FILE* f);
// the low 16 bits, big-endian
void write_int_as_short(const int32_t* v, FILE* f);
void write_unsigned_char(const uint8_t* v, FILE* f);

// an IEEE single; 1, or 0 with *v untouched when a byte is missing
int read_float(float* v, FILE* f);
int read_float_lend(float* v, FILE* f);
void write_float(const float* v, FILE* f);
void write_float_lend(const float* v, FILE* f);
// a big-endian single widened to a double; 1, or 0 with *v untouched
int read_real_as_float(double* v, FILE* f);
// narrowed to a single, big-endian
void write_real_as_float(const double* v, FILE* f);
// an IEEE double, big-endian; a short read leaves the missing bytes as they were
void read_double(double* v, FILE* f);
void write_double(const double* v, FILE* f);

// three singles; each element is replaced only when its four bytes arrived
void read_fvector(float v[3], FILE* f);
void write_fvector(const float v[3], FILE* f);
void write_fvector_lend(const float v[3], FILE* f);
// doubles in memory, singles in the file
void read_vector_as_fvector(double v[3], FILE* f);
void write_vector_as_fvector(const double v[3], FILE* f);
// three doubles
void read_dvector(double v[3], FILE* f);
void write_dvector(const double v[3], FILE* f);
// three 16-bit values
void read_usvector(uint16_t v[3], FILE* f);
void write_usvector(const uint16_t v[3], FILE* f);

// bytes between the stream's position and its end (the position is kept); LONG_MAX when the stream
// cannot tell
long bytes_left(FILE* f);
// reads and drops n bytes, stopping at the end of the file; nothing for n of 0 or less
void skip_N_bytes(FILE* f, int n);
// 1: memory order differs from the big-endian file order (always, on this little-endian target)
int needs_swapping();

// largest payload a section other than the position and mass sections may declare
constexpr int32_t max_section_length = 1000000;
// reads a section's int32 length and checks it: not negative, not beyond the bytes left and, unless
// bounded elsewhere, not above max_section_length; "!bad %s section" with the tag otherwise
bool read_section_length(FILE* f, const char* tag, int32_t* length, bool bounded_elsewhere = false);
// reads a length-prefixed section whose payload the reader does not use and steps over it; 1 on success
int skip_section_payload(FILE* f, const char* tag);

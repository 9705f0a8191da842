// hashes.h — the MD5 message digest and the small string hashes that turn words into numbers.
// Pure functions: no allocation, no global state; every result wraps modulo 2^32.
#pragma once

#include <cstdint>

// running MD5 computation; owned by the caller, usually on the stack
struct md5_state {
    uint32_t count[2];    // message length in bits so far, low word first
    uint32_t abcd[4];     // the running digest
    unsigned char buf[64];  // the pending partial block
};

// starts a digest: zero length, the initial words
void md5_init(md5_state* state);
// feeds nbytes bytes of data; nbytes of 0 or less feeds nothing
void md5_append(md5_state* state, const void* data, int nbytes);
// pads, appends the bit length and writes the 16 digest bytes (the state is spent afterwards)
void md5_finish(md5_state* state, unsigned char digest[16]);

// digest of a NUL-terminated text as 32 lower-case hex digits and a NUL; out holds at least 33 bytes
void md5_encode(char* out, const char* text);
// digest of a text as two numbers: a from digest bytes 0..3, b from bytes 6..9, each big-endian
void md5_encode(int& a, int& b, const char* text);

// djb2: h = 5381, then h = 33 h + c for every byte
uint32_t djb2_hash(const char* text);
// sdbm: h = 0, then h = 65599 h + c for every byte
uint32_t sdbm_hash(const char* text);
// Jenkins' lookup2 hash of length bytes of key, started from initval
uint32_t hash(const unsigned char* key, uint32_t length, uint32_t initval);
// lookup2 of a NUL-terminated text with initial value 0
uint32_t jenkins_hash(const char* text);

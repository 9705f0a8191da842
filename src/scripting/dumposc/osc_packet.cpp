// osc_packet.cpp — the OSC receiver's packet reader.
#include "scripting/dumposc/osc_packet.h"

#include <arpa/inet.h>

#include <cctype>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace OpenSoundControl {

// Prints an OSC packet as text. ParseOSCPacket takes bundles apart by calling itself on each
// element; for a message it prints the name, then the arguments, by their type tags if there is a
// proper tag string and by guesswork if not. Everything in a packet comes in units of 4 bytes, so
// lengths are checked before the string helpers run. DataAfterAlignedString leaves the reason for
// a failure in last_string_error, which ParseOSCPacket reports.
const char* last_string_error = "";

// Writes to stderr, so standard output carries only the message text. The attribute lets the
// compiler check the arguments against the format.
__attribute__((format(printf, 1, 2))) void complain(const char* format, ...) {
    va_list args;
    va_start(args, format);
    fputs("*** ERROR: ", stderr);
    vfprintf(stderr, format, args);
    fputc('\n', stderr);
    va_end(args);
}

// memcpy reads the four bytes whatever the alignment of p; the bytes 00 00 01 02 give 258.
int32_t big_int(const char* p) {
    uint32_t v;
    memcpy(&v, p, 4);
    return static_cast<int32_t>(ntohl(v));
}

// The byte order is put right as an integer and the bits are then copied unchanged: 3f 80 00 00
// gives 1.0.
float big_float(const char* p) {
    const uint32_t v = static_cast<uint32_t>(big_int(p));
    float f;
    memcpy(&f, &v, 4);
    return f;
}

// Returns the place after the string's zero and its padding, or null if the string runs past end
// or the padding is not zero. "/ab" has its zero at 3 and gives string + 4; "/abc" has it at 4, is
// padded to 7 and gives string + 8. The result may equal end, when no data follows.
const char* DataAfterAlignedString(const char* string, const char* end) {
    if ((end - string) % 4 != 0) {
        fprintf(stderr, "Internal error: DataAfterAlignedString: bad boundary\n");
        return nullptr;
    }
    long i = 0;
    for (;; i++) {
        if (string + i >= end) {
            last_string_error = "DataAfterAlignedString: Unreasonably long string";
            return nullptr;
        }
        if (string[i] == 0) break;
    }
    for (i++; i % 4 != 0; i++) {
        if (string + i >= end) {
            last_string_error = "DataAfterAlignedString: Unreasonably long string";
            return nullptr;
        }
        if (string[i] != 0) {
            last_string_error = "DataAfterAlignedString: Incorrectly padded string.";
            return nullptr;
        }
    }
    return string + i;
}

// Makes the same walk as DataAfterAlignedString but also refuses unprintable characters, and sets
// no error text. Once it has returned true, DataAfterAlignedString succeeds on the same string.
bool IsNiceString(const char* string, const char* end) {
    if ((end - string) % 4 != 0) {
        fprintf(stderr, "Internal error: IsNiceString: bad boundary\n");
        return false;
    }
    long i = 0;
    for (; string + i < end && string[i] != 0; i++)
        if (!isprint(static_cast<unsigned char>(string[i]))) return false;
    if (string + i >= end) return false;
    for (i++; i % 4 != 0; i++)
        if (string + i >= end || string[i] != 0) return false;
    return true;
}

// Guesses each type from its value, and the order of the tests matters. The float 1.0 read as an
// integer is 1065353216, too large for the first test, so it prints as a float. "abc" is too large
// both ways and prints as a string. Whatever fits nothing is shown in hex. Each branch moves on by
// at least 4 bytes, so the loop ends.
void printOSCArguments(const char* data, int length, bool skip_comma) {
    if (length < 4) return;
    const char* end = data + length;
    for (const char* p = data; p + 4 <= end;) {
        const int32_t i = big_int(p);
        const float f = big_float(p);
        if (i >= -1000 && i <= 1000000) {
            printf("%d ", i);
            p += 4;
        } else if (f >= -1000 && f <= 1000000 && (f <= 0 || f >= 0.000001f)) {
            printf("%f ", static_cast<double>(f));
            p += 4;
        } else if (IsNiceString(p, end)) {
            printf("\"%s\" ", (p == data && skip_comma) ? p + 1 : p);
            p = DataAfterAlignedString(p, end);
            if (!p) return;
        } else {
            uint32_t raw;
            memcpy(&raw, p, 4);  // the bytes in this machine's order
            printf("0x%x ", raw);
            p += 4;
        }
    }
}

// Walks the tags after the comma and moves args on by the size of each value. The space left is
// checked before a value is read, so a message with more tags than data just ends early.
void print_typed_arguments(const char* tags, const char* args, const char* end) {
    for (const char* t = tags + 1; *t; t++) {
        switch (*t) {
        case 'i': case 'r': case 'm': case 'c':
            if (end - args < 4) return;
            printf("%d ", big_int(args));
            args += 4;
            break;
        case 'f':
            if (end - args < 4) return;
            printf("%f ", static_cast<double>(big_float(args)));
            args += 4;
            break;
        case 'h': case 't':
            if (end - args < 8) return;
            // The value is not shown, but its 8 bytes must still be skipped or the later arguments
            // would be read from the wrong place.
            printf("[A 64-bit int] ");
            args += 8;
            break;
        case 'd':
            if (end - args < 8) return;
            printf("[A 64-bit float] ");
            args += 8;
            break;
        case 's': case 'S':
            if (args >= end || !IsNiceString(args, end)) {
                printf("Type tag said this arg is a string but it's not!\n");
                return;
            }
            printf("\"%s\" ", args);
            args = DataAfterAlignedString(args, end);
            if (!args) return;
            break;
        case 'T': printf("[True] "); break;
        case 'F': printf("[False] "); break;
        case 'N': printf("[Nil]"); break;
        case 'I': printf("[Infinitum]"); break;
        // The size of an unknown type is not known, so the arguments after it can't be found.
        default:
            printf("[Unrecognized type tag %c]", *t);
            return;
        }
    }
}

void ParseOSCPacket(const char* buf, int n, const sockaddr* client) {
    if (n % 4 != 0) {
        complain("SynthControl packet size (%d) not a multiple of 4 bytes: dropping", n);
        return;
    }
    // The 8 bytes compared include the zero that ends "#bundle".
    if (n >= 8 && memcmp(buf, "#bundle", 8) == 0) {
        if (n < 16) {
            complain("Bundle message too small (%d bytes) for time tag", n);
            return;
        }
        // The low half is padded to 8 digits so that the two halves read as one number: 1 and 2
        // print as 100000002.
        printf("[ %x%08x\n", static_cast<unsigned>(big_int(buf + 8)), static_cast<unsigned>(big_int(buf + 12)));
        fflush(stdout);
        int i = 16;
        while (i < n) {
            const int size = i + 4 <= n ? big_int(buf + i) : 0;
            if (size % 4 != 0) {
                complain("Bad size count %d in bundle (not a multiple of 4)", size);
                return;
            }
            // a size of 0 or less would never reach the end of the bundle; compared with what is left, so
            // that no size can overflow the sum
            if (size <= 0 || size > n - i - 4) {
                complain("Bad size count %d in bundle (only %d bytes left in entire bundle)", size, n - i - 4);
                return;
            }
            // An element may itself be a bundle, which prints its own brackets. If an element is
            // dropped with a complaint, the loop still steps over it by its size and goes on with
            // the next.
            ParseOSCPacket(buf + i + 4, size, client);
            i += 4 + size;
        }
        printf("]\n");
        fflush(stdout);
        return;
    }
    const char* end = buf + n;
    const char* args = DataAfterAlignedString(buf, end);
    if (!args) {
        complain("Bad message name string: %s\nDropping entire message.\n", last_string_error);
        return;
    }
    printf("%s ", buf);
    const int left = static_cast<int>(end - args);
    if (left > 0) {
        if (args[0] != ',') {
            printOSCArguments(args, left, false);
        } else if (left > 1 && args[1] == ',') {
            printOSCArguments(args, left, true);
        } else if (!IsNiceString(args, end)) {
            printOSCArguments(args, left, false);
        } else {
            const char* data = DataAfterAlignedString(args, end);
            if (data) print_typed_arguments(args, data, end);
        }
    }
    printf("\n");
    // Into a pipe stdout is buffered in blocks, so without the flush the reader would get its
    // lines late.
    fflush(stdout);
}

}  // namespace OpenSoundControl

// stars.cpp — the bright-star catalogue.
#include "workbench/stars.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "foundation/console.h"

// Reads a binary star catalogue into records and lists them on the console or on standard output.
// loadBSC5File takes in the whole file and passes the bytes to parseBSC5Data, which checks header
// and length before it converts an entry. Failures leave as exceptions, and the loaders return a
// catalogue without touching the globals, so storing it in bsc5_catalog is up to the caller.
BSC5Catalog bsc5_catalog;
std::string bsc5_path;
bool bsc5_loaded = false;

namespace {
// the file's fields are little-endian, which is this machine's order: copied without swapping
template <typename T> T field(const unsigned char* at) {
    // Copying bytes works at any offset, where reading through a cast pointer would depend on
    // alignment. The caller must know that the bytes exist.
    T value;
    memcpy(&value, at, sizeof value);
    return value;
}

// The sizes follow from the fields: seven 4-byte integers make 28, and 4 + 8 + 8 + 2 + 2 + 4 + 4
// makes 32.
constexpr size_t header_size = 28, entry_size = 32;
}  // namespace

std::vector<unsigned char> readFileBytes(std::istream& stream) {
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
}

BSC5Catalog parseBSC5Data(const unsigned char* bytes, size_t length) {
    // The data pointer of an empty vector may be null, so an empty file ends here too.
    if (!bytes || length < header_size) throw std::runtime_error("BSC5: data too short for header");
    BSC5Catalog c;
    c.star0 = field<int32_t>(bytes);
    c.star1 = field<int32_t>(bytes + 4);
    c.starn = field<int32_t>(bytes + 8);
    c.stnum = field<int32_t>(bytes + 12);
    c.mprop = field<int32_t>(bytes + 16);
    c.nmag = field<int32_t>(bytes + 20);
    c.nbent = field<int32_t>(bytes + 24);
    // These constants also expose the wrong byte order: 32 stored the other way round would read
    // as 536870912.
    if (c.nbent != 32 || c.stnum != 1 || c.mprop != 1 || c.nmag != 1)
        throw std::runtime_error(
            "BSC5: unexpected header (not the standard 32-byte entry format; wrong file or wrong byte order?)");
    c.j2000 = c.starn < 0;
    // Widened first, because the most negative 32-bit value has no positive 32-bit counterpart.
    const long long count = std::llabs(static_cast<long long>(c.starn));
    if (count == 0 || count > 100000) throw std::runtime_error("BSC5: implausible star count in header");
    // Makes each read in the loop fall inside the buffer. One star needs 60 bytes; bytes after the
    // last entry are ignored.
    if (length < header_size + entry_size * static_cast<size_t>(count)) throw std::runtime_error("BSC5: data truncated");
    c.stars.reserve(static_cast<size_t>(count));
    for (long long i = 0; i < count; i++) {
        const unsigned char* e = bytes + header_size + entry_size * static_cast<size_t>(i);
        BSC5Star s;
        s.number = static_cast<int>(std::lround(field<float>(e)));
        s.ra = field<double>(e + 4);
        s.dec = field<double>(e + 12);
        // The third character stays 0 and ends the string for printing.
        s.type[0] = static_cast<char>(e[20]);
        s.type[1] = static_cast<char>(e[21]);
        // Stored in hundredths: -146 becomes -1.46.
        s.magnitude = field<int16_t>(e + 22) / 100.0;
        s.pm_ra = field<float>(e + 24);
        s.pm_dec = field<float>(e + 28);
        c.stars.push_back(s);
    }
    return c;
}

BSC5Catalog loadBSC5File(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("BSC5: cannot open " + path);
    const std::vector<unsigned char> bytes = readFileBytes(in);
    return parseBSC5Data(bytes.data(), bytes.size());
}

void print_bsc5_summary(const BSC5Catalog& catalog) {
    printf("Read %zu stars (%s coordinates)\n", catalog.stars.size(), catalog.j2000 ? "J2000" : "B1950");
    printf("\n%6s %10s %10s %6s  %-2s\n", "HR", "RA(deg)", "Dec(deg)", "Vmag", "Sp");
    const double degrees = 180.0 / M_PI;
    for (size_t i = 0; i < catalog.stars.size() && i < 10; i++) {
        const BSC5Star& s = catalog.stars[i];
        printf("%6d %10.5f %+10.5f %6.2f  %-2s %c\n", s.number, s.ra * degrees, s.dec * degrees, s.magnitude, s.type,
               s.type[0]);
    }
    const BSC5Star* brightest = nullptr;
    // Smaller magnitudes are brighter. The first star wins a tie, and an empty catalogue leaves
    // the pointer null.
    for (const BSC5Star& s : catalog.stars)
        if (!brightest || s.magnitude < brightest->magnitude) brightest = &s;
    if (brightest) printf("\nBrightest: HR %d  V=%.2f\n", brightest->number, brightest->magnitude);
    fflush(stdout);
}

void star_old(double limit) {
    // The limit itself is excluded: with 2, a star of 1.99 is listed and one of 2.00 is not.
    // Angles are printed in radians here, unlike in the summary.
    for (const BSC5Star& s : bsc5_catalog.stars)
        if (s.magnitude < limit && s.type[0] >= 'A' && s.type[0] <= 'Z')
            print_formatted("%d %f %f %.2f %-2s\n", s.number, s.ra, s.dec, s.magnitude, s.type);
}

// stars.h — the bright-star catalogue, read from its published binary form "BSC5.bin" (little-endian
// fields, 28-byte header, 32-byte entries) into one list of star records.
// The reader reports failures by throwing std::runtime_error, whose text the caller shows.
#pragma once

#include <cstddef>
#include <cstdint>
#include <istream>
#include <string>
#include <vector>

// one entry of the catalogue
struct BSC5Star {
    int number = 0;           // catalogue (HR) number, rounded from the stored float
    double ra = 0, dec = 0;   // right ascension and declination, radians
    char type[3] = {0};       // the first two characters of the spectral type
    double magnitude = 0;     // visual magnitude
    float pm_ra = 0, pm_dec = 0;  // proper motions, radians per year
};

// the catalogue: its header as read and its stars in file order
struct BSC5Catalog {
    int32_t star0 = 0, star1 = 0, starn = 0, stnum = 0, mprop = 0, nmag = 0, nbent = 0;
    bool j2000 = false;  // true when STARN is negative
    std::vector<BSC5Star> stars;
};

// the catalogue the `star` command lists; empty until it was read
extern BSC5Catalog bsc5_catalog;
// its path, built on the first `star`
extern std::string bsc5_path;
// true once a read was attempted on a file that could be opened (a failed read is not retried)
extern bool bsc5_loaded;

// the bytes of the stream from its position to its end
std::vector<unsigned char> readFileBytes(std::istream& stream);
// validates and converts the bytes; throws with "BSC5: data too short for header", the
// unexpected-header text, "BSC5: implausible star count in header" or "BSC5: data truncated"
BSC5Catalog parseBSC5Data(const unsigned char* bytes, size_t length);
// reads the file whole and parses it; throws "BSC5: cannot open PATH" when it cannot be opened
BSC5Catalog loadBSC5File(const std::string& path);
// writes to standard output the count, the first ten stars in degrees and the brightest star
void print_bsc5_summary(const BSC5Catalog& catalog);
// writes one console line per star brighter than limit whose type begins with a capital letter
void star_old(double limit);

// colours.h — colour specifications, the named-colour database, packed colours and the HSV/RGB conversions.
// A packed colour is 0xAABBGGRR: red in the low byte, then green, blue and alpha.
#pragma once

#include "foundation/word_size.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

// one entry of the named-colour database: its display name and its bytes as the file gave them
struct NamedColour {
    std::string name;  // the display name: the name's words as written, run together
    int r = 0;         // red byte
    int g = 0;         // green byte
    int b = 0;         // blue byte
    NamedColour() = default;
    NamedColour(int red, int green, int blue) : r(red), g(green), b(blue) {}
};

// factor on every saturation given to hsv_to_rgb (the anaglyph drawing lowers it); 1.0 at start
extern double saturation_reduction_value;

// every database entry by key (the name's words lower-cased and run together)
extern std::unordered_map<std::string, NamedColour> colourByKey;
// the display name of the first entry of each distinct packed colour, in file order
extern std::vector<std::string> colourNameList;
// for each distinct packed colour, the display names of all its entries, in file order
extern std::unordered_map<uint32_t, std::vector<std::string>> colourNamesByValue;
// a database file has been read to its end
extern bool coloursLoaded;
// the default database file has been attempted in this run
extern bool coloursLoadTried;

// room a caller lends for a colour name that "random" may replace by the picked display name
constexpr size_t colour_name_room = command_word_size;

// reads the default database (resource folder, "colours.txt") on the first call; returns coloursLoaded
bool ensureColoursDatabase();
// reads one database file (".txt" added when missing) into the three containers; false on failure
bool readColoursDatabase(std::string path);
// replaces the database by the resource folder's file name (".txt" added when missing); word is unused
void setColoursDatabase(const char* word, const char* name);
// looks a name up (case and blanks ignored) without loading or complaining; "random" picks an entry
// and writes its display name into name (colour_name_room bytes)
bool getNamedColour(char* name, int* r, int* g, int* b);
// loads the database when needed, looks the name up and reports a failure; writes r, g, b on success
bool get_named_colour(char* name, int* r, int* g, int* b);
// the display name of a random distinct colour ("" when there is none); text and n serve a diagnostic
std::string randomlyChosenColourName(const std::string& text, int n);
// the display name of the entry nearest to the fractions; "none" for an empty database, "unknown"
// when it cannot be loaded
std::string getBestMatchingColourName(double r, double g, double b);
// prints "R G B Name" for the first name of each distinct colour
void listColours();

// parses one colour specification (decimal 0xBBGGRR, "#" RGB/ARGB/RRGGBB/AARRGGBB, "x" or "0x"
// in blue-green-red order, "rgb:", "rgba:", "hsv:", "rgbi:", or a name); every output may be null;
// returns 1 with every output written, 0 with none written; only "random" writes into spec
int get_colour_by_name(char* spec, int* r, int* g, int* b, int* a, double* dr, double* dg, double* db,
                       double* da, unsigned* packed);
// the fractions only
int get_colour_by_name(char* spec, double rgb[3]);
// bytes and fractions
int get_colour_by_name(char* spec, int* r, int* g, int* b, double* dr, double* dg, double* db);
// bytes only
int get_colour_by_name(char* spec, int* r, int* g, int* b);
// value of one hexadecimal digit of a specification ("r" a random 0 .. 15; any other byte: its
// lower-case code − 87)
int hex_to_int(char c);

// hue in degrees, saturation and value as fractions to fractions (each output optional);
// returns the opaque packed colour, bytes truncated
unsigned hsv_to_rgb(double h, double s, double v, double* r, double* g, double* b);
// a hue-to-colour function: hue in degrees, saturation and value 0 .. 1 to red, green and blue
// 0 .. 1 (each output may be null); returns the colour packed 0xAABBGGRR, alpha 255
using HueColourFunction = unsigned (*)(double h, double s, double v, double* r, double* g, double* b);
// the current hue-to-colour function: hsv_to_rgb in colour mode 0, the sine scheme's in the sine modes
extern HueColourFunction pfun_RGB_Colour;
// fractions to hue in degrees (0 up to 360), saturation and value
void rgb_to_hsv(double r, double g, double b, double* h, double* s, double* v);
// the three low bytes of a packed colour as fractions; alpha is ignored
void get_colours(int packed, double* r, double* g, double* b);

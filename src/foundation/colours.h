// colours.h — colour specifications, packed colours and the HSV/RGB conversions.
// A packed colour is 0xAABBGGRR: red in the low byte, then green, blue and alpha.
#pragma once

// factor on every saturation given to hsv_to_rgb (the anaglyph drawing lowers it); 1.0 at start
extern double saturation_reduction_value;

// reads the named-colour database on first use; false when it is missing (reported once)
bool ensureColoursDatabase();
// looks a colour name up, reporting a failure; writes r, g, b (bytes) on success
bool get_named_colour(char* name, int* r, int* g, int* b);

// parses one colour specification (decimal 0xBBGGRR, "#" RGB/ARGB/RRGGBB/AARRGGBB, "x" or "0x"
// in blue-green-red order, "rgb:", "rgba:", "hsv:", "rgbi:", or a name); every output may be null;
// returns 1 with every output written, 0 with none written
int get_colour_by_name(char* spec, int* r, int* g, int* b, int* a, double* dr, double* dg, double* db,
                       double* da, unsigned* packed);
// the fractions only
int get_colour_by_name(char* spec, double rgb[3]);
// bytes and fractions
int get_colour_by_name(char* spec, int* r, int* g, int* b, double* dr, double* dg, double* db);
// bytes only
int get_colour_by_name(char* spec, int* r, int* g, int* b);
// value of one hexadecimal digit of a specification (any other byte: its lower-case code − 87)
int hex_to_int(char c);

// hue in degrees, saturation and value as fractions to fractions (each output optional);
// returns the opaque packed colour, bytes truncated
unsigned hsv_to_rgb(double h, double s, double v, double* r, double* g, double* b);

// colours.cpp — colour specifications, the named-colour database and the conversions.
#include "foundation/colours.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <initializer_list>

#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/files.h"
#include "foundation/parameters.h"
#include "foundation/random.h"
#include "foundation/strings.h"
#include "foundation/vectors.h"

// Multiplies each saturation given to hsv_to_rgb: 1 changes nothing, 0.5 halves it and 0 turns
// every hue grey.
double saturation_reduction_value = 1.0;

// Keyed by the name's words in lower case, joined without spaces, so "Light Blue" is stored under
// "lightblue".
std::unordered_map<std::string, NamedColour> colourByKey;
// Holds one display name for each distinct colour value, the first one read, so a random pick does
// not favour colours that have several names.
std::vector<std::string> colourNameList;
// All display names that share a value, under the packed form 0xFFBBGGRR.
std::unordered_map<uint32_t, std::vector<std::string>> colourNamesByValue;
bool coloursLoaded = false;
// Set at the first attempt, whether or not it succeeds, so that a missing database is not read
// again at each lookup.
bool coloursLoadTried = false;

namespace {
// the leading decimal number of a text (digits only), as the decimal form reads it
unsigned long leading_decimal(const char* s) {
    // With too many digits the unsigned value wraps, which is well defined and still leaves the
    // low 24 bits right; the caller uses no others.
    unsigned long v = 0;
    for (; *s >= '0' && *s <= '9'; ++s) v = v * 10 + static_cast<unsigned long>(*s - '0');
    return v;
}

bool any_nan(std::initializer_list<double> values) {
    for (double v : values)
        if (std::isnan(v)) return true;
    return false;
}

int byte_of(double fraction) { return round_to_long(255.0 * fraction); }

// one component word of a decimal database line: a sign, digits, anything after them ignored;
// false when no number begins the word or it does not fit an int
bool component_of(const std::string& word, int& value) {
    const char* start = word.c_str();
    size_t k = (start[0] == '+' || start[0] == '-') ? 1 : 0;
    // strtol returns 0 both for "0" and for a word without a number, so the digit is checked
    // beforehand.
    if (!isdigit(static_cast<unsigned char>(start[k]))) return false;
    // strtol sets errno on overflow but does not clear it, so an older ERANGE would otherwise be
    // taken for this word's.
    errno = 0;
    const long v = strtol(start, nullptr, 10);
    if (errno == ERANGE || v < INT32_MIN || v > INT32_MAX) return false;
    value = static_cast<int>(v);
    return true;
}

// the chart and other callers build command lines from names; these bytes would change such a line
bool unsafe_in_command_line(const std::string& name) {
    // '<' and '#' matter only at the start of a name, the other three characters anywhere in it.
    return name.empty() || name[0] == '<' || name[0] == '#' || name.find_first_of("\";%") != std::string::npos;
}

std::string key_of(const std::vector<std::string>& words, size_t first) {
    std::string key;
    for (size_t k = first; k < words.size(); k++) key += lowerCase(words[k]);
    return key;
}

std::string resource_file(const std::string& name) {
    // A std::string cannot be built from a null pointer, hence the test for an unset directory.
    return std::string(nodarium_resource_directory ? nodarium_resource_directory : "") + "/" + name;
}

void dump_colour_values() {
    for (const auto& [packed, names] : colourNamesByValue) {
        printf("%x\n", packed);
        for (const std::string& name : names) printf("%s ", name.c_str());
        printf("\n");
    }
    printf("size is %zu\n", colourNamesByValue.size());
}

// the entry under a display name of colourNameList (always present: the list is built from the map)
const NamedColour& entry_of(const std::string& display) { return colourByKey[lowerCase(display)]; }
}  // namespace

bool readColoursDatabase(std::string path) {
    if (!hasEnding(path, ".txt")) path += ".txt";
    std::string whole;
    if (!read_regular_file(path.c_str(), whole)) {
        complain("couldn't open file `%s'", path.c_str());
        return false;
    }
    std::istringstream in(whole);
    // The tables are cleared only once the file has been read, so a path that cannot be opened
    // leaves the previous colours in place. A bad line further on ends the reading but keeps the
    // entries stored before it.
    colourByKey.clear();
    colourNameList.clear();
    colourNamesByValue.clear();

    bool ok = true;
    int line_number = 0;
    for (std::string line; std::getline(in, line);) {
        line_number++;
        const std::vector<std::string> words = explode(" ", line, true);
        // Skips blank lines and lone words; past this point words[0] exists.
        if (words.size() < 2) continue;
        if (words[0][0] == '%') continue;
        const bool hex = words[0][0] == '#';
        if (!hex && words.size() < 4) {
            ok = false;
            break;
        }
        // The name starts after the value: at word 1 in "#ff0000 Red", at word 3 in "255 0 0 Red".
        const size_t first = hex ? 1 : 3;
        const std::string key = key_of(words, first);
        std::string display;
        // Joined just as the key is, only with its case kept, so lowerCase(display) gives the key
        // again; entry_of depends on that.
        for (size_t k = first; k < words.size(); k++) display += words[k];
        if (unsafe_in_command_line(display)) {
            snprintf(comment, sizeof comment, "colour `%.300s' skipped (line %d): its name holds a character "
                     "that command lines treat specially", display.c_str(), line_number);
            complain(comment);
            // Such a name costs only its own entry and the result stays true, whereas a repeated
            // name or a malformed decimal line ends the reading with false.
            continue;
        }
        if (colourByKey.count(key)) {
            snprintf(comment, sizeof comment, "colour `%.300s' already seen (line %d)", display.c_str(),
                     line_number);
            complain(comment);
            ok = false;
            break;
        }
        int r = 0, g = 0, b = 0;
        if (hex) {
            // The parser takes a modifiable text, so it gets a copy. As the word starts with '#',
            // the parser takes its hex branch and does not come back to the name lookup while the
            // tables are being filled.
            char spec[32];
            snprintf(spec, sizeof spec, "%s", words[0].c_str());
            // the parser has complained about a bad one; such an entry is left out
            if (words[0].size() >= sizeof spec || !get_colour_by_name(spec, &r, &g, &b)) continue;
        } else if (!component_of(words[0], r) || !component_of(words[1], g) || !component_of(words[2], b)) {
            ok = false;
            break;
        }
        NamedColour entry(r, g, b);
        entry.name = display;
        colourByKey[key] = entry;
        // Red is the lowest byte: 255 128 0 packs to 0xFF0080FF. The masks keep a component
        // outside 0 .. 255 from spilling into its neighbours.
        const uint32_t packed = 0xFF000000u | static_cast<uint32_t>(b & 255) << 16 |
                                static_cast<uint32_t>(g & 255) << 8 | static_cast<uint32_t>(r & 255);
        auto found = colourNamesByValue.find(packed);
        if (found == colourNamesByValue.end()) {
            found = colourNamesByValue.emplace(packed, std::vector<std::string>{}).first;
            // Only a value not met before adds to the list; later names for it go to
            // colourNamesByValue alone.
            colourNameList.push_back(display);
        }
        found->second.push_back(display);
    }
    if (par_verbose >= 4) dump_colour_values();
    return ok;
}

bool ensureColoursDatabase() {
    if (coloursLoadTried) return coloursLoaded;
    coloursLoadTried = true;
    if (!readColoursDatabase(resource_file("colours.txt"))) {
        complain("!colours database is missing or corrupted");
        return false;
    }
    coloursLoaded = true;
    return true;
}

void setColoursDatabase(const char*, const char* name) {
    // Loading the standard database first leaves colours to look up when the named file cannot be
    // opened. It also marks the load as tried; otherwise the next lookup would read colours.txt
    // over the chosen database.
    if (!coloursLoaded) ensureColoursDatabase();
    if (readColoursDatabase(resource_file(name ? name : ""))) coloursLoaded = true;
}

bool getNamedColour(char* name, int* r, int* g, int* b) {
    if (strcmp(name, "random") == 0) {
        // nothing to pick from an empty database: the lookup fails
        if (colourNameList.empty()) return false;
        const int k = rand_integer(0, static_cast<int>(colourNameList.size()));
        // The pick overwrites the caller's text, so name must have room for colour_name_room
        // bytes. The lookup below then finds the chosen name like a typed one.
        snprintf(name, colour_name_room, "%s", colourNameList[static_cast<size_t>(k)].c_str());
        if (par_verbose >= 2) output_it("%s\n", name);
    }
    // The name is normalised as the file's names were, so "light blue" and "LightBlue" reach the
    // same entry.
    const auto found = colourByKey.find(key_of(explode(" ", name, true), 0));
    if (found == colourByKey.end()) return false;
    *r = found->second.r;
    *g = found->second.g;
    *b = found->second.b;
    return true;
}

bool get_named_colour(char* name, int* r, int* g, int* b) {
    if (!ensureColoursDatabase()) return false;
    // The locals let a caller pass null for components it does not want, and leave its variables
    // alone when the name is not found.
    int R = 0, G = 0, B = 0;
    if (getNamedColour(name, &R, &G, &B)) {
        if (r) *r = R;
        if (g) *g = G;
        if (b) *b = B;
        if (par_verbose >= 2) {
            snprintf(output_buffer, sizeof output_buffer,
                     "colour `%.300s' can also be specified as `rgbi:%d/%d/%d',\n`#%02x%02x%02x' or "
                     "`rgb:%.2f/%.2f/%.2f'\n",
                     name, R, G, B, R, G, B, R / 255.0, G / 255.0, B / 255.0);
            output_it(output_buffer);
        }
        return true;
    }
    complain("!colour `%s' not found", name);
    return false;
}

std::string randomlyChosenColourName(const std::string& text, int n) {
    if (!coloursLoaded) ensureColoursDatabase();
    // text and n appear only in this trace; the choice does not depend on them.
    if (par_verbose >= 3) printf("`%s', %d\n", text.c_str(), n);
    if (colourNameList.empty()) return "";
    return colourNameList[static_cast<size_t>(rand_integer(0, static_cast<int>(colourNameList.size())))];
}

std::string getBestMatchingColourName(double r, double g, double b) {
    if (!ensureColoursDatabase()) return "unknown";
    // Far above the largest squared distance between two colours in 0 .. 1, which is 3, so the
    // first entry compared replaces it.
    double best = 1e9;
    std::string result = "none";
    const double wanted[3] = {r, g, b};
    for (const auto& [key, entry] : colourByKey) {
        // Entries are scaled from 0 .. 255 to 0 .. 1, so r, g and b must be given as fractions
        // too.
        const double here[3] = {entry.r / 255.0, entry.g / 255.0, entry.b / 255.0};
        const double d = diff_distance_SQ(here, wanted);
        // Of equally near entries the first one met wins, and the order of an unordered map is
        // unspecified, so which alias is returned is not fixed.
        if (d < best) {
            best = d;
            result = entry.name;
        }
    }
    return result;
}

void listColours() {
    ensureColoursDatabase();
    // Walks the list of distinct values, so further names of a colour already listed are not
    // printed.
    for (const std::string& name : colourNameList) {
        const NamedColour& entry = entry_of(name);
        snprintf(comment, sizeof comment, "%d %d %d %.300s\n", entry.r, entry.g, entry.b, name.c_str());
        output_it(comment);
    }
}


int hex_to_int(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    // A lower-case r stands for a random digit, drawn anew each time, so "#rrr" gives three
    // independent components.
    if (c == 'r') return rand_integer(0, 16);
    // 'a' is 97 in ASCII, so subtracting 87 maps a .. f, in either case, to 10 .. 15.
    return std::tolower(static_cast<unsigned char>(c)) - 87;
}

unsigned hsv_to_rgb(double h, double s, double v, double* r, double* g, double* b) {
    // what is not a number counts as 0 (an infinite hue too), so the colour always lies in 0 .. 1
    double S = std::isnan(s) ? 0 : s * saturation_reduction_value;
    // Adds twenty full turns, which leaves the colour unchanged: -30 becomes 7170, in sector 119,
    // and 119 mod 6 is 5, the sector from 300 to 360 degrees.
    double H = h < 0 ? h + 7200 : h;
    if (!std::isfinite(H)) H = 0;
    // A NaN fails both comparisons and ends as 0.
    double V = v > 1 ? 1 : (v > 0 ? v : 0);
    if (S > 1) S = 1;
    double red, green, blue;
    // Written as a negation so that zero and negative saturations both take the grey path, where
    // hue plays no part.
    if (!(S > 0)) {
        red = green = blue = V;
    } else {
        // Slightly less than 1/60, so a hue of 60 gives 0.9999996: still sector 0, but with f
        // almost 1, which yields practically the colour that sector 1 starts with.
        double x = H * 0.01666666;
        // the whole part as a real: a hue beyond the int range, or below -7200, still falls in a
        // sector, with a fraction in 0 .. 1 (for the usual hues this is the truncation)
        const double whole = std::floor(x);
        double f = x - whole;
        // p is the lowest component, q falls and t rises across a sector. For h = 90, s = 1, v = 1
        // the sector is 1 and f about 0.5, so red is q = 0.5, green 1 and blue p = 0.
        double p = V * (1 - S), q = V * (1 - S * f), t = V * (1 - S * (1 - f));
        const int sector = static_cast<int>(std::fmod(whole, 6.0));
        // fmod keeps the sign of a negative whole part; adding 6 before the remainder turns -1
        // into 5.
        switch ((sector + 6) % 6) {
        case 0: red = V, green = t, blue = p; break;
        case 1: red = q, green = V, blue = p; break;
        case 2: red = p, green = V, blue = t; break;
        case 3: red = p, green = q, blue = V; break;
        case 4: red = t, green = p, blue = V; break;
        default: red = V, green = p, blue = q; break;
        }
    }
    fflush(stdout);
    if (r) *r = red;
    if (g) *g = green;
    if (b) *b = blue;
    // The bytes are truncated, not rounded: 0.5 becomes 127. Alpha is always 255 and red is the
    // lowest byte.
    return 0xFF000000u | static_cast<unsigned>(255 * blue) << 16 | static_cast<unsigned>(255 * green) << 8 |
           static_cast<unsigned>(255 * red);
}

// Hue colouring called through this pointer can be redirected; "hsv:" specifications call
// hsv_to_rgb directly and are not affected.
HueColourFunction pfun_RGB_Colour = hsv_to_rgb;

// The first characters choose the form: a digit means a decimal number, '#' or 'x' hex digits, a
// colon at index 3 or 4 a prefixed list, and anything else a name. Results are stored only at the
// end, so a failure leaves every output as it was. Any output pointer may be null, but spec must
// be writable, since the name "random" is replaced by the chosen name.
int get_colour_by_name(char* spec, int* r, int* g, int* b, int* a, double* dr, double* dg, double* db,
                       double* da, unsigned* packed) {
    if (spec == nullptr) return 0;
    // Drops the 0 of "0x", which would otherwise be taken for the start of a decimal number.
    char* s = spec[0] == '0' && spec[1] == 'x' ? spec + 1 : spec;
    size_t n = strlen(s);
    int prefix = 0;
    // The shortest prefixed form, "rgb:1/0/0", has 9 characters. The length test also keeps s[3]
    // and s[4] inside the text.
    if (n >= 9) prefix = s[3] == ':' ? 4 : (s[4] == ':' ? 5 : 0);
    int R = 0, G = 0, B = 0, A = 255;
    double fr = 0, fg = 0, fb = 0, fa = 1;
    if (s[0] >= '0' && s[0] <= '9') {
        unsigned long v = leading_decimal(s);
        // Red is the low byte here, so 255 is red, 65280 green and 16711680 blue.
        R = static_cast<int>(v & 255), G = static_cast<int>((v >> 8) & 255), B = static_cast<int>((v >> 16) & 255);
        fr = R / 255.0, fg = G / 255.0, fb = B / 255.0;
    } else if (s[0] != 'x' && s[0] != '#' && prefix == 0) {
        if (!get_named_colour(s, &R, &G, &B)) return 0;
        fr = R / 255.0, fg = G / 255.0, fb = B / 255.0;
    } else if (s[0] != 'x' && s[0] != '#') {
        double d1 = 0, d2 = 0, d3 = 0;
        // a component that is not a number is refused as one that was not there
        if (s[3] == 'a') {
            // An 'a' at index 3, as in "rgba:", asks for four numbers; fewer are refused rather
            // than filled up with a default alpha.
            if (sscanf(s + prefix, "%lf/%lf/%lf/%lf", &d1, &d2, &d3, &fa) < 4 || any_nan({d1, d2, d3, fa})) {
                complain("!invalid quad colour specification!");
                return 0;
            }
        } else if (sscanf(s + prefix, "%lf/%lf/%lf", &d1, &d2, &d3) < 3 || any_nan({d1, d2, d3})) {
            complain("!invalid triplet colour specification!");
            return 0;
        }
        if (strncmp(s, "rgb:", 4) == 0) {
            fr = d1, fg = d2, fb = d3;
            snprintf(comment, sizeof comment, "r = %f, g = %f, b = %f\n", d1, d2, d3);
        } else if (strncmp(s, "rgba:", 5) == 0) {
            fr = d1, fg = d2, fb = d3;
            snprintf(comment, sizeof comment, "r = %f, g = %f, b = %f, a = %f\n", d1, d2, d3, fa);
        } else if (strncmp(s, "hsv:", 4) == 0) {
            snprintf(comment, sizeof comment, "h = %f, s = %f, v = %f\n", d1, d2, d3);
            // The packed return value is dropped, because the bytes are computed below from the
            // fractions, by rounding.
            hsv_to_rgb(d1, d2, d3, &fr, &fg, &fb);
        } else if (strncmp(s, "rgbi:", 5) == 0) {
            const int ri = round_to_long(d1), gi = round_to_long(d2), bi = round_to_long(d3);
            fr = ri / 255.0, fg = gi / 255.0, fb = bi / 255.0;
            snprintf(comment, sizeof comment, "R = %d, G = %d, B = %d\n", ri, gi, bi);
        } else {
            complain("!invalid colour spec `%s', use one of: rgb:  hsv:  rgbi:  rgba:", s);
            return 0;
        }
        if (par_verbose >= 2) output_it(comment);
        // Forms without an alpha still have fa = 1 here, which gives A = 255.
        R = byte_of(fr), G = byte_of(fg), B = byte_of(fb), A = byte_of(fa);
    } else {
        const char* d = s + 1;
        int c1, c2, c3;
        // n counts the leading '#' or 'x', so the cases are three digits, alpha and three digits,
        // six digits, and alpha and six digits.
        switch (n) {
        case 4:
            // Multiplying by 17 repeats the digit: 8 becomes 136, which is 0x88, and f becomes
            // 255.
            c1 = 17 * hex_to_int(d[0]), c2 = 17 * hex_to_int(d[1]), c3 = 17 * hex_to_int(d[2]);
            break;
        case 5:
            A = 17 * hex_to_int(d[0]);
            c1 = 17 * hex_to_int(d[1]), c2 = 17 * hex_to_int(d[2]), c3 = 17 * hex_to_int(d[3]);
            break;
        case 7:
            c1 = 16 * hex_to_int(d[0]) + hex_to_int(d[1]);
            c2 = 16 * hex_to_int(d[2]) + hex_to_int(d[3]);
            c3 = 16 * hex_to_int(d[4]) + hex_to_int(d[5]);
            break;
        case 9:
            // Alpha comes first, so "#80ff0000" is red with alpha 128.
            A = 16 * hex_to_int(d[0]) + hex_to_int(d[1]);
            c1 = 16 * hex_to_int(d[2]) + hex_to_int(d[3]);
            c2 = 16 * hex_to_int(d[4]) + hex_to_int(d[5]);
            c3 = 16 * hex_to_int(d[6]) + hex_to_int(d[7]);
            break;
        default:
            complain("!invalid colour specification");
            return 0;
        }
        // The two marks read the components in opposite order: "#ff0000" is red and "0xff0000" is
        // blue, the latter matching the packed layout.
        if (s[0] == '#')
            R = c1, G = c2, B = c3;
        else
            B = c1, G = c2, R = c3;
        fr = R / 255.0, fg = G / 255.0, fb = B / 255.0, fa = A / 255.0;
    }
    if (r) *r = R;
    if (g) *g = G;
    if (b) *b = B;
    if (a) *a = A;
    if (dr) *dr = fr;
    if (dg) *dg = fg;
    if (db) *db = fb;
    if (da) *da = fa;
    if (packed)
        *packed = static_cast<unsigned>(A & 255) << 24 | static_cast<unsigned>(B & 255) << 16 |
                  static_cast<unsigned>(G & 255) << 8 | static_cast<unsigned>(R & 255);
    return 1;
}

int get_colour_by_name(char* spec, double rgb[3]) {
    // The three elements of rgb are written together on success and not at all on failure.
    return get_colour_by_name(spec, nullptr, nullptr, nullptr, nullptr, &rgb[0], &rgb[1], &rgb[2], nullptr, nullptr);
}

int get_colour_by_name(char* spec, int* r, int* g, int* b, double* dr, double* dg, double* db) {
    return get_colour_by_name(spec, r, g, b, nullptr, dr, dg, db, nullptr, nullptr);
}

int get_colour_by_name(char* spec, int* r, int* g, int* b) {
    return get_colour_by_name(spec, r, g, b, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
}

void rgb_to_hsv(double r, double g, double b, double* h, double* s, double* v) {
    const double max = std::fmax(r, std::fmax(g, b));
    const double min = std::fmin(r, std::fmin(g, b));
    const double delta = max - min;
    double hue = 0;
    // For a grey the hue stays 0, and the divisions by delta, then zero, are avoided.
    if (max != min) {
        // The largest component selects a base angle and the other two shift it by up to 60
        // degrees. Adding 360 keeps the red case from going negative: (1, 0, 0.5) gives -30 + 360
        // = 330.
        if (r == max)
            hue = std::fmod(60 * (g - b) / delta + 360, 360);
        else if (g == max)
            hue = std::fmod(60 * (b - r) / delta + 120, 360);
        else
            hue = std::fmod(60 * (r - g) / delta + 240, 360);
    }
    *h = hue;
    *s = max == 0 ? 0 : delta / max;
    *v = max;
}

void get_colours(int packed, double* r, double* g, double* b) {
    // With alpha 255 the packed int is negative; as unsigned its shifts bring in zeros. The factor
    // below is 1/255, so 0xFF0080FF gives 1, about 0.502 and 0, and the alpha byte is ignored.
    const unsigned p = static_cast<unsigned>(packed);
    *r = (p & 255) * 0.00392156862745098;
    *g = ((p >> 8) & 255) * 0.00392156862745098;
    *b = ((p >> 16) & 255) * 0.00392156862745098;
}

// braid_words.cpp — reading braid words, building them as strands and writing them as TeX.
#include "construct/braid_words.h"

#include <array>
#include <cctype>
#include <climits>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "construct/parser_stack.h"
#include "foundation/common_utilities.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/files.h"
#include "foundation/parameters.h"
#include "foundation/text_helpers.h"
#include "model/arrays.h"
#include "model/components.h"

// Turns a typed braid word into open strands of beads. construct_braid_aux copies the word into
// the arena with '*' added between neighbours, and braid_parse, fed by braid_lex, expands brackets
// and powers into one flat string. Its last action, final_braid, counts the strands and hands that
// string to convert_braid_to_Nodarium, which lays one strand after another into location and
// links. The requested style and strand count travel in file variables, and the outcome comes back
// the same way in braid_result. Shapes are cached per style and must be loaded before spacing or
// bead limits are worked out.
char* braid_word = nullptr;
int braid_char = 0;
int braid_lval = 0;
int braid_nerrs = 0;
int expecting_digits = 0;

// output_strand is the engine's own; the header keeps the parts others call
int output_strand(double start[3], int strand, const char* word);

namespace {

// tokens beyond the character codes
constexpr int TOKEN_END = 0;
constexpr int TOKEN_GENERATOR = 257;
constexpr int TOKEN_DIGIT = 258;

// Outcome of the construction: cleared by construct_braid_aux and set in final_braid, so a word
// that fails to parse leaves it 0.
int braid_result = 0;
int braid_nstrands = 0;
char braid_style = 'l';
// set when a rule refused the word for its own reason and has said so
bool braid_refused = false;
const char* braid_read = nullptr;

// Path of one strand through one generator, from top to bottom. Point 0 falls on the bead the
// strand already ends at, so a shape of 9 points adds 8 beads.
struct Shape {
    std::vector<std::array<double, 3>> points;
};

// the cached shapes, translated, and the style they belong to (0: none yet)
char cached_style = 0;
Shape left_shape, right_shape, straight_shape;
double hspace[3] = {0, 0, 0};
double vspace[3] = {0, 0, 0};

// The left-going strand bulges to about z = 0.6 halfway while the right-going one dips to -0.6,
// which keeps the two 1.2 apart where they cross. The other styles keep the same end points and
// middle heights, so the spacing is the same for each.
const std::vector<std::array<double, 3>> cheap_left = {{5.000056, 4.6, 0}, {2.499956, 0, 0.600013}, {0, -4.6, 0}};
const std::vector<std::array<double, 3>> cheap_right = {
    {-5.0, 4.6, 0.000013}, {-2.500044, 0, -0.6}, {0.000056, -4.6, 0.000013}};
const std::vector<std::array<double, 3>> cheap_straight = {{0, 4.6, 0}, {0, -4.6, 0}};
const std::vector<std::array<double, 3>> luxo_left = {
    {5.000056, 4.6, 0},          {5.000056, 3.500025, 0},          {4.70005, 2.249975, 0.10005},
    {3.899938, 1.000069, 0.199956}, {2.499956, 0, 0.600013},        {1.099975, -1.000069, 0.199956},
    {0.300006, -2.249975, 0.10005}, {0, -3.500025, 0},              {0, -4.6, 0}};
const std::vector<std::array<double, 3>> luxo_right = {
    {-5.0, 4.6, 0.000013},             {-5.0, 3.500025, 0.000013},       {-4.699994, 2.249975, -0.100038},
    {-3.900025, 1.000069, -0.199944},  {-2.500044, 0, -0.6},             {-1.100062, -1.000069, -0.199944},
    {-0.29995, -2.249975, -0.100038},  {0.000056, -3.500025, 0.000013},  {0.000056, -4.6, 0.000013}};
const std::vector<std::array<double, 3>> luxo_straight = {{0, 4.6, 0}, {0, 2.3, 0}, {0, 0, 0}, {0, -2.3, 0}, {0, -4.6, 0}};
const std::vector<std::array<double, 3>> lattice_right = {
    {-5.0, 4.6, 0.000013}, {-2.500044, 0, -0.6}, {-1.25, -2.3, -0.3}, {0.000056, -4.6, 0.000013}};

int largest_shape() {
    size_t n = left_shape.points.size();
    if (right_shape.points.size() > n) n = right_shape.points.size();
    if (straight_shape.points.size() > n) n = straight_shape.points.size();
    return static_cast<int>(n);
}

// Leaves room for one whole shape past the limit: the callers test the count before adding a
// shape, so the last one let through can still be written in full. Depends on the cached shapes,
// so the style must be loaded first.
int bead_limit() { return max_number_beads - largest_shape() - 2; }

// the strand's shape for one character from place p, and the place after it
const Shape& shape_for(char c, int& p) {
    if (c == '0') return straight_shape;
    // The generator with index k swaps places k and k + 1, counted from 0: 'c' gives k = 2, so a
    // strand at 2 goes right to 3, one at 3 goes left to 2 and the others run straight. Case is
    // ignored here; output_strand turns it into a sign.
    const int k = std::tolower(static_cast<unsigned char>(c)) - 'a';
    if (p == k) {
        p = k + 1;
        return right_shape;
    }
    if (p == k + 1) {
        p = k;
        return left_shape;
    }
    return straight_shape;
}

// the beads the braid needs, refused as the strand builder would refuse it; -1 when too many
long long beads_needed(int nstrands, const char* word) {
    // Mirrors output_strand bead for bead: one for the start and size - 1 for each character, with
    // the limit tested at the same point. The word "a" on 3 luxo strands takes 9 + 9 + 5 = 23.
    long long count = 0;
    const int limit = bead_limit();
    for (int i = 0; i < nstrands; i++) {
        int p = i;
        count++;
        for (const char* c = word; *c; c++) {
            if (count > limit) return -1;
            count += static_cast<long long>(shape_for(*c, p).points.size()) - 1;
        }
    }
    return count;
}

// room for length characters and the terminator, zero-filled
char* arena_alloc(size_t length) {
    if (length > static_cast<size_t>(INT_MAX - 1)) return nullptr;
    return safe_malloc(static_cast<int>(length + 1));
}

// the first length characters of text (which has at least that many)
char* arena_copy(const char* text, size_t length) {
    char* s = arena_alloc(length);
    if (s != nullptr) memcpy(s, text, length);
    return s;
}

// the longest flat word that can still be built: every letter adds a bead to every strand
long long longest_word() { return max_number_beads; }

// ---- the shift-reduce parser

enum class Kind { Terminal, Braid, Number };
struct Item {
    Kind kind;
    int token;       // for terminals
    char* text;      // for braids
    long long value; // for numbers
};

struct Stack : ParserStack<Item> {
    // false after "parser stack overflow"
    bool push(const Item& item) { return ParserStack<Item>::push(item, braid_error); }
    bool top_is(Kind k, int token = 0) const {
        if (items.empty()) return false;
        const Item& t = items.back();
        return t.kind == k && (k != Kind::Terminal || t.token == token);
    }
    bool below_is(size_t depth, Kind k, int token = 0) const {
        if (items.size() <= depth) return false;
        const Item& t = items[items.size() - 1 - depth];
        return t.kind == k && (k != Kind::Terminal || t.token == token);
    }
};

// an operand may start here: at the beginning, after '*' or after '('
bool expects_operand(const Stack& s) {
    return s.items.empty() || s.top_is(Kind::Terminal, '*') || s.top_is(Kind::Terminal, '(');
}

// braid '*' braid on the top becomes one braid (they group from the left); false on a refusal
bool reduce_products(Stack& s) {
    while (s.items.size() >= 3 && s.top_is(Kind::Braid) && s.below_is(1, Kind::Terminal, '*') &&
           s.below_is(2, Kind::Braid)) {
        // The pointer is taken before the item is popped; the string stays valid because it lives
        // in the arena. The left operand's entry then holds the product: a, '*', b becomes ab.
        char* b = s.items.back().text;
        s.items.pop_back();
        s.items.pop_back();
        char* joined = mult_braids(s.items.back().text, b);
        if (joined == nullptr) return false;
        s.items.back().text = joined;
    }
    return true;
}

// braid '^' number on the top becomes the repeated braid
bool reduce_power(Stack& s) {
    // Needs braid, '^' and number on top, which holds because '^' is pushed only on a braid and a
    // number only on '^'. With a, '*', b, '^', 2 on the stack only b is repeated, giving a, '*',
    // bb.
    const long long n = s.items.back().value;
    s.items.pop_back();
    s.items.pop_back();
    char* repeated = exponentiate_braid(s.items.back().text, n);
    if (repeated == nullptr) return false;
    s.items.back().text = repeated;
    return true;
}

int parse_error() {
    braid_nerrs++;
    braid_error("parse error");
    return 1;
}

}  // namespace

void braid_error(const char* message) {
    char text[120];
    snprintf(text, sizeof text, " *** Braid error: %s\n", message);
    output_it(text);
}

int braid_lex() {
    for (;;) {
        const char c = *braid_read;
        if (c == '\0') {
            expecting_digits = 0;
            return TOKEN_END;
        }
        braid_read++;
        if (c == ' ' || c == '\t') continue;
        if (std::isdigit(static_cast<unsigned char>(c))) {
            // After '^' digits build the exponent and braid_lval is the digit's value; elsewhere a
            // digit is a generator and braid_lval its character code. Blanks don't end the number,
            // so "a^1 2" repeats 12 times, and a '0' meant as the identity needs a '*' after an
            // exponent: "a^2*0".
            if (expecting_digits) {
                braid_lval = c - '0';
                return TOKEN_DIGIT;
            }
            braid_lval = c;
            return TOKEN_GENERATOR;
        }
        if (std::isalpha(static_cast<unsigned char>(c))) {
            expecting_digits = 0;
            braid_lval = c;
            return TOKEN_GENERATOR;
        }
        if (c == '^') {
            expecting_digits = 1;
            return '^';
        }
        expecting_digits = 0;
        return static_cast<unsigned char>(c);
    }
}

int braid_parse() {
    braid_read = braid_word != nullptr ? braid_word : "";
    braid_nerrs = 0;
    expecting_digits = 0;
    Stack s;
    for (;;) {
        // One token is read ahead. A finished number has to be folded in before the token's case
        // runs, because the cases below look for a braid on top of the stack. So "a^2^3" becomes
        // aa, then aaaaaa.
        braid_char = braid_lex();
        // a power is complete once no digit follows
        if (braid_char != TOKEN_DIGIT && s.top_is(Kind::Number))
            if (!reduce_power(s)) return 1;
        switch (braid_char) {
        case TOKEN_DIGIT:
            if (s.top_is(Kind::Number)) {
                long long& v = s.items.back().value;
                // Saturates instead of overflowing: LLONG_MAX / 2 is itself above the threshold,
                // so further digits leave it there. 12 arrives as 1, then 1 * 10 + 2.
                v = v > (LLONG_MAX - 9) / 10 ? LLONG_MAX / 2 : v * 10 + braid_lval;
            } else if (s.top_is(Kind::Terminal, '^')) {
                if (!s.push({Kind::Number, 0, nullptr, braid_lval})) return 1;
            } else {
                return parse_error();
            }
            break;
        case TOKEN_GENERATOR: {
            if (!expects_operand(s)) return parse_error();
            char* g = braid_generator(braid_lval);
            if (g == nullptr || !s.push({Kind::Braid, 0, g, 0})) return 1;
            break;
        }
        case '(':
            if (!expects_operand(s)) return parse_error();
            if (!s.push({Kind::Terminal, '(', nullptr, 0})) return 1;
            break;
        case '*':
            if (!s.top_is(Kind::Braid)) return parse_error();
            if (!reduce_products(s)) return 1;
            if (!s.push({Kind::Terminal, '*', nullptr, 0})) return 1;
            break;
        case '^':
            // No product is reduced here: joining first would make "a*b^2" repeat ab, where the
            // power belongs to b alone and gives abb.
            if (!s.top_is(Kind::Braid)) return parse_error();
            if (!s.push({Kind::Terminal, '^', nullptr, 0})) return 1;
            break;
        case ')': {
            if (!s.top_is(Kind::Braid)) return parse_error();
            if (!reduce_products(s)) return 1;
            if (!s.below_is(1, Kind::Terminal, '(')) return parse_error();
            char* inner = s.items.back().text;
            s.items.pop_back();
            s.items.back() = {Kind::Braid, 0, inner, 0};
            break;
        }
        case TOKEN_END:
            if (!s.top_is(Kind::Braid)) return parse_error();
            if (!reduce_products(s)) return 1;
            // An unclosed bracket shows up here: "(a*b" leaves '(' and ab, two entries.
            if (s.items.size() != 1) return parse_error();
            final_braid(s.items.back().text);
            // Means only that the word was read; whether the braid was built is in braid_result.
            return 0;
        default:
            return parse_error();
        }
    }
}

char* braid_generator(int c) {
    const char text[2] = {static_cast<char>(c), '\0'};
    return arena_copy(text, 1);
}

char* mult_braids(const char* a, const char* b) {
    const size_t la = strlen(a), lb = strlen(b);
    if (static_cast<long long>(la + lb) > longest_word()) {
        complain("!braid word too long");
        braid_refused = true;
        return nullptr;
    }
    char* s = arena_alloc(la + lb);
    if (s == nullptr) return nullptr;
    memcpy(s, a, la);
    memcpy(s + la, b, lb);
    return s;
}

char* exponentiate_braid(const char* word, long long n) {
    if (n <= 0) return arena_copy("", 0);
    const size_t l = strlen(word);
    // Divides rather than multiplying n by l, which could overflow; l > 0 keeps out a division by
    // zero. With a longest word of 1000 and l = 3, n may go up to 333.
    if (l > 0 && n > longest_word() / static_cast<long long>(l)) {
        complain("!braid word too long");
        braid_refused = true;
        return nullptr;
    }
    char* s = arena_alloc(l * static_cast<size_t>(n));
    if (s == nullptr) return nullptr;
    for (long long i = 0; i < n; i++) memcpy(s + i * l, word, l);
    s[l * n] = '\0';
    return s;
}

void final_braid(const char* word) {
    int needed = 0;
    for (const char* c = word; *c; c++) {
        int n;
        if (*c == '0') {
            n = 1;
        } else if (std::isalpha(static_cast<unsigned char>(*c))) {
            // Letter number k joins strands k and k + 1, counted from 1, so 'a' needs 2 strands
            // and 'c' needs 4; "aC0" needs 4 in all.
            n = std::tolower(static_cast<unsigned char>(*c)) - 'a' + 2;
        } else {
            complain("!syntax error in braid word");
            return;
        }
        if (n > needed) needed = n;
    }
    if (braid_nstrands > needed) needed = braid_nstrands;
    const int ngenerators = static_cast<int>(strlen(word));
    braid_result = convert_braid_to_Nodarium(needed, ngenerators, word);
    if (braid_result && par_verbose >= 2) {
        char text[160];
        snprintf(text, sizeof text, "%d string braid with %d generators (%d beads)\n", needed, ngenerators,
                 number_of_beads);
        output_it(text);
        output_long_text(std::string(word) + "\n");
    }
}

char* preprocess_braid(char* word) {
    for (char* c = word; *c; c++) {
        if (*c == '@') *c = '^';
        else if (*c == '[') *c = '(';
        else if (*c == ']') *c = ')';
    }
    const size_t n = strlen(word);
    if (n == 0) return word;
    char* out = safe_malloc(static_cast<int>(2 * n + 1));
    if (out == nullptr) return nullptr;
    size_t k = 0;
    for (size_t i = 0; i < n; i++) {
        out[k++] = word[i];
        const char c = word[i], next = word[i + 1];
        if (next == '\0') break;
        // A '*' goes in before a letter or '(' unless '(', '^' or '*' comes just before it:
        // "ab(c)^2d" becomes "a*b*(c)^2*d". A digit gets none before it, as that would split an
        // exponent such as 12.
        if (c != '(' && c != '^' && c != '*' && next != '^' && next != '*' &&
            (std::isalpha(static_cast<unsigned char>(next)) || next == '('))
            out[k++] = '*';
    }
    out[k] = '\0';
    return out;
}

void load_braid_generators() {
    const char style = braid_style;
    if (style == 'c') {
        left_shape.points = cheap_left, right_shape.points = cheap_right, straight_shape.points = cheap_straight;
    } else if (style == 'r') {
        left_shape.points = cheap_left, right_shape.points = lattice_right, straight_shape.points = cheap_straight;
    } else {
        left_shape.points = luxo_left, right_shape.points = luxo_right, straight_shape.points = luxo_straight;
    }
    cached_style = style;
    init_braid_transform();
}

void init_braid_transform() {
    for (Shape* s : {&left_shape, &right_shape, &straight_shape}) {
        // Copied by value: the loop's first step sets the front point to zero, and a reference
        // would then subtract nothing from the rest.
        const std::array<double, 3> first = s->points.front();
        for (auto& p : s->points)
            for (int k = 0; k < 3; k++) p[k] -= first[k];
    }
    for (int k = 0; k < 3; k++) {
        // After the shift the last point of a shape is its whole displacement. Right (5.000056,
        // -9.2, 0) and left (-5.000056, -9.2, 0) give hspace (5.000056, 0, 0) by half their
        // difference and vspace (0, -9.2, 0) by half their sum.
        hspace[k] = (right_shape.points.back()[k] - left_shape.points.back()[k]) / 2;
        vspace[k] = (right_shape.points.back()[k] + left_shape.points.back()[k]) / 2;
    }
}

void follow_generator(const double (*shape)[3], int count, int sign) {
    // All offsets are measured from this bead, the strand's end before the shape, so the index
    // must stay fixed while beads are added. There is no room check here; output_strand makes it
    // beforehand.
    const int base = number_of_beads - 1;
    for (int i = 1; i < count; i++) {
        double* b = location[number_of_beads];
        b[0] = location[base][0] + shape[i][0];
        b[1] = location[base][1] + shape[i][1];
        b[2] = location[base][2] + sign * shape[i][2];
        number_of_beads++;
    }
}

int output_strand(double start[3], int strand, const char* word) {
    const int first = number_of_beads;
    for (int k = 0; k < 3; k++) location[first][k] = start[k];
    number_of_beads++;
    int p = strand;
    const int limit = bead_limit();
    for (const char* c = word; *c; c++) {
        if (number_of_beads > limit) {
            complain("!too many beads in braid, limit is %d", limit);
            return 0;
        }
        // Every strand reads the same letter, so both strands of a crossing are mirrored together
        // and the one that passed in front now passes behind.
        const int sign = std::isupper(static_cast<unsigned char>(*c)) ? -1 : 1;
        const Shape& s = shape_for(*c, p);
        follow_generator(reinterpret_cast<const double(*)[3]>(s.points.data()), static_cast<int>(s.points.size()),
                         sign);
    }
    // The component is counted only when its strand is complete; a strand cut short by the limit
    // leaves loose beads for the caller to clear.
    FilamentC& l = links[number_of_components];
    l.first = first;
    l.last = number_of_beads - 1;
    l.closed = 0;
    l.name[0] = '\0';
    number_of_components++;
    return 1;
}

int convert_braid_to_Nodarium(int nstrands, int ngenerators, const char* word) {
    // Comes first because the spacing and the bead limit below are read from the cached shapes.
    if (cached_style != braid_style) load_braid_generators();
    double origin[3];
    // Puts the middle of the braid at the coordinate origin: 2 strands and 1 generator start at x
    // = -2.500028 and 2.500028, y = 4.6, and end at y = -4.6.
    for (int k = 0; k < 3; k++) origin[k] = -0.5 * (hspace[k] * (nstrands - 1) + vspace[k] * ngenerators);
    if (par_debug_mode) {
        printf("hspace is %.3f %.3f %.3f\n", hspace[0], hspace[1], hspace[2]);
        printf("vspace is %.3f %.3f %.3f\n", vspace[0], vspace[1], vspace[2]);
        printf("origin is %.3f %.3f %.3f\n", origin[0], origin[1], origin[2]);
    }
    if (nstrands > max_number_components) {
        complain("too many strings in braid to make knot");
        return 0;
    }
    // the whole need is known before anything is emptied, so a refusal keeps the knot
    if (beads_needed(nstrands, word) < 0) {
        complain("!too many beads in braid, limit is %d", bead_limit());
        return 0;
    }
    number_of_beads = 0;
    number_of_components = 0;
    for (int i = 0; i < nstrands; i++) {
        double start[3];
        for (int k = 0; k < 3; k++) start[k] = hspace[k] * i + origin[k];
        if (!output_strand(start, i, word)) {
            delete_knot_component(0, "all", 1);
            return 0;
        }
    }
    fix_next_prev_numbering();
    reset_stuff_for_new_knot();
    return 1;
}

void write_braid_as_tex(const char* word, const char* file, const char* macro) {
    char name[300];
    snprintf(name, sizeof name, "%s", file);
    append_extension(".tex", name, sizeof name);
    FILE* out = nullptr;
    if (!open_file(name, "a", &out)) return;
    fprintf(out, "\\def\\%s{$ ", macro);
    bool previous_upper = false;
    for (const char* c = word; *c; c++) {
        if (*c == '(' || *c == '[') {
            fputc('(', out);
        } else if (*c == ')' || *c == ']') {
            fputc(')', out);
        } else if (*c == '*') {
            fputs(" \\relax ", out);
        } else if (std::isalpha(static_cast<unsigned char>(*c))) {
            const bool upper = std::isupper(static_cast<unsigned char>(*c));
            fprintf(out, "\\sigma_{%d}", std::tolower(static_cast<unsigned char>(*c)) - 'a' + 1);
            // A lone capital gets its exponent here; with '^' next the '^' case writes it, since
            // TeX refuses two superscripts in a row. 'A' gives \sigma_{1}^{-1} and "A^3" gives
            // \sigma_{1}^{-3}.
            if (upper && c[1] != '^') fputs("^{-1} ", out);
            previous_upper = upper;
        } else if (*c == '^') {
            fputs("^{", out);
            if (previous_upper) fputc('-', out);
            while (std::isdigit(static_cast<unsigned char>(c[1]))) fputc(*++c, out);
            fputc('}', out);
        }
    }
    fputs(" $}\n", out);
    if (!close_file(out)) return;
    char text[360];
    snprintf(text, sizeof text, "TeX written to file `%s'.\n", name);
    output_it(text);
}

int construct_braid_aux(char style, int nstrands, int tex, char* texfile, char* texmacro, char* word) {
    braid_result = 0;
    braid_refused = false;
    braid_nstrands = nstrands;
    braid_style = style;
    braid_word = preprocess_braid(word);
    if (braid_word == nullptr) {
        safe_malloc_free();
        return 0;
    }
    if (par_debug_mode) {
        char text[200];
        snprintf(text, sizeof text, "quality = %c, nstr = %d ", style, nstrands);
        output_it(text);
        if (tex) {
            snprintf(text, sizeof text, "TeXfile = %s, TeXmacro = %s", texfile, texmacro);
            output_it(text);
        }
        output_long_text(std::string("\nBraid word: ") + word + "\n");
        output_long_text(std::string("Preprocessed: ") + braid_word + "\n");
    }
    braid_parse();
    if (tex) write_braid_as_tex(word, texfile, texmacro);
    // Can point into the arena released next, so it is cleared first.
    braid_word = nullptr;
    safe_malloc_free();
    return braid_result;
}

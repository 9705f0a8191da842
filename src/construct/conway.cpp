// conway.cpp — Conway symbols into tangle-calculator programs, and the basic polyhedra.
#include "construct/conway.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "construct/parser_stack.h"
#include "foundation/common_utilities.h"
#include "foundation/console.h"

// Translates a Conway symbol into a postfix program for the tangle calculator, ending in the
// letter of a basic polyhedron. conway_symbol_to_tangle reads the polyhedron from the prefix and
// the dots, spells out the shorthand in the rest, and hands the text to conway_parse, which draws
// tokens from conway_lex and joins strings on an operator-precedence stack. final_tangle then
// places the finished program in memory of its own. Lexer, parser and error reporting share
// file-level state that is reset at the start of a conversion, so two conversions must not
// overlap.
BasicPolyhedron basicPolyhedron[11];
int number_of_basic_polyhedra = 0;

// The read position of the lexer, set for the duration of a parse and null again afterwards.
const char* conway_parser_tangle = nullptr;
int conway_char = 0;
int conway_lval = 0;
int conway_nerrs = 0;

namespace {

constexpr int TOKEN_END = 0;
// Other characters are their own token codes, at most 255, so 257 cannot collide with one.
constexpr int TOKEN_NUMBER = 257;

// state of one conversion
bool conway_failed = false;
// Set once a result exists: later errors are then neither printed nor counted as failure, until
// the next conversion clears it.
bool conway_quiet = false;
char polyhedron_letter = 'N';
char* conway_result = nullptr;

char* arena_string(const std::string& s) {
    // The pieces are not freed one by one; conway_symbol_to_tangle drops them together after the
    // parse.
    char* out = safe_malloc(static_cast<int>(s.size() + 1));
    if (out == nullptr) {
        conway_error("Couldn't get memory during parsing");
        return nullptr;
    }
    memcpy(out, s.c_str(), s.size() + 1);
    return out;
}

// Each character is a tangle of its own, so 32 means the tangles 3 and 2, not one number.
bool is_operand(char c) { return std::isdigit(static_cast<unsigned char>(c)) || (c >= 'A' && c <= 'L'); }

// ---- the operator-precedence parser ('.' loosest, then ',', then postfix '+' '-', then '*')

int precedence(int token) {
    switch (token) {
    case '.': return 1;
    case ',': return 2;
    case '+':
    case '-': return 3;
    case '*': return 4;
    default: return 0;
    }
}

struct Item {
    bool operand;
    int token;
    char* text;
};

struct Stack : ParserStack<Item> {
    // false after "parser stack overflow"
    bool push(const Item& item) { return ParserStack<Item>::push(item, conway_error); }
    bool top_operand() const { return !items.empty() && items.back().operand; }
    // the binary operator below the top operand, or 0
    int pending_operator() const {
        // An opening bracket has precedence 0 and yields 0 here, which keeps reductions from
        // reaching past it.
        if (items.size() < 3 || !items.back().operand) return 0;
        const Item& op = items[items.size() - 2];
        return op.operand ? 0 : precedence(op.token) > 0 ? op.token : 0;
    }
};

char* apply_binary(int op, const char* a, const char* b) {
    switch (op) {
    case '*': return conway_mult_tangles(a, b);
    case ',': return pretzel(a, b);
    default: return cat_tangles(a, b);
    }
}

// reduces the binary operations on the top whose precedence is at least level (left grouping)
bool reduce_down_to(Stack& s, int level) {
    // Accepting equal precedence groups from the left: 1*2*3 becomes 12* and then 12*3*. The
    // joined text replaces the left operand, after the right one and the operator have been
    // popped.
    for (int op = s.pending_operator(); op != 0 && precedence(op) >= level; op = s.pending_operator()) {
        char* b = s.items.back().text;
        s.items.pop_back();
        s.items.pop_back();
        char* joined = apply_binary(op, s.items.back().text, b);
        if (joined == nullptr) return false;
        s.items.back().text = joined;
    }
    return true;
}

int syntax_error() {
    conway_nerrs++;
    conway_error("parse error");
    return 1;
}

bool expects_operand(const Stack& s) { return s.items.empty() || !s.items.back().operand; }

}  // namespace

void init_basic_polyhedra() {
    // The count doubles as the mark that the table is filled, so repeated calls cost nothing.
    if (number_of_basic_polyhedra > 0) return;
    const struct {
        char letter;
        int vertices, stars;
    } rows[11] = {{'N', 1, 1}, {'S', 3, 1}, {'a', 6, 1},  {'b', 6, 2},  {'c', 6, 3}, {'f', 8, 1},
                  {'g', 9, 1}, {'h', 10, 1}, {'j', 10, 2}, {'k', 10, 3}, {'m', 11, 1}};
    for (int i = 0; i < 11; i++) {
        BasicPolyhedron& p = basicPolyhedron[i];
        p.vertices = rows[i].vertices;
        p.stars = rows[i].stars;
        p.letter = rows[i].letter;
        // The precision cuts the star string to length: 6 vertices with 3 stars give "6***".
        snprintf(p.name, sizeof p.name, "%d%.*s", p.vertices, p.stars, "***");
    }
    number_of_basic_polyhedra = 11;
}

int get_number_tangle_holders(char* name_out, char letter) {
    init_basic_polyhedra();
    for (int i = 0; i < number_of_basic_polyhedra; i++) {
        // An unknown letter ends in 0 with name_out unwritten; a null name_out asks for the count
        // alone.
        if (basicPolyhedron[i].letter != letter) continue;
        if (name_out != nullptr) memcpy(name_out, basicPolyhedron[i].name, sizeof basicPolyhedron[i].name);
        return basicPolyhedron[i].vertices;
    }
    return 0;
}

void conway_error(const char* message) {
    if (conway_quiet) return;
    conway_failed = true;
    char text[120];
    snprintf(text, sizeof text, "conway: %s\n", message);
    output_it(text);
}

int conway_lex() {
    while (*conway_parser_tangle == ' ' || *conway_parser_tangle == '\t') conway_parser_tangle++;
    const char c = *conway_parser_tangle;
    // The terminator is not stepped over, so further calls would return the end token again.
    if (c == '\0') return TOKEN_END;
    conway_parser_tangle++;
    if (is_operand(c) || c == 'i') {
        conway_lval = c;
        return TOKEN_NUMBER;
    }
    return static_cast<unsigned char>(c);
}

int conway_parse() {
    conway_nerrs = 0;
    // Operands on the stack hold finished postfix text, so a reduction only joins strings: 3*2
    // leaves 32*, and the final letter makes it 32*N.
    Stack s;
    for (;;) {
        conway_char = conway_lex();
        switch (conway_char) {
        case TOKEN_NUMBER: {
            if (!expects_operand(s)) return syntax_error();
            char* t = integral_tangle(conway_lval);
            if (t == nullptr || !s.push({true, 0, t})) return 1;
            break;
        }
        case '(':
            if (!expects_operand(s)) return syntax_error();
            if (!s.push({false, '(', nullptr})) return 1;
            break;
        case '*':
        case ',':
        case '.':
            if (!s.top_operand()) return syntax_error();
            // Operators that bind at least as tightly are applied first: in 2*3,2 the product 23*
            // is complete before the comma is pushed.
            if (!reduce_down_to(s, precedence(conway_char))) return 1;
            if (!s.push({false, conway_char, nullptr})) return 1;
            break;
        case '+':
        case '-': {
            if (!s.top_operand()) return syntax_error();
            // a sign after a product applies to the whole product; after a pretzel sum or a dot to its
            // last tangle
            if (!reduce_down_to(s, precedence('+') + 1)) return 1;
            // In 3,2+ the comma stays pending while the sign joins the 2, so the sum comes out as
            // 3r2+r#.
            char* t = augment_tangle(s.items.back().text, static_cast<char>(conway_char));
            if (t == nullptr) return 1;
            s.items.back().text = t;
            break;
        }
        case ')': {
            if (!s.top_operand()) return syntax_error();
            if (!reduce_down_to(s, 1)) return 1;
            if (s.items.size() < 2 || s.items[s.items.size() - 2].operand ||
                s.items[s.items.size() - 2].token != '(')
                return syntax_error();
            // The marker n shields a bracketed sum from pretzel, which would otherwise extend it
            // when another comma follows. The result then takes the place of the opening bracket.
            char* inner = augment_tangle(s.items.back().text, 'n');
            if (inner == nullptr) return 1;
            s.items.pop_back();
            s.items.back() = {true, 0, inner};
            break;
        }
        case TOKEN_END:
            if (!s.top_operand()) return syntax_error();
            if (!reduce_down_to(s, 1)) return 1;
            // More than one item at the end means that an opening bracket was not closed.
            if (s.items.size() != 1) return syntax_error();
            final_tangle(s.items.back().text);
            return conway_result == nullptr ? 1 : 0;
        default:
            return syntax_error();
        }
    }
}

char* integral_tangle(int c) { return arena_string(std::string(1, static_cast<char>(c))); }

char* conway_mult_tangles(const char* a, const char* b) { return arena_string(std::string(a) + b + "*"); }

char* pretzel(const char* a, const char* b) {
    // A left side ending in r# is a sum still being built, so the next term is added to it: 3,2,2
    // gives 3r2r# and then 3r2r#2r#. In (3,2),2 the left side ends in n, so a new sum starts and
    // gives 3r2r#nr2r#.
    const size_t n = strlen(a);
    if (n >= 3 && a[n - 2] == 'r' && a[n - 1] == '#') return arena_string(std::string(a) + b + "r#");
    return arena_string(std::string(a) + "r" + b + "r#");
}

char* augment_tangle(const char* a, char marker) { return arena_string(std::string(a) + marker); }

char* cat_tangles(const char* a, const char* b) { return arena_string(std::string(a) + b); }

void final_tangle(const char* a) {
    std::string out;
    // The bracket markers have served their purpose in pretzel and do not go into the program.
    for (const char* c = a; *c; c++)
        if (*c != 'n') out += *c;
    out += polyhedron_letter;
    // This block is allocated separately because it must outlive the temporary strings; the extra
    // zeroed byte terminates the copy below.
    conway_result = static_cast<char*>(calloc(out.size() + 1, 1));
    if (conway_result == nullptr) {
        conway_error("Couldn't get memory during parsing");
        return;
    }
    memcpy(conway_result, out.c_str(), out.size());
    conway_quiet = true;
}

char* conway_symbol_to_tangle(char* symbol) {
    init_basic_polyhedra();
    conway_failed = false;
    conway_quiet = false;
    conway_result = nullptr;
    polyhedron_letter = 'N';

    // the prefix scan: start, leading digits, stars, other
    enum { Start, Digits, Stars, Other } state = Start;
    int ndigits = 0, nstars = 0, ndots = 0;
    bool leading_dot = false;
    for (const char* c = symbol; *c; c++) {
        if (std::isdigit(static_cast<unsigned char>(*c))) {
            // Digits count towards the prefix only before anything else appears. In 6*2.3 the 6
            // and the star are counted, and the 2 after the star ends the prefix.
            if (state == Start || state == Digits) {
                ndigits++;
                state = Digits;
            } else {
                state = Other;
            }
        } else if (*c == ':' || *c == '.') {
            if (*c == '.' && state == Start) leading_dot = true;
            // A colon stands for two dots with an omitted tangle between them.
            ndots += *c == ':' ? 2 : 1;
            state = Other;
        } else if (*c == '*') {
            if (state == Start) conway_error("Invalid polyhedron specification");
            if (state != Other) {
                nstars++;
                state = Stars;
            }
        } else {
            state = Other;
        }
    }

    int vertices, stars;
    size_t prefix = 0;
    if (ndigits > 0 && nstars > 0) {
        prefix = static_cast<size_t>(ndigits + nstars);
        vertices = 0;
        // Growth stops once the value passes 100000, so a long run of digits cannot overflow the
        // int.
        for (int i = 0; i < ndigits; i++) vertices = vertices > 100000 ? vertices : vertices * 10 + (symbol[i] - '0');
        stars = nstars;
        // Dots separate tangles, so 6 vertices leave room for 5 dots at most.
        if (ndots >= vertices) conway_error("Too many dots for indicated polyhedron type");
    } else if (ndots == 0) {
        vertices = 1;
        stars = 1;
    } else {
        // Dots without a named polyhedron imply six vertices and one star. A leading dot selects
        // two stars instead; it separates nothing, so it is skipped and taken out of the count.
        vertices = 6;
        stars = leading_dot ? 2 : 1;
        if (leading_dot) {
            prefix = 1;
            ndots--;
        }
        if (ndots >= 6) conway_error("Too many dots for indicated polyhedron type");
    }
    const BasicPolyhedron* found = nullptr;
    for (int i = 0; i < number_of_basic_polyhedra && found == nullptr; i++)
        if (basicPolyhedron[i].vertices == vertices && basicPolyhedron[i].stars == stars) found = &basicPolyhedron[i];
    if (found == nullptr) conway_error("Unknown polyhedron.");
    if (conway_failed) return nullptr;
    polyhedron_letter = found->letter;

    // the tangle part: brackets become parentheses in place, omitted tangles become 1, and '*' goes
    // between juxtaposed operands
    char* part = symbol + prefix;
    std::string text;
    if (*part == '\0') {
        text = "1";
    } else {
        for (char* c = part; *c; c++) {
            // This writes into the caller's string, which must be modifiable and keeps the
            // parentheses afterwards.
            if (*c == '[') *c = '(';
            else if (*c == ']') *c = ')';
        }
        for (size_t i = 0; part[i]; i++) {
            const char c = part[i], next = part[i + 1];
            if (next == '\0') {
                text += c;
                break;
            }
            // A separator straight after another means that a tangle was left out, so a 1 is
            // supplied: both 2..3 and 2:3 become 2.1.3, and 2.:3 becomes 2.1.1.3.
            const bool after_dot = i > 0 && (part[i - 1] == '.' || part[i - 1] == ':');
            if (c == ':') {
                text += after_dot ? "1.1." : ".1.";
            } else if (c == '.') {
                text += after_dot ? "1." : ".";
            } else {
                text += c;
                // A closing bracket or a sign also completes an operand, so 2(3,2) becomes 2*(3,2)
                // and 2+3 becomes 2+*3.
                const bool left = is_operand(c) || c == ')' || c == '+' || c == '-';
                const bool right = is_operand(next) || next == '(';
                if (left && right) text += '*';
            }
        }
    }
    // Vertices without a tangle are filled with 1. For 6*2.3 there is one dot, so four are added
    // and the text is 2.3.1.1.1.1.
    for (int k = ndots + 1; k < vertices; k++) text += ".1";

    char* rewritten = arena_string(text);
    if (rewritten != nullptr) {
        conway_parser_tangle = rewritten;
        conway_parse();
    }
    // The rewritten text goes with the other temporary strings, so the lexer pointer is cleared
    // next. The result is a separate block that passes to the caller, to be released with free.
    safe_malloc_free();
    conway_parser_tangle = nullptr;
    char* result = conway_result;
    conway_result = nullptr;
    if (conway_failed && result != nullptr) {
        free(result);
        result = nullptr;
    }
    return result;
}

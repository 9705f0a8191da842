// conway.h — Conway notation: a symbol such as "6**2.3" or "(2,3),4" becomes a postfix program for the
// tangle calculator, ending in the letter of the basic polyhedron whose template takes the tangles.
// Also the table of basic polyhedra the tangle templates use.
#pragma once

// one basic polyhedron: its tangle count, star count, calculator letter and name ("6**")
struct BasicPolyhedron {
    int vertices;
    int stars;
    char letter;
    char name[7];
};

// the table of basic polyhedra, filled on first use
extern BasicPolyhedron basicPolyhedron[11];
extern int number_of_basic_polyhedra;

// parser globals: read position, look-ahead token, value of the last token, syntax-error count
extern const char* conway_parser_tangle;
extern int conway_char;
extern int conway_lval;
extern int conway_nerrs;

// fills the table if it is still empty
void init_basic_polyhedra();
// the tangle count of the polyhedron with that letter (its name into name_out unless null); 0 when none
int get_number_tangle_holders(char* name_out, char letter);
// the calculator program of symbol, allocated with calloc for the caller to free(); null after
// "conway: <reason>". Every '[' and ']' of the tangle part is turned into '(' and ')' in place.
char* conway_symbol_to_tangle(char* symbol);

// the token reader, the parser (0 when it accepted) and the reporter of "conway: <message>"
int conway_lex();
int conway_parse();
void conway_error(const char* message);

// rule actions; all strings come from the safe_malloc arena
char* integral_tangle(int c);
char* conway_mult_tangles(const char* a, const char* b);
char* pretzel(const char* a, const char* b);
char* augment_tangle(const char* a, char marker);
char* cat_tangles(const char* a, const char* b);
void final_tangle(const char* a);

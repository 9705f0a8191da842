// braid_words.h — braid words: reading a word of generators, building it as open strands in the bead
// arrays, and writing it as a TeX macro. 'a' is the first standard generator, 'A' its inverse, '0' the
// identity; words combine by juxtaposition or '*', bracket with () or [] and repeat with ^N or @N.
#pragma once

// the preprocessed word the lexer reads (an arena string during a construction, else null)
extern char* braid_word;
// the parser's look-ahead token, the semantic value of the last token and the syntax-error count
extern int braid_char;
extern int braid_lval;
extern int braid_nerrs;
// set by '^'; cleared by a letter, the end of the word and any other character but a digit or a blank
extern int expecting_digits;

// builds the braid of word with generator style ('l', 's', 'c' or 'r') and at least nstrands strands,
// replacing the knot; with tex set appends the word as a TeX macro to texfile; 1 when built. The word is
// changed in place ('@' becomes '^', '[' and ']' become '(' and ')').
int construct_braid_aux(char style, int nstrands, int tex, char* texfile, char* texmacro, char* word);
// rewrites word in place as above and returns an arena copy with '*' between juxtaposed generators (the
// word itself when empty)
char* preprocess_braid(char* word);
// the table parser over braid_word; 0 when it accepted
int braid_parse();
// the next token of braid_word
int braid_lex();
// reports " *** Braid error: <message>"
void braid_error(const char* message);

// rule actions; every string comes from the safe_malloc arena
char* braid_generator(int c);
char* mult_braids(const char* a, const char* b);
// word repeated n times; empty for n of 0 or less; null (after " *** braid word too long") when the
// expansion could never fit the bead arrays
char* exponentiate_braid(const char* word, long long n);
void final_braid(const char* word);

// replaces the knot by the braid of word (letters and '0') on nstrands strands in the style last
// requested; ngenerators is the length of the word; 1 on success, the knot as it was on a refusal
int convert_braid_to_Nodarium(int nstrands, int ngenerators, const char* word);
// appends the shape of count points (translated, less its first point) to the strand ending at the last
// bead; sign -1 mirrors it in z
void follow_generator(const double (*shape)[3], int count, int sign);
// caches the generator shapes of the requested style
void load_braid_generators();
// translates the shapes to start at the origin and derives hspace and vspace
void init_braid_transform();

// appends "\def\<macro>{$ ... $}" for word to file (".tex" added) and reports it
void write_braid_as_tex(const char* word, const char* file, const char* macro);

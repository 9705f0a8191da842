// metafont.cpp — the METAFONT letter writer. The macros it calls (beginknotchar, stringdraw, ndpenpos)
// and the pens and sizes come from a base file outside the program.
#include "export/metafont.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/files.h"
#include "foundation/text_helpers.h"
#include "invariants/letter_marks.h"
#include "model/arrays.h"

int metafont_last_character = -1;

namespace {
// the character file while a character is being written
FILE* letter_file = nullptr;

double mapped(double c) { return (c + 10) / 20; }

void point_line(int b) {
    if (!letter_file) return;
    fprintf(letter_file, "p%d = (%fw, %fh);\n", b, mapped(location[b][0]), mapped(location[b][1]));
}

bool is_middle(int b) {
    return b >= 0 && static_cast<size_t>(b) < bridge_marks.size() && bridge_marks[static_cast<size_t>(b)].type == 3;
}

// the nearest middle along the links from b; b itself when none is found in one turn
int nearest_middle(int b, const int* links_to) {
    int p = links_to[b];
    for (int steps = 0; steps < number_of_beads && p != b; steps++, p = links_to[p])
        if (is_middle(p)) return p;
    return b;
}
}  // namespace

void metafont_output_bead(int kind, int b) {
    if (b < 0 || b >= number_of_beads) return;
    point_line(b);
    if (!kind || !letter_file) return;
    const int p = prev_bead[b], n = next_bead[b];
    point_line(p);
    point_line(n);
    fprintf(letter_file, "theta%d := angle (p%d - p%d);\n", b, n, p);
    fprintf(letter_file, "ndpenpos%d (thin, thick, theta%d + 90);\n", b, b);
    fprintf(letter_file, "labels (%d, %dl, %dr);\n", b, b, b);
}

void metafont_output(int erase, int b) {
    if (b < 0 || b >= number_of_beads) return;
    const int p = nearest_middle(b, prev_bead), q = nearest_middle(b, next_bead);
    output_it(erase == 1 ? "ERASE: " : "DRAW:  ");
    snprintf(output_buffer, sizeof output_buffer, "from %d via %d to %d.\n", p, b, q);
    output_it(output_buffer);
    if (!letter_file) return;
    char stroke[200];
    snprintf(stroke, sizeof stroke, "stringdraw (%d, %d, %d, %d, %d, %d, %d, %d, %d);\n", p, b, q, next_bead[p],
             prev_bead[p], next_bead[b], prev_bead[b], next_bead[q], prev_bead[q]);
    if (erase == 1) fprintf(letter_file, "erase%s", stroke);
    fputs(stroke, letter_file);
}

void output_metafont(int code, const char* word, bool word_is_number, const char* file, const char* mode,
                     int nargs) {
    if (number_of_beads < 7) return;
    bool as_number = true;
    if (nargs >= 1) {
        as_number = word_is_number;
        if (!as_number) code = static_cast<unsigned char>(word[0]);
    } else {
        code = metafont_last_character + 1;
        as_number = !(code >= 32 && code <= 126 && code != '"');
    }
    const char* open_mode = "a";
    if (nargs >= 3) {
        if (strcmp(mode, "w") != 0 && strcmp(mode, "a") != 0) {
            complain("!file mode must be w or a");
            return;
        }
        open_mode = mode;
    }
    char name[300];
    snprintf(name, sizeof name, "%s", nargs >= 2 ? file : "knotchar");
    if (!append_extension(".mf", name, sizeof name)) {
        complain("!file name too long");
        return;
    }
    // The character is made in memory first: when the crossings cannot be sorted out, the file is left
    // as it was (not created, or without a half-made character).
    char* text = nullptr;
    size_t text_size = 0;
    FILE* f = open_memstream(&text, &text_size);
    if (!f) {
        complain("!Can't allocate memory.");
        return;
    }
    if (as_number)
        fprintf(f, "\nbeginknotchar (%d);  ", code);
    else
        fprintf(f, "\nbeginknotchar (\"%c\");  ", code);
    if (code >= 0 && code < 128 && isalpha(code))
        fprintf(f, "\"The letter %c\";\n", code);
    else if (code >= 0 && code < 128 && isdigit(code))
        fprintf(f, "\"The numeral %c\";\n", code);
    else if (code >= 0 && code < 128 && ispunct(code) && code != '"')
        fprintf(f, "\"The punctuation %c\";\n", code);
    else
        fputc('\n', f);
    letter_file = f;
    // "Finding crossings ... " stands open: a complaint of the search begins its own line
    ProgressLine progress;
    const int made = calculate_bridges(name, 2, LetterWriter{metafont_output_bead, metafont_output});
    letter_file = nullptr;
    fputs("endchar;\n\n", f);
    fclose(f);
    std::unique_ptr<char, decltype(&free)> character(text, free);
    if (!made) return;
    FILE* out = nullptr;
    if (!open_file(name, open_mode, &out)) return;
    fwrite(text, 1, text_size, out);
    if (!close_file(out)) return;
    snprintf(output_buffer, sizeof output_buffer, "Data written to file `%s' as character [%d].\n", name, code);
    output_it(output_buffer);
    metafont_last_character = code;
}

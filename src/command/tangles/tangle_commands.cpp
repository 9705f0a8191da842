// tangle_commands.cpp — the words of `tangle`, `conway` and `template`.
#include "command/tangles/tangle_commands.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "construct/conway.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/keywords.h"
#include "foundation/line_runner.h"
#include "foundation/parameters.h"
#include "model/internal_knots.h"
#include "model/tangle_holders.h"
#include "tangles/tangle_calc.h"
#include "tangles/tangle_model.h"
#include "tangles/tangle_templates.h"

// Builds knots from tangle expressions and Conway symbols, and handles the settings around them.
// tangle_command and conway_command unpack the words and call the two construct functions, which
// deal with setting words first and otherwise end in construct_tangle. A Conway symbol is first
// turned into a tangle expression. Undo is saved just before a knot is changed, so setting words
// leave no undo step. `template auto` works differently: it prepares the present knot by running
// ordinary command lines.
void tangle_template_command() {
    int n = 0;
    for (TangleTemplate* t = first_tangletemplate; t; t = t->next, n++)
        print_formatted("template: command: %c, nhold: %d\n", t->command_letter, t->nhold);
    print_formatted("number of installed tangle templates is %d\n", n);
}

void set_conway_template_name(const char* suffix) {
    // A null suffix counts as empty, which clears the suffix.
    snprintf(template_suffix, sizeof template_suffix, "%s", suffix ? suffix : "");
    print_formatted("template name suffix set to `%s'\n", template_suffix);
}

void construct_tangle_new(const char* word, const char* option, int value, int npar) {
    // The setting words have at least three letters, so a shorter word goes straight to the
    // construction. They must match in full; anything else is taken as a tangle expression.
    if (npar >= 1 && strlen(word) >= 3) {
        if (strcmp(word, "template") == 0) {
            tangle_template_command();
            return;
        }
        if (strcmp(word, "sense") == 0) {
            if (scom(option, "math"))
                tangle_sense = 1;
            else if (scom(option, "biology"))
                tangle_sense = 2;
            else
                complain("!unrecognized option, should be one of: math   biology");
            return;
        }
        if (strcmp(word, "clear") == 0) {
            clear_tangle_stack();
            return;
        }
        if (strcmp(word, "push") == 0) {
            push_tangle_settings();
            return;
        }
        if (strcmp(word, "pop") == 0) {
            // False means that no settings were pushed.
            if (!pop_tangle_settings()) complain("!nothing to pop");
            return;
        }
        if (strcmp(word, "padding") == 0) {
            // Without a value the padding is only reported, not changed.
            if (npar >= 2) tangle_padding = value;
            output_it(tangle_padding ? "tangle padding on\n" : "tangle padding off\n");
            return;
        }
    }
    // Reached only when a knot will be built; every setting word has returned by now.
    saveForUndo();
    construct_tangle(npar >= 1 ? word : "", 0);
}

void construct_knot_from_Conway(const char* symbol, const char* suffix, int npar) {
    if (npar >= 1 && scom(symbol, "template")) {
        set_conway_template_name(npar >= 2 ? suffix : "");
        return;
    }
    if (npar < 1) {
        output_it("needs the Conway notation\n");
        return;
    }
    char text[command_word_size];
    snprintf(text, sizeof text, "%s", symbol);
    char* expression = conway_symbol_to_tangle(text);
    // A null result means that there is no expression, and the return comes before saveForUndo, so
    // the knot and the undo state stay untouched.
    if (!expression) return;
    print_formatted("tangle %s\n", expression);
    saveForUndo();
    construct_tangle(expression, 0);
    // The expression belongs to this function and must be freed after construct_tangle has used
    // it.
    free(expression);
}

void tangle_command(char words[][command_word_size], int* ints, double*, unsigned char*, int npar) {
    // The short name stays registered so that typing it gives this explanation.
    if (strcmp(words[0], "tang") == 0) {
        complain("!abbreviation `tang' has been removed, use `tangle' instead");
        return;
    }
    // ints[1] is the number of words[2], the value in `tangle padding 1`.
    construct_tangle_new(words[1], words[2], npar >= 2 ? ints[1] : 0, npar);
}

void conway_command(char words[][command_word_size], int*, double*, unsigned char*, int npar) {
    construct_knot_from_Conway(words[1], words[2], npar);
}

void tangleTemplate(char words[][command_word_size], int*, double*, unsigned char*, int npar) {
    // Any form but `template auto` is ignored without a message.
    if (npar != 1 || strcmp(words[1], "auto") != 0) return;
    par_panic = 0;
    saveForUndo();
    // flattened, refined, cut open around its crossings (the crossing points for the holders), made
    // equilateral, one holder per crossing, and the holders shown
    char line[80];
    // A hundredth of the height is kept for now: a factor of 0 would put both strands of a
    // crossing in one plane before the cut is made. The full flattening follows the cut.
    run_line("scale 1 1 0.01");
    snprintf(line, sizeof line, "refine %d", 8);
    run_line(line);
    snprintf(line, sizeof line, "cut xings %f", 1.0);
    run_line(line);
    run_line("scale 1 1 0");
    run_line("refine equilateral");
    run_line("tholder auto");
    run_line("show +tholders");
}

void demoTemplate() {}

void DISPATCH_tangle_calc() {
    commandDispatch::addCallback("conway", conway_command);
    commandDispatch::addCallback("tangle,tang", tangle_command);
}

void DISPATCH_tangleTemplate() { commandDispatch::addCallback("template", tangleTemplate); }

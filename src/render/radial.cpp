// radial.cpp — the radial function, the per-bead surface colours, `surface` and `cmask`.
#include "render/radial.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "foundation/colours.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/keywords.h"
#include "foundation/parameters.h"
#include "foundation/run_flags.h"
#include "model/arrays.h"
#include "render/draw.h"
#include "render/materials.h"
#include "graphics/window_records.h"
#include "graphics/graphics.h"

// Keeps a small stack program that yields a radius and a table of colours per bead, and carries
// out the commands that set them and the colour write mask. Tokens go through set_rfunc, which
// looks them up in a table or reads them as numbers and appends linked operations through
// add_rfunc; run_radial_function later walks that list. Both phases share radstack_index: while
// parsing it only tracks the depth, while running it indexes radstack. A run leaves it at -1, so a
// program has to be parsed to its end before it is run.
RadOp* first_radop = nullptr;
RadOp* last_radop = nullptr;
double radstack[radstack_size];
int radstack_index = -1;
int variable_radius_mode = 0;
double real_vcn = 0;
double* surface_colours = nullptr;
int surface_colours_size = 0;

namespace {
bool stack_overflow = false, stack_underflow = false;
// the bead whose colour was taken last
int last_coloured_bead = -1;

// Needs at least one entry on the stack. The index is not tested here, because the depth needed by
// each operation was checked while the program was parsed.
double& top() { return radstack[radstack_index]; }
// the value below the top after popping the top into x
double& pop_into(double& x) {
    x = radstack[radstack_index--];
    return top();
}
// A triangle wave in step with the cosine: 1 at 0, 0 at pi/2 and -1 at pi. asin turns the sine
// into straight slopes, and 2/pi scales them to the range -1 to 1. Without the shift, ssaw follows
// the sine: 0 at 0 and 1 at pi/2.
double csaw(double x) { return asin(sin(x + M_PI / 2)) * 2 / M_PI; }
double ssaw(double x) { return asin(sin(x)) * 2 / M_PI; }

void rfunc_cos(double*) { top() = cos(top()); }
void rfunc_sin(double*) { top() = sin(top()); }
void rfunc_csaw(double*) { top() = csaw(top()); }
void rfunc_ssaw(double*) { top() = ssaw(top()); }
void rfunc_csquare(double*) { top() = csaw(top()) > 0 ? 1 : -1; }
void rfunc_ssquare(double*) { top() = ssaw(top()) > 0 ? 1 : -1; }
void rfunc_sqrt(double*) {
    // A negative value is left as it is, so taking the root cannot turn it into a NaN.
    if (top() >= 0) top() = sqrt(top());
}
void rfunc_clamp(double*) { top() = top() < 0 ? 0 : top() > 1 ? 1 : top(); }
void rfunc_add(double*) {
    double x;
    pop_into(x) += x;
}
void rfunc_sub(double*) {
    double x;
    // The value pushed first is the left operand: `5 3 sub' leaves 2.
    pop_into(x) -= x;
}
void rfunc_mul(double*) {
    double x;
    pop_into(x) *= x;
}
void rfunc_div(double*) {
    double x;
    double& y = pop_into(x);
    // A zero divisor is popped and the dividend stays unchanged: `5 0 div' leaves 5.
    if (x != 0) y /= x;
}
void rfunc_min(double*) {
    double x;
    double& y = pop_into(x);
    if (x < y) y = x;
}
void rfunc_max(double*) {
    double x;
    double& y = pop_into(x);
    if (x > y) y = x;
}
void rfunc_exch(double*) {
    const double x = top();
    top() = radstack[radstack_index - 1];
    radstack[radstack_index - 1] = x;
}
void rfunc_dup(double*) {
    const double x = top();
    radstack[++radstack_index] = x;
}
void rfunc_number(double* operand) { radstack[++radstack_index] = *operand; }

// These are variables because an operation reads its named value through a pointer to double, the
// same way as it reads the live parameters.
double constant_pi = M_PI, constant_piby4 = M_PI / 4, constant_piby2 = M_PI / 2, constant_twopi = 2 * M_PI;

// One row of the vocabulary. `needs' and `change' are separate because reading is not popping:
// `dup' needs 1 value and adds 1, `exch' needs 2 and leaves the depth alone, `add' needs 2 and
// leaves one fewer.
struct Token {
    const char* name;
    int needs;                  // values the operation reads
    void (*function)(double*);
    double* operand;            // a named value's variable; null for an operator
    int change;                 // what it does to the depth of the stack
};
const Token tokens[] = {
    {"cos", 1, rfunc_cos, nullptr, 0},         {"sin", 1, rfunc_sin, nullptr, 0},
    {"csaw", 1, rfunc_csaw, nullptr, 0},       {"ssaw", 1, rfunc_ssaw, nullptr, 0},
    {"csquare", 1, rfunc_csquare, nullptr, 0}, {"ssquare", 1, rfunc_ssquare, nullptr, 0},
    {"sqrt", 1, rfunc_sqrt, nullptr, 0},       {"clamp", 1, rfunc_clamp, nullptr, 0},
    {"add", 2, rfunc_add, nullptr, -1},        {"sub", 2, rfunc_sub, nullptr, -1},
    {"mul", 2, rfunc_mul, nullptr, -1},        {"div", 2, rfunc_div, nullptr, -1},
    {"min", 2, rfunc_min, nullptr, -1},        {"max", 2, rfunc_max, nullptr, -1},
    {"exch", 2, rfunc_exch, nullptr, 0},       {"dup", 1, rfunc_dup, nullptr, 1},
    {"pi", 0, rfunc_number, &constant_pi, 1},  {"piby4", 0, rfunc_number, &constant_piby4, 1},
    {"piby2", 0, rfunc_number, &constant_piby2, 1}, {"twopi", 0, rfunc_number, &constant_twopi, 1},
    {"arc", 0, rfunc_number, &par_arclength, 1},    {"vcA", 0, rfunc_number, &par_vcyl_A, 1},
    {"vcphi", 0, rfunc_number, &par_vcyl_phi, 1},   {"vcn", 0, rfunc_number, &real_vcn, 1},
    {"cyl", 0, rfunc_number, &par_sradius, 1},      {"T", 0, rfunc_number, &draw_knot_start_T, 1},
};

void free_program() {
    for (RadOp* op = first_radop; op;) {
        RadOp* next = op->next;
        delete op;
        op = next;
    }
    first_radop = last_radop = nullptr;
    radstack_index = -1;
}

// a name matches exactly; a match makes the underflow test of the values it needs
bool radfunceq_aux(const char* token, const char* name, int needed) {
    if (strcmp(token, name) != 0) return false;
    // The index is one less than the depth, so an operation on 2 values needs an index of at least
    // 1. Only the flag is set here; the name still counts as matched, and set_rfunc discards the
    // program afterwards.
    if (needed > 0 && radstack_index < needed - 1) {
        complain("!stack underflow for `%s' command", token);
        stack_underflow = true;
    }
    return true;
}

bool looks_like_number(const char* token) {
    const char c = token[0];
    return c == '+' || c == '-' || c == '.' || (c >= '0' && c <= '9');
}

void ensure_surface_colours() {
    if (surface_colours) return;
    surface_colours_size = max_number_beads > 0 ? max_number_beads : 0;
    // The three extra doubles keep the allocation from being empty when max_number_beads is 0 or
    // less. The size is fixed at this moment; it follows a later change of max_number_beads only
    // after init_surface_colours has dropped the table.
    surface_colours = new double[3 * static_cast<size_t>(surface_colours_size) + 3];
    for (int k = 0; k < 3 * surface_colours_size; k++) surface_colours[k] = -1;
}

void unset_surface_colours() {
    for (int k = 0; k < 3 * surface_colours_size; k++) surface_colours[k] = -1;
}
}  // namespace

void add_rfunc(void (*function)(double*), double* operand, double value) {
    // Tested before the caller updates the depth: index 15 means that all 16 entries are taken.
    // The operation is appended even then, and set_rfunc frees it with the rest when it sees the
    // flag.
    if (radstack_index >= radstack_size - 1) {
        complain("!Stack overflow.\n");
        stack_overflow = true;
    }
    RadOp* op = new RadOp;
    op->function = function;
    op->value = value;
    // A literal number is read from inside its own node, so a node must stay at its address and
    // not be copied.
    op->operand = operand ? operand : &op->value;
    if (last_radop) last_radop->next = op;
    else first_radop = op;
    last_radop = op;
}

// Parses one token and moves radstack_index as the run will. For `cyl 2 mul' the index goes from
// -1 to 0, 1 and 0 again; with par_sradius at 0.3 the run then gives 0.6. The table is searched
// first, so only a word that is no name is tried as a number.
int set_rfunc(const char* token) {
    stack_underflow = false;
    if (strcmp(token, "init") == 0) {
        free_program();
        return 1;
    }
    const Token* found = nullptr;
    for (const Token& t : tokens)
        if (radfunceq_aux(token, t.name, t.needs)) {
            found = &t;
            break;
        }
    if (found) {
        add_rfunc(found->function, found->operand, 0);
        radstack_index += found->change;
    } else if (looks_like_number(token)) {
        add_rfunc(rfunc_number, nullptr, atof(token));
        radstack_index++;
    } else {
        complain("!parameter `%s' is not a number", token);
        free_program();
        return 0;
    }
    if (stack_overflow || stack_underflow) {
        free_program();
        return 0;
    }
    return 1;
}

void rfunc_init() { free_program(); }

void surface_properties_init() {
    free_program();
    variable_radius_mode = 0;
}

void init_surface_colours(bool drop) {
    variable_radius_mode = 0;
    // Forgetting the last bead makes the next ring set its material again, even if it belongs to
    // the same bead.
    last_coloured_bead = -1;
    if (!drop) return;
    delete[] surface_colours;
    surface_colours = nullptr;
    surface_colours_size = 0;
}

double run_radial_function() {
    radstack_index = -1;
    real_vcn = par_vcyl_n;
    for (const RadOp* op = first_radop; op; op = op->next) op->function(op->operand);
    // The bottom entry is the result, so `1 2' gives 1 and the 2 is ignored. An empty program
    // gives par_sradius.
    const double radius = radstack_index >= 0 ? radstack[0] : par_sradius;
    radstack_index = -1;
    return radius;
}

double radial_radius_and_colour() {
    const double radius = run_radial_function();
    const int b = cylinder_being_drawn_now;
    // The radius is asked for ring by ring, so the material is set only when the bead changes. A
    // bead without a colour of its own leaves the current material in force.
    if (surface_colours && b != last_coloured_bead) {
        if (b >= 0 && b < surface_colours_size && surface_colours[3 * b] > -0.5)
            new_set_material_rgb("smoothtubes", surface_colours[3 * b], surface_colours[3 * b + 1],
                                 surface_colours[3 * b + 2], "", 4);
        last_coloured_bead = b;
    }
    return radius;
}

void set_surface_properties(char words[][command_word_size], int* ints, int npar) {
    const char* option = words[1];
    if (scom(option, "radfunction")) {
        free_program();
        stack_overflow = stack_underflow = false;
        // A failed token has already freed the whole program, so first_radop is null after the
        // break and the variable radius is switched off below.
        for (int k = 2; k <= npar; k++)
            if (!set_rfunc(words[k])) break;
        variable_radius_mode = first_radop ? 1 : 0;
        refresh_view_window();
    } else if (strcmp(option, "init") == 0) {
        surface_properties_init();
    } else if (scom(option, "colour") || scom(option, "color")) {
        ensure_surface_colours();
        if (scom(words[2], "init")) {
            unset_surface_colours();
        } else {
            for (int k = 2; k <= npar; k += 2) {
                // The integers are numbered one behind the words: the bead written in words[k] is
                // in ints[k - 1], and its colour is words[k + 1].
                const int bead = ints[k - 1];
                if (bead < 0 || bead >= surface_colours_size) continue;
                // a bead without its colour is paired with an empty word, which names no colour
                char spec[command_word_size] = "";
                if (k + 1 <= npar) snprintf(spec, sizeof spec, "%s", words[k + 1]);
                double rgb[3];
                // Silences the colour lookup for this one call; the user's setting is put back
                // straight after it.
                const int silent = par_silent;
                par_silent = 1;
                const bool parsed = spec[0] && get_colour_by_name(spec, rgb);
                par_silent = silent;
                double* entry = surface_colours + 3 * bead;
                if (parsed)
                    for (int c = 0; c < 3; c++) entry[c] = rgb[c];
                snprintf(output_buffer, sizeof output_buffer, "colour at bead #%d set to (%.2f, %.2f, %.2f)\n", bead,
                         entry[0], entry[1], entry[2]);
                output_it(output_buffer);
            }
        }
        refresh_view_window();
    } else {
        complain("!unknown option `%s', choose one of: init radfunc colour", option);
    }
}

void set_colour_mask(const int* ints, int npar) {
    bool on[4] = {true, true, true, true};
    if (npar == 3) {
        // Three values leave the alpha channel on. With another non-zero count the channels not
        // given are switched off, and with none all four are on. Only the low byte counts, so 256
        // switches a channel off.
        for (int k = 0; k < 3; k++) on[k] = (ints[k] & 0xFF) != 0;
    } else if (npar != 0) {
        for (int k = 0; k < 4; k++) on[k] = k < npar && (ints[k] & 0xFF) != 0;
    }
    if (!doing_graphics) return;
    if (view_window_ready()) select_view_window();
    graphics().colour_mask(on[0], on[1], on[2], on[3]);
}

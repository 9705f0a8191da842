// tangle_calc.cpp — the tangle calculator's characters, the fraction reader and the expression runner.
#include "tangles/tangle_calc.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "construct/transform.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/parameters.h"
#include "foundation/random.h"
#include "graphics/window_records.h"
#include "model/arrays.h"
#include "model/knot_metadata.h"
#include "model/tangle_holders.h"
#include "tangles/continued_fractions.h"
#include "tangles/tangle_arena.h"
#include "tangles/tangle_model.h"
#include "tangles/tangle_templates.h"

// the solution view starts zoomed out far enough to hold both sides of an equation in its quarter
double tangcalc_scale = 0.45, tangcalc_xtrans = 0.0, tangcalc_ytrans = 0.0;

// Still 1 after the last character of an expression means that nothing was placed and no ',' ran,
// so construct_tangle finishes with an 'N'. The placing characters clear it before they try.
int tangle_pending = 0;
int tangle_duplicate_missing = 0;

namespace {
// the parentheses reader; its state lasts until ')' or an error
struct FractionReader {
    bool active = false;
    long long number = 0;
    int sign = 1;
    bool slash = false;
    long long numerator = 0;
    bool comma = false;
    long long terms[21] = {};
    int nterms = 0;
    // Needed besides the saturated number, because a separator resets number to 0 while an
    // overflow in an early term must still refuse the whole fraction at ')'.
    bool too_large = false;
} reader;

struct TangleSettings {
    int padding;
    double split_value, a, fuzz, offset, zlow, zhigh;
};
std::vector<TangleSettings> settings_stack;

bool run_character(char c);

// runs characters with console output silenced, stopping at none
void run_silenced(const char* s) {
    const int silent = par_silent;
    // The caller's setting is saved and put back, so calls may nest: a silenced string can contain
    // a character that itself calls run_silenced.
    par_silent = 1;
    for (const char* p = s; *p; p++) execute_tc_command(*p);
    par_silent = silent;
}

void run_sequence(const char* s) {
    for (const char* p = s; *p; p++) execute_tc_command(*p);
}

// '$' and '|' push their own operands and so need none here; 'c' and the templates have counts of
// their own, checked where they run.
int minimum_needed(char c) {
    switch (c) {
    case '!': case '~': case '@': case 'r': case 'x': case 'y': case 'z': case 'Z': case '+': case '-': case 'D':
        return 1;
    case 'e': case 'o': case '<': case '>': case '#': case '*': case '&': return 2;
    default: return 0;
    }
}

bool integral_tangle_fits(long long n) {
    const long long m = n < 0 ? -n : n;
    // Counts beads as construct_N_tangle makes them: 8 for the first crossing and 6 for each
    // further one, so n = 10 needs 8 + 6 * 9 = 62. Beads of other tangles on the stack are not
    // counted.
    return m <= 2147483647LL && 8 + 6 * (m > 0 ? m - 1 : 0) <= max_number_beads;
}

void stop_reader() { reader = FractionReader{}; }

// the rational tangle p/q through its calculator string, silenced
bool push_rational(long long p, long long q) {
    if (q < 0) {
        p = -p;
        q = -q;
    }
    if (!fits_int32(p) || !fits_int32(q)) {
        complain("!numbers too large");
        return false;
    }
    const std::string s = rational_to_tcalc_string(p, q);
    if (s.empty()) return false;
    if (par_verbose >= 2) print_formatted("(%lld/%lld) --> %s\n", p, q, s.c_str());
    run_silenced(s.c_str());
    return true;
}

bool read_fraction_character(char c) {
    FractionReader& r = reader;
    if (c >= '0' && c <= '9') {
        r.number = r.number * 10 + (c - '0');
        if (r.number > 2147483647LL) {
            r.too_large = true;
            r.number = 2147483648LL;  // saturates: the value is refused at ')'
        }
        return true;
    }
    switch (c) {
    case '-': r.sign = -1; return true;
    case '/':
        if (r.comma) {
            complain("!can't have both `,' and `/' inside parentheses");
            stop_reader();
            return false;
        }
        // Stores the numerator with its sign and starts the denominator from 0 with a sign of its
        // own: (-3/4) keeps -3 here and reads 4 next.
        r.numerator = r.sign * r.number;
        r.number = 0;
        r.sign = 1;
        r.slash = true;
        return true;
    case ',':
        if (r.slash) {
            complain("!can't have both `/' and `,' inside parentheses");
            stop_reader();
            return false;
        }
        // Stops at 20 so that the term after the last comma, added at ')', still fits as the 21st.
        if (r.nterms >= 20) {
            complain("!too many terms (%d) in continued fraction!", r.nterms - 1);
            stop_reader();
            return false;
        }
        r.terms[r.nterms++] = r.sign * r.number;
        r.number = 0;
        r.sign = 1;
        r.comma = true;
        return true;
    case ')': {
        // The state is copied and the reader stopped before any work, because push_rational sends
        // its string back through execute_tc_command, which would otherwise feed those characters
        // to this reader.
        const FractionReader done = r;
        stop_reader();
        if (done.too_large) {
            complain("!numbers too large");
            return false;
        }
        if (done.slash) return push_rational(done.numerator, done.sign * done.number);
        if (done.comma) {
            long long terms[21];
            int n = done.nterms;
            for (int k = 0; k < n; k++) terms[k] = done.terms[k];
            terms[n++] = done.sign * done.number;
            long long p = 0, q = 1;
            if (!fraction_value(terms, n, p, q)) {
                complain("!numbers too large");
                return false;
            }
            if (par_debug_mode) {
                print_formatted("%d: ", n);
                for (int k = 0; k < n; k++) print_formatted("%lld ", terms[k]);
                print_formatted("%lld/%lld\n", p, q);
            }
            return push_rational(p, q);
        }
        // A plain integer in parentheses: (-12) gives n = -12, and empty parentheses give 0, the
        // '0' tangle.
        const long long n = done.sign * done.number;
        if (!integral_tangle_fits(n)) {
            complain("!numbers too large");
            return false;
        }
        construct_N_tangle(n);
        return true;
    }
    default: {
        char text[80];
        snprintf(text, sizeof text, "!bad symbol `%c' found inside parentheses.", c);
        complain(text);
        stop_reader();
        return false;
    }
    }
}

// the numerator closure of the top tangle into the knot
bool close_top_tangle() {
    tangle_pending = 0;
    if (!first_tangle) {
        output_it("No tangles on tangle stack.\n");
        return copy_tangles_to_arena(1);
    }
    if (!put_tangle_in_1star_polyhedron(first_tangle)) return false;
    return copy_tangles_to_arena(1);
}

bool fill_template(TangleTemplate* t) {
    if (number_of_tangles < t->nhold) {
        wrong_number_of_tangles(t->command_letter, false, t->nhold);
        return false;
    }
    tangle_pending = 0;
    if (!put_tangles_in_template(t)) return false;
    // Set after the placement has succeeded and cleared whatever the copy returns, so the flag
    // does not reach later copies.
    tangle_keep_position = 1;
    const bool ok = copy_tangles_to_arena(t->nhold);
    tangle_keep_position = 0;
    return ok;
}

bool run_character(char c) {
    const int need = minimum_needed(c);
    if (number_of_tangles < need) {
        wrong_number_of_tangles(c, true, need);
        return false;
    }
    switch (c) {
    case '0': construct_0_N_Infinity_tangle('0', 0); return true;
    case 'i': construct_0_N_Infinity_tangle('i', 2); return true;
    case 'X': construct_0_N_Infinity_tangle('X', 4); return true;
    case '_': construct_0_N_Infinity_tangle('_', 3); return true;
    case '?': construct_random_0_i_1_1M_tangle(); return true;
    case '!': dup_tangle(); return true;
    case '~': remove_first_tangle(); return true;
    case 'e': exchange_top_two_tangles(); return true;
    case '<': case '>': roll_tangle_stack(c); return true;
    case '@': case 'r': case 'x': case 'y': tangle_unary_operation(c); return true;
    case 'z':
        // Without an offset the reflection maps z to tangle_zlow - z and exchanges the two strand
        // levels: with tangle_zlow at -0.6, 0 becomes -0.6 and -0.6 becomes 0. 'Z' changes the
        // sign of z instead.
        tangle_reflection_offset = 0;
        reflect_tangle_in_z(first_tangle);
        return true;
    case 'Z': mirror_top_tangle(); return true;
    case '+': case '-': twist_bottom_strands(c, first_tangle); return true;
    // The top tangle is the right operand and the one below it the left; the result stays in the
    // lower one, so the stack shrinks by one.
    case '#': case '*': tangle_binary_operation(c, first_tangle, first_tangle->next); return true;
    // Adds the two tangles one above the other: both get a quarter turn with their order kept,
    // they are added side by side, and three more quarter turns of the sum complete the full turn.
    case '&': run_sequence("@e@e#@@@"); return true;
    case '$': run_silenced("3@!z#@"); return true;
    case '|': run_silenced("2@!z#"); return true;
    case 'o': tangle_circle_operation(); return true;
    case 'c':
        if (number_of_tangles < 6) {
            wrong_number_of_tangles(c, false, 6);
            return false;
        }
        tangle_pending = 0;
        if (!put_tangles_in_cube()) return false;
        return copy_tangles_to_arena(6);
    case 'N': return close_top_tangle();
    case 'D':
        tangle_unary_operation('@');
        if (!close_top_tangle()) return false;
        // the knot turned back a quarter turn: the denominator closure
        rotate_about("z", "", -90.0, 0, "", 2);
        return true;
    case '.':
        tangle_pending = 0;
        return copy_tangles_to_arena(1);
    case ',': tangle_pending = 0; return true;
    case '`': tangle_duplicate_missing = 1; return true;
    case '(':
        // stop_reader also clears active, so it has to run before the flag is set.
        stop_reader();
        reader.active = true;
        return true;
    default: break;
    }
    // Templates are looked up after the built-in characters and before the digits and letters
    // below, so an installed template can take over '5' but not '+'.
    if (TangleTemplate* t = check_if_installed_tangle_command(true, c)) return fill_template(t);
    if (c >= '1' && c <= '9') {
        construct_0_N_Infinity_tangle(c, 1);
        return true;
    }
    // Conway symbols write integral tangles of 10 to 21 half-twists as the letters A to L
    if (c >= 'A' && c <= 'L') {
        construct_N_tangle(10 + (c - 'A'));
        return true;
    }
    char text[80];
    snprintf(text, sizeof text, "!unknown tangle operator `%c'", c);
    complain(text);
    return false;
}
}  // namespace

// Parameters are reloaded for every character, so a changed setting applies from the next one on.
// While parentheses are open the character goes to the reader and not to run_character, so '-' is
// a sign there and ',' a separator.
bool execute_tc_command(char c) {
    init_tc_parameters();
    if (reader.active) return read_fraction_character(c);
    const bool ok = run_character(c);
    if (ok && interactive_tc) {
        if (par_verbose >= 4) {
            print_formatted("number of tangles = %d\n", number_of_tangles);
            blurt_tangle_info();
        }
        refresh_view_window();
    }
    return ok;
}

void execute_tc_command_string(const char* s) { run_silenced(s); }

void reset_tangle_fraction_reader() { stop_reader(); }

bool construct_tangle(const char* text, int) {
    resetMetas();
    tangle_pending = 1;
    tangle_keep_position = 0;
    const std::string s = text ? text : "";
    // Characters before a failing one keep their effect: tangles they pushed stay on the stack,
    // and the closing step is skipped.
    for (char c : s)
        if (!execute_tc_command(c)) return false;
    if (tangle_pending && !interactive_tc) return execute_tc_command('N');
    return true;
}

bool construct_rational_tangle(long long p, long long q) {
    init_tc_parameters();
    return push_rational(p, q);
}

void wrong_number_of_tangles(char c, bool at_least, int n) {
    // With one tangle on the stack, '`' followed by '#' needs 2: the tangle is duplicated once and
    // '#' runs again, adding it to its own copy. An empty stack has nothing to duplicate and goes
    // on to the complaint.
    if (tangle_duplicate_missing && number_of_tangles >= 1) {
        // Cleared before the command runs again, so the retry cannot start another round of
        // duplication.
        tangle_duplicate_missing = 0;
        if (par_verbose) output_it("duplicating missing tangles...\n");
        while (number_of_tangles < n) dup_tangle();
        execute_tc_command(c);
        return;
    }
    char text[160];
    snprintf(text, sizeof text, at_least ? "!wrong number of tangles (%d) for `%c' command (expecting at least %d)"
                                         : "!wrong number of tangles (%d) for `%c' command (expecting %d)",
             number_of_tangles, c, n);
    complain(text);
}

void construct_random_0_i_1_1M_tangle() {
    const int k = static_cast<int>(4 * rand_uniform()) % 4;
    switch (k) {
    case 0: construct_0_N_Infinity_tangle('0', 0); break;
    case 1: construct_0_N_Infinity_tangle('i', 2); break;
    case 2: construct_0_N_Infinity_tangle('1', 1); break;
    default:
        construct_0_N_Infinity_tangle('1', 1);
        mirror_top_tangle();
        break;
    }
}

// Keeps the starting count in n, because joins shrink the stack. All but two tangles are rolled to
// the bottom, the top two are joined, then '<' brings the others back one at a time to be
// multiplied on. Four tangles take two rolls, a '#' and two rounds of "<*", leaving one; an odd
// count starts with '*'.
void tangle_circle_operation() {
    const int n = number_of_tangles;
    if (n >= 3)
        for (int k = 0; k < n - 2; k++) execute_tc_command('>');
    if (n % 2 == 1)
        execute_tc_command('*');
    else
        run_silenced("#");
    if (n >= 3)
        for (int k = 0; k < n - 2; k++) run_silenced("<*");
}

void blurt_tangle_info() {
    for (Tangle* t = first_tangle; t; t = t->next) print_formatted("%d (%d beads) --> ", t->id, tangle_bead_count(t));
    output_it("NULL\n");
    if (first_tangle) print_formatted("first_tangle = %d, last_tangle = %d\n", first_tangle->id, last_tangle->id);
}

void push_tangle_settings() {
    settings_stack.push_back({tangle_padding, par_tangle_auto_split_value, par_tangle_a, par_tangle_fuzz,
                              par_tangle_1star_offset, par_tangle_zlow, par_tangle_zhigh});
}

bool pop_tangle_settings() {
    if (settings_stack.empty()) return false;
    // Copied by value, because pop_back destroys the element that back() refers to. The
    // calculator's working copies follow at the next init_tc_parameters.
    const TangleSettings s = settings_stack.back();
    settings_stack.pop_back();
    tangle_padding = s.padding;
    par_tangle_auto_split_value = s.split_value;
    par_tangle_a = s.a;
    par_tangle_fuzz = s.fuzz;
    par_tangle_1star_offset = s.offset;
    par_tangle_zlow = s.zlow;
    par_tangle_zhigh = s.zhigh;
    return true;
}

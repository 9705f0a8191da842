// view_rotation_commands.cpp — rotate, untran, viewmatrix and aug8.
#include "command/render/view_rotation_commands.h"

#include <cstdio>
#include <cstring>

#include "command/arguments.h"
#include "construct/transform.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/keywords.h"
#include "foundation/line_runner.h"
#include "foundation/parameters.h"
#include "foundation/registry.h"
#include "foundation/vectors.h"
#include "render/view.h"
#include "render/view_rotation.h"

namespace {
// Handles the commands that turn the knot or show its orientation. rotate_command first converts
// its arguments to degrees and then tries its forms from the most specific to the general one,
// which goes to rotate(). The forms that call rotateEulerAngles directly must be followed by
// mark(), or the cached projection would stay out of date.
bool is_number(unsigned char type) { return type == PAR_INT || type == PAR_REAL; }

bool is_exactly(const char* w, const char* k) { return strcmp(w, k) == 0; }

// a new orientation: the view's cache is rebuilt at the next projection, and the knot redrawn
void mark() {
    current_projection_needs_update = 1;
    par_dirty = 1;
}

void rotate_command(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar) {
    if (npar == 1 && is_exactly(words[1], "euler")) {
        double X, Y, Z;
        compute_euler_angles(X, Y, Z, rotL);
        // The angles are printed in the order Z, Y, X.
        snprintf(output_buffer, sizeof output_buffer, "%f %f %f\n", Z, Y, X);
        output_it(output_buffer);
        return;
    }
    // fractions a/b are fractions of a turn in every form (the three-angle form included)
    double numbers[command_word_limit];
    bool numeric[command_word_limit];
    for (int k = 1; k <= npar && k < command_word_limit; k++) {
        // Moves the numbers up by one so that numbers[k] belongs to words[k]; slot 0 is unused.
        numbers[k] = reals[k - 1];
        numeric[k] = is_number(types[k - 1]);
        if (strchr(words[k], '/')) {
            double degrees = 0;
            // A fraction such as 1/4 becomes 90 degrees and then counts as numeric. If the
            // conversion fails, the command ends without turning anything.
            if (!turnsToDegrees(words[k], &degrees)) return;
            numbers[k] = degrees;
            numeric[k] = true;
        }
    }
    if (npar == 3 && numeric[1] && numeric[2] && numeric[3]) {
        rotateEulerAngles(numbers[1], numbers[2], numbers[3]);
        mark();
        return;
    }
    if (npar >= 1 && is_exactly(words[1], "incr")) {
        // The form is `incr X Y Z N D`, and each angle is scaled by N / D: `rotate incr 90 0 0 1
        // 3` turns by 30 degrees about the first axis. A missing D counts as 0 and is refused,
        // which also prevents a division by zero.
        const double D = npar >= 6 ? numbers[6] : 0, N = npar >= 5 ? numbers[5] : 0;
        if (D == 0) {
            complain("!illegal value of 0");
            return;
        }
        rotateEulerAngles((npar >= 2 ? numbers[2] : 0) * N / D, (npar >= 3 ? numbers[3] : 0) * N / D,
                          (npar >= 4 ? numbers[4] : 0) * N / D);
        mark();
        return;
    }
    if (npar >= 1 && is_exactly(words[1], "inunits")) {
        rotate_about(words[1], words[2], npar >= 2 ? numbers[2] : 0, 0, "", npar);
        return;
    }
    if (npar >= 1 && words[1][0] && scom(words[1], "dir")) {
        rotate_to_view_direction(npar >= 2 ? numbers[2] : 0, npar >= 3 ? numbers[3] : 0, npar >= 4 ? numbers[4] : 0,
                                 words[5][0], npar);
        return;
    }
    (void)ints;
    rotate(words[1], npar >= 2 ? numbers[2] : 0, npar);
}

void untran_command(char[][command_word_size], int*, double*, unsigned char*, int) {
    par_xtrans = par_ytrans = par_ztrans = 0;
    // Passed as if `rotate identity` had been entered with its one argument, so the orientation is
    // reset along with the translations.
    rotate("identity", 0, 1);
}

void viewmatrix_command(char words[][command_word_size], int*, double* reals, unsigned char*, int npar) {
    set_or_show_viewmatrix(words[1], reals[0], reals[1], reals[2], reals[3], reals[4], reals[5], npar);
}

void aug8_command(char[][command_word_size], int*, double*, unsigned char*, int) {
    char line[command_word_size] = "date";
    // Runs the `date` command as though it were an input line.
    run_line(line);
}
}  // namespace

void DISPATCH_transform() {
    commandDispatch::addCallback("rotate,rota,rot", rotate_command);
    commandDispatch::addCallback("untran,untransform", untran_command);
    commandDispatch::addCallback("viewmatrix", viewmatrix_command);
    commandDispatch::addCallback("aug8", aug8_command);
}

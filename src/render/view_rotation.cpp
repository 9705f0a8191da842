// view_rotation.cpp — setting, printing and baking the view rotation rotL.
#include "render/view_rotation.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "command/arguments.h"
#include "foundation/line_runner.h"
#include "construct/transform.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/keywords.h"
#include "foundation/parameters.h"
#include "foundation/random.h"
#include "foundation/registry.h"
#include "foundation/run_flags.h"
#include "foundation/vectors.h"
#include "model/arrays.h"
#include "render/view.h"
#include "render/view_maths.h"

// Changes and reports the view rotation rotL, whose first three rows are the knot directions shown
// to the right, upward and toward the viewer. Command words arrive through the handlers registered
// at the end, which sort out the forms and pass them to rotate, the presets, the view matrix or
// the view direction. Relative turns multiply into rotL, whereas presets and matrices overwrite
// its rows. Changes made for display are followed by mark, so that the cached projection is
// rebuilt. The order of the names is the preset numbering.
const char* const rotation_preset_names[24] = {"xy", "xz", "xY", "xZ", "yx", "yz", "yX", "yZ",
                                               "zx", "zy", "zX", "zY", "Xy", "Xz", "XY", "XZ",
                                               "Yx", "Yz", "YX", "YZ", "Zx", "Zy", "ZX", "ZY"};
// Set after the first deprecation hint, so later presets are selected without repeating it.
bool preset_notice_shown = false;

namespace {

void row(double out[3], int r) {
    for (int c = 0; c < 3; c++) out[c] = rotL[4 * c + r];
}

// Writes three entries of the row and leaves the fourth column of rotL as it was.
void set_row(int r, const double v[3]) {
    for (int c = 0; c < 3; c++) rotL[4 * c + r] = v[c];
}

// turn and reset_rotL do not call this themselves, so a caller can chain several of them and mark
// once at the end.
void mark() {
    current_projection_needs_update = 1;
    par_dirty = 1;
}

// turns rotL by degrees about a knot axis (x, y, z: rotL R) or a screen axis (i, j, k: R rotL)
void turn(char axis, double degrees) {
    double a[3] = {0, 0, 0};
    bool screen = false;
    switch (axis) {
    case 'x': a[0] = 1; break;
    case 'y': a[1] = 1; break;
    case 'z': a[2] = 1; break;
    case 'i': a[0] = 1, screen = true; break;
    case 'j': a[1] = 1, screen = true; break;
    case 'k': a[2] = 1, screen = true; break;
    case 'r': random_unit_vector(a); break;
    // An unlisted letter leaves rotL unchanged.
    default: return;
    }
    double r[16];
    mat_rotation(r, degrees, a[0], a[1], a[2]);
    // Multiplying on the left acts after the present rotation, so the axis stays fixed to the
    // window; on the right it acts first, so the axis moves with the knot.
    if (screen)
        mat_multiply(rotL, r, rotL);
    else
        mat_multiply(rotL, rotL, r);
}

void reset_rotL() { memcpy(rotL, unit_matrix, sizeof rotL); }

bool is_exactly(const char* w, const char* k) { return strcmp(w, k) == 0; }
}  // namespace

void rotate(const char* word, double angle, int n) {
    if (!word) word = "";
    if (is_exactly(word, "norotate") || is_exactly(word, "home") || is_exactly(word, "identity") ||
        is_exactly(word, "unit")) {
        reset_rotL();
        mark();
        return;
    }
    // A lone two-letter word is taken as a pair of axes, such as xY, and goes to the preset
    // parser, which reports bad letters.
    if (n == 1 && strlen(word) == 2) {
        rotationPreset(word);
        return;
    }
    if (is_exactly(word, "preset")) {
        // The angle argument carries the preset number here, so it is rounded instead of scaled by
        // angle_units.
        rotationPreset(static_cast<int>(lround(angle)), n);
        return;
    }
    // n counts the axis letter too, so 2 means that an angle was given.
    if (strlen(word) == 1 && strchr("ijkxyzr", word[0]) && n >= 2) {
        if (!doing_graphics) return;
        turn(word[0], angle * angle_units);
        mark();
        return;
    }
    if (is_exactly(word, "fix")) {
        // The rotation must go into the beads before rotL is reset; together the two steps leave
        // the knot's orientation on screen as it was.
        fix_orientation();
        reset_rotL();
        mark();
        return;
    }
    snprintf(oi_comment, sizeof oi_comment, "unknown option: %s", word);
    complain(oi_comment);
    mark();
}

void rotationPreset(const char* ru) {
    const char r0 = ru[0], u0 = r0 ? ru[1] : 0;
    const char r = static_cast<char>(tolower(static_cast<unsigned char>(r0)));
    const char u = static_cast<char>(tolower(static_cast<unsigned char>(u0)));
    // strchr also matches the terminating zero, so missing letters need the separate tests of r
    // and u.
    if (!strchr("xyz", r) || !strchr("xyz", u) || !r || !u) {
        complain("!bad parameter %s, must be of form RU\n     where R and U are one of x y z X Y Z\n"
                 "     R and U are right and up pointing axes, respectively\n     use upper case for negative axis",
                 ru);
        return;
    }
    // Case is already folded, so xX is refused as well as xx: opposite directions are still
    // parallel and have no usable cross product.
    if (r == u) {
        snprintf(oi_comment, sizeof oi_comment, "!axes must be perpendicular (%c and %c are parallel)", r0, u0);
        complain(oi_comment);
        return;
    }
    double R[3] = {0, 0, 0}, U[3] = {0, 0, 0};
    // The letter's distance from x is the index of its component. For Zy, R becomes (0, 0, -1) and
    // U (0, 1, 0), and their cross product puts +x toward the viewer.
    R[r - 'x'] = isupper(static_cast<unsigned char>(r0)) ? -1 : 1;
    U[u - 'x'] = isupper(static_cast<unsigned char>(u0)) ? -1 : 1;
    if (par_verbose >= 2) {
        snprintf(output_buffer, sizeof output_buffer, "%f %f %f   %f %f %f\n", R[0], R[1], R[2], U[0], U[1], U[2]);
        output_it(output_buffer);
    }
    set_or_show_viewmatrix("", R[0], R[1], R[2], U[0], U[1], U[2], 6);
}

void rotationPreset(int index, int n) {
    // The count includes the word preset; without this test a missing number would select preset
    // 0.
    if (n != 2) {
        output_it("usage: rotate preset N   (where 0 <= N <= 23)\n");
        return;
    }
    if (index < 0 || index > 23) {
        complain("bad value of %d for preset index (should be from 0 to 23)", index);
        return;
    }
    rotationPreset(rotation_preset_names[index]);
    int a, b;
    // The draws repeat until both differ from the chosen preset and from each other, so the hint
    // shows three distinct examples.
    do a = rand_integer(0, 23);
    while (a == index);
    do b = rand_integer(0, 23);
    while (b == index || b == a);
    if (!preset_notice_shown) {
        output_it("the `preset' option is deprecated, instead type something like:\n");
        snprintf(output_buffer, sizeof output_buffer, "rotate %s\nrotate %s\nrotate %s       <--- what you just selected\n",
                 rotation_preset_names[a], rotation_preset_names[b], rotation_preset_names[index]);
        output_it(output_buffer);
        preset_notice_shown = true;
    }
}

// Two rows are enough because set_or_show_viewmatrix rebuilds the third as their cross product.
// The text ends with its own newline.
void viewMatrix(char* out, int size) {
    double r0[3], r1[3];
    row(r0, 0);
    row(r1, 1);
    snprintf(out, size, "%f %f %f %f %f %f\n", r0[0], r0[1], r0[2], r1[0], r1[1], r1[2]);
}

namespace {
void run(const char* text) {
    char line[command_word_size];
    // The line is a local copy, and text longer than the buffer would be cut short.
    snprintf(line, sizeof line, "%s", text);
    run_line(line);
}

void print_matrix_line() {
    char rows[200];
    viewMatrix(rows, sizeof rows);
    snprintf(output_buffer, sizeof output_buffer, "viewmatrix %s\n", rows);
    output_it(output_buffer);
}
}  // namespace

// The words euler, angles and test are handled first; after that the argument count decides: 6
// sets the matrix, 1 lists the view settings, 0 prints the rows, and other counts are refused.
void set_or_show_viewmatrix(const char* word, double a, double b, double c, double d, double e, double f, int n) {
    if (!word) word = "";
    if (is_exactly(word, "euler") || is_exactly(word, "angles") || is_exactly(word, "test")) {
        double X, Y, Z;
        // The angles are taken before the test branch resets rotL, which would otherwise make them
        // all zero.
        compute_euler_angles(X, Y, Z, rotL);
        if (is_exactly(word, "test") && doing_graphics) {
            rotate("norotate", 0, 1);
            // rotate multiplies by angle_units, so dividing here makes the turn equal the printed
            // degrees. The z, y, x order must match the printed commands.
            rotate("z", Z / angle_units, 2);
            rotate("y", Y / angle_units, 2);
            rotate("x", X / angle_units, 2);
        }
        snprintf(output_buffer, sizeof output_buffer, "rotate norotate\nrotate z %f\nrotate y %f\nrotate x %f\n", Z, Y,
                 X);
        output_it(output_buffer);
        return;
    }
    if (n == 6) {
        // R and U are stored as given, so they must be perpendicular unit vectors for rotL to
        // remain a pure rotation.
        const double R[3] = {a, b, c}, U[3] = {d, e, f};
        double W[3];
        cross(W, R, U);
        if (par_verbose >= 3) {
            snprintf(output_buffer, sizeof output_buffer, "mag = (%f, %f, %f)\n", magnitude(R), magnitude(U), magnitude(W));
            output_it(output_buffer);
        }
        set_row(0, R);
        set_row(1, U);
        set_row(2, W);
        mark();
        return;
    }
    if (n == 1) {
        run("param vscale");
        run("param ccmode");
        run("param hst");
        run("param cradius");
        run("param sradius");
        run("mode ?");
        // The untran command also resets rotL, so the matrix line has to come after this one for
        // the listing to end with the current rotation.
        if (par_xtrans == 0 && par_ytrans == 0 && par_ztrans == 0)
            output_it("untran\n");
        else
            run("param tr");
        print_matrix_line();
        return;
    }
    if (n == 0) {
        for (int r = 0; r < 3; r++) {
            double v[3];
            row(v, r);
            snprintf(output_buffer, sizeof output_buffer, "%% %f %f %f\n", v[0], v[1], v[2]);
            output_it(output_buffer);
        }
        print_matrix_line();
        return;
    }
    complain("!wrong number of arguments");
}

// Turns the knot so that (x, y, z) points at the viewer with the chosen axis upright: first a turn
// about that axis brings the direction into the vertical plane facing the viewer, then a tilt
// about the screen's horizontal axis levels it.
void rotate_to_view_direction(double x, double y, double z, char up, int n) {
    if (!doing_graphics) return;
    // n includes the word dir, so three coordinates make 4 and an up axis makes 5.
    if (n <= 3) {
        output_it("\nUsage: \n  rotate dir X Y Z [UP-AXIS]\n  where optional UP-AXIS is `x', `y' or `z' (default is y)\n"
                  "  examples:\n    rotate dir 1 1 1\n    rotate dir -1 .7 1.4 x\n");
        return;
    }
    const char u = n >= 5 ? up : 'y';
    const double dv[3] = {x, y, z};
    if (x == 0 && y == 0 && z == 0) {
        complain("!null vector specified for view direction!");
        return;
    }
    char axis;
    if (u == '0' || u == 'x') axis = 'x';
    else if (u == '1' || u == 'y') axis = 'y';
    else if (u == '2' || u == 'z') axis = 'z';
    else {
        snprintf(oi_comment, sizeof oi_comment, "!unknown axis `%c', use one of `x', `y' or 'z'", u);
        complain(oi_comment);
        return;
    }
    // b becomes the component along the up axis, and a and c the other two in cyclic order. With z
    // up, direction 1 2 3 gives a = 2, b = 3, c = 1.
    double a = x, b = y, c = z;
    if (axis == 'x') a = z, b = x, c = y;
    else if (axis == 'z') a = y, b = z, c = x;
    if (par_verbose) {
        snprintf(output_buffer, sizeof output_buffer, "rotating view to direction (%f, %f, %f) with %c-axis up\n", x,
                 y, z, axis);
        output_it(output_buffer);
    }
    reset_rotL();
    const double* reference = yHat;
    double base = 0;
    // rotL starts with y up, so for z or x these turns stand that axis upright first; base then
    // makes up for the heading they leave.
    if (axis == 'z') {
        reference = zHat;
        turn('x', -90);
        turn('z', 180);
        base = 90;
    } else if (axis == 'x') {
        reference = xHat;
        turn('z', 90);
        base = 90;
    }
    double tilt;
    // A direction along the up axis has no heading to turn to, so a quarter tilt forward or back
    // is all that is needed.
    if (a == 0 && c == 0) {
        tilt = b > 0 ? 90 : -90;
    } else {
        turn(axis, atan2(a, c) * (-57.29577951308232) + base);
        const double len = magnitude(dv);
        const double dot = (dv[0] * reference[0] + dv[1] * reference[1] + dv[2] * reference[2]) / len;
        // This is the elevation above the horizontal plane. With y up, direction 0 1 1 has acos 45
        // degrees and tilts by 45; 1 0 1 is already level and tilts by 0.
        tilt = acos(dot) * (-57.29577951308232) + 90;
    }
    turn('i', tilt);
    mark();
}

// Replaces each bead's coordinates by its components along the rows of rotL, normalised so that
// lengths are kept. rotL itself is untouched, so a caller must reset it or the rotation will show
// twice.
void fix_orientation() {
    double r[3], u[3], w[3];
    row(r, 0);
    row(u, 1);
    cross(w, r, u);
    for (double* v : {w, r, u}) {
        const double len = magnitude(v);
        if (len > 0)
            for (int k = 0; k < 3; k++) v[k] /= len;
    }
    for (int i = 0; i < number_of_beads; i++) {
        double* p = location[i];
        // All three components are worked out before the copy, since each one reads the whole old
        // point.
        const double q[3] = {p[0] * r[0] + p[1] * r[1] + p[2] * r[2], p[0] * u[0] + p[1] * u[1] + p[2] * u[2],
                             p[0] * w[0] + p[1] * w[1] + p[2] * w[2]};
        memcpy(p, q, sizeof q);
    }
    par_dirty = 1;
}

// The result is the product Z Y X, so the x turn acts on the knot first. The angles are in the
// units that rotate takes.
void rotateEulerAngles(double z, double y, double x) {
    reset_rotL();
    rotate("z", z, 2);
    rotate("y", y, 2);
    rotate("x", x, 2);
}

namespace {
bool is_number(unsigned char type) { return type == PAR_INT || type == PAR_REAL; }

void rotate_command(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar) {
    // Printed as Z, Y, X, the order in which the three-number form reads them.
    if (npar == 1 && is_exactly(words[1], "euler")) {
        double X, Y, Z;
        compute_euler_angles(X, Y, Z, rotL);
        snprintf(output_buffer, sizeof output_buffer, "%f %f %f\n", Z, Y, X);
        output_it(output_buffer);
        return;
    }
    // fractions a/b are fractions of a turn in every form (the three-angle form included)
    double numbers[command_word_limit];
    bool numeric[command_word_limit];
    for (int k = 1; k <= npar && k < command_word_limit; k++) {
        // reals starts at 0 while words starts at 1, so numbers is shifted to share the index of
        // words.
        numbers[k] = reals[k - 1];
        numeric[k] = is_number(types[k - 1]);
        if (strchr(words[k], '/')) {
            double degrees = 0;
            // A fraction that cannot be converted ends the command before rotL has been changed.
            if (!turnsToDegrees(words[k], &degrees)) return;
            numbers[k] = degrees;
            numeric[k] = true;
        }
    }
    // Checking that all three are numbers keeps a keyword followed by two values out of this form.
    if (npar == 3 && numeric[1] && numeric[2] && numeric[3]) {
        reset_rotL();
        rotate("z", numbers[1], 2);
        rotate("y", numbers[2], 2);
        rotate("x", numbers[3], 2);
        mark();
        return;
    }
    if (npar >= 1 && is_exactly(words[1], "incr")) {
        // Expects three angles, then N and D, and applies N/D of each angle: 90 0 0 1 4 turns 22.5
        // about z. A missing D counts as 0 and is refused before the reset.
        const double D = npar >= 6 ? numbers[6] : 0, N = npar >= 5 ? numbers[5] : 0;
        if (D == 0) {
            complain("!illegal value of 0");
            return;
        }
        reset_rotL();
        rotate("z", (npar >= 2 ? numbers[2] : 0) * N / D, 2);
        rotate("y", (npar >= 3 ? numbers[3] : 0) * N / D, 2);
        rotate("x", (npar >= 4 ? numbers[4] : 0) * N / D, 2);
        mark();
        return;
    }
    if (npar >= 1 && is_exactly(words[1], "inunits")) {
        rotate_about(words[1], words[2], npar >= 2 ? numbers[2] : 0, 0, "", npar);
        return;
    }
    // Tested after the exact keywords, and an empty word is kept away from scom.
    if (npar >= 1 && words[1][0] && scom(words[1], "dir")) {
        rotate_to_view_direction(npar >= 2 ? numbers[2] : 0, npar >= 3 ? numbers[3] : 0, npar >= 4 ? numbers[4] : 0,
                                 words[5][0], npar);
        return;
    }
    (void)ints;
    rotate(words[1], npar >= 2 ? numbers[2] : 0, npar);
}

void untran_command(char[][command_word_size], int*, double*, unsigned char*, int) {
    // Clears the translation as well as the rotation; rotate then marks the view for redrawing.
    par_xtrans = par_ytrans = par_ztrans = 0;
    rotate("identity", 0, 1);
}

void viewmatrix_command(char words[][command_word_size], int*, double* reals, unsigned char*, int npar) {
    // npar selects the form, so the values passed from reals matter only when six numbers were
    // given.
    set_or_show_viewmatrix(words[1], reals[0], reals[1], reals[2], reals[3], reals[4], reals[5], npar);
}

void aug8_command(char[][command_word_size], int*, double*, unsigned char*, int) { run("date"); }
}  // namespace

// The handlers are local to this unit, so command lines reach them through these registrations; a
// comma list gives one handler several spellings.
void DISPATCH_transform() {
    commandDispatch::addCallback("rotate,rota,rot", rotate_command);
    commandDispatch::addCallback("untran,untransform", untran_command);
    commandDispatch::addCallback("viewmatrix", viewmatrix_command);
    commandDispatch::addCallback("aug8", aug8_command);
}

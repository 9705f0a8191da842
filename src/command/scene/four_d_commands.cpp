// four_d_commands.cpp — the words of the four-dimensional knots.
#include "command/scene/four_d_commands.h"

#include "export/spun_movie.h"
#include "export/spun_surface_outputs.h"
#include "scene/four_d.h"
#include "scene/fourd/rotations.h"
#include "scene/fourd/spin.h"
#include "scene/fourd/surface_files.h"

namespace {
// Connects the command words of the four-dimensional knots to the functions that do the work. The
// handlers hold no state: they pick arguments out of the parsed arrays and mostly pass npar on, so
// that the called function can tell how many were typed. Text counts from words[1], numbers from
// index 0, so words[2] and reals[1] are the same argument. This handler serves both spin and
// suspend, and words[0] tells them apart.
void spin_command(char words[][command_word_size], int*, double* reals, unsigned char*, int npar) {
    spin_or_suspend_knot_in_4d(words[0], words[1], words[1][0], words[2][0], words[3][0], npar, reals[0], reals[1],
                               reals[2], reals[3]);
}

// The last two numbers are optional and become 1 and 0: `spactivate 0 0.5' passes 0, 0.5, 1, 0 and
// the count 2.
void spactivate_command(char[][command_word_size], int* ints, double* reals, unsigned char*, int npar) {
    spun_knot_activate_range(reals[0], reals[1], npar >= 3 ? ints[2] : 1, npar >= 4 ? ints[3] : 0, npar);
}

void spslice_command(char[][command_word_size], int* ints, double*, unsigned char*, int) {
    spun_knot_activate_range_by_slice(ints[0], ints[1], ints[2]);
}

// Typing `saxes 0 0 3' makes the same call that a reset uses for its first plane: 0, 0, 3 and the
// count 3.
void saxes_command(char[][command_word_size], int* ints, double*, unsigned char*, int npar) {
    set_4dknots_axes(ints[0], ints[1], ints[2], npar);
}

// ints[0] and words[1] are the same argument, as integer and as text. The reset makes this call
// with 0, persp and the count 1.
void projection_command(char words[][command_word_size], int* ints, double*, unsigned char*, int npar) {
    set_4d_3d_projection_mode(ints[0], words[1], npar);
}

// The first two arguments are read as integers and the third as a real, so a fraction is kept only
// in the third.
void splane_command(char[][command_word_size], int* ints, double* reals, unsigned char*, int npar) {
    set_spin_plane(ints[0], ints[1], reals[2], npar);
}

void ssave_command(char words[][command_word_size], int*, double*, unsigned char*, int npar) {
    save_spun_knot(words[1], npar);
}

void sload_command(char words[][command_word_size], int*, double*, unsigned char*, int npar) {
    load_spun_knot(words[1], npar);
}

// `4doptions axes x y z w' gives the five words and the count 5, the same call that a reset makes.
void options_command(char words[][command_word_size], int*, double*, unsigned char*, int npar) {
    set_4d_display_options(words[1], words[2], words[3], words[4], words[5], npar);
}

void curve_command(char[][command_word_size], int*, double* reals, unsigned char*, int npar) {
    set_4d_curve_colour_map(reals[0], reals[1], reals[2], reals[3], npar);
}

void tscheck_command(char[][command_word_size], int*, double* reals, unsigned char*, int npar) {
    twist_spin_check(reals[0], npar);
}

void spdxf_command(char words[][command_word_size], int*, double*, unsigned char*, int npar) {
    output_spun_knot_as_dxf(words[1], words[2], npar);
}

void spsdl_command(char words[][command_word_size], int*, double*, unsigned char*, int npar) {
    output_spun_knot_as_NURBS(words[1], words[2], words[3], npar);
}

void spface_command(char words[][command_word_size], int*, double*, unsigned char*, int npar) {
    output_spun_knot_as_3dface_dxf(words[1], npar);
}

void asmsetup_command(char words[][command_word_size], int*, double*, unsigned char*, int npar) {
    // The setup function receives no count, so a missing word is replaced by an empty string
    // before the call.
    alias_spun_movie_setup(npar >= 1 ? words[1] : "", npar >= 2 ? words[2] : "");
}

// The first argument is read as an integer from ints[0]; the reals therefore start at index 1, the
// second argument.
void asmovie_command(char[][command_word_size], int* ints, double* reals, unsigned char*, int) {
    alias_movie_4dknots(ints[0], reals[1], reals[2], reals[3]);
}

void nothing(char[][command_word_size], int*, double*, unsigned char*, int) {}
}  // namespace

// Each word, or comma-separated group of words, is bound to one handler; a new command needs its
// wrapper above and a line in this list.
void DISPATCH_4d() {
    commandDispatch::addCallback("asmovie", asmovie_command);
    commandDispatch::addCallback("asmsetup", asmsetup_command);
    commandDispatch::addCallback("spactivate", spactivate_command);
    commandDispatch::addCallback("spslice", spslice_command);
    commandDispatch::addCallback("smovie", nothing);
    commandDispatch::addCallback("sload", sload_command);
    commandDispatch::addCallback("ssave", ssave_command);
    commandDispatch::addCallback("suspend", spin_command);
    commandDispatch::addCallback("spin", spin_command);
    commandDispatch::addCallback("splane", splane_command);
    commandDispatch::addCallback("spdxf", spdxf_command);
    commandDispatch::addCallback("spsdl", spsdl_command);
    commandDispatch::addCallback("spface", spface_command);
    commandDispatch::addCallback("saxes,4dplane", saxes_command);
    commandDispatch::addCallback("tscheck", tscheck_command);
    commandDispatch::addCallback("4dcurve", curve_command);
    commandDispatch::addCallback("4dto3d", projection_command);
    commandDispatch::addCallback("4doptions,4dop", options_command);
}

// mesh_export_commands.cpp — the argument words of the mesh and surface export commands.
#include "command/export/mesh_export_commands.h"

#include <cstring>

#include "export/jvx.h"
#include "export/mesh_writers.h"
#include "export/obj_export.h"
#include "foundation/keywords.h"

// Each handler unpacks the parsed line into the arguments of one mesh writer, passing npar along
// so that the writer knows how many parameters were typed. Only stlout does more, since two of its
// forms change a setting instead of writing.
void psdl_command(char words[][command_word_size], int*, double*, unsigned char*, int npar) {
    output_knot_to_Alias(words[1], words[2], words[3], npar);
}

void stlout_command(char words[][command_word_size], int*, double* reals, unsigned char*, int npar) {
    // The settings need exactly two parameters: `stlout ordering` alone goes on to the writer with
    // that word as its first argument.
    if (npar == 2 && scom(words[1], "ordering")) {
        set_StL_ordering(words[2]);
        return;
    }
    if (npar == 2 && (strcmp(words[1], "flavour") == 0 || strcmp(words[1], "flavor") == 0)) {
        set_StL_flavour(words[2]);
        return;
    }
    // Numbers sit one index below their words, so reals[1] is the same parameter as words[2], and
    // reals[2] is the third.
    output_knot_to_STL(npar >= 1 ? words[1] : "knot", words[2], npar, reals[1], reals[2]);
}

void jvxout_command(char words[][command_word_size], int*, double*, unsigned char*, int npar) {
    output_knot_as_jvx(words[1], npar);
}

void vertex_command(char words[][command_word_size], int*, double* reals, unsigned char*, int npar) {
    output_knot_to_vertex_list(words[1], npar, reals[1]);
}

void objout_command(char words[][command_word_size], int* ints, double*, unsigned char*, int npar) {
    output_knot_to_OBJ(words[1], words[2], ints[1], npar);
}

void lobjout_command(char words[][command_word_size], int*, double*, unsigned char*, int npar) {
    lobjout(words[1], npar);
}

// chains_commands.cpp — the words of `chain`, `hedgehog` and `helix`.
#include "command/construct/chains_commands.h"

#include <cstdio>
#include <cstring>

#include "construct/chains.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/parameters.h"

// Turns the decoded arguments of three commands into calls of the chain, hedgehog and helix
// builders. ints[i] and reals[i] belong to words[i + 1], so a bead count in words[1] is ints[0].
// The first two handlers forward their values along with npar, while helix fills in defaults
// itself and passes a complete set of settings.
void chain_command(char words[][command_word_size], int* ints, double* reals, unsigned char*, int npar) {
    (void)words;
    construct_chain(ints[0], ints[1], reals[2], reals[3], npar);
}

void hedgehog_command(char words[][command_word_size], int* ints, double* reals, unsigned char*, int npar) {
    (void)words;
    hedgehog(ints[0], reals[1], npar);
}
void helix(char words[][command_word_size], int* ints, double* reals, unsigned char*, int npar) {
    if (strcmp(words[1], "?") == 0) {
        output_it("Usage: helix NBEADS [RADIUS [RISE [NTURNS]]]\n");
        output_it("       where RADIUS can be of the form INNERRADIUS/OUTERRADIUS\n");
        output_it("       helix NBEADS ...\n");
        output_it("       to recreate with the previous parameters except with NBEADS\n");
        return;
    }
    int n = par_Ntorus;
    double inner = 10.0, outer = 10.0, rise = 1.8, turns = 3.0, A = 1.0, B = 1.0;
    if (npar >= 1 && npar <= 6) n = ints[0];
    if (npar >= 2 && npar <= 6) {
        if (npar >= 3) rise = reals[2];
        if (npar >= 4) turns = reals[3];
        if (npar >= 5) A = reals[4];
        if (npar >= 6) B = reals[5];
        // Tested after the numbers above are stored, so the remembered settings replace any rise,
        // turns, A or B typed on the same line.
        if (strcmp(words[2], "...") == 0) {
            inner = helix_inner_radius, outer = helix_outer_radius, rise = helix_rise, turns = helix_turns;
            A = helix_A, B = helix_B;
        } else if (strchr(words[2], '/') != nullptr) {
            // Reads the word itself, since reals[1] can hold just one number: `helix 200 5/8 2`
            // gives inner 5, outer 8 and rise 2, with turns left at 3.
            if (sscanf(words[2], "%lf/%lf", &inner, &outer) != 2) {
                complain("!radius can be either a single number or of form INNERRADIUS/OUTERRADIUS");
                return;
            }
        } else {
            inner = outer = reals[1];
        }
    }
    construct_helix(n, inner, outer, rise, turns, A, B);
}

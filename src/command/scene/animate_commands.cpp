// animate_commands.cpp — `animate`: the words of the sweeps and of the keyframes.
#include "command/scene/animate_commands.h"

#include <string>

#include "command/arguments.h"
#include "foundation/keywords.h"
#include "scene/animation.h"

// Routes `animate' by its first word to the keyframe, tween, increment or command function; any
// other word is taken as the name of a parameter to sweep.
void animate(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar) {
    const char* w = words[1];
    if (npar >= 1 && scom(w, "keyframe")) {
        animate_set_keyframe(ints[1]);
    } else if (npar >= 1 && scom(w, "tween")) {
        animate_tween(ints[1], ints[2], reals[3]);
    } else if (npar >= 1 && scom(w, "tincr")) {
        // words[2] and reals[1] are the same argument, as text and as number.
        animate_set_tincr(words[2], reals[1]);
    } else if (npar >= 1 && scom(w, "command")) {
        std::string text;
        for (int k = 2; k <= npar; k++) text += (k > 2 ? " " : "") + std::string(words[k]);
        animate_set_command(text.c_str(), npar >= 2);
    } else {
        // types[3] describes words[4], the fourth argument, so it is read only when four were
        // given.
        const unsigned char type = npar >= 4 ? types[3] : 0;
        animate_parameter(w, ints[3], type == PAR_INT, type == PAR_INT || type == PAR_REAL, words[5], npar, reals[1],
                          reals[2], reals[3]);
    }
}

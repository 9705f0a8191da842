// filled_polygon_commands.cpp — the `tess` command: a winding rule alone, or offset, rule, reset, colour.
#include "command/render/filled_polygon_commands.h"

#include <cstdio>
#include <cstring>

#include "command/arguments.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/parameters.h"
#include "render/filled_polygon.h"

// Sets the winding rule, offset and colour of the filled polygon, or resets them; a lone integer
// is taken as the winding rule, and otherwise the first word picks the option.
void tessellationOption(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar) {
    if (npar == 1 && types[0] == PAR_INT) {
        setTessWindingRule(ints[0]);
        return;
    }
    const char* word = words[1];
    if (strcmp(word, "offset") == 0) {
        // npar counts the word `offset' too, so 1 means that no numbers follow and the current
        // offset is shown.
        if (npar == 1) {
            snprintf(output_buffer, sizeof output_buffer, "tess offset is %f %f %f\n", tessOffset[0], tessOffset[1],
                     tessOffset[2]);
            output_it(output_buffer);
            par_dirty = 1;
        } else {
            // reals[1] is the first number after the word; npar goes along to tell how many were
            // given.
            setTessOffset(npar, reals[1], reals[2], reals[3]);
        }
    } else if (strcmp(word, "rule") == 0) {
        setTessWindingRule(ints[1]);
    } else if (strcmp(word, "reset") == 0) {
        resetTess();
    } else if (strncmp(word, "colour", 6) == 0) {
        // Only six characters are compared, so a longer word that begins with `colour' also comes
        // here.
        setTessColour(words[2]);
    } else {
        complain("unknown option `%s'", word);
    }
}

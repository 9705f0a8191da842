// component_drawing_commands.cpp — the `profile` timing command over render/component_drawing.h.
#include "command/render/component_drawing_commands.h"

#include "foundation/registry.h"
#include "render/component_drawing.h"

// Registers `profile` and forwards its first word, the integer of its second word and the argument
// count to do_profile.
void profile_command(char words[][command_word_size], int* ints, double*, unsigned char*, int npar) {
    do_profile(words[1], ints[1], npar);
}

void DISPATCH_profile() { commandDispatch::addCallback("profile", profile_command); }

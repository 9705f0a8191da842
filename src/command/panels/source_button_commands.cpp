// source_button_commands.cpp — `button`: a button that reads a source file, from the command's words.
#include "command/panels/source_button_commands.h"

#include "panels/source_buttons.h"

void add_source_reader_button(char words[][command_word_size], int* ints, double* reals, unsigned char*, int npar) {
    add_source_reader_button(words[1], reals[1], ints[0], words[2], words[3], reals[3], reals[4], reals[5],
                             reals[6], ints[7], ints[8], npar);
}

void DISPATCH_source_buttons() { commandDispatch::addCallback("button", add_source_reader_button); }

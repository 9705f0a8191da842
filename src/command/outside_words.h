// outside_words.h — which commands a line from outside (a knot file's own command line, a line from the
// network) may run: the one table of words marked safe for it, and the gate's check of each command.
#pragma once

#include "foundation/registry.h"

// the rule of the table for a command's primary name, or null when the word is not marked (and so refused)
const OutsideRule* outside_rule_for(const char* primary);
// true, after the gate's complaint ("!WORD refused: SOURCE may not DOING"), when the registered entry may not
// run with these words while a line from outside runs; false at once when none runs
bool refused_from_outside(const commandDispatch::Callback& entry, char words[][command_word_size], int* ints,
                          int npar);

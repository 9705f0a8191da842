// tangle_commands.h — `tangle`, `conway` and `template`: knots from tangle expressions and Conway symbols.
#pragma once

#include "foundation/registry.h"

void tangle_command(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar);
void conway_command(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar);
void tangleTemplate(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar);

// the body of `tangle`, and of `conway` (symbol and suffix)
void construct_tangle_new(const char* word, const char* option, int value, int npar);
void construct_knot_from_Conway(const char* symbol, const char* suffix, int npar);
// `conway template SUFFIX`
void set_conway_template_name(const char* suffix);
// `tangle template`: the installed templates
void tangle_template_command();

void DISPATCH_tangle_calc();
void DISPATCH_tangleTemplate();

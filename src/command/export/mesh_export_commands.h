// mesh_export_commands.h — the mesh and surface export commands that DISPATCH_stuff registers:
// psdl, stlout, jvxout, vertex, objout and lobjout.
#pragma once

#include "foundation/registry.h"

void psdl_command(char words[][command_word_size], int* ints, double* reals, unsigned char*, int npar);
void stlout_command(char words[][command_word_size], int* ints, double* reals, unsigned char*, int npar);
void jvxout_command(char words[][command_word_size], int* ints, double* reals, unsigned char*, int npar);
void vertex_command(char words[][command_word_size], int* ints, double* reals, unsigned char*, int npar);
void objout_command(char words[][command_word_size], int* ints, double* reals, unsigned char*, int npar);
void lobjout_command(char words[][command_word_size], int* ints, double* reals, unsigned char*, int npar);

// qmap.h — the knot as a game level: a ".map" file of convex brushes, each the list of its bounding
// planes (beads and cylinders, slabs along the cylinders, or planks between paired components), or
// the segments as a list of two-dimensional walls. The settings are those of render/map_slabs.
#pragma once

#include <cstdio>

#include "foundation/registry.h"

// `qmap` MODE [FILE]; nargs the count of given words
void qmap_output(const char* mode, const char* file, int nargs);
// `qmop` OPTION [VALUES]: words 1 to 4 with their real values and whether word 2 is a number
void qmap_options(char words[][command_word_size], const double* reals, int nargs);

// the writer's pieces, exposed for the tests
// a plane through p with in-plane directions u, v, normal argument n and offset o along n
void qmap_output_plane(const double p[3], const double u[3], const double v[3], const double n[3], bool flip,
                       double o);
// the texture a face of normal n gets in the slabs and span outputs
const char* qmap_face_texture(const double n[3]);
// the writer's counters of the last run
int qmap_brush_count();
int qmap_entity_count();
// writes to f from now on (null: no file), counters cleared
void qmap_begin(FILE* f);

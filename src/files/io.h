// io.h — what a loaded knot file hands to the next new knot: its iteration count and its masses.
#pragma once

// iteration count read from a file; the next reset copies it into par_iteration and zeroes it
extern int reset_par_iteration_value;
// 1: the next reset sets every reciprocal mass to 1; a file's mass section clears it for one reset
extern int rmasses_set_to_1;

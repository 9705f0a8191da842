// breakup.h — the break-up transforms of the broken drawing styles: each works on the quad in the
// corner registers before it is emitted.
#pragma once

// the grid the tube is unrolled onto by the second transform
extern double breakup_origin[3], breakup_xHat[3], breakup_yHat[3];
// the local transform of the matrix form: rotations (degrees), scales and translations
extern double broken_xrot, broken_yrot, broken_zrot, broken_xscale, broken_yscale, broken_zscale, broken_xtrans,
    broken_ytrans, broken_ztrans;
extern double broken_matrix[16];

// the break-up out along the normals, then the quad blended onto the flat grid by par_par0
void break_up_stuff_2();
// the break-up, then each corner's x and y scaled by D / (D - z) with D the viewing distance
void break_up_stuff_4();
// the break-up, then the quad moved by broken_matrix in its own frame
void test_break_up_stuff();
// builds broken_matrix from the rotations, scales and translations and installs its transform
void set_broken_matrix();
// `breakup`: "f" n chooses the transform, "r", "s", "t" set the matrix's parts, "o", "x", "y" the grid
void set_break_up_stuff(const char* word, int n, double a, double b, double c, int npar);

// surface_files.h — the spun surface in a file of its own (".4ds": "ND4D", the record count and each
// record's four corners as big-endian floats) and as text (sixteen numbers a line); a surface read from
// a file is shown like a spun knot but never respun from the knot.
#pragma once

// `ssave [name]`: "surface.4ds" by default
void save_spun_knot(const char* name, int npar);
// `sload name`: a name ending in ".txt" is read as text
void load_spun_knot(const char* name, int npar);

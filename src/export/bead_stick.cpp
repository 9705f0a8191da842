// bead_stick.cpp — bead-and-stick scene text.
#include "export/bead_stick.h"

#include <cstdio>

#include "export/drawn_file.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/files.h"
#include "foundation/parameters.h"
#include "foundation/vectors.h"
#include "model/arrays.h"

// Writes one placed instance per bead to a first file, then one per cylinder to a second, each
// with its own interrupt watch. A bead file that cannot be opened or properly closed ends the
// command, so no stick file is begun after it. With one name given, a, the files are a-b.sdl and
// a-s.sdl.
void output_beads_and_sticks_as_sdl(const char* bead_base, const char* stick_base, int nargs) {
    if (number_of_beads <= 0) {
        complain("!Nothing to output.");
        return;
    }
    const char* beads = nargs >= 1 ? bead_base : "knot";
    const char* sticks = nargs >= 2 ? stick_base : beads;
    char bead_name[300], stick_name[300];
    snprintf(bead_name, sizeof bead_name, "%s-b.sdl", beads);
    snprintf(stick_name, sizeof stick_name, "%s-s.sdl", sticks);
    FILE* f = nullptr;
    if (!open_file(bead_name, "w", &f)) return;
    const double s = 2 * par_bradius;
    drawing_file_begins();
    for (int b = 0; b < number_of_beads && !drawing_file_stopped(); b++)
        fprintf(f, "{\n   trn (%f, %f, %f);\n   scale (%f, %f, %f);\n   inst NDbead ();\n}\n", location[b][0],
                location[b][1], location[b][2], s, s, s);
    if (!close_drawn_file(f, bead_name)) return;
    snprintf(output_buffer, sizeof output_buffer, "Bead data written to file `%s'.\n", bead_name);
    output_it(output_buffer);

    if (!open_file(stick_name, "w", &f)) return;
    constexpr double degrees = 57.29577951308232;
    const double thick = 2 * par_radius_cylinder;
    drawing_file_begins();
    for (int c = 0; c < number_of_components; c++) {
        const FilamentC& k = links[c];
        // The last bead of an open component starts no stick.
        const int stop = k.closed ? k.last : k.last - 1;
        for (int b = k.first; b <= stop && !drawing_file_stopped(); b++) {
            const int n = next_bead[b];
            double m[3], d[3];
            for (int i = 0; i < 3; i++) {
                // The stick is placed by its middle, hence the midpoint beside the difference
                // vector.
                m[i] = (location[b][i] + location[n][i]) / 2;
                d[i] = location[n][i] - location[b][i];
            }
            double r, theta, phi;
            conv_to_polar(d, r, theta, phi);
            // The third scale factor is the cylinder's length r, so the stick model is taken to
            // lie along z; theta tips it about y and phi turns it about z, both converted to
            // degrees.
            fprintf(f,
                    "{\n   trn (%f, %f, %f);\n   rot (zaxis, %f);\n   rot (yaxis, %f);\n   scale (%f, %f, %f);\n"
                    "   inst NDstick ();\n}\n",
                    m[0], m[1], m[2], phi * degrees, theta * degrees, thick, thick, r);
        }
    }
    if (!close_drawn_file(f, stick_name)) return;
    snprintf(output_buffer, sizeof output_buffer, "\nStick data written to file `%s'.\n", stick_name);
    output_it(output_buffer);
}

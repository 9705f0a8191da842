// triad_models.cpp — the atom and base display lists of the fancy triads.
#include "workbench/triad_models.h"

#include <cmath>
#include <cstring>
#include <vector>

#include "foundation/complain.h"
#include "graphics/graphics.h"
#include "model/arrays.h"

int bp_atom_shape = 0;
TriadModelServices triad_model_services;

namespace {
// the GL names are kept when the counts change, so lists are never leaked, only emptied
std::vector<unsigned> atom_names, base_names;
// The numbers of lists in use. After a smaller make the name vectors are longer than this, so
// index checks go against these counts and not the vector sizes.
int atoms = 0, bases = 0;

// Serves atoms and bases alike. The range is checked before anything changes, the vector only
// grows, and each list in use is opened and closed at once to empty it. Names beyond n stay stored
// for a later, larger make.
bool make(std::vector<unsigned>& names, int& count, int n) {
    if (n < 1 || n > bp_max_models) return false;
    if (int(names.size()) < n) names.resize(size_t(n), 0);
    GraphicsServices& g = graphics();
    for (int k = 0; k < n; k++) {
        g.begin_list(&names[size_t(k)]);
        g.end_list();
    }
    count = n;
    return true;
}

// The axis-angle matrix needs a unit axis, hence the division by n. A null axis leaves the current
// matrix as it is, and the negated test also catches NaN. 90 degrees about z has c = 0, s = 1, so
// the first column is (0, 1, 0) and x turns into y.
void rotate(double angle_deg, double x, double y, double z) {
    const double n = std::sqrt(x * x + y * y + z * z);
    if (!(n > 0)) return;
    x /= n, y /= n, z /= n;
    const double a = angle_deg * M_PI / 180, c = std::cos(a), s = std::sin(a), t = 1 - c;
    // column order, as the graphics library multiplies
    const double m[16] = {t * x * x + c,     t * x * y + s * z, t * x * z - s * y, 0,
                          t * x * y - s * z, t * y * y + c,     t * y * z + s * x, 0,
                          t * x * z + s * y, t * y * z - s * x, t * z * z + c,     0,
                          0,                 0,                 0,                 1};
    graphics().multiply_matrix(m);
}

void place_atom(int atom, double x, double y, double z) {
    if (atom < 0 || atom >= atoms) return;  // a script naming an atom that was never made places nothing
    GraphicsServices& g = graphics();
    // The push and pop confine the translation to this atom, so the next one starts from the same
    // frame.
    g.push_matrix();
    g.translate(x, y, z);
    g.call_list(atom_names[size_t(atom)]);
    g.pop_matrix();
}
}  // namespace

int bp_atom_count() { return atoms; }
int bp_base_count() { return bases; }

bool bp_make_atoms(int n) { return make(atom_names, atoms, n); }
bool bp_make_bases(int n) { return make(base_names, bases, n); }

bool bp_define_atom(int index, double size, double r, double g, double b) {
    if (index < 0 || index >= atoms) return false;
    GraphicsServices& gr = graphics();
    gr.begin_list(&atom_names[size_t(index)]);
    gr.colour(float(r), float(g), float(b), 1);
    // The shape is read while the list is made, so a later change of bp_atom_shape affects only
    // atoms defined afterwards. Without the solid service, shapes 1 to 5 leave a list with just
    // the colour.
    if (bp_atom_shape == 0) gr.sphere(size, 22, 22, true);
    else if (triad_model_services.solid && bp_atom_shape >= 1 && bp_atom_shape <= 5)
        triad_model_services.solid(bp_atom_shape, size);
    gr.end_list();
    return true;
}

bool bp_define_base_at_beads(int index) {
    if (index < 0 || index >= bases) return false;
    GraphicsServices& g = graphics();
    g.begin_list(&base_names[size_t(index)]);
    // The bead positions go into the list as numbers, so beads moved later show only after the
    // base is defined again.
    for (int c = 0; c < number_of_components && c < atoms; c++)
        for (int b = links[c].first; b < links[c].last; b++) place_atom(c, location[b][0], location[b][1], location[b][2]);
    g.end_list();
    return true;
}

bool bp_define_base_from_script(int index, FILE* script) {
    if (index < 0 || index >= bases) return false;
    GraphicsServices& g = graphics();
    g.begin_list(&base_names[size_t(index)]);
    char line[102];
    while (fgets(line, sizeof line, script)) {
        // the rest of a line longer than the buffer is read as lines of its own, as the old reader did
        int atom = 0;
        double a = 0, x = 0, y = 0, z = 0;
        // The first character chooses the command. A line whose numbers don't all parse does
        // nothing and gives no message.
        switch (line[0]) {
            // Turns, scales and shifts pile up until a pop, so a script needs a 'p' for each 'P'.
            // "P", "t 1 0 0", "a 0 0 0 0", "p" puts atom 0 at (1, 0, 0) and restores the frame.
            case 'P': g.push_matrix(); break;
            case 'p': g.pop_matrix(); break;
            case 'a':
                if (sscanf(line, "a %d%lf%lf%lf", &atom, &x, &y, &z) == 4) place_atom(atom, x, y, z);
                break;
            case 'r':
                if (sscanf(line, "r %lf%lf%lf%lf", &a, &x, &y, &z) == 4) rotate(a, x, y, z);
                break;
            case 's':
                if (sscanf(line, "s %lf", &a) == 1) g.scale(a, a, a);
                break;
            case 't':
                if (sscanf(line, "t %lf%lf%lf", &x, &y, &z) == 3) g.translate(x, y, z);
                break;
            case ' ': case '%': case '\n': case '\0': break;
            default: complain("!unrecognized command `%c'", line[0]); break;
        }
    }
    g.end_list();
    return true;
}

void bp_call_base(int base) {
    if (base < 0 || base >= bases) return;
    graphics().call_list(base_names[size_t(base)]);
}

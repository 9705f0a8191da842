// triads.cpp — base-pair triads (one frame per bead) and base sequences (one letter string per
// component), with their TRIA and ATGC sections.
#include <cmath>
#include <string>
#include <vector>

#include "foundation/binary_fields.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/parameters.h"
#include "foundation/random.h"
#include "foundation/vectors.h"
#include "model/arrays.h"
#include "workbench/dna.h"
#include "workbench/triad_models.h"
#include "workbench/worm.h"

namespace {
std::vector<BpTriad> triads;
std::vector<std::string> sequences;
// -1 matches no real maximum, so the first bptriad_check_tables builds the tables.
int made_for_beads = -1, made_for_components = -1;
// The order must match base_of: the position of a letter here is its base number.
constexpr const char* letters = "ATGC";

int base_of(char c) {
    switch (c) {
        case 'A': case 'a': return 0;
        case 'T': case 't': return 1;
        case 'G': case 'g': return 2;
        case 'C': case 'c': return 3;
        default: return -1;
    }
}

// u normalised, w = unit(u x v), v = w x u; false when u and v are (anti-)parallel or one is null
bool complete_frame(BpTriad& t, const double a[3], const double b[3]) {
    double c[3];
    cross(c, a, b);
    // Tested before t is touched, so a refused pair leaves the old frame whole. The length of a x
    // b also shrinks with a and b, so very short vectors are refused as well.
    if (magnitude(c) < 1e-5) return false;
    normalize_vector(t.u, a);
    cross(c, t.u, b);
    normalize_vector(t.w, c);
    // v is rebuilt from w and u, so b need not be perpendicular to a: a = (2, 0, 0), b = (1, 1, 0)
    // give u = (1, 0, 0), w = (0, 0, 1), v = (0, 1, 0).
    cross(t.v, t.w, t.u);
    return true;
}
}  // namespace

// The number of frames in use from index 0 on; bptriad_set accepts only indices below it, and the
// TRIA reader appends at it.
int triad_kounter = 0;
bool bp_triad = false;
int atgc_kounter = 0;
bool atgc = false;
double bp_box[3] = {0.9, 0.4, 0.1};
double bp_triad_size = 5.0 / 17.0;
int bp_fancy = 0;
int bp_voice = 0;
const char* const bp_voice_names[5] = {"Pipe Organ", "Good News", "Bad News", "Cellos", "Bells"};

void bptriad_init() {
    bp_atom_shape = 0;
    bp_triad_size = 5.0 / 17.0;
}

// Called first by the functions that fill the tables, since they index them by bead and component.
// A change in either maximum rebuilds both tables, which drops all frames and letters.
void bptriad_check_tables() {
    if (made_for_beads == max_number_beads && made_for_components == max_number_components) return;
    triads.assign(size_t(std::max(max_number_beads, 0)), BpTriad{});
    sequences.assign(size_t(std::max(max_number_components, 0)), std::string());
    made_for_beads = max_number_beads;
    made_for_components = max_number_components;
    triad_kounter = atgc_kounter = 0;
    bp_triad = atgc = true;
}

// The frames themselves stay in memory; with the counter at 0 bptriad_set can't reach them until
// they are counted again.
void clear_triads_and_sequences() {
    triad_kounter = atgc_kounter = 0;
    for (std::string& s : sequences) s.clear();
}

BpTriad& bp_triad_at(int k) { return triads[size_t(k)]; }
const char* atgc_sequence(int c) {
    return c >= 0 && size_t(c) < sequences.size() ? sequences[size_t(c)].c_str() : "";
}

// Mode 0 lays the word along the beads and leaves the frames alone; other modes draw a random base
// and a random frame for each bead. The word is checked in full before anything is stored, so a
// refused one changes nothing.
bool bptriad_sequence(int mode, const char* word) {
    bptriad_check_tables();
    std::vector<int> bases;
    if (mode == 0) {
        if (!word || !*word) {
            complain("!specify a word");
            return false;
        }
        // only the four letters carry a base; any other letter is refused whole
        for (const char* p = word; *p; p++) {
            const int b = base_of(*p);
            if (b < 0) {
                complain("!`%s' is not a word of A, T, G and C", word);
                return false;
            }
            bases.push_back(b);
        }
    }
    triad_kounter = number_of_beads;
    int k = 0;
    for (int c = 0; c < number_of_components; c++) {
        std::string s;
        for (int b = links[c].first; b <= links[c].last; b++, k++) {
            int base;
            if (mode == 0) {
                // k runs on across components, so the word isn't restarted: "ATG" over two
                // components of four beads gives ATGA and TGAT.
                base = bases[size_t(k) % bases.size()];
            } else {
                base = rand_integer(0, 4);
                BpTriad& t = triads[size_t(b)];
                random_orthonormal_triad(t.u, t.v, t.w);
            }
            triads[size_t(b)].base = base;
            s += letters[base];
        }
        sequences[size_t(c)] = s;
        // Components of 200 beads or more are stored but not printed.
        if (links[c].last - links[c].first + 1 < 200) print_formatted("#%d: %s\n", c, s.c_str());
    }
    atgc_kounter = number_of_components;
    par_dirty = 1;
    return true;
}

// The first frame of a component is built from its first edge, and each later one is carried over
// from the frame before, so the beads must be done in rising order. This keeps neighbouring frames
// from jumping about the curve.
void bptriad_compute(double twist) {
    bptriad_check_tables();
    const double turn = twist * M_PI / 180.0;
    for (int c = 0; c < number_of_components; c++) {
        const FilamentC& l = links[c];
        BpTriad& t0 = triads[size_t(l.first)];
        double d[3];
        sub_vector(d, location[next_bead[l.first]], location[l.first]);
        normalize_vector(t0.w, d);
        make_orthonormal_triad_wqed(t0.u, t0.v, t0.w);
        for (int b = l.first + 1; b <= l.last; b++) {
            BpTriad& t = triads[size_t(b)];
            if (b < l.last) sub_vector(d, location[next_bead[b]], location[b]);
            else sub_vector(d, location[b], location[prev_bead[b]]);
            normalize_vector(d, d);
            double x[3];
            // The new v is the previous v with its part along d removed, then brought to unit
            // length. Previous v = (0, 1, 0) and d = (0, 0, 1) give u = (1, 0, 0), v = (0, 1, 0)
            // and w = d.
            cross(x, triads[size_t(b - 1)].v, d);
            normalize_vector(t.u, x);
            cross(t.v, d, t.u);
            cross(t.w, t.u, t.v);
            // The next bead starts from the turned v, so the turns add up along the component. w
            // isn't copied back and stays on the edge direction.
            if (twist != 0) {
                Triad r;
                copy_vector(r.u, t.u);
                copy_vector(r.v, t.v);
                copy_vector(r.w, t.w);
                rotate_triad(r, turn);
                copy_vector(t.u, r.u);
                copy_vector(t.v, r.v);
            }
        }
    }
    triad_kounter = number_of_beads;
    par_dirty = 1;
}

void bptriad_setup(int n, double x, double y, double z) {
    bptriad_check_tables();
    BpTriad frame;
    // Three numbers are taken as the direction of w; any other count gives the standard frame. All
    // beads share the result.
    if (n == 3) {
        const double d[3] = {x, y, z};
        normalize_vector(frame.w, d);
        make_orthonormal_triad(frame.u, frame.v, frame.w);
    } else {
        standard_triad(frame.u, frame.v, frame.w);
    }
    for (int b = 0; b < number_of_beads; b++) {
        // The assignment of the whole frame would overwrite the base, so it is kept aside and put
        // back.
        const int base = triads[size_t(b)].base;
        triads[size_t(b)] = frame;
        triads[size_t(b)].base = base;
    }
    triad_kounter = number_of_beads;
    par_dirty = 1;
}

bool bptriad_set(int index, int nvalues, const double* values) {
    bptriad_check_tables();
    if (index < 0 || index >= triad_kounter) {
        complain("!absurd value of %d for index", index);
        return false;
    }
    BpTriad& t = triads[size_t(index)];
    // The count includes the index: 1 means the index alone and prints the frame, 7 means the
    // index and two vectors, which start at values and values + 3.
    if (nvalues == 1) {
        print_formatted("u = (%f, %f, %f), v = (%f, %f, %f), w = (%f, %f, %f)\n", t.u[0], t.u[1], t.u[2], t.v[0],
                        t.v[1], t.v[2], t.w[0], t.w[1], t.w[2]);
        return true;
    }
    if (nvalues != 7) {
        complain("!usage: bptriad set INDEX x1 y1 z1 x2 y2 z2");
        return false;
    }
    if (!complete_frame(t, values, values + 3)) {
        complain("!vectors are either (anti-)parallel or one is null!");
        return false;
    }
    par_dirty = 1;
    return true;
}

// ---- sections

void save_TRIA_section_ND(FILE* f, int c) {
    if (!bp_triad || triads.empty()) return;
    const FilamentC& l = links[c];
    fwrite("TRIA", 1, 4, f);
    // Two vectors of three 4-byte numbers make 24 bytes per bead, so 10 beads give 240. w isn't
    // stored, because the reader rebuilds it from u and v.
    const int32_t L = 24 * (l.last - l.first + 1);
    write_int(&L, f);
    for (int b = l.first; b <= l.last; b++) {
        write_vector_as_fvector(triads[size_t(b)].u, f);
        write_vector_as_fvector(triads[size_t(b)].v, f);
    }
}

int handle_TRIA_section_ND(FILE* f) {
    bptriad_check_tables();
    int32_t L;
    if (!read_section_length(f, "TRIA", &L)) return 0;
    if (L % 24 != 0) {
        complain("!bad %s section", "TRIA");
        return 0;
    }
    const int n = L / 24;
    if (triad_kounter + n >= max_number_beads) {
        complain("!too many triads (%d)", triad_kounter + n);
        return 0;
    }
    // Sections are appended after the frames already present, so several components fill the table
    // one after another.
    const int first = triad_kounter;
    triad_kounter += n;
    for (int k = 0; k < n; k++) {
        double u[3] = {1, 0, 0}, v[3] = {0, 1, 0};
        read_vector_as_fvector(u, f);
        read_vector_as_fvector(v, f);
        BpTriad& t = triads[size_t(first + k)];
        // A degenerate pair gets the standard frame instead of being dropped, so the later frames
        // keep their places.
        if (!complete_frame(t, u, v)) standard_triad(t.u, t.v, t.w);
    }
    return 1;
}

void save_ATGC_section_ND(FILE* f, int c) {
    if (!atgc || size_t(c) >= sequences.size()) return;
    const std::string& s = sequences[size_t(c)];
    // Only a sequence with exactly one letter per bead is written; one that no longer fits its
    // component is left out.
    if (int(s.size()) != links[c].last - links[c].first + 1) return;
    fwrite("ATGC", 1, 4, f);
    const int32_t L = int32_t(s.size());
    write_int(&L, f);
    fwrite(s.data(), 1, s.size(), f);
}

int handle_ATGC_section_ND(FILE* f) {
    bptriad_check_tables();
    int32_t L;
    if (!read_section_length(f, "ATGC", &L)) return 0;
    if (atgc_kounter + 1 >= max_number_components) {
        complain("!too many ATGC sections (%d)", atgc_kounter + 1);
        return 0;
    }
    std::string s(size_t(L), '\0');
    // On a short read the slot is emptied and the counter stays, so the next section uses the same
    // slot.
    if (L > 0 && fread(s.data(), 1, size_t(L), f) != size_t(L)) {
        complain("!read failed");
        sequences[size_t(atgc_kounter)].clear();
        return 0;
    }
    sequences[size_t(atgc_kounter)] = s;
    atgc_kounter++;
    return 1;
}

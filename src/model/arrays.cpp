// arrays.cpp — the bead and component arrays, their growth and the reset of derived state.
#include "model/arrays.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <cstdlib>

#include "foundation/common_utilities.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/keywords.h"
#include "foundation/knot_moved.h"
#include "foundation/parameters.h"
#include "foundation/run_flags.h"
#include "foundation/vectors.h"
#include "model/graph.h"
#include "model/internal_knots.h"

int number_of_beads = 0;
int number_of_components = 0;
int max_number_beads = 0;
int max_number_components = 0;

double (*location)[3] = nullptr;
double (*velocity)[3] = nullptr;
double (*acceleration)[3] = nullptr;
double (*spare_bead_buffer)[3] = nullptr;
double* mass = nullptr;
int* prev_bead = nullptr;
int* next_bead = nullptr;
signed char* cluster = nullptr;
int number_identity_clusters = 0;
int number_frozen = 0;
int acquired_bead = -1;
FilamentC* links = nullptr;

void* (*arrays_calloc)(size_t count, size_t size) = std::calloc;

namespace {
// frozen beads are beads of the knot that was frozen
void forget_frozen_beads() { number_frozen = 0; }
// registered as the program is loaded: no new knot can come before it
const bool new_knot_registered = (CommonUtilities::addNewKnotCallback(forget_frozen_beads), true);
}  // namespace

namespace {

// bytes a bead costs: four arrays of three doubles, one double and two 32-bit links
constexpr long long bytes_per_bead = 112;

// successful growths so far; the start-up allocation (the first) reports nothing
int bead_growths = 0;
int component_growths = 0;

// one complete set of per-bead blocks
struct BeadBlocks {
    double (*location)[3] = nullptr;
    double (*velocity)[3] = nullptr;
    double (*acceleration)[3] = nullptr;
    double (*spare)[3] = nullptr;
    double* mass = nullptr;
    int* prev = nullptr;
    int* next = nullptr;
    uint16_t* adjacent = nullptr;
    uint16_t (*adjacent_list)[10] = nullptr;

    void release() {
        free(location);
        free(velocity);
        free(acceleration);
        free(spare);
        free(mass);
        free(prev);
        free(next);
        free(adjacent);
        free(adjacent_list);
        *this = BeadBlocks{};
    }
};

template <typename T>
T* zeroed(size_t count) {
    return static_cast<T*>(arrays_calloc(count, sizeof(T)));
}

// Allocates every block for the given slot count; false (with nothing kept) when one fails.
bool allocate_bead_blocks(BeadBlocks& b, size_t slots) {
    using Triple = double[3];
    b.location = zeroed<Triple>(slots);
    b.velocity = zeroed<Triple>(slots);
    b.acceleration = zeroed<Triple>(slots);
    b.spare = zeroed<Triple>(slots);
    b.mass = zeroed<double>(slots);
    bool ok = b.location && b.velocity && b.acceleration && b.spare && b.mass;
    if (par_graph_mode) {
        if (graph_representation == 1) {
            b.adjacent = zeroed<uint16_t>(slots * slots);
            ok = ok && b.adjacent;
        } else if (graph_representation == 2) {
            b.adjacent_list = static_cast<uint16_t(*)[10]>(arrays_calloc(slots, sizeof(uint16_t[10])));
            ok = ok && b.adjacent_list;
        }
    } else {
        b.prev = zeroed<int>(slots);
        b.next = zeroed<int>(slots);
        ok = ok && b.prev && b.next;
    }
    if (!ok) b.release();
    return ok;
}

// the current blocks, gathered so they can be freed as one set (links and adjacency alike: graph
// mode may have been switched since they were made)
BeadBlocks current_bead_blocks() {
    BeadBlocks b;
    b.location = location;
    b.velocity = velocity;
    b.acceleration = acceleration;
    b.spare = spare_bead_buffer;
    b.mass = mass;
    b.prev = prev_bead;
    b.next = next_bead;
    b.adjacent = adjacent;
    b.adjacent_list = adjacent_list;
    return b;
}

void install_bead_blocks(const BeadBlocks& b) {
    location = b.location;
    velocity = b.velocity;
    acceleration = b.acceleration;
    spare_bead_buffer = b.spare;
    mass = b.mass;
    prev_bead = b.prev;
    next_bead = b.next;
    adjacent = b.adjacent;
    adjacent_list = b.adjacent_list;
}

void set_record_defaults(FilamentC& record) {
    record = FilamentC{};
    record.twist = 0;
    record.cyl_rad = 0.9;
    record.ncur = 3;
    record.nseg = 12;
}

// the knot is put aside before the arrays it lives in are replaced; the caller restores it
void put_knot_aside() {
    if (number_of_components == 0) return;
    saveInternally(".alloc", false);
    restore_the_thing = 1;
}

}  // namespace

void allocate_beads(int n, int flag) {
    if (n == 0 || flag != 1) {
        output_it("current maximum number of beads is %d\n", max_number_beads);
        return;
    }
    if (n <= max_number_beads) return;

    // The new blocks come first: a failed growth leaves the knot and the old arrays as they were.
    BeadBlocks fresh;
    if (!allocate_bead_blocks(fresh, static_cast<size_t>(n) + 5)) {
        complain("!can't get memory for %d beads", n);
        return;
    }
    put_knot_aside();
    if (max_number_beads) output_it("freeing bead memory\n");
    current_bead_blocks().release();
    install_bead_blocks(fresh);

    par_dirty = 1;
    number_of_components = 0;
    number_of_beads = 0;
    const int old_capacity = max_number_beads;
    max_number_beads = n;
    if (cluster) {
        // The knot comes back in place from ".alloc", but the store keeps no cluster marks: carry them over
        // so that glued beads stay glued and agree with number_identity_clusters.
        signed char* old_marks = cluster;
        cluster = nullptr;
        if (allocate_cluster()) memcpy(cluster, old_marks, static_cast<size_t>(old_capacity));
        free(old_marks);
    }

    if (++bead_growths > 1) {
        const long long bytes = static_cast<long long>(n) * bytes_per_bead;
        char size_text[40];
        get_megabytes(size_text, bytes);
        snprintf(output_buffer, sizeof output_buffer, "\ngot memory for %d beads: %s (%lld bytes)\n",
                 max_number_beads, size_text, bytes);
        output_it(output_buffer);
    }
}

void allocate_components(int n, int flag) {
    if (n == 0 || flag != 1) {
        output_it("Current maximum number of components is %d.\n", max_number_components - 2);
        return;
    }
    const long long wanted = static_cast<long long>(n) + 2;
    if (wanted <= max_number_components) return;

    // As with the beads: the old records stay in use until the new ones exist.
    FilamentC* fresh = wanted + 2 <= INT_MAX ? zeroed<FilamentC>(static_cast<size_t>(wanted) + 2) : nullptr;
    if (!fresh) {
        complain("!can't get memory for %d components", n);
        return;
    }
    for (long long r = 0; r < wanted + 2; r++) set_record_defaults(fresh[r]);
    put_knot_aside();
    free(links);
    links = fresh;

    if (++component_growths > 1) {
        const long long bytes = wanted * static_cast<long long>(sizeof(FilamentC));
        char size_text[40];
        get_megabytes(size_text, bytes);
        snprintf(output_buffer, sizeof output_buffer, "got memory for %d components: %s (%lld bytes)\n",
                 static_cast<int>(wanted), size_text, bytes);
        output_it(output_buffer);
    }
    max_number_components = static_cast<int>(wanted);
    component_records_moved.run();
}

void allocate_beads_or_components(const char* word, int first_count, int second_count, int nargs) {
    restore_the_thing = 0;
    if (scom(word, "components") || scom(word, "comps"))
        allocate_components(second_count, nargs - 1);
    else if (scom(word, "beads"))
        allocate_beads(second_count, nargs - 1);
    else
        allocate_beads(first_count, nargs);
    if (restore_the_thing) {
        loadInternally(".alloc", false, true, false);
        // the records hold the knot again
        component_records_moved.run();
    }
}

namespace {

int clamp_to_int(long long n) { return n > INT_MAX ? INT_MAX : static_cast<int>(n); }

// growing puts the knot aside; it is brought back here whatever the outcome
void restore_after_growth() {
    if (restore_the_thing) loadInternally(".alloc", false, true, false);
    restore_the_thing = 0;
}

}  // namespace

int check_new_beads_comps_okay(int nbeads, int ncomps, int replace) {
    if (nbeads < 0) {
        complain("!too few new beads");
        return 0;
    }
    if (ncomps < 0) {
        complain("!too few new components");
        return 0;
    }
    restore_the_thing = 0;

    const long long beads_needed = (replace ? 0LL : number_of_beads) + nbeads;
    if (beads_needed > max_number_beads) {
        if (beads_needed >= 2LL * max_number_beads) {
            complain("!too many beads (%d) to make construction", clamp_to_int(beads_needed));
            return 0;
        }
        allocate_beads(static_cast<int>(beads_needed + 1022), 1);
        restore_after_growth();
        if (beads_needed > max_number_beads) return 0;  // the growth failed and said so
    }

    const long long comps_needed = (replace ? 0LL : number_of_components) + ncomps;
    if (comps_needed < max_number_components) return 1;
    if (comps_needed >= 2LL * max_number_components) {
        complain("!too many components (%d) to make construction", clamp_to_int(comps_needed));
        return 0;
    }
    allocate_components(static_cast<int>(comps_needed + 102), 1);
    restore_after_growth();
    return comps_needed < max_number_components ? 1 : 0;
}

void get_megabytes(char* text, size_t size, long long bytes) {
    const double b = static_cast<double>(bytes);
    if (bytes <= 999999) snprintf(text, size, "%.0f kilobytes", b / 1000);
    else if (bytes <= 9999999) snprintf(text, size, "%.2f megabytes", b / 1000000);
    else if (bytes <= 99999999) snprintf(text, size, "%.1f megabytes", b / 1000000);
    else snprintf(text, size, "%.0f megabytes", b / 1000000);
}

int allocate_cluster() {
    free(cluster);
    cluster = max_number_beads > 0 ? zeroed<signed char>(static_cast<size_t>(max_number_beads)) : nullptr;
    if (!cluster) {
        complain("!Can't get memory for cluster array.");
        return 0;
    }
    return 1;
}

void fix_next_prev_numbering_in_component(int c) {
    // graph mode has no neighbour links to rebuild; writers renumber a record before they count it,
    // so any record may be asked for, but never a bead range outside the arrays
    if (!prev_bead || !next_bead || c < 0 || c >= max_number_components + 2) return;
    const int first = links[c].first;
    const int last = links[c].last;
    if (last < first || first < 0 || last >= max_number_beads + 5) return;
    for (int b = first; b <= last; b++) {
        prev_bead[b] = b - 1;
        next_bead[b] = b + 1;
    }
    prev_bead[first] = last;
    next_bead[last] = first;
}

void fix_next_prev_numbering() {
    for (int c = 0; c < number_of_components; c++) fix_next_prev_numbering_in_component(c);
    par_nbeads = number_of_beads;
    par_ncomps = number_of_components;
}

void zero_vel_acc_vectors() {
    for (int b = 0; b < number_of_beads; b++)
        for (int k = 0; k < 3; k++) {
            velocity[b][k] = 0;
            acceleration[b][k] = 0;
        }
}

// The arrays' own part; every module that keeps something about the knot forgets it through its
// own new-knot reset.
void reset_stuff_for_new_knot() {
    if (par_zero_vel_acc_upon_reset && number_of_beads > 0) zero_vel_acc_vectors();
    par_location_dirty = 1;
    par_dirty = 1;
    par_ncomps = number_of_components;
    par_nbeads = number_of_beads;
    CommonUtilities::newKnot();
}

void copy_location_to_spare_bead_buffer() {
    for (int b = 0; b < number_of_beads; b++)
        for (int k = 0; k < 3; k++) spare_bead_buffer[b][k] = location[b][k];
}

bool all_components_closed() {
    for (int c = 0; c < number_of_components; c++)
        if (!links[c].closed) return false;
    return true;
}

bool is_open_end(int b) {
    if (number_of_components < 1) return false;
    const FilamentC& record = links[which_component(b)];
    return !record.closed && (b == record.first || b == record.last);
}

void find_component_extent(double max[3], double min[3], int c) {
    if (c < 0 || c >= number_of_components) return;
    const int first = links[c].first, last = links[c].last;
    if (first < 0 || last < first || last >= number_of_beads) return;
    for (int k = 0; k < 3; k++) max[k] = min[k] = location[first][k];
    for (int b = first + 1; b <= last; b++)
        for (int k = 0; k < 3; k++) {
            if (location[b][k] > max[k]) max[k] = location[b][k];
            if (location[b][k] < min[k]) min[k] = location[b][k];
        }
}

int which_component(int b) {
    for (int c = 0; c < number_of_components; c++)
        if (links[c].last >= b) return c;
    return 0;
}

void reset_knot_counts() {
    par_nbeads = number_of_beads;
    par_ncomps = number_of_components;
}

double angle_at_bead(int b) {
    double e1[3], e2[3];
    sub_vector(e1, location[next_bead[b]], location[b]);
    normalize_vector(e1, e1);
    sub_vector(e2, location[prev_bead[b]], location[b]);
    normalize_vector(e2, e2);
    const double x = dot(e1, e2);
    if (par_debug_mode > 0) {
        printf("angle at %d %f %f is %f\n", b, x, acos(x), acos(x) * 57.29577951308232);
        fflush(stdout);
    }
    if (x <= -1) return 180.0;
    if (x >= 1) return 0.0;
    return acos(x) * 57.29577951308232;
}

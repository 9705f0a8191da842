// rotors.cpp — rotor records, their motion and listing.
#include "dynamics/rotors.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "dynamics/forces.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/keywords.h"
#include "foundation/parameters.h"
#include "foundation/relaxation_hooks.h"
#include "invariants/extents.h"
#include "model/arrays.h"

// Keeps a doubly linked list of rotors, each a stored copy of one component's bead positions plus
// a handle point that travels along it. Adding rotors snapshots the knot; attaching one ties its
// handle to a bead, a component end or a whole component. Each move first applies the handle to
// the knot, by force or by placement, then advances the phase and recomputes the handle for the
// next move. Commands that take a name go through one lookup that also accepts "all".
rotor* first_rotor = nullptr;
rotor* last_rotor = nullptr;
unsigned char rotoring = 0;
// Starting values copied into each new rotor, so changing them leaves existing rotors alone. Phase
// is a fraction of one trip along the points. restore_defaults repeats these numbers and must be
// kept in step with them.
double rotor_phase = 0.0, rotor_period = 100.0, rotor_default_colour[3] = {0.3, 0.5, 0.7}, rotor_scale = 0.3;
int rotor_default_group = 0;
// Indexed by a rotor's attachment number, so the order must match the cases in rotor_move. "open"
// has no entry because rotor_attach turns it into 2 or 3.
const char* const rotor_attachments[5] = {"none", "bead", "fbead", "lbead", "comp"};

namespace {
void restore_defaults() {
    rotor_phase = 0.0;
    rotor_period = 100.0;
    rotor_default_colour[0] = 0.3;
    rotor_default_colour[1] = 0.5;
    rotor_default_colour[2] = 0.7;
    rotor_default_group = 0;
    rotor_scale = 0.3;
}

// every rotor the name stands for ("all" for each), in list order
template <class F>
void for_named(const char* name, F&& f) {
    if (strcmp(name, "all") == 0) {
        for (rotor* r = first_rotor; r;) {
            // Fetched before f runs, because f may delete r.
            rotor* next = r->next;
            f(r);
            r = next;
        }
        return;
    }
    if (rotor* r = get_rotor_by_name(name)) f(r);
}
}  // namespace

// Makes one rotor per component, appended to the list. With several components the component
// number is added to the name: "r" on two components gives "r0" and "r1". Names are not checked
// for duplicates, and a lookup by name finds the earliest.
void rotor_add(const char* name) {
    if (number_of_components < 1) {
        complain("!Nothing to use!");
        return;
    }
    for (int c = 0; c < number_of_components; c++) {
        const FilamentC& l = links[c];
        rotor* r = new rotor;
        // Bit 1 marks a closed path; 2 (enabled), 4 (advancing) and 8 (shown) start set. The other
        // bits are 16 move, 32 pull and 64 backwards.
        r->flags = l.closed ? 15 : 14;
        r->phase = rotor_phase;
        r->period = rotor_period;
        // Phase gained per move: a period of 100 gives 0.01, so a full trip takes 100 moves.
        r->increment = 1.0 / rotor_period;
        r->npoints = l.last - l.first + 1;
        // The rotor owns this array and its strdup'd name; delete_rotor releases both with free.
        r->points = static_cast<double(*)[3]>(calloc(static_cast<size_t>(r->npoints > 0 ? r->npoints : 1), sizeof(double[3])));
        for (int b = l.first; b <= l.last; b++)
            for (int k = 0; k < 3; k++) r->points[b - l.first][k] = location[b][k];
        for (int k = 0; k < 3; k++) r->colour[k] = rotor_default_colour[k];
        r->group = rotor_default_group;
        char text[300];
        if (number_of_components == 1) snprintf(text, sizeof text, "%s", name);
        else snprintf(text, sizeof text, "%s%d", name, c);
        r->name = strdup(text);
        update_rotor_pos(r);
        r->prev = last_rotor;
        if (last_rotor) last_rotor->next = r;
        else first_rotor = r;
        last_rotor = r;
        rotoring = 1;
    }
}

// Sets the handle by linear interpolation between two neighbouring points. On an error it
// complains and leaves the handle as it was.
void update_rotor_pos(rotor* r) {
    const bool closed = r->flags & 1;
    // A closed path has npoints segments, an open one npoints - 1. With 10 points and phase 0.25,
    // closed gives x = 2.5, halfway from point 2 to 3; open gives 2.25, a quarter of the way.
    const double x = closed ? r->npoints * r->phase : (r->npoints - 1) * r->phase;
    const int k = static_cast<int>(x);
    if (closed && k >= r->npoints) {
        complain("!rotor closed error: %d %d\n", k, r->npoints);
        return;
    }
    // An open path needs at least two points: with one, x is 0 and this test already fails.
    if (!closed && k >= r->npoints - 1) {
        complain("!rotor open error: %d %d\n", k, r->npoints);
        return;
    }
    if (k < 0) {
        complain("!rotor error: K less than 0");
        return;
    }
    const double t = x - k;
    const double* a = r->points[k];
    // On a closed path the last point joins back to point 0.
    const double* b = r->points[k + 1 < r->npoints ? k + 1 : 0];
    for (int i = 0; i < 3; i++) r->handle[i] = (1 - t) * a[i] + t * b[i];
}

// Acts on the knot with the current handle, then steps the phase. A disabled rotor does neither.
// An index out of range only leaves the switch, so the phase still advances.
void rotor_move(rotor* r) {
    if (!(r->flags & 2)) return;
    const bool pull = r->flags & 32, move = r->flags & 16;
    switch (r->attachment) {
    case 1:
    case 2:
    case 3: {
        int bead;
        if (r->attachment == 1) {
            bead = r->attach_index;
            if (bead < 0 || bead >= number_of_beads) break;
        } else {
            if (r->attach_index < 0 || r->attach_index >= number_of_components) break;
            bead = r->attachment == 2 ? links[r->attach_index].first : links[r->attach_index].last;
        }
        r->held_bead = bead;
        // Pull wins if both bits are set. It adds to the acceleration, keeping what other forces
        // put there, while move overwrites the location itself.
        if (pull) {
            double f[3];
            mechforce_vector(location[bead], r->handle, f);
            for (int k = 0; k < 3; k++) acceleration[bead][k] += f[k];
        } else if (move) {
            for (int k = 0; k < 3; k++) location[bead][k] = r->handle[k];
        }
        break;
    }
    case 4: {
        const int c = r->attach_index;
        if (c < 0 || c >= number_of_components) break;
        if (pull) {
            for (int b = links[c].first; b <= links[c].last; b++) {
                double f[3];
                mechforce_vector(location[b], r->handle, f);
                for (int k = 0; k < 3; k++) acceleration[b][k] += f[k];
            }
        } else if (move) {
            double centre[3];
            // Taken once, before any bead moves, so the whole component shifts by the same amount
            // and keeps its shape.
            find_component_cofm(centre, c);
            for (int b = links[c].first; b <= links[c].last; b++)
                for (int k = 0; k < 3; k++) location[b][k] += r->handle[k] - centre[k];
        }
        break;
    }
    case 0: break;
    default: {
        complain("!Impossible situation has occurred!");
        reset_everything();
        return;
    }
    }
    if (r->flags & 4) {
        const double s = (r->flags & 64) ? -1.0 : 1.0;
        double x = r->phase + s * r->increment;
        // Wraps into one trip in either direction: phase 0 going back by 0.01 gives -0.01 - (-1) =
        // 0.99.
        x = x - std::floor(x);
        if (x < 0) {
            complain("!rotor phase zero");
            x = 0;
        }
        // A tiny negative x can round to exactly 1.0 after the wrap, which update_rotor_pos would
        // reject on a closed path.
        if (x == 1.0) x = 0;
        r->phase = x;
        update_rotor_pos(r);
    }
}

void rotor_move() {
    for (rotor* r = first_rotor; r;) {
        rotor* next = r->next;  // a reset may free the list under us
        rotor_move(r);
        // After a reset has emptied the list, the saved next pointer is no longer valid.
        if (!first_rotor) return;
        r = next;
    }
}

// Picks the component end nearest the handle, by squared distance, setting the attachment to 2 for
// a first bead or 3 for a last one and index to its component. A tie keeps the earlier end; if no
// end is nearer than the 1e9 limit, both stay unchanged.
void rotor_grab_open(rotor* r, int& index) {
    double best = 1e9;
    for (int c = 0; c < number_of_components; c++) {
        const int ends[2] = {links[c].first, links[c].last};
        for (int e = 0; e < 2; e++) {
            double d2 = 0;
            for (int k = 0; k < 3; k++) {
                const double d = location[ends[e]][k] - r->handle[k];
                d2 += d * d;
            }
            if (d2 < best) {
                best = d2;
                index = c;
                r->attachment = e == 0 ? 2 : 3;
            }
        }
    }
}

void rotor_attach(rotor* r, const char* method, const char* attachment, int index) {
    // Clears the old method first, so pull and move are never both set here, and an unknown method
    // leaves the rotor acting on nothing.
    r->flags &= ~(16 | 32);
    if (scom(method, "pull")) r->flags |= 32;
    else if (scom(method, "move")) r->flags |= 16;
    else {
        complain("!Unknown method `%s'\n", method);
        return;
    }
    if (scom(attachment, "bead")) r->attachment = 1;
    else if (scom(attachment, "fbead")) r->attachment = 2;
    else if (scom(attachment, "lbead")) r->attachment = 3;
    else if (scom(attachment, "comp")) r->attachment = 4;
    else if (scom(attachment, "open")) rotor_grab_open(r, index);
    else {
        complain("!Unknown attachment `%s'\n", attachment);
        return;
    }
    if (index < 0) {
        complain("!Index cannot be negative");
        return;
    }
    r->attach_index = index;
}

void rotor_attach(const char* name, const char* method, const char* attachment, int index) {
    for_named(name, [&](rotor* r) { rotor_attach(r, method, attachment, index); });
}

rotor* get_rotor_by_name(const char* name) {
    for (rotor* r = first_rotor; r; r = r->next)
        if (strcmp(r->name, name) == 0) return r;
    complain("!No rotor with name `%s'", name);
    return nullptr;
}

void set_rotor_flags(const char* name, int on, int bit) {
    for_named(name, [&](rotor* r) {
        if (on) r->flags |= bit;
        else r->flags &= ~bit;
    });
    par_dirty = 1;
}

// Applies a linear change: increment 0.01 with a = 2 and b = 0.005 becomes 0.025. The period field
// is not touched, so the listing can show a period that no longer matches the increment.
void change_rotor_incr(const char* name, double a, double b) {
    for_named(name, [&](rotor* r) { r->increment = a * r->increment + b; });
}

// Overwrites the stored path with the current beads. The count compared is that of the whole knot,
// and the array is not resized, so the numbers must agree.
void replace_rotor(const char* name) {
    for_named(name, [&](rotor* r) {
        if (number_of_beads != r->npoints) {
            char text[200];
            snprintf(text, sizeof text, "!rotor has %d beads but replacement has %d beads (must be the same)",
                     r->npoints, number_of_beads);
            complain(text);
            return;
        }
        for (int b = 0; b < number_of_beads; b++)
            for (int k = 0; k < 3; k++) r->points[b][k] = location[b][k];
    });
}

// Unlinks the rotor, moving the list's head or tail when it was at an end, then frees it. r must
// not be used afterwards.
void delete_rotor(rotor* r) {
    if (r->prev) r->prev->next = r->next;
    else first_rotor = r->next;
    if (r->next) r->next->prev = r->prev;
    else last_rotor = r->prev;
    free(r->name);
    free(r->points);
    delete r;
}

void delete_rotor(const char* name) {
    for_named(name, [](rotor* r) { delete_rotor(r); });
}

void rotor_list(rotor* r) {
    char line[400];
    snprintf(line, sizeof line, "%s: period %.2f phase %.2f %f colour %.2f %.2f %.2f group %d ", r->name, r->period,
             r->phase, r->increment, r->colour[0], r->colour[1], r->colour[2], r->group);
    output_it(line);
    output_it(r->flags & 2 ? "enabled " : "disabled ");
    output_it(r->flags & 4 ? "on " : "off ");
    output_it(r->flags & 8 ? "show " : "noshow ");
    if (r->flags & (16 | 32)) {
        if (r->flags & 32) output_it("pull ");
        if (r->flags & 16) output_it("move ");
        // Keeps an attachment number outside the table from indexing past it.
        const int a = r->attachment >= 0 && r->attachment < 5 ? r->attachment : 0;
        snprintf(line, sizeof line, "%s %d ", rotor_attachments[a], r->attach_index);
        output_it(line);
    }
    output_it("\n");
}

void rotor_list() {
    for (rotor* r = first_rotor; r; r = r->next) rotor_list(r);
}

// Does nothing until a rotor has been added. Otherwise it deletes from the head, each deletion
// advancing first_rotor, until the list is empty, then restores the defaults.
void rotor_init() {
    if (rotoring != 1) return;
    while (first_rotor) delete_rotor(first_rotor);
    restore_defaults();
}

void rotor_pull() {}

// internal_knots.cpp — the in-memory knot store.
// Until the object model stands, a snapshot holds exactly what the store must keep of the arrays:
// bead positions and, per component, its bead range, closed flag and colour.
#include "files/internal_knots.h"

#include <array>
#include <cstring>
#include <map>
#include <vector>

#include "command/parameters.h"
#include "foundation/complain.h"
#include "model/arrays.h"
#include "shell/startup.h"

bool internalEnabled = true;
bool allowSaveForUndo = false;
int restore_the_thing = 0;

namespace {

struct SnapshotComponent {
    int closed;
    double colour[3];
    int beads;
};

struct Snapshot {
    std::vector<std::array<double, 3>> beads;
    std::vector<SnapshotComponent> components;
    double savedAt = 0;
    double hueIncr = 0;
    bool isUndo = false;
};

// ordered by name, byte-wise
std::map<std::string, Snapshot> store;
// the number the next undo snapshot gets; only grows
int undo_counter = 0;

// Appends the snapshot's components after the first_component components of the arrays.
bool write_into_arrays(const Snapshot& s, int first_component, int first_bead) {
    const long long beads = first_bead + static_cast<long long>(s.beads.size());
    const long long comps = first_component + static_cast<long long>(s.components.size());
    if (beads > max_number_beads || comps > max_number_components) return false;
    number_of_components = first_component;
    number_of_beads = first_bead;
    size_t next = 0;
    for (const SnapshotComponent& sc : s.components) {
        FilamentC& record = links[number_of_components];
        record.closed = sc.closed;
        for (int k = 0; k < 3; k++) record.colour[k] = sc.colour[k];
        record.first = number_of_beads;
        for (int i = 0; i < sc.beads; i++, next++) {
            for (int k = 0; k < 3; k++) location[number_of_beads][k] = s.beads[next][k];
            number_of_beads++;
        }
        record.last = number_of_beads - 1;
        fix_next_prev_numbering_in_component(number_of_components);
        number_of_components++;
    }
    par_nbeads = number_of_beads;
    par_ncomps = number_of_components;
    par_dirty = 1;
    return true;
}

}  // namespace

bool saveInternally(const std::string& name, bool isUndo) {
    if (number_of_components < 1) {
        store.erase(name);
        return true;
    }
    Snapshot s;
    for (int c = 0; c < number_of_components; c++) {
        const FilamentC& record = links[c];
        s.components.push_back({record.closed, {record.colour[0], record.colour[1], record.colour[2]},
                                record.last - record.first + 1});
        for (int b = record.first; b <= record.last; b++)
            s.beads.push_back({location[b][0], location[b][1], location[b][2]});
    }
    s.savedAt = elapsed_T();
    s.hueIncr = par_hue_incr;
    s.isUndo = isUndo;
    store[name] = std::move(s);
    return true;
}

bool saveInternally(const char* name) { return saveInternally(std::string(name), false); }

bool loadInternally(const char* name, bool merge, bool complain_if_absent, bool saveRedo) {
    auto found = store.find(name);
    if (found == store.end()) {
        if (complain_if_absent && par_verbose) complain("!`%s' not found (M)", name);
        return false;
    }
    if (saveRedo) saveInternally("redo", true);
    const Snapshot& s = found->second;
    const bool replace = !merge || number_of_components < 1;
    // a knot that does not fit leaves the current one as it was
    if (!write_into_arrays(s, replace ? 0 : number_of_components, replace ? 0 : number_of_beads))
        complain("!no room for `%s' in the knot arrays", name);
    else if (replace)
        par_hue_incr = s.hueIncr;
    return true;
}

int saveForUndo() {
    if (number_of_components <= 0 || !allowSaveForUndo) return 0;
    allowSaveForUndo = false;
    const int n = undo_counter++;
    saveInternally("undo" + std::to_string(n), true);
    return 1;
}

void initInternalKnots() {
    store.clear();
    undo_counter = 0;
    allowSaveForUndo = false;
}

// Only emptying the store stands so far; listing and stepping back come with the undo history.
void undo(const char* word, int, int) {
    if (word && strcmp(word, "init") == 0) initInternalKnots();
}

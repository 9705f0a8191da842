// internal_knots.cpp — the in-memory knot store and the undo steps through it.
#include "model/internal_knots.h"

#include <cstdio>
#include <cstring>
#include <map>

#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/parameters.h"
#include "foundation/run_flags.h"
#include "foundation/timer.h"
#include "model/arrays.h"
#include "model/component_hues.h"
#include "model/knot.h"
#include "model/tangle_holders.h"

bool internalEnabled = true;
bool allowSaveForUndo = false;
int restore_the_thing = 0;

namespace {

// ordered by name, byte-wise
std::map<std::string, InternalKnot> store;
// the number the next undo snapshot gets; only grows
int undo_counter = 0;
// how far the current run of quick undo steps has gone back
int look_back = 0;
// program time of the last undo step; far in the past until the first, so that the first undo of a run
// (even one within a second of start-up) brings back the newest snapshot
constexpr double no_undo_yet = -1e300;
double last_undo_time = no_undo_yet;

// an undo step closer than this to the previous one goes one snapshot further back
constexpr double quick_undo_seconds = 1.0;

}  // namespace

bool saveInternally(const std::string& name, bool isUndo) {
    if (number_of_components < 1) {
        auto found = store.find(name);
        if (found != store.end()) {
            if (par_verbose >= 2)
                output_long_text("removing " + name + " (" + found->second.filamentConfiguration() + ")\n");
            store.erase(found);
        }
        return true;
    }
    InternalKnot snapshot;
    snapshot.copyFromClassic();
    snapshot.isUndo = isUndo;
    snapshot.savedAt = elapsed_T();
    snapshot.hueIncr = par_hue_incr;
    store.insert_or_assign(name, std::move(snapshot));
    return true;
}

bool saveInternally(const char* name) { return saveInternally(std::string(name), false); }

bool loadInternally(const char* name, bool merge, bool complain_if_absent, bool saveRedo) {
    auto found = store.find(name);
    if (found == store.end()) {
        if (complain_if_absent && par_verbose) complain("!`%s' not found (M)", name);
        return false;
    }
    // "redo" may be the very snapshot asked for: saving the redo point would replace it, so take a copy
    InternalKnot kept;
    const InternalKnot* chosen = &found->second;
    if (saveRedo && strcmp(name, "redo") == 0) {
        kept = found->second;
        chosen = &kept;
    }
    const InternalKnot& snapshot = *chosen;
    if (saveRedo) saveInternally("redo", true);
    if (!merge || number_of_components < 1) {
        if (snapshot.copyToClassic()) par_hue_incr = snapshot.hueIncr;
    } else {
        Knot merged;
        merged.copyFromClassic();
        merged.unionWith(snapshot);
        if (par_verbose >= 2) output_long_text(merged.info() + "\n" + snapshot.info() + "\n");
        merged.copyToClassic();
    }
    // the knot put aside while the arrays grew is the same knot coming back, colours and all
    if (strcmp(name, ".alloc") != 0) autocolour_it();
    return true;
}

int saveForUndo() {
    if (number_of_components <= 0 || !allowSaveForUndo) return 0;
    allowSaveForUndo = false;
    const int n = undo_counter++;
    saveInternally("undo" + std::to_string(n), true);
    return 1;
}

void undo(const char* word, int, int) {
    if (strcmp(word, "list") == 0) {
        listInternalKnots();
        return;
    }
    if (strcmp(word, "init") == 0) {
        initInternalKnots();
        return;
    }
    const double t = elapsed_T();
    look_back = t - last_undo_time < quick_undo_seconds ? look_back + 1 : 0;
    last_undo_time = t;
    const int n = undo_counter - 1 - look_back;
    if (n < 0) return;
    if (par_verbose >= 2) {
        snprintf(output_buffer, sizeof output_buffer, "T = %f, look back = %d, value = %d\n", elapsed_T(), look_back,
                 n);
        output_it(output_buffer);
    }
    loadInternally(("undo" + std::to_string(n)).c_str(), false, false, true);
    tangleHoldersInit();
}

void listInternalKnots() {
    const double now = elapsed_T();
    for (const auto& [name, snapshot] : store) {
        char age[64];
        get_time_period(age, now - snapshot.savedAt);
        output_long_text(name + ": " + snapshot.filamentConfiguration() + " " + age + "\n");
    }
}

void initInternalKnots() {
    store.clear();
    undo_counter = 0;
    look_back = 0;
    last_undo_time = no_undo_yet;
    allowSaveForUndo = false;
}

void reset_internal_knots() {
    internalEnabled = true;
}

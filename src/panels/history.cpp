// history.cpp — the knot history.
#include "panels/history.h"

#include <cstdio>
#include <map>

#include "model/internal_knots.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/keywords.h"
#include "foundation/line_runner.h"
#include "foundation/parameters.h"
#include "foundation/registry.h"
#include "foundation/run_flags.h"
#include "foundation/timer.h"
#include "foundation/ui_state.h"
#include "panels/control_panel.h"
#include "panels/toolkit.h"

// Keeps a linked list of command lines and knot snapshots and replays entries from it.
// save_to_history appends at the newest end, after prune_end has dropped whatever lay ahead of the
// current entry. history_back and history_forward hand a neighbour to retrieve_history, which
// moves current_hop only when the replay succeeded. back_hop and forward_hop are derived from
// current_hop, so a change to the list or to current_hop has to end in hops_follow_current, which
// also refreshes the buttons. in_retrieval is needed because a replayed line goes through the
// ordinary line runner and could itself ask to record, delete or replay.
_historyObject* first_hop = nullptr;
_historyObject* last_hop = nullptr;
_historyObject* current_hop = nullptr;
_historyObject* back_hop = nullptr;
_historyObject* forward_hop = nullptr;
bool in_retrieval = false;
bool history_enabled = true;
int history_serial = 0;
PanelObject* history_pobj_back = nullptr;
PanelObject* history_pobj_forward = nullptr;

namespace {

const char* const kind_names[] = {"command", "knot", "zoo"};

// Snapshot names repeat every 100 entries; this remembers which entry last wrote each name, so an
// older entry whose knot was overwritten is refused instead of bringing back the newer knot.
std::map<std::string, int> snapshot_owner;

// Serials start at 0, so -1 cannot be mistaken for an entry.
int serial_of(const _historyObject* entry) { return entry ? entry->serial : -1; }

void debug_trace() {
    if (!par_debug_mode) return;
    snprintf(output_buffer, sizeof output_buffer, "back_hop: %d, forward_hop: %d\n", serial_of(back_hop),
             serial_of(forward_hop));
    output_it(output_buffer);
}

// the step pointers are always the current entry's neighbours
void hops_follow_current() {
    back_hop = current_hop ? current_hop->previous : nullptr;
    forward_hop = current_hop ? current_hop->next : nullptr;
    history_update_active_buttons();
    debug_trace();
}

// false when the history is off, or (with the complaint) while an entry is replayed
bool recording_allowed() {
    if (!history_enabled) return false;
    if (in_retrieval) {
        complain("!\n");
        complain("!Attempt to save to history whilst retrieving history!\n");
        return false;
    }
    return true;
}

}  // namespace

bool save_to_history(int kind, const char* text) {
    if (!recording_allowed()) return false;
    if (!text) text = "";
    // Repeating the newest command line only renews its time, so ten runs in a row leave one
    // entry. Snapshots are not merged this way.
    if (kind == 0 && last_hop && last_hop->kind == 0 && last_hop->text == text) {
        last_hop->time = elapsed_T();
        return true;
    }
    // Must come before the new entry is linked, so that last_hop is the current entry again. With
    // entries 0 to 4 and entry 2 current, 3 and 4 are freed and the new one follows 2 with serial
    // 5, as serials are not reused.
    if (last_hop != current_hop) prune_end();

    auto* entry = new _historyObject;
    entry->time = elapsed_T();
    entry->kind = kind;
    entry->text = text;
    entry->serial = history_serial++;
    entry->panel = current_control_panel;
    entry->subpanel = current_control_subpanel;
    entry->vscale = par_vscale;
    entry->xtrans = par_xtrans;
    entry->ytrans = par_ytrans;
    entry->previous = last_hop;
    if (last_hop)
        last_hop->next = entry;
    else
        first_hop = entry;
    last_hop = current_hop = entry;
    // Takes the name over from any earlier holder: entry 105 becomes the owner of "history5", and
    // entry 5 can no longer be replayed.
    if (kind == 1) snapshot_owner[entry->text] = entry->serial;
    hops_follow_current();
    return true;
}

bool save_to_history(const char* text) { return save_to_history(0, text); }

bool save_to_history() {
    // checked before the snapshot is written, so a refused record overwrites no older entry's knot
    if (!recording_allowed()) return false;
    char name[32];
    // Uses the serial the entry is about to get, since the counter is raised only when the entry
    // is made: serial 205 writes "history5".
    snprintf(name, sizeof name, "history%d", history_serial % 100);
    saveInternally(name);
    return save_to_history(1, name);
}

// A replay sets in_retrieval, so a replayed line cannot start another replay: the depth of replay is one.
bool retrieve_history(_historyObject* entry) {
    if (in_retrieval) {
        complain("!\n");
        complain("!Attempt to retrieve history whilst already retrieving history!\n");
        return false;
    }
    if (!entry) {
        complain("!NULL pointer found in retrieve_history()!!");
        return false;
    }
    if (entry->kind == 1) {
        // Ownership outlives the owner's deletion, and rightly so: the overwritten knot does not
        // come back, so the older entry has to stay refused.
        auto owner = snapshot_owner.find(entry->text);
        if (owner != snapshot_owner.end() && owner->second != entry->serial) {
            complain("!History entry %d is refused: its knot was replaced by that of entry %d", entry->serial,
                     owner->second);
            return false;
        }
    }
    // Raised only after the refusals above. From here to the reset there must be no early return,
    // or the history would stay locked.
    in_retrieval = true;
    set_control_panel_subpanel(entry->panel, entry->subpanel);
    bool done = true;
    if (entry->kind == 0) {
        // A line longer than the buffer is cut. What the line achieves is not checked, so a
        // command entry always counts as done.
        snprintf(comment, sizeof comment, "%s", entry->text.c_str());
        run_line(comment);
    } else if (entry->kind == 1) {
        done = loadInternally(entry->text.c_str(), false, true, false);
        if (done) set_nodarium_mode(0);
    }
    // The view is restored after the replay, so the recorded scale and translation win over
    // anything the replayed line did to them. A failed load leaves the view and the current entry
    // as they were.
    if (done) {
        current_hop = entry;
        par_vscale = entry->vscale;
        par_xtrans = entry->xtrans;
        par_ytrans = entry->ytrans;
    }
    in_retrieval = false;
    if (done) hops_follow_current();
    return done;
}

bool retrieve_history(int serial) {
    for (_historyObject* entry = first_hop; entry; entry = entry->next)
        if (entry->serial == serial) return retrieve_history(entry);
    return false;
}

void history_back() {
    if (!back_hop) {
        complain("!NULL pointer found in history_back()!!");
        return;
    }
    retrieve_history(back_hop);
}

void history_forward() {
    if (!forward_hop) {
        complain("!NULL pointer found in history_forward()!!");
        return;
    }
    retrieve_history(forward_hop);
}

// Does nothing during a replay, because current_hop still names the entry being left and would
// receive the other entry's view.
void history_update_current() {
    if (!history_enabled || in_retrieval || !current_hop) return;
    current_hop->vscale = par_vscale;
    current_hop->xtrans = par_xtrans;
    current_hop->ytrans = par_ytrans;
}

void history_update_active_buttons() {
    if (history_pobj_back) history_pobj_back->active = back_hop ? 1 : 0;
    if (history_pobj_forward) history_pobj_forward->active = forward_hop ? 1 : 0;
}

// If the current entry goes, its older neighbour takes over, or the newer one when it was the
// oldest. The step pointers are renewed here because they may point at the freed entry, but the
// buttons are left to the caller.
void history_delete(_historyObject* entry) {
    if (!entry) return;
    if (entry->previous)
        entry->previous->next = entry->next;
    else
        first_hop = entry->next;
    if (entry->next)
        entry->next->previous = entry->previous;
    else
        last_hop = entry->previous;
    if (current_hop == entry) current_hop = entry->previous ? entry->previous : entry->next;
    delete entry;
    back_hop = current_hop ? current_hop->previous : nullptr;
    forward_hop = current_hop ? current_hop->next : nullptr;
}

void history_delete(const char* word) {
    if (!history_enabled || !scom(word, "last")) return;
    // the entry being replayed must outlive its replay
    if (in_retrieval) {
        complain("!\n");
        complain("!Attempt to delete history whilst retrieving history!\n");
        return;
    }
    if (!last_hop) {
        complain("!null history pointer!");
        return;
    }
    history_delete(last_hop);
    // Current becomes the newest remaining entry even if the user had stepped further back; that
    // entry is not replayed.
    current_hop = last_hop;
    hops_follow_current();
}

// Each deletion relinks current_hop->next, which is what ends the loop.
void prune_end() {
    if (!current_hop) return;
    while (current_hop->next) history_delete(current_hop->next);
}

void enable_history(bool flag) { history_enabled = flag; }

void show_history() {
    int count = 0;
    for (const _historyObject* entry = first_hop; entry; entry = entry->next, count++) {
        char age[64];
        get_time_period(age, elapsed_T() - entry->time);
        // save_to_history accepts any number as the kind, so the index is checked before the table
        // is read.
        const char* kind = entry->kind >= 0 && entry->kind <= 2 ? kind_names[entry->kind] : "unknown";
        output_long_text(std::to_string(entry->serial) + ": age " + age + ", " + kind + ", " + entry->text + "\n");
    }
    output_it("Number of history objects is %d\n", count);
}

// history.h — the knot history: a browsable trail of command lines and knot snapshots that can be
// stepped back and forward like a browser's history (the `history` command is command/panels/history_commands.h).
#pragma once

#include <string>

struct PanelObject;

// one entry of the trail, owned by the list
struct _historyObject {
    double time = 0;                  // program clock when made or last repeated
    std::string text;                 // the command line (kind 0) or the snapshot name (kind 1)
    int kind = 0;                     // 0 "command", 1 "knot", 2 "zoo"
    int serial = 0;                   // running number, 0 for the first entry of the run
    int panel = 0;                    // control panel shown when recorded
    int subpanel = 0;                 // its subpanel
    double vscale = 0;                // view scale when recorded
    double xtrans = 0;                // view x translation when recorded
    double ytrans = 0;                // view y translation when recorded
    _historyObject* next = nullptr;      // the newer neighbour
    _historyObject* previous = nullptr;  // the older neighbour
};

// the oldest and the newest entry
extern _historyObject* first_hop;
extern _historyObject* last_hop;
// the entry the program state corresponds to
extern _historyObject* current_hop;
// the entries one step back from and forward of the current one, or null
extern _historyObject* back_hop;
extern _historyObject* forward_hop;
// true while an entry is replayed: replays cannot record, step, retrieve or delete
extern bool in_retrieval;
// the history switch, on from start-up
extern bool history_enabled;
// serial number of the next entry
extern int history_serial;
// the panel's back and forward buttons, null until the panel makes them
extern PanelObject* history_pobj_back;
extern PanelObject* history_pobj_forward;

// records an entry (only kinds 0 and 1 are recorded); false when the history is off or replaying
bool save_to_history(int kind, const char* text);
// records a command line
bool save_to_history(const char* text);
// stores the current knot as "history%d" (serial modulo 100) and records it
bool save_to_history();
// step one entry back or forward and replay it (the panel's buttons)
void history_back();
void history_forward();
// replays one entry, which then becomes current; false when refused or its knot could not be loaded
bool retrieve_history(_historyObject* entry);
// replays the entry with that serial number; nothing when none has it
bool retrieve_history(int serial);
// stores the present view scale and translation in the current entry (the trackball, when a drag ends)
void history_update_current();
// sets the buttons' active flags from back_hop and forward_hop
void history_update_active_buttons();
// unlinks and frees one entry
void history_delete(_historyObject* entry);
// with a prefix of "last": deletes the newest entry
void history_delete(const char* word);
// frees every entry newer than the current one
void prune_end();
// sets the history switch
void enable_history(bool flag);
// lists the entries from the oldest and their number
void show_history();

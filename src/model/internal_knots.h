// internal_knots.h — the in-memory knot store: whole copies of the current knot kept under names for
// the run, the undo snapshots and the knot put aside while the arrays grow.
#pragma once

#include <string>

// the store answers the load and save commands (reset sets it true)
extern bool internalEnabled;
// the arming flag of saveForUndo: set by user actions, consumed by the next undo snapshot
extern bool allowSaveForUndo;
// set when array growth put the knot aside under ".alloc"; whoever grew the arrays restores it
extern int restore_the_thing;

// stores the current knot under name, replacing a snapshot of that name; with no components it
// removes that snapshot instead; always true
bool saveInternally(const std::string& name, bool isUndo);
// the same, not an undo snapshot
bool saveInternally(const char* name);
// makes the snapshot name the current knot (or, with merge onto a knot, adds its filaments), then
// recolours; saveRedo first keeps the knot being replaced as "redo"; false when there is no such
// snapshot, with "!`%s' not found (M)" when asked to complain and verbose
bool loadInternally(const char* name, bool merge, bool complain, bool saveRedo);
// when armed and there is a knot: disarms and saves it as "undo" and the next counter; 1 when it did
int saveForUndo();
// the `undo` command's engine: "list" lists, "init" empties, any other word steps back one snapshot,
// one further for each step within a second of the previous one
void undo(const char* word, int value, int npar);
// prints every snapshot in name order: its name, filament configuration and age
void listInternalKnots();
// empties the store and the undo state
void initInternalKnots();

// the reset: the internal knot store is enabled again
void reset_internal_knots();

// plugin.h — plug-ins: libraries loaded at run time. Named plug-ins ("lib<name>.so", found along the
// execute path) are sent text commands; the update plug-in ("libupdate.so", by the system's library
// search) exchanges bead positions and can move the beads during relaxation; the hedgehog generator
// ("libgenHH.so", along the execute path) fills the bead arrays with a generated knot.
#pragma once

#include "scripting/plugin_interface.h"

// one named plug-in; an empty slot has a null name
struct PluginSlot {
    char* name;                         // owned copy
    char* file;                         // "lib" + name + ".so", owned
    void* handle;                       // from dlopen
    nodarium_plugin_init init;          // the library's init
    nodarium_plugin_callback callback;  // the function the plug-in named
};

// the most slots "alloc" gives
constexpr int plugin_slot_limit = 108;
// the slot count and the slots (calloc'd)
extern int plugin_slot_count;
extern PluginSlot* plugin_slots;

// at least 10 slots ("space for %d plugins allocated" when the table is made)
void ensure_plugin_slots();
// grows the table to n slots (the libraries stay loaded); n above 108 is refused with a complaint
void allocate_plugin_slots(int n);
// loads lib<name>.so from where the execute path finds it, calls its init and finds its callback; 1 on
// success. A half-loaded plug-in is removed again; refused in secure mode
int load_plugin(const char* name);
// empties the slot of that name ("closing old `%s' plugin"); false when there is none
bool unload_plugin(const char* name);
// hands a copy of the text, held for the call, to the callback of the named plug-in; false when there
// is none
bool call_plugin(const char* name, const char* text);
// the host function of that name, or null after "!can't find function `%s'"
nodarium_host_function get_function_pointer_by_name(const char* name);
// keeps the name of the callback the plug-in is about to name
void set_plugin_callback(const char* name);

// opens the update plug-in by the system's library search; 1 when its three functions were found
int open_test_plugin(const char* file);
// closes the update plug-in; false ("!not loaded") when it is not open
bool close_test_plugin();
// once per relaxation step while extforce is on: the update plug-in moves the beads in place
void do_external_forces();
// the update plug-in takes a copy of the knot
void plugin_paste_to_external();
// the update plug-in writes bead positions; they become one component
void plugin_copy_from_external();
// calls update with the state of its last filling
void plugin_update();

// "load" (any abbreviation) loads libgenHH.so; otherwise generates an n-bead knot
void plugin_genHH(const char* word, int n);

// plugin.cpp — plug-ins.
#include "scripting/plugin.h"

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "construct/construct.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/files.h"
#include "foundation/keywords.h"
#include "foundation/line_runner.h"
#include "foundation/parameters.h"
#include "foundation/random.h"
#include "foundation/run_flags.h"
#include "foundation/vectors.h"
#include "model/arrays.h"

// Loads shared libraries with dlopen and connects them to the knot in three separate ways. Named
// plug-ins live in a table of slots: load_plugin() runs their init, which names a callback, and
// call_plugin() passes text to it. One update plug-in exchanges bead positions through the shared
// plugin_state, and one generator writes a whole new knot into the bead arrays. In secure mode
// none of the three is loaded.
int plugin_slot_count = 0;
PluginSlot* plugin_slots = nullptr;

namespace {

// the name the plug-in gave during its init
std::string plugin_callback_name;

// the update plug-in
void* test_handle = nullptr;
// These three are set together or all null, so testing plugin_update_function answers for the
// other two.
nodarium_plugin_exchange plugin_update_function = nullptr, plugin_copy_function = nullptr,
                         plugin_paste_function = nullptr;
bool test_plugin_opened = false;
// Set once do_external_forces() has an open plug-in, and cleared with it, so the next call after a
// close opens one again.
bool external_forces_opened = false;
// Kept between calls, as plugin_update() hands it on just as the last exchange left it.
PluginState plugin_state = {0, 0, nullptr};

// the hedgehog generator
void* genHH_handle = nullptr;
nodarium_plugin_genHH plugin_genHH_loc = nullptr;
bool plugin_genHH_loaded = false;
// Records that the generator was asked for once, so a failed automatic load is not tried again at
// each use.
bool plugin_genHH_used = false;

// the bead count start_component was given
int started_beads = 0;

bool refused_in_secure_mode() {
    if (!run_securely) return false;
    complain("!secure mode: no plug-in is loaded");
    return true;
}

// frees the slot's names and closes its library
void empty_slot(PluginSlot& slot) {
    free(slot.name);
    free(slot.file);
    if (slot.handle) dlclose(slot.handle);
    // A null name is what marks a slot as free to load_plugin() and find_slot().
    slot = PluginSlot{};
}

// a new table of n empty slots; the names of the old slots go, their libraries stay loaded
void replace_slots(int n) {
    if (plugin_slots) {
        for (int k = 0; k < plugin_slot_count; k++) {
            // A slot without a handle was never filled or has been emptied, and so owns no names.
            if (!plugin_slots[k].handle) continue;
            free(plugin_slots[k].name);
            free(plugin_slots[k].file);
        }
        free(plugin_slots);
    }
    // Zeroed memory gives null names, which means free slots. If the allocation fails the count
    // becomes 0, and the loops over the table have nothing to visit.
    plugin_slots = static_cast<PluginSlot*>(calloc(n, sizeof(PluginSlot)));
    plugin_slot_count = plugin_slots ? n : 0;
    output_it("space for %d plugins allocated\n", plugin_slot_count);
}

PluginSlot* find_slot(const char* name) {
    for (int k = 0; k < plugin_slot_count; k++)
        if (plugin_slots[k].name && !strcmp(plugin_slots[k].name, name)) return &plugin_slots[k];
    return nullptr;
}

// the path under which open_file finds the file along the execute path; empty (after its complaint) when not
std::string find_on_execute_path(const char* file) {
    FILE* stream = nullptr;
    // Makes open_file leave the path it found in comment, which is read right after; the stream
    // itself is of no use here and is closed.
    write_found_file_into_comment = 1;
    if (!open_file(file, "x", &stream)) return "";
    fclose(stream);
    return comment;
}

// dlopen searches the system's library folders for a name without a slash, never the working folder:
// a library the execute path found there ("." gives the bare name) is opened as the file it found
void* open_found_library(const std::string& path) {
    const std::string file = path.find('/') == std::string::npos ? "./" + path : path;
    // With RTLD_LAZY a function the library lacks shows up when it is first called, not at
    // loading.
    return dlopen(file.c_str(), RTLD_LAZY);
}

// ---- host functions handed to plug-ins

double* start_component(int n) {
    if (n < 1 || !check_new_beads_comps_okay(n, 1, 1)) return nullptr;
    delete_knot_component(0, "all", 1);
    started_beads = n;
    return &location[0][0];
}

bool finish_component() {
    // Uses the count remembered by start_component(), because the plug-in passes none here.
    add_new_component(started_beads, 1);
    return true;
}

int send_command(char* line) { return run_line(line); }

template <class F>
nodarium_host_function host(F f) {
    // Functions of different types travel as one pointer type; the plug-in must cast each back to
    // its true signature before calling it.
    return reinterpret_cast<nodarium_host_function>(f);
}

// the arrays hold n beads in one closed component, from bead 0
void make_single_component(int n) {
    // The range and the counts have to stand before the neighbours are numbered, since that call
    // is told the component and nothing more.
    FilamentC& record = links[0];
    record.first = 0;
    record.last = n - 1;
    number_of_beads = n;
    number_of_components = 1;
    fix_next_prev_numbering_in_component(0);
    par_dirty = 1;
    // a knot of its own: the modules forget what they kept about the one before
    reset_stuff_for_new_knot();
}

}  // namespace

void ensure_plugin_slots() {
    // A table with fewer than ten slots is replaced, and the plug-ins it held must be loaded
    // again.
    if (plugin_slot_count < 10) replace_slots(10);
}

void allocate_plugin_slots(int n) {
    // The table does not shrink. Growing it from 10 to 20 gives 20 empty slots rather than keeping
    // the first 10 filled.
    if (n <= plugin_slot_count) return;
    if (n > plugin_slot_limit) {
        complain("!absurd value of `%d' plugins requested (maximum is 108), ignoring you...", n);
        return;
    }
    replace_slots(n);
}

// Handed to a plug-in's init, which calls it with the name of its callback. The name is just
// stored; load_plugin() looks it up after init returns. Null counts as no name.
void set_plugin_callback(const char* name) {
    plugin_callback_name = name ? name : "";
    output_it("plugin callback is `%s'\n", plugin_callback_name.c_str());
}

// The list of what a plug-in may ask for by name. The casts fix the exact signature handed out,
// and an unknown name gives null after a complaint.
nodarium_host_function get_function_pointer_by_name(const char* name) {
    const std::string n = name ? name : "";
    if (n == "rand_integer") return host(static_cast<int (*)(int, int)>(rand_integer));
    if (n == "rand_uniform") return host(static_cast<double (*)()>(rand_uniform));
    if (n == "random_unit_vector") return host(static_cast<void (*)(double*)>(random_unit_vector));
    if (n == "zero_vector") return host(static_cast<void (*)(double*)>(zero_vector));
    if (n == "mult_vector") return host(static_cast<void (*)(double*, const double*, double)>(mult_vector));
    if (n == "add_vector") return host(static_cast<void (*)(double*, const double*, const double*)>(add_vector));
    if (n == "start_component") return host(start_component);
    if (n == "finish_component") return host(finish_component);
    if (n == "send_command") return host(send_command);
    complain("!can't find function `%s'", n.c_str());
    return nullptr;
}

// Returns 1 when the plug-in is ready and 0 otherwise. Each failure after the slot is taken
// empties it again, so no half-loaded plug-in stays in the table.
int load_plugin(const char* name) {
    if (refused_in_secure_mode()) return 0;
    if (plugin_slot_count == 0) {
        complain("!no available plugins");
        return 0;
    }
    // The old copy goes before the new one is looked for, so a failed reload leaves no plug-in of
    // that name.
    if (find_slot(name)) unload_plugin(name);
    PluginSlot* slot = nullptr;
    for (int k = 0; k < plugin_slot_count && !slot; k++)
        if (!plugin_slots[k].name) slot = &plugin_slots[k];
    if (!slot) {
        complain("!no available plugins");
        return 0;
    }
    // The name `abc' stands for the file `libabc.so'.
    const std::string file = "lib" + std::string(name) + ".so";
    slot->name = strdup(name);
    slot->file = strdup(file.c_str());
    output_it("looking for `%s'\n", file.c_str());
    const std::string path = find_on_execute_path(file.c_str());
    if (path.empty()) {
        empty_slot(*slot);
        return 0;
    }
    slot->handle = open_found_library(path);
    if (!slot->handle) {
        complain("!can't load library from `%s'", path.c_str());
        empty_slot(*slot);
        return 0;
    }
    slot->init = reinterpret_cast<nodarium_plugin_init>(dlsym(slot->handle, "init"));
    if (!slot->init) {
        complain("!can't find init() function!");
        empty_slot(*slot);
        return 0;
    }
    output_it("loaded plugin from `%s'\n", path.c_str());
    // Otherwise the name given by the plug-in loaded before would be used for one whose init names
    // no callback.
    plugin_callback_name.clear();
    slot->init(0, "hello from Nodarium", set_plugin_callback, get_function_pointer_by_name);
    // The callback must be an exported symbol of this library. Without one the plug-in is closed
    // again, although its init has already run.
    slot->callback = plugin_callback_name.empty()
                         ? nullptr
                         : reinterpret_cast<nodarium_plugin_callback>(dlsym(slot->handle, plugin_callback_name.c_str()));
    if (!slot->callback) {
        complain("!can't find plugin callback function!");
        empty_slot(*slot);
        return 0;
    }
    return 1;
}

bool unload_plugin(const char* name) {
    PluginSlot* slot = find_slot(name);
    if (!slot) return false;
    if (slot->init) output_it("closing old `%s' plugin\n", name);
    empty_slot(*slot);
    return true;
}

bool call_plugin(const char* name, const char* text) {
    PluginSlot* slot = find_slot(name);
    if (!slot) return false;
    // a copy of its own: the text is the decoder's word, which a command the callback sends overwrites
    const std::string own(text);
    // The slot has its name before init runs, so a command sent from init can find it while the
    // callback is still null.
    if (slot->callback) slot->callback(own.c_str());
    return true;
}

// Opens the update plug-in and returns 1 if one is open afterwards, even when it was open before.
// The file goes straight to dlopen, not along the execute path.
int open_test_plugin(const char* file) {
    if (test_plugin_opened) {
        complain("!plugin already opened");
        return 1;
    }
    if (refused_in_secure_mode()) return 0;
    test_handle = dlopen(file, RTLD_LAZY);
    if (!test_handle) {
        complain("!can't open plugin `%s'", file);
        return 0;
    }
    output_it("Opened library `%s'\n", file);
    const struct {
        const char* symbol;
        nodarium_plugin_exchange* target;
        const char* missing;
    } entries[] = {
        {"update", &plugin_update_function, "!can't find update() function"},
        {"copy", &plugin_copy_function, "!can't find copy() function"},
        {"paste", &plugin_paste_function, "!can't find paste() function"},
    };
    for (const auto& entry : entries) {
        *entry.target = reinterpret_cast<nodarium_plugin_exchange>(dlsym(test_handle, entry.symbol));
        if (!*entry.target) {
            complain(entry.missing);
            // One missing function rejects the library, and those already found must go too, as
            // they point into code that is about to be unloaded.
            plugin_update_function = plugin_copy_function = plugin_paste_function = nullptr;
            dlclose(test_handle);
            test_handle = nullptr;
            return 0;
        }
    }
    output_it("Found update(), copy(), and paste() functions!\n");
    test_plugin_opened = true;
    return 1;
}

bool close_test_plugin() {
    if (!test_plugin_opened) {
        complain("!not loaded");
        return false;
    }
    dlclose(test_handle);
    test_handle = nullptr;
    test_plugin_opened = external_forces_opened = false;
    plugin_update_function = plugin_copy_function = plugin_paste_function = nullptr;
    return true;
}

void do_external_forces() {
    if (!external_forces_opened) {
        // Without an open plug-in the default library is tried. A failure leaves the flag unset,
        // so the next call tries again.
        if (!test_plugin_opened && !open_test_plugin("libupdate.so")) return;
        external_forces_opened = true;
    }
    if (!plugin_update_function) return;
    // Refreshed at each call, because the bead count can change between calls.
    plugin_state.beads = number_of_beads;
    plugin_state.positions = &location[0][0];
    plugin_update_function(&plugin_state);
}

void plugin_paste_to_external() {
    if (!plugin_update_function) {
        complain("!no plugin defined!");
        return;
    }
    plugin_state.beads = number_of_beads;
    plugin_state.positions = &location[0][0];
    plugin_paste_function(&plugin_state);
}

void plugin_copy_from_external() {
    if (!plugin_update_function) {
        complain("!no plugin defined!");
        return;
    }
    plugin_state.positions = &location[0][0];
    plugin_copy_function(&plugin_state);
    // With no beads, make_single_component() would record a last bead of -1, so the knot is marked
    // as having no components instead.
    if (number_of_beads < 1) {
        number_of_components = 0;
        reset_stuff_for_new_knot();
        return;
    }
    make_single_component(number_of_beads);
}

// Runs the update on the state as it stands, without refreshing bead count or positions first.
void plugin_update() {
    if (!plugin_update_function) {
        complain("!no plugin defined!");
        return;
    }
    plugin_update_function(&plugin_state);
}

void plugin_genHH(const char* word, int n) {
    const bool load = word[0] && scom(word, "load");
    // The first request to generate loads the library by itself. The inner call has load set, so
    // it goes no deeper.
    if (!load && !plugin_genHH_used && !plugin_genHH_loaded) plugin_genHH("load", 0);
    plugin_genHH_used = true;
    if (load) {
        if (refused_in_secure_mode()) return;
        const std::string path = find_on_execute_path("libgenHH.so");
        if (path.empty()) return;
        // The old generator is closed only once a file for the new one is found; until then it
        // stays usable.
        if (genHH_handle) {
            dlclose(genHH_handle);
            genHH_handle = nullptr;
            plugin_genHH_loc = nullptr;
            plugin_genHH_loaded = false;
            output_it("closing old plugin\n");
        }
        genHH_handle = open_found_library(path);
        if (!genHH_handle) {
            complain("!can't open plugin `%s'", path.c_str());
            return;
        }
        plugin_genHH_loc = reinterpret_cast<nodarium_plugin_genHH>(dlsym(genHH_handle, "genHH"));
        if (!plugin_genHH_loc) {
            complain("!can't find genHH() function!");
            return;
        }
        output_it("loaded plugin from `%s'\n", path.c_str());
        plugin_genHH_loaded = true;
        return;
    }
    if (!plugin_genHH_loc) {
        complain("!plugin not loaded");
        return;
    }
    // the generator writes n points into the arrays: they must have room for them
    if (n < 1) {
        complain("!too few new beads");
        return;
    }
    // The generator writes straight into the bead arrays, so room for n beads has to be there
    // before it runs.
    if (!check_new_beads_comps_okay(n, 1, 1)) return;
    double* positions = &location[0][0];
    // A false result returns before the counts and links are touched.
    if (!plugin_genHH_loc(n, positions, rand_uniform, &positions)) return;
    make_single_component(n);
    // make_single_component() sets the range of the component but not this mark.
    links[0].closed = 1;
    output_it("generalized hedgehog knot created with %d edges\n", n);
}

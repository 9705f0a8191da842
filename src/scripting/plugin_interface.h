// plugin_interface.h — what a plug-in library sees of Nodarium: the entry points it exports and the
// host functions it may ask for. Plain C types, so a plug-in can be written in C.
#pragma once

// any host function, cast back by the plug-in to the signature listed beside its name
typedef void (*nodarium_host_function)(void);
// the plug-in names its command callback with this during init
typedef void (*nodarium_set_callback)(const char* name);
// the plug-in asks for a host function by name; null for an unknown name
typedef nodarium_host_function (*nodarium_get_function)(const char* name);

// a named plug-in's entry point "init"; its result is not used
typedef int (*nodarium_plugin_init)(int reserved, const char* greeting, nodarium_set_callback set_callback,
                                    nodarium_get_function get_function);
// the callback a named plug-in names: it receives the text of `plugin call NAME TEXT`
typedef void (*nodarium_plugin_callback)(const char* text);

// what the update plug-in's "update", "copy" and "paste" receive
struct PluginState {
    int user;           // the plug-in's own; 0 at start
    int beads;          // the number of beads
    double* positions;  // three doubles a bead
};
typedef void (*nodarium_plugin_exchange)(struct PluginState* state);

// the hedgehog generator's "genHH": writes n points into positions; non-zero when it made a knot
typedef int (*nodarium_plugin_genHH)(int n, double* positions, double (*uniform)(void), double** location);

// the host functions by name:
//   "rand_integer"       int (*)(int lo, int hi)
//   "rand_uniform"       double (*)(void)
//   "random_unit_vector" void (*)(double out[3])
//   "zero_vector"        void (*)(double v[3])
//   "mult_vector"        void (*)(double out[3], const double v[3], double s)
//   "add_vector"         void (*)(double out[3], const double a[3], const double b[3])
//   "start_component"    double* (*)(int n): room for n beads of a new knot, null when refused
//   "finish_component"   bool (*)(void): the n beads become one closed component
//   "send_command"       int (*)(char* line): runs a command line

// builder.cpp — a named plug-in that builds through the host functions: its callback makes a square of
// side s (the text) with start_component and finish_component and then runs a command line.
#include <cstdio>
#include <cstdlib>

#include "scripting/plugin_interface.h"

namespace {
double* (*start_component)(int) = nullptr;
bool (*finish_component)() = nullptr;
int (*send_command)(char*) = nullptr;
}  // namespace

extern "C" {
int init(int, const char* greeting, nodarium_set_callback set_callback, nodarium_get_function get) {
    printf("builder plug-in greeted with `%s'\n", greeting);
    start_component = reinterpret_cast<double* (*)(int)>(get("start_component"));
    finish_component = reinterpret_cast<bool (*)()>(get("finish_component"));
    send_command = reinterpret_cast<int (*)(char*)>(get("send_command"));
    const bool unknown_is_null = get("no_such_function") == nullptr;
    printf("unknown host function is null: %d\n", unknown_is_null);
    fflush(stdout);
    set_callback("build");
    return 0;
}

void build(const char* text) {
    const double s = atof(text);
    double* p = start_component(4);
    if (!p) return;
    const double corners[4][3] = {{0, 0, 0}, {s, 0, 0}, {s, s, 0}, {0, s, 0}};
    for (int k = 0; k < 4; k++)
        for (int i = 0; i < 3; i++) p[3 * k + i] = corners[k][i];
    finish_component();
    char line[] = "param nbeads";
    send_command(line);
}
}

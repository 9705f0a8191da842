// demo.cpp — a named plug-in: init names the callback "cb", which echoes what it is sent.
#include <cstdio>

#include "scripting/plugin_interface.h"

extern "C" {
int init(int, const char*, nodarium_set_callback set_callback, nodarium_get_function) {
    set_callback("cb");
    return 0;
}

void cb(const char* text) {
    printf("demo plug-in got `%s'\n", text);
    fflush(stdout);
}
}

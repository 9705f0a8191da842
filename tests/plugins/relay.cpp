// relay.cpp — a named plug-in whose callback first sends a command line through the host and only then
// reads the text it was handed, so that the text must outlive the command the callback ran.
#include <cstdio>

#include "scripting/plugin_interface.h"

namespace {
int (*send_command)(char*) = nullptr;
}  // namespace

extern "C" {
int init(int, const char*, nodarium_set_callback set_callback, nodarium_get_function get) {
    send_command = reinterpret_cast<int (*)(char*)>(get("send_command"));
    set_callback("relay");
    return 0;
}

void relay(const char* text) {
    char line[] = "echo one two three four";
    send_command(line);
    printf("relay plug-in read `%s'\n", text);
    fflush(stdout);
}
}

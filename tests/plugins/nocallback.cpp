// nocallback.cpp — a named plug-in whose init names a callback it does not export.
#include "scripting/plugin_interface.h"

extern "C" int init(int, const char*, nodarium_set_callback set_callback, nodarium_get_function) {
    set_callback("missing_callback");
    return 0;
}

// help.cpp — the help window.
#include "shell/help.h"

bool help_handoff_special_key = false;

// procomp.cpp — biofeedback channels.
#include "scripting/procomp.h"

// Biofeedback mapping cannot be switched on yet.
void reset_procomp() {}

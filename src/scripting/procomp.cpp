// procomp.cpp — biofeedback channels.
#include "scripting/procomp.h"

// Biofeedback mapping cannot be switched on yet.
void reset_procomp() {}

int query_procomp = 0;

void set_parameters_ProComp() {}

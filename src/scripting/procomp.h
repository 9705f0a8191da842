// procomp.h — biofeedback channels mapped to the program's parameters.
// Only the reset of the query flag stands so far.
#pragma once

// clears the biofeedback query flag when biofeedback mapping is on
void reset_procomp();

// the biofeedback panel's widgets, made once; none yet
void add_procomp_panel();

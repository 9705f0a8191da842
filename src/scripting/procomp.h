// procomp.h — biofeedback channels mapped to the program's parameters.
// Only the reset of the query flag stands so far.
#pragma once

// clears the biofeedback query flag when biofeedback mapping is on
void reset_procomp();

// set while biofeedback channels are mapped onto drawing parameters
extern int query_procomp;
// maps the channels onto the twist, the tube radius and the starting hue, at the start of a frame;
// no channel can be read yet
void set_parameters_ProComp();
// (the biofeedback panel's widgets are the panels' own: panels/procomp_panel.h)

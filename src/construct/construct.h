// construct.h — the constructions: new knots and components built from parameters.
// Only the spooling flag the control commands read stands so far.
#pragma once

// set by the `spool` command; 1 when spooling is enabled
extern int spooling_enabled;

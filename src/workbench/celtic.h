// celtic.h — the Celtic knot designer.
// Only its defaults stand so far.
#pragma once

// the Celtic workbench defaults
void celtic_init();

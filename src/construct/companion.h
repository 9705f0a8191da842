// companion.h — companion knots, built from the tube surface the drawer emits.
#pragma once

// the quad writer of the "companion" style; collects nothing until companion knots are built
void companion_end_polygon();

// forces.h — the forces of the relaxation: springs, repulsion, anchors, rockets, collisions.
// Only the anchor state the knot model resets stands so far.
#pragma once

// non-zero while the anchors are set up for the current knot; a new knot sets them up again
extern int anchors_currently_set;

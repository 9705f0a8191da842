// qmap.h — level maps: the knot written out as a map of heights.
// Only the defaults reset sets stand so far.
#pragma once

// the level-map export defaults
void qmap_init_parameters();

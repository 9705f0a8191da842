// stats.h — how the knot sits around the origin: piercings of a sphere about the origin and the census of
// beads outside a radius by octant.
#pragma once

// counts (and with a file name, writes the points of) the piercings of the sphere of that radius
void statsPierce(double radius, const char* file);
// the beads at or beyond the radius by octant (index 4·(x < 0) + 2·(y < 0) + (z < 0)), and their total
struct OctantCensus {
    int count[8] = {};
    int total = 0;
};
OctantCensus octant_census(double radius);

// utility_sphere.h — the one sphere in model space that many tools share (its centre and radius live
// with the parameters), the `sphere` settings, its three drawing styles with their cached display lists,
// and the reflection of the beads inside it.
#pragma once

#include "foundation/parameters.h"  // utility_sphere_centre, utility_sphere_radius

// 1 solid (luxo), 2 wire net (cheapo), 4 wire icosahedron (icos), 8 none
extern int utility_sphere_drawing_mode;
// subdivision level of the icosahedral styles, 0 .. 7
extern int utility_sphere_icos_subdivide;
// parallels and meridians of the wire net, and the colatitude in degrees of its first and last parallel
extern int utility_sphere_latitude_Nlines, utility_sphere_longitude_Nlines;
extern double utility_sphere_polar_latitude;
// colour of the wire styles
extern unsigned utility_sphere_colour;
// 1 while the utility sphere is shown (the panel's mirror of the sphere bit 0x400 of special_mode)
extern int show_utility_sphere;
// the display lists are made; clearing a flag rebuilds that list at its next drawing
extern bool utility_sphere_cheapo_is_made, utility_sphere_icos_is_made, utility_sphere_luxo_is_made;
// the next wire icosahedron build writes its triangles to the vertex file
extern bool write_icos_vertices;
// the name of that file
extern const char* const icos_vertex_file;
// the unit wire sphere of the current wire style, and the unit solid sphere
extern void (*pfun_draw_cheapo_or_icos_sphere)();
extern void (*pfun_draw_unit_sphere_solid)();

// the `sphere` command: first and second words, the numbers of the arguments (reals[0] the first's) and the count
void set_utility_sphere_parameters(const char* w1, const char* w2, const double* reals, int npar);
// centre at the origin, radius 6.0, level 2, 9 x 20 net from colatitude 10, wire net style
void utility_sphere_init();
// strictly inside the sphere
bool inside_utility_sphere(const double p[3]);
// the unit spheres of the three styles (cached display lists)
void draw_unit_sphere();
void draw_unit_icos_sphere();
void draw_unit_sphere_solid();
// a wire latitude-longitude net on the unit sphere, angles in degrees
void draw_spherical_patch(int nlat, int nlon, double colat0, double dcolat, double lon0, double dlon);
// the sphere special's two placements: the solid style lit, the wire styles unlit in their colour
void draw_utility_sphere_luxo();
void draw_utility_sphere_cheapo();
// mirrors the beads inside the sphere in the plane through its centre facing the viewer
void gumby();

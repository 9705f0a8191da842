// eobj.h — entity objects: small polygonal models (a vertex array and a list of drawable elements),
// read from and written to their own text format, drawn, tested for collisions and rasterised into a
// cubic occupancy lattice.
#pragma once

#include <iosfwd>
#include <cstdio>

// one drawable element of an entity object
struct Entity {
    int type = 0;  // the primitive: 9 polygon, 2 line loop, 3 line strip, 0 points
    double r = 1, g = 1, b = 1, alpha = 1;
    int flags = 0;  // entity_* bits
    double point_size = 1, line_width = 1;
    int index_count = 0;
    int* indices = nullptr;
    Entity* next = nullptr;
    double normal[3] = {0, 0, 0};
    double plane[4] = {0, 0, 0, 0};
    int* normal_indices = nullptr;  // fancy polygons only
    unsigned texture = 0;
};

constexpr int entity_filled = 1, entity_fancy = 2, entity_cull = 4, entity_own_alpha = 8, entity_shared_texture = 64;
constexpr int entity_polygon = 9, entity_line_loop = 2, entity_line_strip = 3, entity_points = 0;

struct _eobj {
    _eobj* next = nullptr;
    Entity* first_entity = nullptr;
    Entity* last_entity = nullptr;
    double (*vertices)[3] = nullptr;
    int vertex_count = 0;
    int flags = 0;  // eobj_* bits
    int references = 0;
    double bbox_min[3] = {0, 0, 0}, bbox_max[3] = {0, 0, 0};
    char* name = nullptr;
};
using eOBJptr = _eobj*;

constexpr int eobj_wire_frame = 1, eobj_transparent = 2, eobj_cull = 4, eobj_collidable = 8;

// the greatest vertex count a text may declare
constexpr int eobj_max_vertices = 10000000;

extern bool eobj_old_fancy_normals;
extern double scenery_vertex_scale;
extern bool draw_eobj_usenew;
extern int eobj_material;

// services of the drawing floor the module calls (filled in by the composition root; null: none)
struct EobjServices {
    // a texture from the named PAM image (grey taken as colour when grey is set); 0 when none
    unsigned (*load_texture)(const char* name, bool grey) = nullptr;
    void (*bind_material)(int slot) = nullptr;
    // the image-tile expansion factor that widens points and lines
    double (*expansion)() = nullptr;
};
extern EobjServices eobj_services;

// reads one entity object; flags become its flags (bit 1: wire frame); alpha non-zero lets "a" lines
// give the own-alpha flag. Null after the complaint.
eOBJptr load_eobj(std::istream& in, int flags, double alpha);
void add_entity_to_eobj(eOBJptr object, Entity* entity);
// the number of places where a blank meets a non-blank, after the leading blanks
int count_blank_space(const char* text);
void eobj_complain(const char* text, int line);
void eobj_compute_normals(eOBJptr object);
void eobj_set_colour(eOBJptr object, const double rgb[3], int low, int high);
void eobj_set_alpha(eOBJptr object, double alpha);
bool eobj_collide(eOBJptr object, const double point[3]);
void free_entities(eOBJptr object);
// releases one reference; frees the object with the last
void delete_eobj(eOBJptr object);
// the current knot as an entity object: how 1 filled polygons, 2 bands between component pairs,
// 4 lines per component, other vertices only
eOBJptr use_current_link_as_eobj(int how, int flags);
// part 0 the vertices, else the faces with the vertex numbers shifted by offset
void eobj_save(FILE* file, eOBJptr object, int part, int offset);
void draw_eobj(eOBJptr object);
void draw_eobj_new(eOBJptr object);
void draw_eobj_original(eOBJptr object);
void draw_entity(eOBJptr object, Entity* entity);
void drawAxisAlignedRectangularSolid(const double centre[3], const double size[3], const double colour[3]);
void drawAxisAlignedRectangularSolid2(const double centre[3], const double size[3], const double colour[3]);
// the object's convex solid written with value into the cubic lattice of side n, offset added
void eobj_lattice_fill(eOBJptr object, int value, unsigned char* lattice, int n, int offset);
void get_polygon_colour(double* r, double* g, double* b, int n);
// forgets the entity parser's texture cache (scenery reset)
void eobj_reset_module();

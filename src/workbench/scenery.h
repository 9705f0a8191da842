// scenery.h — scenery objects drawn around the knot: entity objects and textured quads, placed at a
// point or on the knot, facing the viewer or following it, growing, spinning and sorted by depth.
#pragma once

#include <string>
#include <vector>

#include "workbench/eobj.h"
// the splines special is drawn beside the scenery
#include "workbench/splines.h"

// a textured quad made from a snapshot of the knot
struct SceneryTexQuad {
    double corners[4][3] = {{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}};
    double tex[4][3] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    double normal[3] = {0, 0, 1};
    unsigned texture = 0;
};

struct _sceneryObject {
    _sceneryObject* next = nullptr;
    _sceneryObject* previous = nullptr;
    SceneryTexQuad* quad = nullptr;  // kind 1
    eOBJptr eobj = nullptr;          // kind 2
    int group_index = 0;             // kind 3
    int flags = 0;
    int kind = 0;  // 1 textured quad, 2 entity object, 3 component group
    int attach_index = 0;
    double attach_fraction = 0;
    int ID = 0;
    int scenery_group = 0;
    int priority = 0;
    int rolling = 0;
    double scale[4] = {1, 1, 1, 1};  // current, desired, growth rate, shrink rate
    double spin_rate = 0, spin_phase = 0;
    double created = 0, updated = 0;
    double home[3] = {0, 0, 0};
    double position[3] = {0, 0, 0};
    double force_step[3] = {0, 0, 0};
    double spin_axis[3] = {0, 0, 1};
    double point4[4] = {0, 0, 0, 0};
    double window[3] = {0, 0, 0};
    double offset[3] = {0, 0, 0};
};
using SceneryObject = _sceneryObject;

// flag bits of a scenery object
constexpr int so_billboard = 1, so_bcomp = 2, so_ecomp = 4, so_bead = 8, so_txt = 16, so_constant_size = 32,
              so_orientation = 64, so_yorientation = 128, so_walk = 256, so_testing = 512, so_4d = 1024,
              so_arclength = 2048, so_cmcomp = 4096, so_movable = 8192, so_dynamic = 32768, so_viewport = 65536;
constexpr int so_attachment_mask = 6174, so_orientation_mask = 961;

extern SceneryObject* first_so;
extern SceneryObject* last_so;

// subtracts v from the position of every scenery object that moves with the knot
void scenery_translate(const double v[3]);
// adds v to the position of every object
void translate_scenery(const double v[3]);

// 1 while the scenery moves under its own dynamics in each relaxation step
extern int scenery_dynamic;
// 1 while scenery objects push beads back
extern int scenery_active_eobjs;
extern int scenery_rolling, scenery_movable, scenery_sorting, scenery_group, scenery_avoid;
extern double scenery_offset[3];
extern double scenery_alpha;
extern double scenery_default_scale;
extern double scenery_growth_rate, scenery_shrink_rate;
extern int scenery_default_priority;
extern int scenery_orientation_flags;
extern int scenery_eobj_flags;
extern double scenery_colour[3];
// one step of the scenery's dynamics
void scenery_do_dynamics();
// true when the point lies inside a scenery object
bool scenery_collide(const double p[3]);
// after the move of a relaxation step: a bead inside a scenery object turns its velocity back
void fix_beads_wrt_scenery();

// 1 while the scenery is shown, and its drawer
extern int scenery_on;
void render_scenery();
// the display scale multiplier of every scenery object (the Edit panel's " scenery" slider); 1.0 at start
extern double scenery_scale_mult;

SceneryObject* new_sceneryObject(int kind, int flags);
void scenery_delete(SceneryObject* object);
void scenery_delete();
void scenery_delete(const char* name, int n);
void scenery_delete(int group);
void scenery_delete_tquad(SceneryTexQuad* quad);
void scenery_init();
void scenery_push_pop(bool push);
// attachment bits of a word (0 after the complaint); default orientation flags of a word
int scenery_attach_how(const char* word);
void scenery_rotate_how(const char* word);
bool scenery_something_there(int mode, int index);
// scenery object ID's entity object into the cubic lattice of side n (see eobj_lattice_fill)
void scenery_lattice_fill(int ID, int value, unsigned char* lattice, int n, int offset);
void scenery_set_bead(int b);
void scenery_bead_shift(int n);
void scenery_detach(const char* name);
void scenery_set_desired_scale(const char* name, double s);
void scenery_sort();
void scenery_list_objects();
void scenery_output_par(const char* name, double value);
void scenery_save(const char* name, const char* title, int count);
bool name_match(const char* a, const char* b);
// the next load of the last file reads it again (its alpha or flags changed)
void scenery_forget_last_eobj();

// the object loader of the `scenery` command: word the sub-command, name A2, x..w the reals of A3..A6,
// third A3 (third_int its integer), t and t2 the reals of A4 and A5, count the argument count
bool load_eobj(const char* word, const char* name, double x, double y, double z, double w, const char* third,
               int third_int, double t, double t2, int count);
// a fixed object at the position, for other modules
bool load_eobj(const char* name, const double position[3]);
void scenery_load_from_file(const char* path);
// a scenery object showing component group A2 (by number, or by name when alone), placed as the object
// loader places objects; relative measures the position from the group's own
bool assign_scenery_knot(const char* group_word, int group_int, double x, double y, double z, double w,
                         const char* third, double t, double t2, bool relative, int count);
// deletes every group object whose group position plus own position lies below height y
void scenery_cull(double y);
// makes a fixed scenery object at the origin from an entity-object text
void createSceneryFromString(const char* text, int flag);
// the knot's tube mesh as an entity object (one-component knots only)
eOBJptr createSceneryFromKnot(int flags);
// writes the knot's tube mesh as entity-object text (the export floor fills it in)
extern void (*scenery_tube_mesh_writer)(std::string& out);

// services of the floors above the scenery calls (filled in by the composition root; null: none)
struct SceneryServices {
    // the 3-D point under txt object id
    void (*txt_location)(double out[3], int id) = nullptr;
    // a 4-D point seen through the current 4-D projection
    void (*project_to_3D)(double out[3], const double point4[4]) = nullptr;
    // the frames at bead b: reference the screen's z axis, its up axis, the world z axis
    void (*rotate_to_orientation)(int b) = nullptr;
    void (*rotate_to_orientation_y)(int b) = nullptr;
    void (*rotate_to_orientation_walk)(int b) = nullptr;
    // the screen's axes in model coordinates (any output may be null)
    void (*view_triad)(double x[3], double y[3], double z[3]) = nullptr;
    // the knot drawn alone as tubes of the radius into a size x size square, read back as RGBA bytes
    // (rows bottom to top); false when it could not be drawn
    bool (*snapshot_pixels)(int size, double cylinder_radius, bool luxo, std::vector<unsigned char>& rgba) = nullptr;
    // the icosahedron's triangles to the level, each to the drawer, within seconds; false on timeout
    bool (*icosahedron)(double seconds, int level, void (*drawer)(double*, double*, double*)) = nullptr;
    // the crossings of the knot's projection along a direction, and the most edges a level meets
    int (*crossings_in_direction)(const double dir[3]) = nullptr;
    int (*degree_in_direction)(const double dir[3]) = nullptr;
    // runs a script of commands by name, for the sphere's time-out
    void (*run_script)(const char* name) = nullptr;
};
extern SceneryServices scenery_services;

// snapshot quads: the square's side in pixels (128, and the value a reset restores), the tube radius
// they are drawn with (0.9), drawing them in the luxurious style, the counter of snapshots without words
extern int scenery_snapshot_size, scenery_snapshot_default_size;
extern double scenery_snapshot_cylinder;
extern int scenery_snapshot_luxo;
extern int scenery_snapshot_counter;
// a snapshot's black background becomes transparent: alpha 0 where red + green + blue < 20, else 255
void scenery_snapshot_alpha(unsigned char* rgba, int pixels);
// `scenery snapshot`: word and first, second (the integers of the second and third words), the count of
// words after the sub-command
void scenery_take_snapshot(const char* word, int first, int second, int count);

// the scenery sphere coloured by the crossings seen from each direction
extern int scenery_sphere_on;
extern double scenery_sphere_R;
extern int scenery_sphere_level, scenery_sphere_minxing;
extern double scenery_sphere_hue_start, scenery_sphere_hue_incr, scenery_sphere_time_limit;
// 0 the crossing count, 1 the degree
extern int scenery_sphere_function;
// the sphere is built again at its next drawing
extern int scenery_sphere_rebuild;
// triangles and colour changes of the last build
extern int scenery_sphere_triangles, scenery_sphere_colour_changes;
void scenery_sphere();
void scenery_sphere_tri(double* a, double* b, double* c);
// the colour of the sphere's triangle that sees k crossings: hue in degrees and alpha
void scenery_sphere_colour(int k, double* hue, double* alpha);

// the fixed test frame of orientation bit 512: columns a, b and a x b
extern double scenery_test_frame[16];
void scenery_test(const double v[6]);

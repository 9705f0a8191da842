// scenery.cpp — the scenery list: creation, deletion, placement on the knot, depth sorting, drawing,
// the loaders of entity objects and the writer of the whole scenery as one entity object.
#include "workbench/scenery.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <sstream>
#include <vector>

#include "foundation/common_utilities.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/files.h"
#include "foundation/keywords.h"
#include "foundation/parameters.h"
#include "foundation/run_flags.h"
#include "foundation/strings.h"
#include "foundation/text_helpers.h"
#include "foundation/vectors.h"
#include "graphics/graphics.h"
#include "graphics/window_records.h"
#include "dynamics/forces.h"
#include "foundation/colours.h"
#include "foundation/timer.h"
#include "foundation/word_size.h"
#include "invariants/extents.h"
#include "model/arrays.h"
#include "workbench/groups.h"

// Keeps a doubly linked list of objects set among the knot: textured quads (kind 1), entity
// objects (kind 2) and component groups (kind 3). The loaders make an object through
// new_sceneryObject, which appends it with the current default settings, and then fill in its
// content and attachment. On each frame render_scenery sorts the list by depth if asked, places
// each object on the knot, turns, grows and spins it, and draws it. Entity objects are shared:
// each holder raises references and calls delete_eobj when it lets go. The scenery_services
// callbacks may be null and are tested before use.
void scenery_sphere_reset();

SceneryObject* first_so = nullptr;
SceneryObject* last_so = nullptr;

int scenery_dynamic = 0;
int scenery_active_eobjs = 0;
int scenery_on = 0;
double scenery_scale_mult = 1.0;
int scenery_rolling = 0, scenery_movable = 0, scenery_sorting = 1, scenery_group = 0, scenery_avoid = 0;
double scenery_offset[3] = {0, 0, 0};
double scenery_alpha = 1.0;
double scenery_default_scale = 1.0;
double scenery_growth_rate = 1.0, scenery_shrink_rate = 1.0;
int scenery_default_priority = 0;
int scenery_orientation_flags = 0;
int scenery_eobj_flags = 0;
double scenery_colour[3] = {1, 1, 1};
void (*scenery_tube_mesh_writer)(std::string& out) = nullptr;
SceneryServices scenery_services;
int scenery_snapshot_size = 128, scenery_snapshot_default_size = 128;
double scenery_snapshot_cylinder = 0.9;
int scenery_snapshot_luxo = 0;
int scenery_snapshot_counter = 0;
int scenery_sphere_on = 0;
double scenery_sphere_R = 10.0;
int scenery_sphere_level = 4, scenery_sphere_minxing = 0;
double scenery_sphere_hue_start = 0, scenery_sphere_hue_incr = 20, scenery_sphere_time_limit = 8.0;
int scenery_sphere_function = 0;
int scenery_sphere_rebuild = 1;
int scenery_sphere_triangles = 0, scenery_sphere_colour_changes = 0;
double scenery_test_frame[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

namespace {
// IDs go up with each object made and are not reused after a deletion. They restart at zero in
// scenery_init, which also empties the list, so no two listed objects share one.
int next_id = 0;
// the last entity object read from a file, the flags it was read with, and its file name
eOBJptr last_eobj = nullptr;
int last_eobj_flags = 0;
std::string last_file;
// Holds a reference of its own, so the entity object stays alive when the scenery showing it is
// deleted. load_eobj sets it, the name `|` finds it and scenery_init lets it go.
eOBJptr resident = nullptr;
// Clock time of the last draw that had objects in the list; the difference from now is the time
// step for growing and shrinking.
double previous_frame = 0;
// One slot, not a stack: a second push overwrites the first, and a pop leaves the slot as it is,
// so it can be repeated. A pop before the first push gives the values set here.
struct Pushed {
    int group;
    double vertex_scale, default_scale;
    int priority, material;
} pushed = {0, 1.0, 1.0, 0, 3};

// At either end of the list there is no neighbour to patch, so first_so or last_so takes the new
// link instead. The object's memory is left to the caller.
void unlink(SceneryObject* o) {
    (o->previous ? o->previous->next : first_so) = o->next;
    (o->next ? o->next->previous : last_so) = o->previous;
}

// A kind 3 object owns nothing but itself: it stores a group index, and the group stays in the
// table.
void free_object(SceneryObject* o) {
    if (o->kind == 1 && o->quad) scenery_delete_tquad(o->quad);
    if (o->kind == 2 && o->eobj) delete_eobj(o->eobj);
    delete o;
}

bool knot_point(double out[3], double t) {
    // t is a bead number plus a fraction towards the next bead: 7.25 gives three quarters of bead
    // 7 and one quarter of its successor. A bead without a successor stands in for it, so past the
    // end of an open component the point stays on the last bead.
    if (number_of_beads <= 0 || t < 0 || t >= number_of_beads) return false;
    int b = static_cast<int>(floor(t));
    double f = t - b;
    const double* p = location[b];
    const double* q = location[next_bead[b] >= 0 ? next_bead[b] : b];
    for (int k = 0; k < 3; k++) out[k] = (1 - f) * p[k] + f * q[k];
    return true;
}

void place(SceneryObject* o) {
    // Runs on every draw, so an attached object follows the moving knot. An index that the present
    // knot does not have leaves the position as it was, and the object waits there until the bead
    // or component exists.
    int i = o->attach_index;
    switch (o->flags & so_attachment_mask) {
        case so_bcomp:
            if (i >= 0 && i < number_of_components) memcpy(o->position, location[links[i].first], sizeof o->position);
            break;
        case so_ecomp:
            if (i >= 0 && i < number_of_components) memcpy(o->position, location[links[i].last], sizeof o->position);
            break;
        case so_bead:
            if (i >= 0 && i < number_of_beads) knot_point(o->position, i + o->attach_fraction);
            break;
        case so_cmcomp:
            if (i >= 0 && i < number_of_components) find_component_cofm(o->position, i);
            break;
        case so_txt:
            if (scenery_services.txt_location) scenery_services.txt_location(o->position, i);
            break;
        default: break;
    }
    // Comes after the attachment, so for a 4-D object the projection of point4 has the last word
    // on the position.
    if ((o->flags & so_4d) && scenery_services.project_to_3D) scenery_services.project_to_3D(o->position, o->point4);
}

// the bead an oriented object takes its frame at: its bead, the first or last bead of its component,
// else bead 0; -1 when the knot has no such bead
int orientation_bead(const SceneryObject* o) {
    int b = 0;
    const int i = o->attach_index;
    if (o->flags & so_bead) b = i;
    else if (o->flags & (so_bcomp | so_ecomp)) {
        if (i < 0 || i >= number_of_components) return -1;
        b = (o->flags & so_bcomp) ? links[i].first : links[i].last;
    }
    return b >= 0 && b < number_of_beads ? b : -1;
}

// the first of the orientation bits that applies: billboard, the frame at the bead (lifted off the
// tube), the walk, the frame with the screen's up axis, the test frame
void orient(const SceneryObject* o, const double billboard[16]) {
    GraphicsServices& g = graphics();
    const int f = o->flags;
    if (f & so_billboard) {
        g.multiply_matrix(billboard);
        return;
    }
    void (*frame)(int) = nullptr;
    if (f & so_orientation) frame = scenery_services.rotate_to_orientation;
    else if (f & so_walk) frame = scenery_services.rotate_to_orientation_walk;
    else if (f & so_yorientation) frame = scenery_services.rotate_to_orientation_y;
    else if (f & so_testing) {
        g.multiply_matrix(scenery_test_frame);
        return;
    }
    const int b = orientation_bead(o);
    // Without a frame service or a matching bead the object is still drawn, with the axes of the
    // model.
    if (!frame || b < 0) return;
    frame(b);
    // Lifts the object along the z axis of the bead's frame to clear the tube: a radius of 0.5
    // gives 0.7.
    if (f & so_orientation) g.translate(0, 0, par_radius_cylinder * 1.2 + 0.1);
}

// the screen's up axis in model coordinates
void view_up(double y[3]) {
    if (scenery_services.view_triad) {
        scenery_services.view_triad(nullptr, y, nullptr);
        return;
    }
    // Takes elements 1, 5 and 9, which is the second row of a matrix stored by columns. For a
    // rotation, that row is the model direction that ends up pointing along the screen's y axis.
    for (int k = 0; k < 3; k++) y[k] = rotL[4 * k + 1];
}

void render_tquad(SceneryTexQuad* q, bool& texturing) {
    GraphicsServices& g = graphics();
    // The caller's flag lets the first quad of a frame switch texturing on for those that follow;
    // the pop of the attributes at the end of render_scenery restores the earlier setting.
    if (!texturing) {
        g.enable(GLCapability::texture_2d, true);
        texturing = true;
    }
    g.bind_texture(q->texture);
    g.colour(1, 1, 1, 1);
    g.begin_primitive(0);
    for (int k = 0; k < 4; k++) {
        g.tex_coord(q->tex[k]);
        g.vertex(q->corners[k]);
    }
    g.end_primitive();
}

bool ensure_reset_registered() {
    // The first object ever made registers scenery_init as a reset callback, and the static flag
    // keeps later ones from adding it again.
    static bool registered = false;
    if (!registered) {
        registered = true;
        CommonUtilities::addResetCallback(scenery_init, "scenery");
    }
    return true;
}

// Makes the scenery object for an entity object and counts the new holder in references, which
// free_object gives back through delete_eobj. The orientation flags in force now are copied in, so
// a later scenery_rotate_how does not turn this object.
SceneryObject* make_eobj_object(eOBJptr e, const double position[3], int flags) {
    SceneryObject* o = new_sceneryObject(2, 0);
    o->eobj = e;
    e->references++;
    memcpy(o->position, position, sizeof o->position);
    memcpy(o->home, position, sizeof o->home);
    o->flags |= flags | scenery_orientation_flags;
    return o;
}
}  // namespace

// Appends an object that takes its group, priority, scale, offset and rolling from the current
// settings. Only a quad gets its content here; for the other kinds the caller must set eobj or
// group_index, since the renderer reads them.
SceneryObject* new_sceneryObject(int kind, int flags) {
    ensure_reset_registered();
    auto* o = new SceneryObject;
    if (kind == 1) o->quad = new SceneryTexQuad;
    o->previous = last_so;
    (last_so ? last_so->next : first_so) = o;
    last_so = o;
    o->ID = next_id++;
    o->scenery_group = scenery_group;
    o->priority = scenery_default_priority;
    o->kind = kind;
    o->flags = flags | (scenery_dynamic ? so_dynamic : 0);
    o->rolling = scenery_rolling ? 1 : 0;
    // scale holds the present size, the wanted size, and the growth and shrink rates per second.
    // The first two start equal, so nothing grows until scenery_set_desired_scale changes the
    // second.
    o->scale[0] = o->scale[1] = scenery_default_scale;
    o->scale[2] = scenery_growth_rate;
    o->scale[3] = scenery_shrink_rate;
    o->created = o->updated = elapsed_T();
    memcpy(o->offset, scenery_offset, sizeof o->offset);
    return o;
}

void scenery_delete_tquad(SceneryTexQuad* quad) {
    if (!quad) return;
    if (quad->texture) graphics().delete_texture(quad->texture);
    delete quad;
}

void scenery_delete(SceneryObject* object) {
    if (!object) return;
    unlink(object);
    free_object(object);
    // last_eobj is not counted in references, so the entity object it points to may just have been
    // freed. Clearing it makes the next load read the file instead of sharing a dead pointer.
    last_eobj = nullptr;
}

void scenery_delete() {
    for (SceneryObject* o = first_so; o;) {
        SceneryObject* next = o->next;
        free_object(o);
        o = next;
    }
    // The loop frees objects without unlinking them, so both ends of the list must be cleared here
    // before anything walks it again.
    first_so = last_so = nullptr;
    last_eobj = nullptr;
}

void scenery_delete(const char* name, int n) {
    if (n < 1) {
        scenery_delete();
        return;
    }
    for (SceneryObject* o = first_so; o; o = o->next)
        if (o->kind == 2 && o->eobj && name_match(o->eobj->name, name)) {
            // Frees o, so the loop has to stop here: its step would read o->next from freed
            // memory. One call therefore removes one object, the first whose name is equal.
            scenery_delete(o);
            break;
        }
    refresh_view_window();
}

void scenery_delete(int group) {
    for (SceneryObject* o = first_so; o;) {
        // The successor is read first because scenery_delete frees o.
        SceneryObject* next = o->next;
        if (o->scenery_group == group) scenery_delete(o);
        o = next;
    }
}

// Returns the settings to their defaults and empties the list. The growth and shrink rates, the
// sphere's radius, level and hues, the snapshot counter and the pushed settings are not set here,
// so they carry over a reset.
void scenery_init() {
    if (resident) delete_eobj(resident);
    resident = nullptr;
    scenery_on = 0;
    scenery_group = 0;
    scenery_default_priority = 0;
    next_id = 0;
    scenery_dynamic = scenery_rolling = scenery_movable = 0;
    scenery_sorting = 1;
    scenery_orientation_flags = 0;
    scenery_avoid = 0;
    scenery_active_eobjs = 0;
    scenery_default_scale = 1.0;
    scenery_scale_mult = 1.0;
    scenery_alpha = 1.0;
    for (double& v : scenery_offset) v = 0;
    scenery_vertex_scale = 1.0;
    eobj_material = 3;
    eobj_old_fancy_normals = false;
    scenery_eobj_flags = 0;
    last_eobj_flags = 0;
    last_eobj = nullptr;
    scenery_delete();
    // The entity module is reset only after the resident and the listed objects have let go of
    // their entity objects.
    eobj_reset_module();
    scenery_snapshot_size = scenery_snapshot_default_size;
    scenery_snapshot_cylinder = 0.9;
    scenery_sphere_on = 0;
    scenery_sphere_time_limit = 8.0;
    scenery_sphere_function = 0;
    // scenery_sphere_reset empties the compiled sphere, so this flag is needed to have it built
    // again when it is next shown.
    scenery_sphere_rebuild = 1;
    scenery_sphere_reset();
}

void scenery_push_pop(bool push) {
    if (push)
        pushed = {scenery_group, scenery_vertex_scale, scenery_default_scale, scenery_default_priority, eobj_material};
    else {
        scenery_group = pushed.group;
        scenery_vertex_scale = pushed.vertex_scale;
        scenery_default_scale = pushed.default_scale;
        scenery_default_priority = pushed.priority;
        eobj_material = pushed.material;
    }
}

// Turns a word into its attachment flag; 0 means the word was refused and the complaint already
// made. The first entry that scom accepts wins, so the table order settles a word that fits
// several.
int scenery_attach_how(const char* word) {
    static const struct {
        const char* word;
        int mode;
    } table[] = {{"bcomp", 2}, {"ecomp", 4}, {"cmcomp", 4096}, {"bead", 8}, {"arclength", 2048}, {"txt", 16}};
    for (const auto& e : table)
        if (scom(word, e.word)) return e.mode;
    complain("!Unknown option, try one of:  bead  bcomp  ecomp  arclength  txt");
    return 0;
}

void scenery_rotate_how(const char* word) {
    static const struct {
        const char* word;
        int flags;
    } table[] = {{"none", 0},   {"billboard", 1}, {"orientation", 64}, {"yorientation", 128},
                 {"walk", 256}, {"testing", 512}};
    for (const auto& e : table)
        if (scom(word, e.word)) {
            // Affects objects made from now on. An unknown word falls through to the complaint and
            // leaves the setting alone.
            scenery_orientation_flags = e.flags;
            return;
        }
    complain("!Unknown option, choose from: none  billboard  orientation  yorientation  walk");
}

bool scenery_something_there(int mode, int index) {
    for (SceneryObject* o = first_so; o; o = o->next)
        if ((o->flags & so_attachment_mask) == mode && o->attach_index == index) return true;
    return false;
}

bool scenery_collide(const double p[3]) {
    for (SceneryObject* o = first_so; o; o = o->next)
        if (o->kind == 2 && o->eobj && eobj_collide(o->eobj, p)) return true;
    return false;
}

void fix_beads_wrt_scenery() {
    // Only the velocity is turned round; the bead stays where it is. A bead still inside at the
    // next call is reversed again.
    for (int b = 0; b < number_of_beads; b++)
        if (scenery_collide(location[b])) negate_vector(velocity[b], velocity[b]);
}

void scenery_lattice_fill(int ID, int value, unsigned char* lattice, int n, int offset) {
    SceneryObject* o = first_so;
    while (o && o->ID != ID) o = o->next;
    if (!o) {
        complain("!no scenery with ID number %d", ID);
        return;
    }
    if (o->kind != 2 || !o->eobj) {
        complain("!scenery object #%d is not of the right kind", ID);
        return;
    }
    eobj_lattice_fill(o->eobj, value, lattice, n, offset);
}

// Subtracts v, and only from objects flagged so_movable, whereas translate_scenery adds v to the
// whole list. For an attached object either shift lasts until place computes its position at the
// next draw.
void scenery_translate(const double v[3]) {
    for (SceneryObject* o = first_so; o; o = o->next)
        if (o->flags & so_movable)
            for (int k = 0; k < 3; k++) o->position[k] -= v[k];
}

void translate_scenery(const double v[3]) {
    for (SceneryObject* o = first_so; o; o = o->next)
        for (int k = 0; k < 3; k++) o->position[k] += v[k];
}

void scenery_set_bead(int b) {
    for (SceneryObject* o = first_so; o; o = o->next)
        if (o->flags & so_bead) {
            o->attach_index = b;
            // Stops at the first bead-attached object; scenery_bead_shift moves them all. Since
            // sorting relinks the list, the first is the one drawn earliest in the last sorted
            // frame.
            break;
        }
    refresh_view_window();
}

void scenery_bead_shift(int n) {
    if (number_of_beads <= 0) return;
    for (SceneryObject* o = first_so; o; o = o->next)
        if (o->flags & so_bead) {
            // The remainder of a negative number is negative in C++, hence the correction below:
            // with 10 beads, index 2 shifted by -5 gives -3 and then 7.
            int m = (o->attach_index + n) % number_of_beads;
            o->attach_index = m < 0 ? m + number_of_beads : m;
        }
}

void scenery_detach(const char* name) {
    // Clearing the attachment bits leaves the object at the position of its last placement, and it
    // no longer follows the knot.
    for (SceneryObject* o = first_so; o; o = o->next)
        if (o->kind == 2 && o->eobj && name_match(o->eobj->name, name)) o->flags &= ~so_attachment_mask;
}

void scenery_set_desired_scale(const char* name, double s) {
    // Sets the wanted size only; render_scenery moves the present size towards it frame by frame.
    for (SceneryObject* o = first_so; o; o = o->next)
        if (o->kind == 2 && o->eobj && o->eobj->name && scom(name, o->eobj->name)) o->scale[1] = s;
}

void scenery_do_dynamics() {
    double up[3];
    view_up(up);
    for (SceneryObject* o = first_so; o; o = o->next) {
        if (!(o->flags & so_dynamic)) continue;
        // One step per call: the force at the object's position scaled by par_par0, plus a drift
        // of par_par1 along the screen's up axis. No elapsed time enters, so the speed depends on
        // how often this is called.
        do_elec_forces(o->force_step, o->position);
        for (int k = 0; k < 3; k++) {
            o->force_step[k] *= par_par0;
            o->position[k] += o->force_step[k] + par_par1 * up[k];
        }
    }
}

void scenery_test(const double v[6]) {
    const double* a = v;
    const double* b = v + 3;
    // The third axis is the cross product of the two given ones: (1, 0, 0) and (0, 1, 0) give (0,
    // 0, 1). The axes become columns without being normalised, so their lengths also scale the
    // object.
    const double c[3] = {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
    double m[16] = {a[0], a[1], a[2], 0, b[0], b[1], b[2], 0, c[0], c[1], c[2], 0, 0, 0, 0, 1};
    memcpy(scenery_test_frame, m, sizeof m);
}

void scenery_snapshot_alpha(unsigned char* rgba, int pixels) {
    for (int k = 0; k < pixels; k++) {
        unsigned char* p = rgba + 4 * k;
        // Near-black pixels become transparent: channels 6, 6, 7 add up to 19 and vanish, while 7,
        // 7, 6 reach 20 and stay opaque.
        p[3] = p[0] + p[1] + p[2] < 20 ? 0 : 255;
    }
}

void scenery_take_snapshot(const char* word, int first, int second, int count) {
    // With no arguments the counter picks the component, so repeated calls walk through the
    // components. With two, the word names the attachment and the second number its index;
    // otherwise first is a component number.
    int mode = so_bcomp, index = first;
    if (count == 2) {
        mode = scenery_attach_how(word);
        if (!mode) return;
        index = second;
    } else if (count == 0) {
        index = scenery_snapshot_counter++;
    }
    if (!scenery_services.snapshot_pixels) return;
    std::vector<unsigned char> rgba;
    const int size = scenery_snapshot_size;
    // The buffer must hold four bytes for each pixel, 65536 for a size of 128, because the alpha
    // step and the texture upload both read that much.
    if (!scenery_services.snapshot_pixels(size, scenery_snapshot_cylinder, scenery_snapshot_luxo != 0, rgba) ||
        rgba.size() < static_cast<size_t>(size) * size * 4)
        return;
    scenery_snapshot_alpha(rgba.data(), size * size);
    SceneryObject* o = new_sceneryObject(1, mode | so_billboard | (mode == so_txt ? so_constant_size : 0));
    o->attach_index = index;
    memcpy(o->offset, scenery_offset, sizeof o->offset);
    o->quad->texture = graphics().make_texture(rgba.data(), size, size, 0x1908);  // RGBA
}

// Maps a count to a colour. With scenery_sphere_minxing 3, hue start 0 and increment 20, a count
// of 5 is 2 above the minimum and gives alpha 0.5 and hue 40. Counts up to the minimum get alpha 0
// and are invisible; alpha stops rising at 0.75, three above it, and the hue after 20 steps.
void scenery_sphere_colour(int k, double* hue, double* alpha) {
    const int m = std::max(k - scenery_sphere_minxing, 0);
    *alpha = std::min(m, 3) * 0.25;
    *hue = std::min(m, 20) * scenery_sphere_hue_incr + scenery_sphere_hue_start;
}

namespace {
// Zero until begin_list fills it in, which is how scenery_sphere_reset knows whether there is a
// list to empty.
unsigned sphere_list = 0;
// The colour last sent to the list. Alpha from scenery_sphere_colour is never negative, so -1
// forces a colour call for the first triangle of a build.
double last_hue = -1, last_alpha = -1;
int expected_triangles = 0;
}  // namespace

void scenery_sphere_tri(double* a, double* b, double* c) {
    scenery_sphere_triangles++;
    if (par_verbose && (scenery_sphere_triangles == 1 || scenery_sphere_triangles % 10220 == 0))
        show_progress(scenery_sphere_triangles, expected_triangles);
    // The normalised sum of the corners points through the middle of the triangle, and the count
    // taken in that one direction colours the whole triangle.
    double d[3] = {a[0] + b[0] + c[0], a[1] + b[1] + c[1], a[2] + b[2] + c[2]};
    normalize_vector(d, d);
    int (*count)(const double*) =
        scenery_sphere_function == 1 ? scenery_services.degree_in_direction : scenery_services.crossings_in_direction;
    const int k = count ? count(d) : 0;
    double hue, alpha;
    scenery_sphere_colour(k, &hue, &alpha);
    GraphicsServices& g = graphics();
    // Neighbouring triangles often share a count, so the colour goes into the list only when it
    // changes.
    if (hue != last_hue || alpha != last_alpha) {
        double r, gr, bl;
        hsv_to_rgb(hue, 1, 1, &r, &gr, &bl);
        g.colour(static_cast<float>(r), static_cast<float>(gr), static_cast<float>(bl), static_cast<float>(alpha));
        last_hue = hue, last_alpha = alpha;
        scenery_sphere_colour_changes++;
    }
    g.vertex(a);
    g.vertex(b);
    g.vertex(c);
}

// Compiles the coloured sphere into a display list when scenery_sphere_rebuild is set, then
// replays the list on every call. A change to the level, the hues or the knot shows only after the
// flag is set again.
void scenery_sphere() {
    GraphicsServices& g = graphics();
    static bool timed_out = false;
    if (scenery_sphere_rebuild) {
        scenery_sphere_rebuild = 0;
        scenery_sphere_triangles = scenery_sphere_colour_changes = 0;
        last_hue = last_alpha = -1;
        // Twenty faces, each split in four at every level: level 4 gives 20 * 256 = 5120
        // triangles.
        expected_triangles = static_cast<int>(std::lround(20 * std::pow(2.0, 2 * scenery_sphere_level)));
        if (par_verbose)
            print_formatted("Generating scenery sphere at level %d, minimum xing number %d, hue start/incr = %.1f/%.1f...\n",
                            scenery_sphere_level, scenery_sphere_minxing, scenery_sphere_hue_start,
                            scenery_sphere_hue_incr);
        const double start = elapsed_T();
        g.begin_list(&sphere_list);
        // The push and pop are compiled into the list, so each replay restores the caller's
        // lighting and blending.
        g.push_all_attributes();
        g.enable(GLCapability::lighting, false);
        g.enable(GLCapability::blend, true);
        g.begin_more_primitive(0);
        // The subdivision returns false when its time limit runs out; the triangles made by then
        // stay in the list and are shown.
        timed_out = scenery_services.icosahedron &&
                    !scenery_services.icosahedron(scenery_sphere_time_limit, scenery_sphere_level, scenery_sphere_tri);
        g.end_primitive();
        g.pop_attributes();
        g.end_list();
        if (par_verbose) {
            char period[80];
            get_time_period(period, elapsed_T() - start);
            print_formatted("\nDone!  (%d triangles (%d), %s)\n", expected_triangles, scenery_sphere_colour_changes,
                            period);
        }
    }
    g.push_matrix();
    // The radius is applied at replay, so changing scenery_sphere_R needs no rebuild.
    g.scale(scenery_sphere_R, scenery_sphere_R, scenery_sphere_R);
    g.call_list(sphere_list);
    g.pop_matrix();
    if (timed_out) {
        timed_out = false;
        if (scenery_services.run_script) scenery_services.run_script("icos_subd_timout.nds");
        char period[80];
        get_time_period(period, scenery_sphere_time_limit);
        print_formatted("Current settings equivalent to `scenery acn time %.1f'\n", scenery_sphere_time_limit);
        // each level holds four times the triangles of the one before
        const double needed = scenery_sphere_time_limit * expected_triangles / std::max(scenery_sphere_triangles, 1);
        // With a limit of 8 seconds and 5120 of 20480 triangles done, the estimate is 32 seconds,
        // reported as 32.7 with the margin of 2.2 per cent.
        get_time_period(period, needed * 1.022);
        print_formatted("Required time for subdivision level %d is about %s (%.0f secs),\nenter command `scenery acn "
                        "time %.0f' to allow enough time.\n",
                        scenery_sphere_level, period, needed * 1.022, needed * 1.022);
    }
}

// the reset empties the sphere's display list (it is compiled again, under the same name, when shown)
void scenery_sphere_reset() {
    if (!sphere_list) return;
    GraphicsServices& g = graphics();
    g.begin_list(&sphere_list);
    g.end_list();
}

// After this, loading the same name again reads the file instead of sharing the entity object.
void scenery_forget_last_eobj() { last_eobj = nullptr; }

// A missing name matches nothing, not even another missing name.
bool name_match(const char* a, const char* b) { return a && b && strcmp(a, b) == 0; }

void scenery_output_par(const char* name, double value) {
    if (par_verbose >= 2) print_formatted("scenery %s set to %f\n", name, value);
}

// Relinks the list itself in drawing order, so from then on every walk, including those that stop
// at the first match, sees the objects in this order.
void scenery_sort() {
    static std::vector<SceneryObject*> order;
    order.clear();
    for (SceneryObject* o = first_so; o; o = o->next) {
        // Uses the position of the previous placement, as render_scenery sorts before it places.
        project_to_window(o->position, o->window);
        // Entity objects that have neither a texture nor the transparent flag get the depth 100000
        // and so go to the front. Blended objects must come later, since blending mixes with what
        // is already drawn.
        if (o->kind == 2) {
            if (!o->eobj || !o->eobj->first_entity) {
                if (par_debug_mode)
                    fprintf(stderr, o->eobj ? "NULL pointer (first_entity) in scenery_sort()!\n"
                                            : "NULL pointer in scenery_sort()!\n");
            } else if (!o->eobj->first_entity->texture && !(o->eobj->flags & eobj_transparent))
                o->window[2] = 100000;
        }
        order.push_back(o);
    }
    // greater depth first, then greater priority, then list order
    std::stable_sort(order.begin(), order.end(), [](const SceneryObject* a, const SceneryObject* b) {
        // The opaque objects all share one depth, so among them priority decides, and the stable
        // sort keeps list order for the rest.
        if (a->window[2] != b->window[2]) return a->window[2] > b->window[2];
        return a->priority > b->priority;
    });
    first_so = last_so = nullptr;
    for (SceneryObject* o : order) {
        o->previous = last_so;
        o->next = nullptr;
        (last_so ? last_so->next : first_so) = o;
        last_so = o;
    }
}

void render_scenery() {
    if (first_so) {
        GraphicsServices& g = graphics();
        double mv[16];
        g.read_modelview(mv);
        double billboard[16] = {0};
        // Builds the transpose of the modelview's 3 by 3 part. For a pure rotation this is its
        // inverse, so multiplying by it cancels the view's turn and the object faces the screen.
        for (int r = 0; r < 3; r++)
            for (int c = 0; c < 3; c++) billboard[c * 4 + r] = mv[r * 4 + c];
        billboard[15] = 1;
        if (scenery_sorting) scenery_sort();
        g.push_all_attributes();
        g.enable(GLCapability::lighting, false);
        g.enable(GLCapability::blend, true);
        bool texturing = false;
        const double now = elapsed_T();
        for (SceneryObject* o = first_so; o; o = o->next) {
            g.push_matrix();
            place(o);
            if (o->rolling) {
                // Only the distance rolled since the last update is taken off, and updated moves
                // up to now, so the steps add up to the full path.
                o->position[1] -= get_rolling_offset(o->group_index, 0, o->updated);
                o->updated = now;
            }
            g.translate(o->position[0], o->position[1], o->position[2]);
            orient(o, billboard);
            // Cancels the view's zoom: at par_vscale 2 the object is drawn at half scale and looks
            // the same size.
            if (o->flags & so_constant_size) g.scale(1 / par_vscale, 1 / par_vscale, 1 / par_vscale);
            double& s = o->scale[0];
            if (s != o->scale[1]) {
                // The size moves by elapsed seconds times the rate and stops at the wanted size:
                // from 1 towards 2 at rate 1, a frame of 0.25 seconds gives 1.25.
                double step = now - previous_frame;
                if (s < o->scale[1])
                    s = std::min(o->scale[1], s + step * o->scale[2]);
                else
                    s = std::max(o->scale[1], s - step * o->scale[3]);
            }
            double k = s * scenery_scale_mult;
            g.scale(k, k, k);
            // Follows the scale, so the offset is in the object's own units: an offset of 2 at
            // scale 3 moves it by 6.
            g.translate(o->offset[0], o->offset[1], o->offset[2]);
            // The angle comes from the clock itself, not from frame steps: rate 30 and phase 10 at
            // 12 seconds make 370, which is 10 degrees. The matrix has the same column order as
            // axis_rotation_matrix.
            double angle = real_mod(o->spin_rate * now + o->spin_phase, 360.0);
            if (angle != 0) {
                double a = angle * M_PI / 180, c = cos(a), sn = sin(a);
                double u[3];
                normalize_vector(u, o->spin_axis);
                double m[16] = {0};
                for (int i = 0; i < 3; i++)
                    for (int j = 0; j < 3; j++) {
                        double v = (1 - c) * u[i] * u[j];
                        if (i == j) v += c;
                        m[j * 4 + i] = v;
                    }
                m[1 * 4 + 0] -= sn * u[2], m[2 * 4 + 0] += sn * u[1];
                m[0 * 4 + 1] += sn * u[2], m[2 * 4 + 1] -= sn * u[0];
                m[0 * 4 + 2] -= sn * u[1], m[1 * 4 + 2] += sn * u[0];
                m[15] = 1;
                g.multiply_matrix(m);
            }
            if (o->kind == 3)
                draw_group(o->group_index);
            else if (o->kind == 2 && o->eobj)
                draw_eobj(o->eobj);
            else if (o->kind == 1 && o->quad)
                render_tquad(o->quad, texturing);
            g.pop_matrix();
        }
        g.pop_attributes();
        previous_frame = now;
    }
    // Stands outside the test for objects, so the sphere also shows with an empty list, and it is
    // drawn over the other scenery.
    if (scenery_sphere_on) scenery_sphere();
}

void scenery_list_objects() {
    int n = 0;
    for (SceneryObject* o = first_so; o; o = o->next, n++) {
        print_formatted("#%d, ", o->ID);
        if (o->kind == 1)
            output_it("textured quad: \n");
        else if (o->kind == 2) {
            print_formatted("object: %s ", o->eobj && o->eobj->name ? o->eobj->name : "");
            print_formatted(" loc %f %f %f  scale %f %f %f %f  flags %d\n", o->position[0], o->position[1],
                            o->position[2], o->scale[0], o->scale[1], o->scale[2], o->scale[3], o->flags);
        }
    }
    print_formatted("%s\n", plural(n, "scenery object").c_str());
}

void scenery_save(const char* name, const char* title, int count) {
    int total = 0;
    for (SceneryObject* o = first_so; o; o = o->next)
        if (o->kind == 2 && o->eobj) total += o->eobj->vertex_count;
    if (total == 0) {
        complain("!nothing to save");
        return;
    }
    char file_name[command_word_size];
    // Fewer than two arguments mean no name was given, and fewer than three no title, in which
    // case the file name heads the file.
    snprintf(file_name, sizeof file_name, "%s", count < 2 ? "scenery" : name);
    append_extension(".eobj", file_name, sizeof file_name);
    FILE* f = nullptr;
    if (!open_file(file_name, "w", &f)) return;
    fprintf(f, "# %s\n%d\n", count < 3 ? file_name : title, total);
    // Two passes over the list: part 0 of every object goes out before part 1 of any. The offset
    // is the number of vertices in the objects before, so after a first object with 100 vertices
    // the second is written with offset 100. Position and scale of the scenery objects are not
    // passed on.
    for (SceneryObject* o = first_so; o; o = o->next)
        if (o->kind == 2 && o->eobj) eobj_save(f, o->eobj, 0, 0);
    int offset = 0;
    for (SceneryObject* o = first_so; o; o = o->next)
        if (o->kind == 2 && o->eobj) {
            eobj_save(f, o->eobj, 1, offset);
            offset += o->eobj->vertex_count;
        }
    // Buffered data can fail to reach the disk as late as the close, so success is reported only
    // after it.
    if (fclose(f) != 0) return;
    if (par_verbose) print_formatted("scenery saved to file `%s'\n", file_name);
}

namespace {
// the entity object named by the loader; null when none
eOBJptr find_eobj(const char* name, bool& knot_made) {
    knot_made = false;
    auto from_knot = [&](eOBJptr e) {
        knot_made = true;
        if (e)
            output_it("Current link installed as scenery object\n");
        else
            output_it("Something terrible happened, can't do it!\n");
        return e;
    };
    if (name[0] == '.' && scom(name, ".tube")) {
        eOBJptr e = createSceneryFromKnot(6);
        if (e) {
            if (scenery_alpha != 1.0) eobj_set_alpha(e, scenery_alpha);
            // The first component is the only one here, since createSceneryFromKnot refuses any
            // other number. Entities with more than 9999 indices keep their own colour.
            if (number_of_components > 0)
                for (Entity* en = e->first_entity; en; en = en->next)
                    if (en->index_count <= 9999)
                        en->r = links[0].colour[0], en->g = links[0].colour[1], en->b = links[0].colour[2];
        }
        return from_knot(e);
    }
    if (name[0] == '.' && scom(name, ".comp")) return from_knot(use_current_link_as_eobj(1, scenery_eobj_flags));
    if (name[0] == '.' && scom(name, ".link")) return from_knot(use_current_link_as_eobj(2, scenery_eobj_flags));
    if (name[0] == '.' && scom(name, ".filament")) return from_knot(use_current_link_as_eobj(4, scenery_eobj_flags));
    if (name[0] == '|') {
        if (!resident) complain("!no resident EOBJ loaded");
        return resident;
    }
    // Only the last file is remembered: loading the same name twice in a row shares one entity
    // object, while A, B, A reads A twice. The flags must agree because the object was built with
    // them.
    if (last_eobj && last_file == name && scenery_eobj_flags == last_eobj_flags) {
        if (par_debug_mode) output_it("data instance of previous scenery object\n");
        return last_eobj;
    }
    last_file = name;
    char file_name[command_word_size];
    snprintf(file_name, sizeof file_name, "%s", name);
    append_extension(".eobj", file_name, sizeof file_name);
    FILE* f = nullptr;
    write_found_file_into_comment = 1;
    if (!open_file(file_name, "r", &f)) {
        // last_file already holds the new name, so the old object must be forgotten or the next
        // attempt would return it under the wrong name.
        last_eobj = nullptr;
        return nullptr;
    }
    std::string path = comment;
    std::string text;
    char buffer[65536];
    size_t got;
    while ((got = fread(buffer, 1, sizeof buffer, f)) > 0) text.append(buffer, got);
    fclose(f);
    if (par_verbose >= 2) print_formatted("loading `%s'\n", path.c_str());
    std::istringstream in(text);
    eOBJptr e = load_eobj(in, scenery_eobj_flags, scenery_alpha);
    last_eobj = e;
    last_eobj_flags = scenery_eobj_flags;
    if (!e) return nullptr;
    if (scenery_alpha != 1.0) eobj_set_alpha(e, scenery_alpha);
    // Goes on with the first collidable object; here only scenery_init turns it off, not the
    // deletion of that object.
    if (e->flags & eobj_collidable) scenery_active_eobjs = 1;
    if (par_verbose >= 4) {
        output_it("EOBJ ");
        print_formatted("`%s' ", e->name);
        if (e->flags & eobj_collidable) output_it("(ACTIVE) ");
        output_it("successfully read\n");
    }
    return e;
}

// index and fraction from t; false after the complaint when out of range
bool attachment(int& mode, double t, int& index, double& fraction) {
    // An arc length is a share of the bead count and becomes a bead attachment: 0.333 of 100 beads
    // gives bead 33 with fraction 0.3.
    if (mode == so_arclength) {
        mode = so_bead;
        t *= number_of_beads;
    }
    index = static_cast<int>(floor(t));
    fraction = t - floor(t);
    if (mode & (so_bcomp | so_ecomp | so_cmcomp)) {
        if (index < 0 || index >= max_number_components) {
            complain("!ridiculous value of %d for component number", index);
            return false;
        }
    } else if (mode & so_bead) {
        // Checks against the array limit, not the present knot, so an object may be attached to a
        // bead that appears later; place tests the actual count.
        if (index < 0 || index >= max_number_beads) {
            complain("!absurd value of %d for bead number", index);
            return false;
        }
    }
    return true;
}
}  // namespace

bool load_eobj(const char* word, const char* name, double x, double y, double z, double w, const char* third,
               int third_int, double t, double t2, int count) {
    bool viewport = word && strcmp(word, "viewport") == 0;
    // The word viewport selects the plain point case with z at zero, whatever count was given.
    if (viewport) count = 5, z = 0;
    if (scenery_avoid) {
        int mode = scenery_attach_how(third);
        // Only the whole part of t is compared, so 7.2 and 7.9 count as the same place.
        if (scenery_something_there(mode, static_cast<int>(t))) {
            print_formatted("something already attached %s %f, ignoring\n", third, t);
            return false;
        }
    }
    if (strcmp(name, ".flags") == 0) {
        if (count > 2) scenery_eobj_flags = third_int;
        print_formatted("eobj flags set to %d\n", scenery_eobj_flags);
        return false;
    }
    double position[3] = {0, 0, 0};
    int mode = 0, flags = 0, index = 0;
    double fraction = 0;
    bool make_resident = false, four_d = false;
    // count tells which arguments are filled in: 2 the name alone, 3 the resident option, 4 an
    // attachment, 5 a point or the middle of two beads, 6 a 4-D point.
    switch (count) {
        case 1: complain("!Needs a filename"); return false;
        case 2: break;
        case 3:
            if (strcmp(third, "resident") == 0) {
                output_it("making scenery resident\n");
                make_resident = true;
                position[0] = 108.0, position[1] = 16008.0, position[2] = 1022.0;
            }
            break;
        case 4:
            mode = scenery_attach_how(third);
            if (!mode || !attachment(mode, t, index, fraction)) return false;
            break;
        case 5:
            if (strcmp(third, "mbead") == 0) {
                double a[3], b[3];
                if (!knot_point(a, t) || !knot_point(b, t2)) return false;
                // The midpoint is computed once and no attachment is set, so the object does not
                // follow the two beads afterwards.
                for (int k = 0; k < 3; k++) position[k] = (a[k] + b[k]) / 2;
                print_formatted("scenery located at (%f, %f, %f) midpoint of beads %.1f and %.1f\n", position[0],
                                position[1], position[2], t, t2);
            } else {
                position[0] = x, position[1] = y, position[2] = z;
                if (scenery_movable) flags |= so_movable;
            }
            break;
        case 6:
            four_d = true;
            flags |= so_4d;
            break;
        default: complain("!bad use of this command"); return false;
    }
    bool knot_made = false;
    eOBJptr e = find_eobj(name, knot_made);
    if (!e) return false;
    if (make_resident) {
        // The old resident gives up its reference before the new one takes its own. Loading the
        // same object again changes nothing, which keeps the count at one for this holder.
        if (resident && resident != e) delete_eobj(resident);
        if (resident != e) {
            resident = e;
            e->references++;
        }
    }
    SceneryObject* o = make_eobj_object(e, position, flags | mode | (viewport ? so_viewport : 0));
    o->attach_index = index;
    o->attach_fraction = fraction;
    if (four_d) {
        o->point4[0] = x, o->point4[1] = y, o->point4[2] = z, o->point4[3] = w;
        // The plain coordinates go in first, so without a projection service the object stands at
        // x, y, z.
        o->position[0] = x, o->position[1] = y, o->position[2] = z;
        if (scenery_services.project_to_3D) scenery_services.project_to_3D(o->position, o->point4);
    }
    return true;
}

bool load_eobj(const char* name, const double position[3]) {
    return load_eobj(nullptr, name, position[0], position[1], position[2], 0, "", 0, 0, 0, 5);
}

bool assign_scenery_knot(const char* group_word, int group_int, double x, double y, double z, double w,
                         const char* third, double t, double t2, bool relative, int count) {
    double position[3] = {0, 0, 0};
    int mode = 0, flags = 0, index = 0, group = group_int;
    double fraction = 0;
    switch (count) {
        case 1: complain("!needs an index"); return false;
        case 2:
            // A word that starts with a digit is a group number, already in group_int; other words
            // are looked up by name. The number's range is not checked here, and draw_group
            // ignores one outside the table.
            if (!(group_word[0] >= '0' && group_word[0] <= '9')) {
                group = index_of_group(group_word);
                if (group == no_group) {
                    complain("!unknown group name `%s", group_word);
                    return false;
                }
            }
            break;
        case 4:
            mode = scenery_attach_how(third);
            if (!mode) return false;
            if (mode == so_arclength) {
                mode = so_bead;
                t *= number_of_beads;
            }
            index = static_cast<int>(floor(t));
            fraction = t - floor(t);
            if ((mode & (so_bcomp | so_ecomp | so_cmcomp)) && (index < 0 || index >= max_number_components)) {
                complain("!illegal value for component number");
                return false;
            }
            if ((mode & so_bead) && (index < 0 || index >= max_number_beads)) {
                complain("!illegal value for bead number");
                return false;
            }
            break;
        case 5:
            if (strcmp(third, "mbead") == 0) {
                double a[3], b[3];
                if (!knot_point(a, t) || !knot_point(b, t2)) return false;
                for (int k = 0; k < 3; k++) position[k] = (a[k] + b[k]) / 2;
                print_formatted("scenery located at (%f, %f, %f) midpoint of beads %.1f and %.1f\n", position[0],
                                position[1], position[2], t, t2);
            } else {
                position[0] = x, position[1] = y, position[2] = z;
                if (scenery_movable) flags |= so_movable;
            }
            break;
        case 6:
            flags |= so_4d;
            position[0] = x, position[1] = y, position[2] = z;
            break;
        default: complain("!bad use of this command"); return false;
    }
    SceneryObject* o = new_sceneryObject(3, 0);
    o->group_index = group;
    memcpy(o->position, position, sizeof position);
    memcpy(o->home, position, sizeof position);
    if (relative) {
        double gp[3] = {0, 0, 0};
        get_group_position(group, gp);
        // draw_group adds the group's own position while drawing, so it is taken off here: for a
        // group at y 5 and a wanted y of 8, the object stores 3.
        for (int k = 0; k < 3; k++) o->position[k] -= gp[k];
    }
    o->flags |= flags | mode | scenery_orientation_flags;
    o->attach_index = index;
    o->attach_fraction = fraction;
    if (count == 6) {
        o->point4[0] = x, o->point4[1] = y, o->point4[2] = z, o->point4[3] = w;
        if (scenery_services.project_to_3D) scenery_services.project_to_3D(o->position, o->point4);
    }
    return true;
}

void scenery_cull(double y) {
    for (SceneryObject* o = first_so; o;) {
        SceneryObject* next = o->next;
        if (o->kind == 3 && o->group_index >= 0 && o->group_index < static_cast<int>(groups.size())) {
            double gp[3] = {0, 0, 0};
            get_group_position(o->group_index, gp);
            // The height on screen is the sum of the group's position and the object's, the same
            // sum the drawing makes. Objects whose group index is outside the table are kept.
            if (gp[1] + o->position[1] < y) scenery_delete(o);
        }
        o = next;
    }
}

void scenery_load_from_file(const char* path) {
    std::string text;
    if (!read_regular_file(path, text)) {
        complain("!can't open file %s", path);
        return;
    }
    createSceneryFromString(text.c_str(), 2);
}

void createSceneryFromString(const char* text, int flag) {
    std::istringstream in(text ? text : "");
    // This path leaves last_eobj alone, so an object made from text is never shared by a later
    // load by name.
    eOBJptr e = load_eobj(in, flag, scenery_alpha);
    if (!e) return;
    static const double origin[3] = {0, 0, 0};
    make_eobj_object(e, origin, 0);
}

eOBJptr createSceneryFromKnot(int flags) {
    if (number_of_components != 1) {
        complain("!only works for 1 components knots");
        return nullptr;
    }
    if (!scenery_tube_mesh_writer) return nullptr;
    const int closed = links[0].closed;
    // The writer sees the component as open whatever it is. No return may be placed before the
    // line that restores it, or the user's knot would stay open.
    links[0].closed = 0;
    std::string text;
    scenery_tube_mesh_writer(text);
    // the user's knot stays as it was
    links[0].closed = closed;
    std::istringstream in(text);
    return load_eobj(in, flags, scenery_alpha);
}

// selection_feedback_gl.cpp — what the view window shows over the knot for the picked object.
#include "interact/selection_feedback_gl.h"

#include <GL/freeglut.h>

#include <cmath>
#include <cstdio>

#include "foundation/distances.h"
#include "foundation/parameters.h"
#include "foundation/vectors.h"
#include "interact/editing.h"
#include "interact/manipulation.h"
#include "interact/selection.h"
#include "invariants/proximity_map.h"
#include "model/arrays.h"
#include "foundation/ui_state.h"
#include "render/draw.h"
#include "render/frame_options.h"
#include "render/image_tiles.h"
#include "render/tubes.h"
#include "render/view.h"
#include "render/view_rotation.h"
#include "scene/specials.h"
#include "graphics/text.h"
#include "graphics/window_records.h"
#include "workbench/worm.h"

namespace {
constexpr int edit_panel = 128;
// Window heights of the next readout and the next help line. frame_step resets them before it
// draws, and each text written lowers its own by 15 pixels, so the order of calls is the order of
// lines on screen.
int info_line_y = 0, help_line_y = 0;

double window_width() { return window_info[0].width; }
double window_height() { return window_info[0].height; }

void colour(double r, double g, double b) { glColor3d(r, g, b); }

// a unit wire icosahedron scaled to size (times selectScale) at p
void marker(const double* p, double size) {
    glPushMatrix();
    glTranslated(p[0], p[1], p[2]);
    // selectScale is applied here, so callers pass a size without it. Code that draws a cube or
    // dodecahedron directly has to multiply it in itself.
    const double s = size * selectScale;
    glScaled(s, s, s);
    glutWireIcosahedron();
    glPopMatrix();
}

void line(const double* a, const double* b) {
    glBegin(GL_LINES);
    glVertex3dv(a);
    glVertex3dv(b);
    glEnd();
}

// a wire tube of radius r round the segment a-b: two rings and the lines joining them
void wire_cylinder(const double* a, const double* b, double r) {
    double t[3], u[3], v[3];
    sub_vector(t, b, a);
    const double m = magnitude(t);
    // A segment of no length has no direction to build a ring around, and the division below would
    // fail.
    if (m <= 0) return;
    for (double& c : t) c /= m;
    make_orthonormal_triad(u, v, t);
    constexpr int sides = 12;
    double ring[sides][3];
    for (int k = 0; k < sides; k++) {
        const double an = 2 * M_PI * k / sides;
        // The ring holds offsets from the axis, not points, so the same twelve serve both ends and
        // the lines between them run parallel to the segment. They are 30 degrees apart.
        for (int j = 0; j < 3; j++) ring[k][j] = r * selectScale * (std::cos(an) * u[j] + std::sin(an) * v[j]);
    }
    for (const double* end : {a, b}) {
        glBegin(GL_LINE_LOOP);
        for (auto& q : ring) glVertex3d(end[0] + q[0], end[1] + q[1], end[2] + q[2]);
        glEnd();
    }
    glBegin(GL_LINES);
    for (auto& q : ring) {
        glVertex3d(a[0] + q[0], a[1] + q[1], a[2] + q[2]);
        glVertex3d(b[0] + q[0], b[1] + q[1], b[2] + q[2]);
    }
    glEnd();
}

void midpoint(double* out, int b) {
    for (int k = 0; k < 3; k++) out[k] = 0.5 * (location[b][k] + location[next_bead[b]][k]);
}

// Turns away the -1 that stands for no bead, and numbers beyond the current beads. It also serves
// for cylinders, which go by their first bead.
bool valid_bead(int b) { return b >= 0 && b < number_of_beads; }

// The end beads of an open component lack a neighbour on one side, so drawers that use both
// prev_bead and next_bead ask this first. False for closed components and for a bead without a
// valid component.
bool open_end(int b) {
    const int c = which_component(b);
    if (c < 0 || c >= number_of_components || links[c].closed) return false;
    return b == links[c].first || b == links[c].last;
}

// text at window position (x, y, depth), unprojected into the knot's space
void text_at_window(double x, double y, double depth, const char* text) {
    double w[3] = {x, y, depth}, p[3];
    unproject(p, w);
    put_string_at_xyz(1, 0, p[0], p[1], p[2], text);
}

// one readout line, from the top of the window downwards
void readout(const char* text) {
    // the 15-pixel line step is the default font's
    const PropFontScope font(BitmapFont::helvetica_12);
    colour(1.0, 0.8, 0.6);
    text_at_window(20, info_line_y, 0.5, text);
    // In a window 600 high the lines stand at 580, 565, 550 and so on.
    info_line_y -= 15;
}

// the size of a bead marker: beads drawn, twice their radius; else the larger of the tube and bead
double marker_size() {
    // With bead radius 0.3 and tube radius 0.1, the size is 0.6 when beads are drawn and otherwise
    // 0.3, the larger of 0.2 and 0.3.
    return (knot_drawing_mode & 0x10) ? 2 * par_bradius : std::fmax(2 * par_cradius, par_bradius);
}

void draw_join_beads() {
    // Both beads of the pair must be valid; otherwise there is nothing to join and no help line is
    // used up.
    if (!valid_bead(join_bead1) || !valid_bead(join_bead2)) return;
    show_help("Release mouse to join beads.");
    colour(0.0, 1.0, 0.0);
    line(location[join_bead1], location[join_bead2]);
    const double s = 2.4 * std::fmax(par_cradius, par_bradius);
    marker(location[join_bead1], s);
    marker(location[join_bead2], s);
}

void draw_cylinder_length(int b) {
    if (!(edit_show_stuff & 2)) return;
    double d[3];
    sub_vector(d, location[next_bead[b]], location[b]);
    char text[64];
    snprintf(text, sizeof text, "length = %.3f", magnitude(d));
    readout(text);
}

void draw_angles(int b) {
    // 48 is 16 + 32: bit 16 asks for the edge angle, bit 32 for the turning angle, and both may be
    // set.
    if (!(edit_show_stuff & 48) || open_end(b)) return;
    double a[3], c[3];
    sub_vector(a, location[prev_bead[b]], location[b]);
    sub_vector(c, location[next_bead[b]], location[b]);
    const double ma = magnitude(a), mc = magnitude(c);
    // An edge of no length has no direction, so the bead has no angle to show.
    if (ma <= 0 || mc <= 0) return;
    for (int k = 0; k < 3; k++) a[k] /= ma, c[k] /= mc;
    char text[64];
    if (edit_show_stuff & 16) {
        // Rounding can carry the dot product of two unit vectors just past 1 or -1, where acos
        // gives no number, hence the limits.
        snprintf(text, sizeof text, "edge angle = %.3f deg", std::acos(std::fmax(-1.0, std::fmin(1.0, dot(a, c)))) * 180 / M_PI);
        readout(text);
        colour(1.0, 0.0, 0.0);
        draw_pie_slice(location[b], a, c, 1.0);
    }
    if (edit_show_stuff & 32) {
        // Reversing a turns it into the direction of arrival at the bead, so the two angles add up
        // to 180 degrees: a straight run has edge angle 180 and turning angle 0, and an edge angle
        // of 60 goes with a turning angle of 120. This overwrites a, so it must follow the edge
        // angle block.
        for (double& k : a) k = -k;
        snprintf(text, sizeof text, "turning angle = %.3f deg", std::acos(std::fmax(-1.0, std::fmin(1.0, dot(a, c)))) * 180 / M_PI);
        readout(text);
        colour(0.0, 1.0, 0.0);
        draw_pie_slice(location[b], a, c, 1.0);
    }
}

void draw_movement_constraints(const double* p) {
    const int c = edit_movement_constraint;
    if (c == 1) return;
    colour(1.0, 0.6, 0.2);
    // An axis is drawn if the constraint shares no bit with its mask. The masks are 128+32+2 for
    // x, 64+32+4 for y and 128+64+8 for z. So 2, 4 or 8 alone removes one axis, while 32, 64 or
    // 128 removes two: 64 leaves only x. A constraint of 0 draws all three.
    const bool allowed[3] = {!(c & 162), !(c & 100), !(c & 200)};
    for (int axis = 0; axis < 3; axis++) {
        if (!allowed[axis]) continue;
        double a[3] = {p[0], p[1], p[2]}, b[3] = {p[0], p[1], p[2]};
        // Each line is 3 units long in knot space, with the object at its middle.
        a[axis] -= 1.5, b[axis] += 1.5;
        line(a, b);
    }
}

// the position readouts of the move and length drawers
void position_readouts(int number, const double* ref) {
    if (!(edit_show_stuff & 4)) return;
    char text[160];
    // r is the distance from the origin. For a cylinder, ref is its midpoint while the number is
    // that of its first bead.
    snprintf(text, sizeof text, "%d: x = %.3f, y = %.3f, z = %.3f, r = %.3f", number, ref[0], ref[1], ref[2],
             std::sqrt(dot(ref, ref)));
    readout(text);
    snprintf(text, sizeof text, "component #%d", which_component(number));
    readout(text);
    if (report_delta_movement) {
        double d[3];
        // The change is measured from the position stored at the press, so it is the whole
        // movement of the drag and not the last step.
        sub_vector(d, ref, loc_at_mouse_down_world);
        snprintf(text, sizeof text, "dx = %.3f,  dy = %.3f, dz = %.3f, dr = %.3f", d[0], d[1], d[2], magnitude(d));
        readout(text);
    }
}

void handle_help(int c) {
    if (c < 0 || c >= number_of_components) return;
    // Bit 0 of the flags marks a selected component; draw_component_handles chooses the handle's
    // shape by the same bit.
    show_help((links[c].flags & 1u) ? "Click to unselect this component." : "Click to select this component.");
}

// the acquired bead in red and, with the magnet on, the magnet point in yellow joined to it
void acquired_and_magnet(double size, bool cube) {
    colour(1.0, 0.0, 0.0);
    marker(location[acquired_bead], size);
    if (!magnet_on) return;
    // The magnet point lives in the entry after the last possible bead, so no bead number can
    // reach it, and the array must have at least max_number_beads + 1 entries.
    const double* m = location[max_number_beads];
    colour(1.0, 1.0, 0.0);
    if (cube) {
        glPushMatrix();
        glTranslated(m[0], m[1], m[2]);
        const double s = 2 * par_bradius * selectScale;
        glScaled(s, s, s);
        // A cube of side 2 reaches 1 from its centre, so after scaling it reaches exactly s,
        // comparable to a marker of the same size.
        glutWireCube(2.0);
        glPopMatrix();
    } else {
        marker(m, size);
    }
    glBegin(GL_LINES);
    // The colour is set per vertex, so with smooth shading the line fades from yellow at the
    // magnet to red at the bead.
    glColor3d(1.0, 1.0, 0.0);
    glVertex3dv(m);
    glColor3d(1.0, 0.0, 0.0);
    glVertex3dv(location[acquired_bead]);
    glEnd();
}

void draw_selected_object_move_bead_cyl() {
    const int kind = type_of_object_selected, id = object_selected_ID;
    double ref[3];
    // For a handle, id is a component number and not a bead, so this case must leave before
    // anything is indexed by bead.
    if (kind == 4) {
        handle_help(id);
        return;
    }
    if (kind == 1 && valid_bead(id)) {
        // While a bead is acquired, it is marked in place of the one under the pointer. The
        // readouts below still describe id.
        if (valid_bead(acquired_bead)) acquired_and_magnet(marker_size(), false);
        else {
            colour(1.0, 0.8, 0.5);
            marker(location[id], marker_size());
        }
        for (int k = 0; k < 3; k++) ref[k] = location[id][k];
    } else if (kind == 2 && valid_bead(id)) {
        colour(0.0, 1.0, 1.0);
        wire_cylinder(location[id], location[next_bead[id]], std::fmax(2 * par_cradius, par_bradius));
        midpoint(ref, id);
    } else {
        return;
    }
    position_readouts(id, ref);
    // Drawn after the readouts but before the mode's help, so the join message takes the higher
    // help line.
    draw_join_beads();
    if (kind == 2) draw_cylinder_length(id);
    const bool up = mouse_state == 1;
    if (edit_mode == 1) {
        if (kind == 1) draw_angles(id);
        draw_movement_constraints(ref);
        show_help(up ? "Click to move" : "Move to new position (may change knot type)");
    } else if (edit_mode == 16 && kind == 2) {
        show_help(up ? "Click to change cylinder length" : "Mouse left to reduce length, mouse right to increase");
    }
}

// a red cross in the window plane, lifted towards the viewer and turned 45 degrees
void red_cross(const double* p) {
    double x[3], y[3], z[3];
    // Takes the window's right, up and towards-the-viewer directions in knot space out of rotL; x,
    // for example, is entries 0, 4 and 8. The cross therefore faces the viewer however the knot is
    // turned.
    for (int k = 0; k < 3; k++) x[k] = rotL[4 * k], y[k] = rotL[4 * k + 1], z[k] = rotL[4 * k + 2];
    // L and w are half sizes: with a larger radius of 0.2 and scale 1, each bar is 1.2 long and
    // 0.06 wide.
    const double L = 3 * std::fmax(par_bradius, par_cradius) * selectScale, w = 0.05 * L;
    double c[3];
    for (int k = 0; k < 3; k++) c[k] = p[k] + 0.2 * z[k];
    colour(1.0, 0.0, 0.0);
    const double s = std::sqrt(0.5);
    double d1[3], d2[3];
    for (int k = 0; k < 3; k++) d1[k] = s * (x[k] + y[k]), d2[k] = s * (y[k] - x[k]);
    for (int bar = 0; bar < 2; bar++) {
        // The second bar swaps the two directions, which reverses its winding. With face culling
        // on, one of the bars would vanish, so the caller turns culling off.
        const double* along = bar ? d2 : d1;
        const double* across = bar ? d1 : d2;
        glBegin(GL_QUADS);
        for (int corner = 0; corner < 4; corner++) {
            // The corners go round the rectangle, (-L, -w), (L, -w), (L, w), (-L, w). Any other
            // order would cross the sides of the quad.
            const double sa = (corner == 0 || corner == 3) ? -L : L, sb = corner < 2 ? -w : w;
            glVertex3d(c[0] + sa * along[0] + sb * across[0], c[1] + sa * along[1] + sb * across[1],
                       c[2] + sa * along[2] + sb * across[2]);
        }
        glEnd();
    }
}

void draw_selected_object_delete_bead_cyl() {
    const int kind = type_of_object_selected, id = object_selected_ID;
    if (!valid_bead(id)) return;
    const bool up = mouse_state == 1;
    double p[3];
    if (kind == 2) {
        colour(0.0, 1.0, 1.0);
        wire_cylinder(location[id], location[next_bead[id]], 2 * par_cradius);
        show_help(up ? "Click to cut string" : "Release button to cut string");
        midpoint(p, id);
    } else if (kind == 1) {
        colour(1.0, 0.8, 0.5);
        marker(location[id], 2 * par_bradius);
        show_help(up ? "Click to delete bead" : "Release button to delete bead");
        for (int k = 0; k < 3; k++) p[k] = location[id][k];
    } else {
        return;
    }
    // the bars face either way
    const GLboolean culling = glIsEnabled(GL_CULL_FACE);
    glDisable(GL_CULL_FACE);
    red_cross(p);
    if (culling) glEnable(GL_CULL_FACE);
}

void draw_selected_object_split_cyl() {
    const int id = object_selected_ID;
    if (type_of_object_selected != 2 || !valid_bead(id)) return;
    show_help("Click to split cylinder");
    const double r = std::fmax(2 * par_cradius, par_bradius);
    double m[3];
    midpoint(m, id);
    colour(1.0, 1.0, 0.0);
    wire_cylinder(location[id], location[next_bead[id]], r);
    marker(m, r);
    draw_cylinder_length(id);
}

void draw_selected_object_add_loop() {
    const int kind = type_of_object_selected, id = object_selected_ID;
    if ((kind != 1 && kind != 2) || !valid_bead(id)) return;
    double u[3], v[3], centre[3], radius;
    int count;
    get_add_loop_parameters(u, v, centre, &radius, &count, kind, id);
    // The angles below are divided by count, so a loop without beads stops here.
    if (count < 1) return;
    colour(0.2, 1.0, 0.2);
    auto point = [&](double* out, double an) {
        for (int k = 0; k < 3; k++) out[k] = centre[k] + radius * (std::cos(an) * u[k] + std::sin(an) * v[k]);
    };
    double prev[3];
    // Starts one step before the first bead, which is where the last one will be, so the first
    // strip closes the loop. With 6 beads that is -60 degrees, the same point as 300.
    point(prev, -2 * M_PI / count);
    for (int k = 0; k < count; k++) {
        double p[3];
        point(p, 2 * M_PI * k / count);
        marker(p, par_bradius);
        // Each strip draws one side of the loop and then the spoke from the new bead to the
        // centre.
        glBegin(GL_LINE_STRIP);
        glVertex3dv(prev);
        glVertex3dv(p);
        glVertex3dv(centre);
        glEnd();
        for (int j = 0; j < 3; j++) prev[j] = p[j];
    }
    show_help("Click to add loop.");
}

void draw_selected_object_flex_bead() {
    const int id = object_selected_ID;
    // An end bead of an open component lacks one of the two neighbours that the flex position
    // needs.
    if (type_of_object_selected != 1 || !valid_bead(id) || open_end(id)) return;
    double mirror[3];
    // Reflects the bead through the midpoint of its neighbours. With neighbours (0,0,0) and
    // (1,1,0), a bead at (1,0,0) goes to (0,1,0). The two edge lengths change places, so a bead
    // with equal edges keeps them.
    for (int k = 0; k < 3; k++) mirror[k] = location[prev_bead[id]][k] + location[next_bead[id]][k] - location[id][k];
    colour(1.0, 1.0, 1.0);
    marker(location[id], 2 * par_bradius);
    colour(1.0, 0.6, 0.0);
    marker(mirror, 2 * par_bradius);
    // Shows the two edges as they would run through the new position.
    glBegin(GL_LINE_STRIP);
    glVertex3dv(location[next_bead[id]]);
    glVertex3dv(mirror);
    glVertex3dv(location[prev_bead[id]]);
    glEnd();
    if (mouse_state == 1) show_help("Click to flex bead");
    char text[160];
    snprintf(text, sizeof text, "Current location: %f %f %f", location[id][0], location[id][1], location[id][2]);
    readout(text);
    snprintf(text, sizeof text, "Flex to : %f %f %f", mirror[0], mirror[1], mirror[2]);
    readout(text);
}

void draw_selected_object_pivot() {
    const int id = object_selected_ID;
    // Cleared before any test, so a draw for a cylinder, a handle or a bead without a segment
    // leaves it null and not pointing at the previous segment.
    pivot_wsp = nullptr;
    if (type_of_object_selected != 1 || !valid_bead(id)) return;
    if (has_worms) pivot_wsp = worm_find_segment(id);
    colour(1.0, 0.8, 0.5);
    marker(location[id], 2 * par_bradius);
    if (!pivot_wsp) return;
    if (mouse_state == 1) {
        static const char* const names[3] = {"theta", "phi", "tau"};
        char text[80];
        snprintf(text, sizeof text, "Click and drag to modify %s%s", names[pivot_worm_changing % 3],
                 shift_key_pressed ? " (to end)" : "");
        show_help(text);
    }
    char text[160];
    // The segment's angles are in radians and are shown in degrees.
    snprintf(text, sizeof text, "%d: theta = %f, phi = %f, tau = %f", id, pivot_wsp->theta * 180 / M_PI,
             pivot_wsp->phi * 180 / M_PI, pivot_wsp->tau * 180 / M_PI);
    readout(text);
}

void draw_selected_object_drag_bead_cyl_push_pull() {
    // An acquired bead takes precedence over the hovered one, so during a drag only it and the
    // magnet are drawn. Neither comes from object_selected_ID, unlike in the other drawers.
    if (valid_bead(acquired_bead)) {
        acquired_and_magnet(2 * par_bradius, true);
        return;
    }
    if (!valid_bead(hover_bead)) return;
    // The two modes that share this drawer differ only in the hover colour: cyan for 16384, yellow
    // for 32768.
    if (edit_mode == 16384) colour(0.0, 1.0, 1.0);
    else colour(1.0, 1.0, 0.0);
    const double* p = location[hover_bead];
    glPushMatrix();
    glTranslated(p[0], p[1], p[2]);
    const double s = 2 * par_bradius * selectScale;
    glScaled(s, s, s);
    glutWireCube(2.0);
    glPopMatrix();
}

void draw_selected_object_drag_bead_cyl() {
    if (valid_bead(acquired_bead)) {
        acquired_and_magnet(marker_size(), false);
    } else if (valid_bead(hover_bead)) {
        colour(1.0, 1.0, 1.0);
        marker(location[hover_bead], marker_size());
        stupid_bug = hover_bead;
    }
    // Runs whether or not a bead is acquired; it draws only while a valid pair is waiting to be
    // joined.
    draw_join_beads();
}

// selection.cpp calls this through SelectionFeedback, with edit_mode or, for the BFACF preview,
// with 32. It replaces a null result with an empty function, so a mode without a case draws
// nothing.
void (*drawer_for(int mode))() {
    switch (mode) {
    case 1:
    case 16: return draw_selected_object_move_bead_cyl;
    case 2: return draw_selected_object_delete_bead_cyl;
    case 4: return draw_selected_object_split_cyl;
    case 8: return draw_selected_object_add_loop;
    case 32: return draw_selected_object_flex_bead;
    case 64: return draw_selected_object_pivot;
    case 16384:
    case 32768: return draw_selected_object_drag_bead_cyl_push_pull;
    case 65536: return draw_selected_object_drag_bead_cyl;
    default: return nullptr;
    }
}

// the component's smooth tube, somewhat thicker, as lines in the selection colour
void draw_selected_object_component(int c) {
    if (c < 0 || c >= number_of_components) return;
    const FilamentC& f = links[c];
    // A single bead has no edge to put a tube on. This and the test above must return before the
    // attributes are pushed, or the push would lack its pop.
    if (f.last - f.first < 1) return;
    glPushAttrib(GL_LIGHTING_BIT | GL_POLYGON_BIT | GL_CURRENT_BIT | GL_ENABLE_BIT);
    glDisable(GL_LIGHTING);
    glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
    // Unpacks one byte per channel from the low end, red, green, blue, alpha: 0xff0000ff is opaque
    // red.
    glColor4ub(selection_colour & 255, (selection_colour >> 8) & 255, (selection_colour >> 16) & 255,
               (selection_colour >> 24) & 255);
    // The calls with 0 and 1 enclose the temporary thickening. Everything that uses the larger
    // radii has to be drawn between them, or the factor 1.3 would carry over into the knot itself.
    save_restore_parameters(0);
    par_cradius *= 1.3;
    // the smooth tube takes its radius from sradius
    par_sradius *= 1.3;
    set_fast_draw_curved_cylinder(1);
    if (f.closed) {
        // Every bead of a closed component has two neighbours, so all of them get a curved piece.
        for (int b = f.first; b <= f.last; b++)
            fast_draw_curved_cylinder(location[b], location[prev_bead[b]], location[next_bead[b]]);
        closeup_fast_draw_curved_cylinder();
    } else {
        draw_end_caps_open_component(0, c);
        // Only inner beads have both neighbours; the caps cover the two ends. With just two beads,
        // say 4 and 5, the loop starts at 5 with a limit of 4 and draws nothing.
        for (int b = next_bead[f.first]; b <= prev_bead[f.last] && b > f.first; b++)
            fast_draw_curved_cylinder(location[b], location[prev_bead[b]], location[next_bead[b]]);
        draw_end_caps_open_component(1, c);
    }
    save_restore_parameters(1);
    glPopAttrib();
}

void draw_component_handles() {
    if (number_of_components <= 0) return;
    double depth = 0;
    for (int c = 0; c < number_of_components; c++) {
        double w[3];
        project(w, location[links[c].first]);
        depth += w[2];
    }
    // Has to be set before the loop below, because component_handle_position places each handle at
    // this depth. One common mean keeps all handles in a single plane of the window. The return
    // above guards the division.
    handle_depth = depth / number_of_components;
    const double k = 0.35 / par_vscale;
    for (int c = 0; c < number_of_components; c++) {
        double w[3], p[3], m[3];
        component_handle_position(w, p, links[c].first);
        const bool selected = links[c].flags & 1u;
        glPushMatrix();
        glTranslated(p[0], p[1], p[2]);
        // A selected component gets a dodecahedron and an unselected one an octahedron, each with
        // its own factor.
        double s = k * (selected ? 0.3 : 0.4);
        glScaled(s, s, s);
        glColor3d(0, 0, 0);
        if (selected) glutWireDodecahedron();
        else glutWireOctahedron();
        // The solid is drawn slightly smaller than the black wire frame, so its faces do not cover
        // the edges.
        glScaled(0.94, 0.94, 0.94);
        if (selected) {
            glColor3d(1.0, 0.7, 0.4);
            glutSolidDodecahedron();
        } else {
            glColor3d(0.4, 0.5, 0.6);
            glutSolidOctahedron();
        }
        glPopMatrix();
        // Ties the handle to the middle of the component's first edge, the same point its position
        // was computed from.
        midpoint(m, links[c].first);
        glColor3d(0, 0, 0);
        line(p, m);
    }
}

void draw_utility_sphere_handle() {
    for (int i = 1; i <= 2; i++) {
        double q[3], w[3], h[3], d[3], pointer[3];
        // The sphere's rightmost point in the window for i = 1, its topmost for i = 2, taken from
        // the first two directions in rotL.
        for (int k = 0; k < 3; k++) q[k] = utility_sphere_centre[k] + utility_sphere_radius * rotL[4 * k + (i - 1)];
        project(w, q);
        // The 30 is in window pixels, so the gap between sphere and handle looks the same at any
        // zoom.
        if (i == 1) w[0] += 30;
        else w[1] += 30;
        unproject(h, w);
        sub_vector(d, h, utility_sphere_centre);
        const double m = magnitude(d);
        for (int k = 0; k < 3; k++)
            pointer[k] = utility_sphere_centre[k] + (m > 0 ? utility_sphere_radius * d[k] / m : 0);
        glPushMatrix();
        glTranslated(h[0], h[1], h[2]);
        const double s = 0.133 / par_vscale;
        glScaled(s, s, s);
        glutWireIcosahedron();
        glPopMatrix();
        line(pointer, h);
    }
}

// the proximity map's chosen pair, in green, joined by a red line at its closest points (none for lattice points)
void draw_map_pair() {
    if (!map_pair_drawable()) return;
    const int a = map_cylinderA, b = map_cylinderB;
    // lines keep their look in a tiled image
    const double width = imtile_expansion_factor;
    glPushAttrib(GL_LIGHTING_BIT | GL_ENABLE_BIT | GL_CURRENT_BIT | GL_LINE_BIT);
    glDisable(GL_LIGHTING);
    glLineWidth(static_cast<float>(width));
    colour(0.0, 1.0, 0.0);
    double pa[3], pb[3];
    // In mode 1 the pair are cylinders and distance_between fills pa and pb with their closest
    // points. In the other modes they are beads and the points are their positions.
    if (map_mode == 1) {
        distance_between(location[a], location[next_bead[a]], location[b], location[next_bead[b]], pa, pb);
        wire_cylinder(location[a], location[next_bead[a]], 1.2 * par_cradius);
        wire_cylinder(location[b], location[next_bead[b]], 1.2 * par_cradius);
    } else {
        for (int k = 0; k < 3; k++) pa[k] = location[a][k], pb[k] = location[b][k];
        // The scale is included here for the dodecahedra, which are drawn directly; marker adds
        // its own, so it is given the bare size.
        const double size = 1.2 * par_bradius * selectScale;
        for (const double* p : {pa, pb}) {
            if (map_mode == 4) {
                glPushMatrix();
                glTranslated(p[0], p[1], p[2]);
                glScaled(size, size, size);
                glutWireDodecahedron();
                glPopMatrix();
            } else {
                marker(p, 1.2 * par_bradius);
            }
        }
    }
    if (map_mode != 4) {
        glLineWidth(static_cast<float>(2 * width));
        colour(1.0, 0.0, 0.0);
        line(pa, pb);
    }
    glPopAttrib();
}

void frame_step() {
    // The map pair and the highlighted component appear even when nothing is being manipulated.
    // Everything after the return belongs to manipulation.
    if (map_draw_pair) draw_map_pair();
    if (selection_mode & 4) draw_selected_object_component(selected_component);
    if (!manipulating) return;
    info_line_y = static_cast<int>(window_height()) - 20;
    help_line_y = 75;
    // Decided once and kept, so that the push here and the pop at the end always match.
    const bool save_lighting = special_mode == 0;
    if (save_lighting) {
        glPushAttrib(GL_LIGHTING_BIT | GL_ENABLE_BIT | GL_CURRENT_BIT | GL_POLYGON_BIT);
        glDisable(GL_LIGHTING);
    }
    if (type_of_object_selected != 0) {
        // May be called without a test: the pointer starts as an empty function, and both places
        // that set it put an empty one in for null.
        pfun_draw_selected_object();
    } else if (mouse_state == 1 && current_control_panel == edit_panel) {
        // Four help lines, at heights 75, 60, 45 and 30.
        show_help("Click on a bead or a cylinder to edit it");
        show_help("Click on background for usual view change operations");
        show_help("Click on component handles to select component (Ctrl-A selects all, Ctrl-Z toggles selected)");
        show_help("DEL deletes selected components, SHIFT-DEL keeps selected");
    }
    if ((edit_show_stuff & 8) && current_control_panel == edit_panel) draw_component_handles();
    // With this bit set special_mode is not 0, so the attributes were not saved above and the
    // handle is drawn under whatever lighting is in force.
    if (special_mode & 0x400) draw_utility_sphere_handle();
    if (save_lighting) glPopAttrib();
}
}  // namespace

void draw_pie_slice(const double* centre, const double* a, const double* b, double radius) {
    // a and b must be unit vectors: theta comes straight from their dot product, and a is used as
    // the first axis of the slice.
    const double theta = std::acos(std::fmax(-1.0, std::fmin(1.0, dot(a, b))));
    double x[3] = {a[0], a[1], a[2]}, z[3], y[3];
    cross(z, a, b);
    const double m = magnitude(z);
    // Parallel or opposite directions span no plane, so angles of 0 and 180 degrees get no slice.
    if (m <= 0) return;
    for (double& c : z) c /= m;
    // y is at right angles to a, in the plane of the slice and on b's side, so the arc starts on a
    // at t = 0 and ends on b at t = theta.
    cross(y, z, x);
    // About ten pieces per radian: a right angle gives 10.2 * 1.571 = 16.02, so 16. Narrow angles
    // still get 2.
    int n = static_cast<int>(10.2 * theta);
    if (n < 2) n = 2;
    const GLboolean culling = glIsEnabled(GL_CULL_FACE);
    glDisable(GL_CULL_FACE);
    glBegin(GL_TRIANGLE_FAN);
    glNormal3dv(z);
    glVertex3dv(centre);
    // n pieces need n + 1 points on the arc, hence the <=.
    for (int k = 0; k <= n; k++) {
        const double t = theta * k / n;
        const double c = radius * std::cos(t), s = radius * std::sin(t);
        glVertex3d(centre[0] + c * x[0] + s * y[0], centre[1] + c * x[1] + s * y[1], centre[2] + c * x[2] + s * y[2]);
    }
    glEnd();
    if (culling) glEnable(GL_CULL_FACE);
}

void show_help(const char* text) {
    if (!(edit_show_stuff & 1)) return;
    // the 15-pixel line step is the default font's
    const PropFontScope font(BitmapFont::helvetica_12);
    colour(1.0, 0.9, 0.8);
    // Centres the text: one 200 pixels wide in a window of 800 starts at 300. The font scope must
    // already be in force here, since the width is measured with it.
    text_at_window((window_width() - gloot_strwidth(text)) / 2, help_line_y, 0.1, text);
    help_line_y -= 15;
}

void install_selection_feedback_gl() {
    // install_selection_feedback stores a copy, so a local is enough.
    SelectionFeedback f;
    f.frame_step = frame_step;
    f.drawer_for = drawer_for;
    install_selection_feedback(f);
}

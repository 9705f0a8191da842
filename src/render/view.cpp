// view.cpp — the view: camera, projection, the projection cache, saved views and flight.
#include "render/view.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "construct/warp.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/keywords.h"
#include "foundation/parameters.h"
#include "foundation/registry.h"
#include "foundation/run_flags.h"
#include "foundation/vectors.h"
#include "invariants/extents.h"
#include "model/arrays.h"
#include "render/draw.h"
#include "render/frame.h"
#include "render/view_maths.h"
#include "render/view_rotation.h"
#include "scene/stereo.h"
#include "graphics/graphics.h"
#include "graphics/window_records.h"

// Keeps the camera, projection and view scale, loads them into the graphics library, and maps
// points between knot space and the window. Camera and projection setters store their values and
// raise current_projection_needs_update; project and the unproject functions rebuild the cached
// matrices when that flag is up, so several changes cost one rebuild. The tr_ values record the
// projection last set, and the last_par_ values are the reference from which field of view and
// distance are coupled. Flight computes an eye, a look point and an up vector from the clock and
// hands them to the same camera code.
const double unit_matrix[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
double nonp_scale_x = 1.0, nonp_scale_y = 1.0, nonp_scale_z = 1.0;
double current_lookat_matrix[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
double current_modelview_matrix[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
double current_projection_matrix[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
int current_viewport[4] = {0, 0, 1, 1};
// 0 means the cached matrices are current, 1 that the modelview must be multiplied out from its
// parts, 2 that it must be read back from the graphics library.
int current_projection_needs_update = 1;
// Limits for the coupled values; a field of view or distance given directly is not held to them
// here.
double min_fovy = 5.0, max_fovy = 75.0, min_viewing_distance = 7.0, max_viewing_distance = 102.2;
// 2 for perspective, 1 for orthographic; reset_ortho_persp reloads whichever kind this names.
int last_ortho_persp = 2;
int gui_persp_ortho = 2;
// Bit 2 switches on the coupling of field of view and viewing distance.
int viewing_transform_coupling = 2;
int viewing_transform_updating = 2;
// The last perspective that was loaded, standing in for omitted arguments; -1 until there has been
// one.
double persp_fovy = -1, persp_near = -1, persp_far = -1;
double viewport_rotation = 0;
double tr_near = 0, tr_far = 0;
// Tells which tr_ group describes the projection: 0 near and far, 1 the orthographic half extents,
// 2 the stereo frustum.
int tr_projection_mode = 0;
double tr_frustum_left = 0, tr_frustum_right = 0, tr_frustum_bottom = 0, tr_frustum_top = 0, tr_frustum_near = 0,
       tr_frustum_far = 0;
double tr_ortho_x = 0, tr_ortho_y = 0, tr_ortho_z = 0;
void (*camera_widgets_active)(int active) = nullptr;
std::deque<ViewRecord> extendedView;

bool flying = false;
// 1 flies along the warping link, 2 looks at one component, 3 follows the installed paths.
int flying_method = 1;
// 1 goes through apply_lookat and so records the camera; 2 loads the matrix directly.
int flying_lookat_method = 1;
int flying_method_follow_component = 0;
double fly_start_T = 0, fly_trip_T = 10.2;

namespace {
// the three stored flight paths: one copy of all beads, and where each path starts in it
std::vector<double> fly_paths_store;
// Starts and lengths count beads, not doubles; fly views the store as triples before adding them.
int fly_path_eye = 0, fly_path_look = 0, fly_path_up = 0;
int fly_path_eye_N = 0, fly_path_look_N = 0, fly_path_up_N = 0;

bool stereo_like() { return drawing_in_stereo || anaglyph_drawing; }
}  // namespace

// Builds the matrix in a local first, so a refused camera leaves the one in force untouched and
// returns false.
bool apply_lookat(const double eye[3], const double centre[3], const double up[3]) {
    const double d[3] = {eye[0] - centre[0], eye[1] - centre[1], eye[2] - centre[2]};
    double m[16];
    if (parallel(d, up) || !mat_look_at(m, eye, centre, up)) {
        complain("!up vector can't be parallel to viewing direction");
        return false;
    }
    memcpy(current_lookat_matrix, m, sizeof m);
    if (view_window_ready()) graphics().look_at(eye, centre, up);
    par_dirty = 1;
    current_projection_needs_update = 1;
    return true;
}

void set_stereo_eye(int eye) {
    stereo_set_frustum(eye);
    // the older method loads no frustum of its own: the projection in force stays the recorded one
    if (!new_stereo_method || !doing_graphics) return;
    double f[6], e[3];
    stereo_eye_frustum(eye, f, e);
    tr_frustum_left = f[0], tr_frustum_right = f[1], tr_frustum_bottom = f[2], tr_frustum_top = f[3];
    tr_frustum_near = f[4], tr_frustum_far = f[5];
    tr_projection_mode = 2;
}

// Stores factors that multiply par_vscale axis by axis when the modelview is rebuilt; the last
// argument is ignored.
void set_non_proportional_scaling(double x, double y, double z, int) {
    nonp_scale_x = x;
    nonp_scale_y = y;
    nonp_scale_z = z;
    current_projection_needs_update = 1;
    par_dirty = 1;
}

// ---- the cache

void update_current_projection() {
    // Without graphics the flag stays up and the cached matrices keep their values, so the
    // mappings still have something to work with.
    if (!current_projection_needs_update || !doing_graphics) return;
    GraphicsServices& g = graphics();
    select_view_window();
    if (current_projection_needs_update == 2) {
        g.read_modelview(current_modelview_matrix);
    } else {
        // M = L T R S, the product the frame draws the knot with
        double t[16], s[16], m[16];
        mat_translation(t, par_xtrans, par_ytrans, par_ztrans);
        mat_scaling(s, nonp_scale_x * par_vscale, nonp_scale_y * par_vscale, par_vscale * nonp_scale_z);
        // The order matters: a point is scaled first, then rotated, then moved, then seen by the
        // camera. With scale 2, no rotation and par_xtrans 3, x = 1 goes to 2 * 1 + 3 = 5, not 2 *
        // (1 + 3) = 8. The product is accumulated in m, so mat_multiply must accept its result as
        // an operand.
        mat_multiply(m, current_lookat_matrix, t);
        mat_multiply(m, m, rotL);
        mat_multiply(current_modelview_matrix, m, s);
    }
    g.read_projection(current_projection_matrix);
    g.read_viewport(current_viewport);
    current_projection_needs_update = 0;
}

void project(double* out, double* p) {
    update_current_projection();
    map_to_window(out, p, current_modelview_matrix, current_projection_matrix, current_viewport);
}

void unproject(double* out, double* w) {
    update_current_projection();
    map_from_window(out, w, current_modelview_matrix, current_projection_matrix, current_viewport);
}

// Stops at the space the camera stands in, before the knot's own translation, rotation and scale,
// whereas unproject goes back to bead coordinates. In stereo the unit matrices leave just the
// viewport mapping.
void unproject_camera(double* out, double* w) {
    update_current_projection();
    if (stereo_like())
        map_from_window(out, w, unit_matrix, unit_matrix, current_viewport);
    else
        map_from_window(out, w, current_lookat_matrix, current_projection_matrix, current_viewport);
}

void unproject_test() {}

// ---- projections

void set_perspective(int remember, double fovy, double near_distance, double far_distance, int n,
                     const char* w1, const char* w2, const char* w3) {
    // In stereo or anaglyph drawing nothing below happens, not even the change of par_fovy.
    if (stereo_like()) return;
    current_projection_needs_update = 1;
    gui_persp_ortho = 2;
    select_view_window();
    // After "rotate" the second argument is an angle, not a near distance. It is only stored here
    // and takes effect when a perspective is next loaded.
    if (w1 && w1[0] && scom(w1, "rotate")) {
        viewport_rotation = near_distance;
        output_it("viewport rotation set to %.2f degrees\n", viewport_rotation);
        return;
    }
    last_ortho_persp = 2;
    // An argument counts as given when n reaches it and its word is not "-"; a null word counts as
    // given. So 40, "-", 60 with n = 3 keeps the previous near distance, and n = 0 reuses all
    // three stored values, which reset_ortho_persp relies on.
    const auto given = [n](int k, const char* w) { return n >= k && !(w && w[0] && scom(w, "-")); };
    if (!given(1, w1)) fovy = persp_fovy;
    if (!given(2, w2)) near_distance = persp_near;
    if (!given(3, w3)) far_distance = persp_far;
    // Angles in tenths of a degree are still accepted: 450 becomes 45.
    if (fovy > 179) {
        output_it("`perspective' command now takes angle               in degrees, dividing angle by 10\n");
        fovy /= 10;
    }
    par_fovy = fovy;
    // The field of view is already stored by now, but a near distance of zero or less loads no
    // projection and leaves the persp_ values alone.
    if (near_distance <= 0) return;
    // without graphics only the field of view is kept
    if (!doing_graphics) return;
    const double aspect = aspect_ratio_view_window * par_aspect;
    double r[16], p[16];
    mat_rotation(r, viewport_rotation, 0, 0, 1);
    mat_perspective(p, par_fovy, aspect, near_distance, far_distance);
    // The rotation stands on the left, so it acts after the projection and turns the finished
    // picture, not the knot.
    mat_multiply(p, r, p);
    if (view_window_ready()) graphics().load_matrix(true, p);
    tr_near = near_distance;
    tr_far = far_distance;
    tr_projection_mode = 0;
    par_dirty = 1;
    persp_fovy = fovy;
    persp_near = near_distance;
    persp_far = far_distance;
    if (par_verbose >= 3) {
        snprintf(output_buffer, sizeof output_buffer, "using `perspective (%d, %f, %f, %f)'\n",
                 static_cast<int>(fovy * 10 + 0.5), aspect, near_distance, far_distance);
        output_it(output_buffer);
    }
    // Moves the reference for the distance coupling; set_viewing_transform passes 0 and updates it
    // itself at its end.
    if (remember) last_par_fovy = par_fovy;
    if (camera_widgets_active) camera_widgets_active(1);
}

// Sets a box centred on the origin from half extents, of which n says how many were given.
void set_to_ortho(double x, double y, double z, int n) {
    if (!doing_graphics || stereo_like()) return;
    select_view_window();
    gui_persp_ortho = 1;
    const WindowInfo& view = window_info[0];
    const double wh = view.height > 0 ? static_cast<double>(view.width) / view.height : 1.0;
    // A single number is the half height, and the width follows the window: 3 in an 800 by 400
    // window gives y = 3, x = 6, z = 22. With none the half height is 4. y must be taken from x
    // before x is overwritten.
    if (n <= 1) {
        y = n == 0 ? 4 : x;
        x = y * wh;
        z = 22;
    } else if (n == 2) {
        z = 22;
    }
    if (par_verbose >= 2) {
        output_it("setting to orthographic projection\n");
        snprintf(output_buffer, sizeof output_buffer,
                 "clipping planes x = (%f, %f), y = (%f, %f), z = (%f, %f)\n", -x, x, -y, y, -z, z);
        output_it(output_buffer);
    }
    last_ortho_persp = 1;
    double p[16];
    mat_ortho(p, -x, x, -y, y, -z, z);
    if (view_window_ready()) graphics().load_matrix(true, p);
    tr_projection_mode = 1;
    tr_ortho_x = x;
    tr_ortho_y = y;
    tr_ortho_z = z;
    if (camera_widgets_active) camera_widgets_active(0);
    current_projection_needs_update = 1;
    par_dirty = 1;
}

// Perspective returns with its last loaded values, orthographic with the default half height of 4
// and not its earlier extents.
void reset_ortho_persp() {
    if (last_ortho_persp == 2)
        set_perspective(1, 0, 0, 0, 0, nullptr, nullptr, nullptr);
    else
        set_to_ortho(0, 0, 0, 0);
}

void set_viewing_transform(int redisplay) {
    // The clipping planes lie 7 either side of the origin: distance 10 gives near 3 and far 17. At
    // 7 or less the near distance is not positive, so the projection already loaded stays.
    set_perspective(0, par_fovy, par_viewing_distance - 7, par_viewing_distance + 7, 3, nullptr, nullptr, nullptr);
    if (par_viewing_distance == 0) {
        complain("!View point and eye point can't coincide.");
    } else {
        if (doing_graphics) {
            const double eye[3] = {0, 0, par_viewing_distance}, centre[3] = {0, 0, 0}, up[3] = {0, 1, 0};
            mat_look_at(current_lookat_matrix, eye, centre, up);
            if (view_window_ready()) graphics().look_at(eye, centre, up);
            par_dirty = 1;
        }
        current_projection_needs_update = 1;
    }
    if (redisplay) {
        if (viewing_transform_updating & 2) par_dirty = 1;
        if (view_window_ready()) graphics().post_redisplay();
    }
    // The couplings scale from this pair, so it is renewed only after the new view has been set
    // up.
    last_par_fovy = par_fovy;
    last_par_viewing_distance = par_viewing_distance;
}

namespace {
double clamp(double v, double lo, double hi) { return v < lo ? lo : v > hi ? hi : v; }
}  // namespace

// Holds distance times field of view constant, which keeps the knot at about the same size. From
// 45 degrees at distance 20, going to 30 degrees gives 20 * 45 / 30 = 30. Only the parameter
// changes and no matrix is loaded; false means the distance was left alone.
bool couple_distance_to_fovy() {
    if (!(viewing_transform_coupling & 2) || par_fovy == 0) return false;
    par_viewing_distance =
        clamp(last_par_viewing_distance * last_par_fovy / par_fovy, min_viewing_distance, max_viewing_distance);
    return true;
}

// The same rule the other way: from 45 degrees at distance 20, moving to 10 asks for 90 degrees
// and is held to max_fovy, 75 by default.
bool couple_fovy_to_distance() {
    if (!(viewing_transform_coupling & 2) || par_viewing_distance == 0) return false;
    par_fovy = clamp(last_par_fovy * last_par_viewing_distance / par_viewing_distance, min_fovy, max_fovy);
    return true;
}

// ---- the camera

void set_lookat(double ex, double ey, double ez, double cx, double cy, double cz, int, int given) {
    // Without given coordinates the camera goes back to the z axis at par_viewing_distance,
    // looking at the origin.
    if (!given) {
        ex = ey = cx = cy = cz = 0;
        ez = par_viewing_distance;
    }
    if (ex == cx && ey == cy && ez == cz) {
        complain("!View point and eye point can't coincide.");
        return;
    }
    // Only the eye's z is kept as the distance, even when the centre is not the origin.
    par_viewing_distance = ez;
    if (doing_graphics) {
        const double eye[3] = {ex, ey, ez}, centre[3] = {cx, cy, cz}, up[3] = {0, 1, 0};
        mat_look_at(current_lookat_matrix, eye, centre, up);
        if (view_window_ready()) graphics().look_at(eye, centre, up);
        par_dirty = 1;
    }
    current_projection_needs_update = 1;
}

void new_set_lookat(double ex, double ey, double ez, double cx, double cy, double cz, double ux, double uy,
                    double uz, int n) {
    if (!doing_graphics) return;
    if (n != 9) {
        output_it("Usage:\n  lookat EYE_x EYE_y EYE_z CEN_X CEN_Y CEN_Z UP_X UP_Y UP_Z\n"
                  "  EYE is the position of the camera,\n  CEN is the point the camera is centred on,\n"
                  "  UP is the direction of the up vector (can't be parallel\n  to the vector EYE - CEN)\n");
        return;
    }
    const double eye[3] = {ex, ey, ez}, centre[3] = {cx, cy, cz}, up[3] = {ux, uy, uz};
    apply_lookat(eye, centre, up);
}

// ---- the view stack

void pushView() {
    // The record holds scale, radii, translation, rotation and drawing mode; camera and projection
    // are not part of it.
    ViewRecord r{};
    r.vscale = par_vscale;
    r.sradius = par_sradius;
    r.cradius = par_cradius;
    r.bradius = par_bradius;
    r.translation[0] = par_xtrans;
    r.translation[1] = par_ytrans;
    r.translation[2] = par_ztrans;
    r.drawing_mode = knot_drawing_mode;
    memcpy(r.rotation, rotL, sizeof r.rotation);
    extendedView.push_back(r);
}

void popView() {
    if (extendedView.empty()) {
        complain("!no view to pop");
        return;
    }
    // r refers into the stack, so everything must be copied out before pop_back.
    const ViewRecord& r = extendedView.back();
    par_vscale = r.vscale;
    par_sradius = r.sradius;
    par_cradius = r.cradius;
    par_bradius = r.bradius;
    par_xtrans = r.translation[0];
    par_ytrans = r.translation[1];
    par_ztrans = r.translation[2];
    knot_drawing_mode = r.drawing_mode;
    memcpy(rotL, r.rotation, sizeof r.rotation);
    extendedView.pop_back();
    par_dirty = 1;
    current_projection_needs_update = 1;
}

void pushPopView(const char* word) {
    // The second letter separates "push" from "pop"; a null, empty or other word pops.
    if (word && word[0] && word[1] == 'u')
        pushView();
    else
        popView();
}

// ---- flight

void fly_paths_location(double* out, double path[][3], int n, double t) {
    // Treats the n points as a closed loop that t = 0 to 1 runs round once. With n = 4 and t =
    // 0.875, s is 3.5, so the result lies halfway from point 3 to point 0. When n is not positive,
    // out is left unchanged.
    if (n <= 0) return;
    const double s = t * n;
    const double fl = floor(s);
    int i = static_cast<int>(fl) % n;
    // The remainder of a negative number is negative in C++, so it is lifted back into 0 to n - 1.
    if (i < 0) i += n;
    const int j = (i + 1) % n;
    const double f = s - fl;
    for (int k = 0; k < 3; k++) out[k] = path[i][k] + f * (path[j][k] - path[i][k]);
}

void fly_install_paths() {
    if (number_of_components != 3) {
        complain("!must have 3 components in current link");
        return;
    }
    // The beads are copied, so later changes to the knot do not disturb the flight. Components 0,
    // 1 and 2 become the eye, look and up paths.
    fly_paths_store.assign(3 * static_cast<size_t>(number_of_beads), 0.0);
    memcpy(fly_paths_store.data(), location, sizeof(double) * 3 * number_of_beads);
    fly_path_eye = links[0].first;
    fly_path_look = links[1].first;
    fly_path_up = links[2].first;
    fly_path_eye_N = links[0].last - links[0].first + 1;
    fly_path_look_N = links[1].last - links[1].first + 1;
    fly_path_up_N = links[2].last - links[2].first + 1;
    flying_method = 3;
}

// Handles the option words first, then starts a timed flight. "paths" and "warp" choose a method
// without starting, while "follow" starts at once and returns 1.
int fly_along_path(const char* word, double trip, double, int n, int nargs) {
    if (nargs == 2 && scom(word, "lmethod")) {
        flying_lookat_method = n;
        return 1;
    }
    if (word[0] && scom(word, "paths")) {
        fly_install_paths();
        return 0;
    }
    if (word[0] && scom(word, "follow")) {
        if (nargs >= 2) {
            if (n < 0) {
                flying = false;
                return 0;
            }
            // A number past the end picks the last component: 7 with three components gives 2. A
            // negative one has already stopped the flight.
            flying_method_follow_component =
                number_of_components > 0 ? (n > number_of_components - 1 ? number_of_components - 1 : n) : 0;
        }
        output_it("Flying following component #%d\n", flying_method_follow_component);
        flying_method = 2;
        flying = true;
        return 1;
    }
    if (word[0] && scom(word, "warp")) {
        flying_method = 1;
        return 0;
    }
    // Any flight in progress ends before the checks, so a refused start leaves flying off.
    flying = false;
    if (!doing_graphics) return 0;
    if (flying_method == 1 && warp_knot_nbeads == 0) {
        complain("!Nothing installed as warping link.");
        return 0;
    }
    const double t = nargs >= 1 ? trip : 10.2;
    // a trip of no time has no fraction to fly to
    if (t <= 0) {
        complain("!trip time must be greater than 0");
        return 0;
    }
    select_view_window();
    fly_trip_T = t;
    fly_start_T = elapsed_T();
    flying = true;
    return 1;
}

// Sets the camera for the current moment; the position depends on the clock alone, so uneven frame
// times do not change the speed.
void fly() {
    select_view_window();
    par_vscale = 1;
    if (fly_trip_T <= 0) return;
    const double elapsed = elapsed_T() - fly_start_T;
    // The fraction of the current round, which repeats without end: 25 seconds into a 10 second
    // trip gives (25 - 20) / 10 = 0.5.
    const double t = (elapsed - floor(elapsed / fly_trip_T) * fly_trip_T) / fly_trip_T;
    double eye[3] = {0, 0, 8}, look[3] = {0, 0, 0}, up[3] = {0, 1, 0};
    if (flying_method == 3) {
        if (fly_path_eye_N <= 0 || fly_paths_store.empty()) return;
        auto* paths = reinterpret_cast<double(*)[3]>(fly_paths_store.data());
        double u[3];
        fly_paths_location(eye, paths + fly_path_eye, fly_path_eye_N, t);
        fly_paths_location(look, paths + fly_path_look, fly_path_look_N, t);
        fly_paths_location(u, paths + fly_path_up, fly_path_up_N, t);
        // The third path gives positions, not directions, so up is taken from the look point
        // toward it.
        for (int k = 0; k < 3; k++) up[k] = u[k] - look[k];
    } else if (flying_method == 2) {
        const int c = flying_method_follow_component;
        // The link may have fewer components now than when this one was chosen.
        if (c < 0 || c >= number_of_components) return;
        double centre[3] = {0, 0, 0}, max[3] = {0, 0, 0}, min[3] = {0, 0, 0}, radius = 0;
        find_component_cofm(centre, c);
        find_component_extent(max, min, &radius, c);
        const double extent = sqrt((max[0] - min[0]) * (max[0] - min[0]) + (max[1] - min[1]) * (max[1] - min[1]) +
                                   (max[2] - min[2]) * (max[2] - min[2]));
        double out[3] = {centre[0], centre[1], centre[2]};
        const double len = sqrt(out[0] * out[0] + out[1] * out[1] + out[2] * out[2]);
        // a component about the origin has no outward side: look at it from +x
        if (len > 0)
            for (double& v : out) v /= len;
        else
            out[0] = 1, out[1] = out[2] = 0;
        // The eye stands 1.5 box diagonals outward from the centre, then 3 higher. A 3 by 4 by 12
        // box has diagonal 13, so the step is 19.5. This does not use t, so the camera moves only
        // when the component does.
        for (int k = 0; k < 3; k++) eye[k] = centre[k] + out[k] * 1.5 * extent;
        eye[2] += 3;
        up[0] = up[1] = 0;
        up[2] = 1;
        const double el = sqrt(eye[0] * eye[0] + eye[1] * eye[1] + eye[2] * eye[2]);
        // One unit from the eye toward the origin, which is enough to fix the direction.
        for (int k = 0; k < 3; k++) look[k] = eye[k] - (el > 0 ? eye[k] / el : 0);
    } else {
        const int n = warp_knot_nbeads;
        if (n <= 0 || !warp_knotA || !warp_knotB) return;
        // The factor keeps s below n even if t rounds up to 1, so the end of the trip stays in the
        // last interval.
        const double s = t * n * 0.9999999;
        const int i = static_cast<int>(floor(s)) % n, j = (i + 1) % n, k = (j + 1) % n;
        const double f = s - floor(s);
        double forward[3];
        for (int a = 0; a < 3; a++) {
            // The eye follows the midline of the two warping curves, up points from A to B, and
            // forward runs along A. Blending each with its value at the next bead avoids a jump
            // there, and forward needs the third bead k for that.
            const double mi = (warp_knotA[i][a] + warp_knotB[i][a]) / 2, mj = (warp_knotA[j][a] + warp_knotB[j][a]) / 2;
            eye[a] = mi + f * (mj - mi);
            const double ui = warp_knotB[i][a] - warp_knotA[i][a], uj = warp_knotB[j][a] - warp_knotA[j][a];
            up[a] = ui + f * (uj - ui);
            const double fi = warp_knotA[j][a] - warp_knotA[i][a], fj = warp_knotA[k][a] - warp_knotA[j][a];
            forward[a] = fi + f * (fj - fi);
            look[a] = eye[a] + forward[a];
        }
    }
    if (stereo_like()) {
        // the stereo camera is the stereo module's; only the scale it asks for is set here
        par_vscale = par_aa_stereo;
        return;
    }
    if (flying_lookat_method == 2) {
        double m[16];
        if (mat_look_at(m, eye, look, up) && view_window_ready()) graphics().load_matrix(false, m);
    } else if (flying_lookat_method == 1) {
        if (doing_graphics) apply_lookat(eye, look, up);
    } else {
        snprintf(oi_comment, sizeof oi_comment, "unknown flying method `%d'", flying_lookat_method);
        complain(oi_comment);
    }
}

// Goes back to the warping link but keeps the installed paths and the followed component.
void reset_flying() {
    flying = false;
    flying_method = 1;
}

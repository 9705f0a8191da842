// display_options.cpp — the `3dop` settings, the axes and the readout line.
#include "scene/display_options.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "dynamics/energy.h"
#include "dynamics/forces.h"
#include "foundation/colours.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/keywords.h"
#include "foundation/parameters.h"
#include "foundation/run_flags.h"
#include "foundation/vectors.h"
#include "graphics/graphics.h"
#include "graphics/text.h"
#include "invariants/acn.h"
#include "invariants/extents.h"
#include "invariants/geometry.h"
#include "model/arrays.h"
#include "scene/backdrop.h"
#include "scene/orientation.h"
#include "scene/render_services.h"
#include "scene/specials.h"
#include "scene/stereo.h"
#include "scene/utility_sphere.h"
#include "workbench/field.h"

// Keeps the display settings, changes them through `3dop` keys, and draws the axes and the line of
// readouts. set_3d_display_options looks a key up among the colours first and then in a chain of
// other names; init_3d_display_options sends its defaults through the same route. For the readout
// line, begin_readouts comes first, then draw_readouts and draw_annotations, which share
// first_readout to know whether the line has been positioned. Energy, acn and writhe are cached
// between frames because the line is redrawn far more often than they need computing.
char* axis_label[3] = {nullptr, nullptr, nullptr};
double axis_length = 8.0;
int readout_font = 4;
unsigned xaxis_colour = 0xffffffffu, yaxis_colour = 0xffffffffu, zaxis_colour = 0xffffffffu;
unsigned grid_colour[2] = {0xffffffffu, 0xffffffffu};
unsigned energy_colour = 0xffffffffu;
unsigned vwts_colour = 0xffffffffu;
unsigned bead_label_colour_a = 0xffffffffu, bead_label_colour_b = 0xffffffffu, bead_label_colour_c = 0xffffffffu,
         bead_label_colour_d = 0xffffffffu;
unsigned colour_Delaunay = 0xffffffffu, colour_Voronoi = 0xffffffffu;
unsigned orientation_colour = 0;
double orientation_scale = 1.0;
int orientation_step = 20, orientation_start = 3;
double orientationArrowOffset = 0.1;
double readout_position[3] = {10.0, 10.0, 0.1};
// Both annotations are owned here as malloc copies or null, and set_annotation frees and replaces
// them.
char* annotation_ll = nullptr;
char* annotation_lr = nullptr;
// While this is null, the key cols is still accepted but its colour goes to a spare variable.
unsigned* selection_colour_slot = nullptr;
// Counts real computations in cached_acn_space_writhe, not the calls answered from the cache.
long acn_cache_computations = 0;

namespace {
// Each component is cut to its low 8 bits and alpha is forced to 255, so pack(255, 128, 0) is
// 0xff0080ff.
unsigned pack(int r, int g, int b) {
    return (static_cast<unsigned>(r) & 255) | (static_cast<unsigned>(g) & 255) << 8 |
           (static_cast<unsigned>(b) & 255) << 16 | 0xff000000u;
}

// Uses malloc because the holders release their strings with free; s must not be null.
char* copy_of(const char* s) {
    const size_t n = strlen(s) + 1;
    char* c = static_cast<char*>(malloc(n));
    memcpy(c, s, n);
    return c;
}

// Missing, empty and non-numeric words all give 0, so callers cannot tell them from a typed zero.
double number(const char* w) { return w && *w ? atof(w) : 0.0; }

// Returns where the colour of a key is stored, or null when the key is no colour, which sends the
// caller on to its other names. Case matters: colg and colG, or cold and colD, are different
// slots, while colc and labcol share one.
unsigned* colour_slot(const char* key) {
    static unsigned spare;
    struct Key {
        const char* name;
        unsigned* slot;
    };
    // Rebuilt on each call because the targets of cols and colp are pointers that may be set after
    // start-up.
    const Key keys[] = {{"colx", &xaxis_colour},
                        {"coly", &yaxis_colour},
                        {"colz", &zaxis_colour},
                        {"colg", &grid_colour[0]},
                        {"colG", &grid_colour[1]},
                        {"cole", &energy_colour},
                        {"cols", selection_colour_slot ? selection_colour_slot : &spare},
                        {"colt", &vwts_colour},
                        {"colp", scene_render.point_colour ? scene_render.point_colour : &spare},
                        {"cola", &bead_label_colour_a},
                        {"colb", &bead_label_colour_b},
                        {"colc", &bead_label_colour_c},
                        {"labcol", &bead_label_colour_c},
                        {"cold", &bead_label_colour_d},
                        {"colD", &colour_Delaunay},
                        {"colV", &colour_Voronoi},
                        {"colF", &field_colour},
                        {"colus", &utility_sphere_colour},
                        {"colo", &orientation_colour}};
    for (const Key& k : keys)
        if (strcmp(key, k.name) == 0) return k.slot;
    return nullptr;
}

// count includes the key itself, so 2 means a single colour word. Any other count reads three
// numbers, with missing ones as 0.
void set_colour_key(unsigned* slot, const char* a, const char* b, const char* c, int count) {
    if (count == 2) {
        char spec[colour_name_room];
        snprintf(spec, sizeof spec, "%s", a);
        int r = 0, g = 0, bl = 0;
        // An unrecognized colour leaves the slot as it was.
        if (get_colour_by_name(spec, &r, &g, &bl)) *slot = pack(r, g, bl);
        return;
    }
    double r = 0, g = 0, bl = 0;
    // The resulting components are scaled by 255 and truncated, so 0.5 is stored as 127.
    pfun_RGB_Colour(number(a), number(b), number(c), &r, &g, &bl);
    *slot = pack(static_cast<int>(r * 255), static_cast<int>(g * 255), static_cast<int>(bl * 255));
}

// point and line state, with graphics only
void point_or_line(bool line, const char* sub, const char* value) {
    // Returning before anything is changed also leaves par_dirty alone.
    if (!doing_graphics) return;
    const bool width = line ? strcmp(sub, "width") == 0 : scom(sub, "size") != 0;
    const bool smooth = line ? strcmp(sub, "smooth") == 0 : scom(sub, "smooth") != 0;
    if (width) {
        const double w = number(value);
        // This also catches a missing or non-numeric value, which number turns into 0.
        if (w <= 0) {
            complain(line ? "!line width must be positive, not something like %f"
                          : "!point size must be positive, not something like %f",
                     w);
            return;
        }
        if (line) {
            graphics().line_width(w);
            // Records the width beside the graphics state, if the renderer has supplied a place
            // for it.
            if (scene_render.current_line_width) *scene_render.current_line_width = w;
            output_it("line width set to %f\n", w);
        } else {
            graphics().point_size(w);
            output_it("point size set to %f\n", w);
        }
    } else if (smooth) {
        // Any nonzero number or one of the three words switches smoothing on; everything else, a
        // missing value included, switches it off.
        const bool on = number(value) != 0 || scom(value, "on") || scom(value, "yes") || scom(value, "true");
        graphics().smoothing(line, on);
        output_it(line ? "line antialiasing " : "point antialiasing ");
        output_it(on ? "enabled\n" : "disabled\n");
    } else {
        complain("!unrecognized options `%s'", sub);
        return;
    }
    // Reached only after a change, since the error paths return earlier.
    par_dirty = 1;
}

bool is_off(const char* w) {
    return strcmp(w, "off") == 0 || strcmp(w, "0") == 0 || strcmp(w, "no") == 0 || strcmp(w, "false") == 0;
}
}  // namespace

// key must not be null, while absent value words may be. Branches that run to the end set
// par_dirty, even those that only print a setting; a wrong number of axis labels or an unknown key
// returns before that.
void set_3d_display_options(const char* key, const char* a, const char* b, const char* c, int count) {
    if (!a) a = "";
    if (!b) b = "";
    if (!c) c = "";
    // count includes the key, so values is the number of words after it.
    const int values = count - 1;
    if (unsigned* slot = colour_slot(key)) {
        set_colour_key(slot, a, b, c, count);
    } else if (strcmp(key, "axes") == 0 || strcmp(key, "axis") == 0) {
        // Checked before anything is freed, so a wrong count keeps the old labels.
        if (values != 3) {
            output_it("needs three labels\n");
            return;
        }
        const char* w[3] = {a, b, c};
        for (int k = 0; k < 3; k++) {
            // The labels are owned copies, so the caller's words need not outlive the call.
            free(axis_label[k]);
            axis_label[k] = copy_of(w[k]);
        }
    } else if (strcmp(key, "font") == 0) {
        readout_font = atoi(a);
    } else if (strcmp(key, "ascale") == 0) {
        axis_length = number(a);
    } else if (strcmp(key, "oscale") == 0 || strcmp(key, "ooffset") == 0) {
        // The second letter tells oscale from ooffset. Without a value the current setting is
        // printed instead of changed.
        double& v = key[1] == 's' ? orientation_scale : orientationArrowOffset;
        if (values < 1) output_it("%f\n", v);
        else v = number(a);
    } else if (strcmp(key, "ostep") == 0 || strcmp(key, "ostart") == 0) {
        // ostep and ostart first differ at their fourth letter, e or a.
        const bool step = key[2] == 't' && key[3] == 'e';
        int& v = step ? orientation_step : orientation_start;
        if (values < 1) {
            output_it("%d\n", v);
        } else {
            v = atoi(a);
            // Keeps the step at 1 or more, so 0 and negative numbers become 1; the start below is
            // likewise kept at 0 or more.
            if (step && v < 2) v = 1;
            if (!step && v < 1) v = 0;
        }
    } else if (strcmp(key, "oshape") == 0) {
        if (values == 1) make_orientation_arrow_dlist(a);
    } else if (strcmp(key, "anagtex") == 0) {
        // With no value this switches the texture off; any word that is_off does not know switches
        // it on.
        anaglyph_texture = values >= 1 && !is_off(a);
        output_it(anaglyph_texture ? "on\n" : "off\n");
    } else if (strcmp(key, "gravity") == 0 || strcmp(key, "grav") == 0) {
        if (values == 3) {
            const double g[3] = {number(a), number(b), number(c)};
            // The direction is stored with length 1: 0 -2 0 becomes (0, -1, 0). A zero vector has
            // no direction and is stored as zeros explicitly.
            normalize_vector(gravity_direction, g);
            if (g[0] == 0 && g[1] == 0 && g[2] == 0)
                for (double& v : gravity_direction) v = 0;
        } else {
            snprintf(output_buffer, sizeof output_buffer, "gravity direction: (%f, %f, %f)\n", gravity_direction[0],
                     gravity_direction[1], gravity_direction[2]);
            output_it(output_buffer);
        }
    } else if (strcmp(key, "ipos") == 0) {
        readout_position[0] = number(a);
        readout_position[1] = number(b);
        // The depth falls back to 0.1 when only two numbers are given, rather than to the 0 of a
        // missing word.
        readout_position[2] = values >= 3 ? number(c) : 0.1;
    } else if (strcmp(key, "point") == 0 || strcmp(key, "line") == 0) {
        if (doing_graphics) {
            point_or_line(key[0] == 'l', a, b);
            // point_or_line sets par_dirty itself when it succeeds, so returning here keeps a
            // rejected option from marking the view dirty.
            return;
        }
    } else if (strcmp(key, "bead") == 0) {
        if (doing_graphics && scene_render.make_bead_dlist) scene_render.make_bead_dlist(atoi(a), atoi(b));
    } else if (strcmp(key, "maxnseg") == 0) {
        if (scene_render.set_max_par_nseg) scene_render.set_max_par_nseg(atoi(a));
    } else if (strcmp(key, "maxncur") == 0) {
        if (scene_render.set_max_par_ncur) scene_render.set_max_par_ncur(atoi(a));
    } else if (strcmp(key, "ochmax") == 0) {
        ochmax = number(a);
        output_it("open component hue maximum set to %f\n", ochmax);
    } else if (strcmp(key, "shadow") == 0) {
        shadowComponent = atoi(a);
    } else if (strcmp(key, "laboff") == 0) {
        label_offset[0] = number(a);
        label_offset[1] = number(b);
        label_offset[2] = number(c);
    } else if (*key && scom(key, "bgimage")) {
        // Passes values, the number of words after the key, not count.
        if (doing_graphics) set_bgimage(a, b, c, values);
    } else {
        complain("!unknown option `%s'", key);
        return;
    }
    par_dirty = 1;
}

// Restores the defaults by replaying them as `3dop` keys, so they get the same parsing and limits
// as typed ones. A nonzero anaglyph picks grey variants for many of the colours.
void init_3d_display_options(int anaglyph) {
    const bool grey = anaglyph != 0;
    struct Default {
        const char *key, *a, *b, *c;
        int count;
    };
    const char* sat_axes = grey ? "0" : ".5";
    // Each count includes the key: 2 for one word, 4 for three.
    const Default defaults[] = {
        {"axes", "x", "y", "z", 4},
        {"ascale", "8.0", "", "", 2},
        {"font", "4", "", "", 2},
        {"ochmax", "254.0", "", "", 2},
        {"cola", grey ? "xffcccccc" : "xffffcc99", "", "", 2},
        {"colb", grey ? "xff666666" : "xff336699", "", "", 2},
        {"colc", grey ? "xffcccccc" : "xffffcc99", "", "", 2},
        {"cold", grey ? "xffcccccc" : "xff99ccff", "", "", 2},
        {"colx", "0", sat_axes, "1", 4},
        {"coly", "60", sat_axes, "1", 4},
        {"colz", "120", sat_axes, "1", 4},
        {"colg", "33", grey ? "0" : ".7", "1", 4},
        {"colG", "33", "0", "1", 4},
        {"cole", "33", grey ? "0" : ".3", "1", 4},
        {"colt", "xffffff", "", "", 2},
        {"colF", grey ? "x999999" : "xffff00", "", "", 2},
        {"colo", "0", "", "", 2},
        {"gravity", "0", "-1", "0", 4},
        {"ipos", "10.0", "10.0", ".1", 4},
        {"ostep", "20", "", "", 2},
        {"ostart", "3", "", "", 2},
        {"oscale", "1.0", "", "", 2},
        {"ooffset", "0.1", "", "", 2},
        {"colp", "#fff", "", "", 2},
    };
    const int silent = par_silent;
    int k = 0;
    for (const Default& d : defaults) {
        // Silence starts with the fourth row, ochmax, whose branch prints its new value; the
        // caller's par_silent is restored at the end.
        if (k++ == 3) par_silent = 1;
        set_3d_display_options(d.key, d.a, d.b, d.c, d.count);
    }
    // While drawing anaglyph colD keeps its present value; colV is not reset in either case.
    if (!grey) set_3d_display_options("colD", "xffffffff", "", "", 2);
    anaglyph_texture = 0;
    if (selection_colour_slot) *selection_colour_slot = 0xffffffffu;
    par_silent = silent;
}

// 0 clears both texts and ignores text, 1 and 2 replace the left or right one, and other numbers
// do nothing. A null text removes the chosen annotation.
void set_annotation(int which, const char* text) {
    if (which == 0) {
        free(annotation_ll);
        free(annotation_lr);
        annotation_ll = annotation_lr = nullptr;
        return;
    }
    if (which != 1 && which != 2) return;
    char*& slot = which == 1 ? annotation_ll : annotation_lr;
    free(slot);
    slot = text ? copy_of(text) : nullptr;
}

// ---- drawing

void draw_xyz_axes() {
    if (!doing_graphics) return;
    GraphicsServices& g = graphics();
    const double origin[3] = {0, 0, 0};
    const unsigned colours[3] = {xaxis_colour, yaxis_colour, zaxis_colour};
    double tips[3][3] = {};
    for (int k = 0; k < 3; k++) {
        // Only the diagonal is filled, so tip k lies axis_length along axis k; the tips are kept
        // for the labels drawn after the lines.
        tips[k][k] = axis_length;
        scene_colour(colours[k]);
        g.begin_lines();
        g.vertex(origin);
        g.vertex(tips[k]);
        g.end_primitive();
    }
    scene_colour(vwts_colour);
    for (int k = 0; k < 3; k++)
        if (axis_label[k]) put_string_at_xyz(1, readout_font, tips[k][0], tips[k][1], tips[k][2], axis_label[k]);
}

void draw_arrow_axes() {
    if (!doing_graphics) return;
    // The arrow routine is supplied by the renderer, and without it nothing is drawn.
    if (!scene_render.draw_arrow) return;
    scene_bind_material(2);
    const double origin[3] = {0, 0, 0};
    for (int k = 0; k < 3; k++) {
        // A unit vector along axis k gives the direction, and par_force_scale is passed along with
        // it.
        double axis[3] = {0, 0, 0};
        axis[k] = 1;
        scene_render.draw_arrow(origin, axis, par_force_scale, 7.0, 22.0, 42.0, 12.0, par_nseg);
    }
}

namespace {
// True until something has positioned the current line; begin_readouts sets it again.
bool first_readout = true;
double cached_energy = 0;
bool energy_cached = false;

// the readout text: at ipos for the first one of the line, after ", " for the others
void readout(const char* text) {
    // The first text turns readout_position into scene coordinates under the current view; later
    // ones pass no position of their own and follow on.
    if (first_readout) {
        double w[3] = {readout_position[0], readout_position[1], readout_position[2]}, p[3];
        scene_unproject_camera(p, w);
        put_string_at_xyz(1, readout_font, p[0], p[1], p[2], text);
        first_readout = false;
    } else {
        put_string_at_xyz(0, readout_font, 0, 0, 0, ", ");
        put_string_at_xyz(0, readout_font, 0, 0, 0, text);
    }
}

// a ring of rate samples and its average, as the fps and ips readouts keep them
struct RateSampler {
    static constexpr int ring = 54;
    double sample[ring] = {};
    int index = 0;
    unsigned last_time = 0, average_time = 0;
    int draws = 0;
    int last_count = 0;
    // one frame: the sample when the clock moved; true with the average when it is due
    bool step(unsigned now, double per_ms, double& average) {
        // If the clock has not moved the slot keeps its old sample, which avoids dividing by zero.
        // One frame after 20 ms gives 1 * 1000 / 20 = 50 per second.
        if (now != last_time) sample[index] = per_ms * 1000.0 / (now - last_time);
        last_time = now;
        index = (index + 1) % ring;
        bool due = false;
        // The average changes at most about twice a second, so the number stays readable; between
        // updates the caller's value is untouched. Unsigned subtraction also stays right when the
        // clock wraps round.
        if (now - average_time >= 556) {
            double s = 0;
            for (double v : sample) s += v;
            // Divides by the full ring even while slots are still zero, so early averages come out
            // too low; rate_readout hides them.
            average = s / ring;
            average_time = now;
            due = true;
        }
        return due;
    }
};
RateSampler frames_sampler, iterations_sampler;
double iterations_per_second = 0;

void rate_readout(RateSampler& r, double per_ms, double& average, const char* format) {
    r.step(elapsed_Tms(), per_ms, average);
    char text[64];
    // 58 draws are more than the 54 slots of the ring, so each slot has been visited before a
    // number is shown. Zeroing average_time makes the next step due at once, and the first number
    // shown is a fresh average.
    if (r.draws < 58) {
        snprintf(text, sizeof text, "stabilizing");
        r.average_time = 0;
    } else {
        snprintf(text, sizeof text, format, average);
    }
    r.draws++;
    readout(text);
}

// the beads and their links as last measured for the acn readout
std::vector<double> acn_locations;
// The link to the next bead is kept too, because the values can change with the connections while
// every position stays the same.
std::vector<int> acn_links;
double acn_value = 0, writhe_value = 0;
bool acn_valid = false;
}  // namespace

// Answers from the last result when bead count, positions and links are all bytewise unchanged,
// and otherwise measures again and stores a new copy. Comparing is linear in the beads and needs
// no notice from code that moves them.
void cached_acn_space_writhe(double& acn, double& writhe) {
    const size_t n = static_cast<size_t>(number_of_beads > 0 ? number_of_beads : 0);
    const bool same = acn_valid && acn_locations.size() == 3 * n && acn_links.size() == n &&
                      (n == 0 || (memcmp(acn_locations.data(), location, 3 * n * sizeof(double)) == 0 &&
                                  memcmp(acn_links.data(), next_bead, n * sizeof(int)) == 0));
    if (!same) {
        acn_space_writhe(acn_value, writhe_value);
        acn_cache_computations++;
        // location is read as one contiguous run of 3n doubles; with no beads, null pointers give
        // empty copies.
        acn_locations.assign(n ? &location[0][0] : nullptr, n ? &location[0][0] + 3 * n : nullptr);
        acn_links.assign(n ? next_bead : nullptr, n ? next_bead + n : nullptr);
        acn_valid = true;
    }
    acn = acn_value;
    writhe = writhe_value;
}

// Call this before the readouts of every line, or the first text would be appended with a comma
// instead of placed at ipos.
void begin_readouts() {
    scene_colour(energy_colour);
    first_readout = true;
}

// Each bit of special_mode adds one readout, in the fixed order of the tests below, whatever order
// they were switched on.
void draw_readouts() {
    char text[200];
    if (special_mode & 0x40) {
        int* recalculate = scene_render.recalculate_energy_for_drawing;
        // Changed beads alone do not refresh the energy: it is computed the first time and then
        // whenever the renderer's flag is raised, which is cleared here.
        if ((recalculate && *recalculate) || !energy_cached) {
            cached_energy = pfun_knot_energy();
            energy_cached = true;
            if (recalculate) *recalculate = 0;
        }
        snprintf(text, sizeof text, energy_format, cached_energy);
        readout(text);
    }
    if (special_mode & 0x100) {
        double acn = 0, writhe = 0;
        cached_acn_space_writhe(acn, writhe);
        snprintf(text, sizeof text, "acn = %f, space writhe = %f", acn, writhe);
        readout(text);
    }
    if (special_mode & 0x200) {
        snprintf(text, sizeof text, "rog = %f", radius_of_gyration(0));
        readout(text);
    }
    if (special_mode & 0x10000) {
        // A growing string, because the length depends on the number of components and could
        // exceed the fixed text buffer.
        std::string line = "Length (mx / mn : aver) =";
        for (int c = 0; c < number_of_components; c++) {
            double ratio = 0, average = 0;
            compute_length_along_curve(0, c, &ratio, &average, nullptr);
            char part[64];
            snprintf(part, sizeof part, " (%.3f %.3f)", ratio, average);
            line += part;
        }
        readout(line.c_str());
    }
    if (special_mode & 0x80000) rate_readout(frames_sampler, 1.0, par_frames_per_second, "fps = %.2f");
    if (special_mode & 0x100000) {
        // The iterations since the last draw of this readout serve as the sample's numerator: 30
        // of them in 20 ms make 1500 per second.
        const int done = par_iteration - iterations_sampler.last_count;
        iterations_sampler.last_count = par_iteration;
        rate_readout(iterations_sampler, done, iterations_per_second, "ips = %.2f");
    }
    if (special_mode & 0x80) {
        double a = 0, b = 0, c = 0;
        compute_euler_angles(a, b, c, rotL);
        // The angles are shown in reverse of the order in which compute_euler_angles fills them.
        snprintf(text, sizeof text, "%.1f %.1f %.1f", c, b, a);
        readout(text);
    }
}

// Comes after draw_readouts so the annotations end the line. If no readout was drawn, it sets the
// text position itself and clears the flag.
void draw_annotations() {
    if (first_readout) {
        double w[3] = {readout_position[0], readout_position[1], readout_position[2]}, p[3];
        scene_unproject_camera(p, w);
        set_text_pos(p[0], p[1], p[2]);
        first_readout = false;
    }
    if (annotation_ll) put_string_at_xyz(0, readout_font, 0, 0, 0, annotation_ll);
    if (annotation_lr) put_string_at_xyz(0, readout_font, 0, 0, 0, annotation_lr);
}

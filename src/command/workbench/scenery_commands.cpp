// scenery_commands.cpp — `scenery`: loads, places, lists, saves and deletes scenery objects and sets
// the defaults of the ones made later.
#include "command/workbench/scenery_commands.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "command/arguments.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/keywords.h"
#include "foundation/line_runner.h"
#include "foundation/parameters.h"
#include "foundation/random.h"
#include "foundation/run_flags.h"
#include "foundation/timer.h"
#include "graphics/window_records.h"
#include "workbench/scenery.h"

namespace {
void report_switch(const char* what, int on, const char* yes = "on\n", const char* no = "off\n") {
    output_it(what);
    output_it(on ? yes : no);
}

// Works in two passes: the words are first turned into a set of bits and their values, then the
// result is applied to all the objects in the list. A bad word or axis returns during the first
// pass, so no object is left half changed.
void scenery_set(char words[][command_word_size], int N) {
    // The values are separate bits, so that several options on one line can be collected in what.
    enum { rotate = 1, offset = 2, alpha = 4, colour = 8, spin = 16, axis = 32 };
    int what = 0, low = -1, high = 1000111000;
    double a = 0, b = 0, c = 0, d = 0, ax[3] = {0, 0, 1};
    for (int k = 2; k <= N; k++) {
        const char* w = words[k];
        // A value missing at the end of the line reads as 0.
        auto real = [&](int j) { return j <= N ? atof(words[j]) : 0.0; };
        if (scom(w, "rotate")) what |= rotate;
        else if (scom(w, "offset")) what |= offset;
        else if (scom(w, "alpha")) what |= alpha;
        else if (scom(w, "colour") || scom(w, "color")) {
            what |= colour;
            // The whole word must be an integer. This lets colour take none, one or two numbers
            // and leave a following option word for the loop.
            auto is_int = [&](int j) {
                if (j > N) return false;
                char* end = nullptr;
                strtol(words[j], &end, 10);
                return end != words[j] && *end == 0;
            };
            // One number selects just that index; without any, low and high keep the wide range
            // they started with.
            if (is_int(k + 1)) {
                low = high = atoi(words[++k]);
                if (is_int(k + 1)) {
                    int m = atoi(words[++k]);
                    // The two numbers may come in either order. high has to be computed first,
                    // since it needs the old low: for "7 3" it becomes 7 and then low becomes 3,
                    // whereas the reverse order would lose the 7.
                    high = std::max(low, m);
                    low = std::min(low, m);
                }
            }
        } else if (scom(w, "zrot") || scom(w, "autorotate")) {
            what |= spin;
            a = real(k + 1), b = real(k + 2), c = real(k + 3), d = real(k + 4);
            // Stops on the last value; the loop's own step then moves to the next option.
            k += 4;
            if (par_verbose >= 2)
                print_formatted("setting scenery auto rotation to (%f, %f) * T + (%f, %f)\n", a, b, c, d);
        } else if (scom(w, "axis")) {
            double v[3] = {real(k + 1), real(k + 2), real(k + 3)};
            k += 3;
            // The length is a divisor below, so a vector with all parts under 1e-5 is refused
            // before any object changes.
            if (fabs(v[0]) < 1e-5 && fabs(v[1]) < 1e-5 && fabs(v[2]) < 1e-5) {
                complain("!can't have the zero vector as a rotation axis");
                return;
            }
            // The axis is stored with length 1: (3, 0, 4) has length 5 and becomes (0.6, 0, 0.8).
            double len = sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
            for (int j = 0; j < 3; j++) ax[j] = v[j] / len;
            what |= axis;
            if (par_verbose >= 2)
                print_formatted("setting scenery auto rotation axis to (%f, %f, %f)\n", ax[0], ax[1], ax[2]);
        } else {
            print_formatted("unknown option `%s', choose from: rotate offset alpha colour autorotate\n", w);
            return;
        }
    }
    for (SceneryObject* o = first_so; o; o = o->next) {
        // Clears only the orientation bits before putting in the current ones, so the object's
        // other flags survive.
        if (what & rotate) o->flags = (o->flags & ~so_orientation_mask) | scenery_orientation_flags;
        // Offset, alpha and colour come from the current defaults, not from this line. "scenery
        // offset 1 0 0" followed by "scenery set offset" is how objects already present receive a
        // new offset.
        if (what & offset) memcpy(o->offset, scenery_offset, sizeof o->offset);
        // Alpha and colour reach only objects of kind 2 that have an eobj; others are passed over
        // silently.
        if ((what & alpha) && o->kind == 2 && o->eobj) eobj_set_alpha(o->eobj, scenery_alpha);
        if ((what & colour) && o->kind == 2 && o->eobj) eobj_set_colour(o->eobj, scenery_colour, low, high);
        // The draw is made per object, so "zrot 10 20 0 360" gives each its own rate between 10
        // and 20 and its own phase between 0 and 360.
        if (what & spin) o->spin_rate = rand_real(a, b), o->spin_phase = rand_real(c, d);
        if (what & axis) memcpy(o->spin_axis, ax, sizeof ax);
    }
}

// a reported setting: sets it from A2 when given
void setting(double& value, const char* report, int N, const double* reals) {
    // N counts the option word too, so a value is present from N = 2 on, and it sits in reals[1].
    // Without one the setting is only reported.
    if (N >= 2) value = reals[1];
    scenery_output_par(report, value);
}

void on_off(int& value, const char* report, int N, const int* ints) {
    if (N >= 2) value = ints[1] != 0;
    report_switch(report, value);
}

// `scenery snsize [S]`: a refused size leaves the size as it was, and the size line follows either way
void snapshot_size(int N, int size) {
    if (N >= 2) {
        const int smallest = std::min(view_window_width, view_window_height);
        // The window limit is tested before the fixed range. In an 800 by 600 window, 700 is
        // refused here and 2 by the next test. An accepted size becomes both the current one and
        // the one a reset returns to.
        if (size > smallest)
            complain("!snapshot viewport size must not be greater than minimum window dimensions (%d)", smallest);
        else if (size < 3 || size > 4096)
            complain("!absurd value of %d for snapshot viewport size", size);
        else
            scenery_snapshot_size = scenery_snapshot_default_size = size;
    }
    print_formatted("Scenery snapshot is %d pixels, will reset to %d pixels upon a Nodarium reset.\n",
                    scenery_snapshot_size, scenery_snapshot_default_size);
}

// `scenery acn WORD ...` (also `map`): the sphere of crossing counts; false when nothing is to be redrawn
bool scenery_sphere_option(char words[][command_word_size], const int* ints, const double* reals, int N) {
    // A missing word becomes empty and then matches no keyword, so the bare option changes nothing
    // and still asks for a redraw.
    const char* w = N >= 2 ? words[2] : "";
    auto is = [&](const char* keyword) { return w[0] && scom(w, keyword) != 0; };
    if (is("off")) scenery_sphere_on = 0;
    else if (is("on")) scenery_sphere_on = 1;
    else if (is("time")) {
        if (N >= 3) scenery_sphere_time_limit = reals[2];
        char period[80];
        get_time_period(period, scenery_sphere_time_limit);
        print_formatted("Subdivision time limit set to %s (%.1f seconds).\n", period, scenery_sphere_time_limit);
        // The time limit leaves the picture as it is, which makes this the one case that returns
        // false.
        return false;
    } else if (is("level")) {
        scenery_sphere_level = ints[2];
        // Options that alter what the sphere shows ask for a rebuild. Switching it on or off and
        // changing its radius do not set the flag.
        scenery_sphere_rebuild = 1;
    } else if (is("minxing")) {
        scenery_sphere_minxing = ints[2];
        scenery_sphere_rebuild = 1;
    } else if (is("hue")) {
        scenery_sphere_hue_start = reals[2];
        scenery_sphere_hue_incr = reals[3];
        scenery_sphere_rebuild = 1;
    } else if (is("radius")) scenery_sphere_R = reals[2];
    else if (is("acn")) {
        scenery_sphere_function = 0;
        scenery_sphere_rebuild = 1;
    } else if (is("bridge")) complain("!not implemented yet");
    else if (is("degree")) {
        // Degree and acn share one sphere and differ in this selector, 1 against 0, so changing
        // between them needs a rebuild.
        scenery_sphere_function = 1;
        scenery_sphere_rebuild = 1;
    }
    return true;
}

void scenery_handler(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int N) {
    (void)types;
    // Without graphics the whole command does nothing, not even the listing.
    if (!doing_graphics) return;
    const char* option = N >= 1 ? words[1] : "list";
    auto is = [&](const char* keyword) { return scom(option, keyword) != 0; };
    // One redraw at the end serves all the options. Branches that merely report, store a default
    // for later or refuse their input turn it off.
    bool refresh = true;
    if (is("snapshot")) {
        scenery_take_snapshot(N >= 2 ? words[2] : "", ints[1], ints[2], N - 1);
    } else if (is("on")) scenery_on = 1;
    else if (is("off")) scenery_on = 0;
    else if (is("toggle")) scenery_on = !scenery_on;
    else if (is("init")) scenery_init();
    else if (is("delete")) {
        // Exactly three words are needed for a group, as in "delete group 4". With the number left
        // out, N is 2 and the word group is taken as a name. The bare option calls the form
        // without arguments.
        if (N == 3 && scom(words[2], "group"))
            scenery_delete(ints[2]);
        else if (N < 2)
            scenery_delete();
        else
            scenery_delete(words[2], 1);
    } else if (is("offset")) {
        // Only the default is stored here, and objects already placed do not move, so no redraw is
        // needed.
        for (int k = 0; k < 3; k++) scenery_offset[k] = reals[1 + k];
        refresh = false;
    } else if (is("avoid")) on_off(scenery_avoid, "scenery avoidance is ", N, ints);
    else if (is("dynamic")) on_off(scenery_dynamic, "scenery dynamics is ", N, ints);
    else if (is("rolling")) {
        on_off(scenery_rolling, "scenery rolling is ", N, ints);
        run_line(scenery_rolling ? "group roll on" : "group roll off");
    }
    else if (is("movable")) scenery_movable = 1;
    else if (is("set")) scenery_set(words, N);
    else if (is("translate")) {
        double v[3] = {reals[1], reals[2], reals[3]};
        translate_scenery(v);
    } else if (is("shift")) scenery_bead_shift(ints[1]);
    else if (is("rotate")) scenery_rotate_how(N >= 2 ? words[2] : "");
    else if (is("cull")) scenery_cull(reals[2]);
    else if (is("transform")) {
    } else if (is("sort")) {
        if (N >= 2) scenery_sorting = ints[1] != 0;
        report_switch("Snapshot sorting is ", scenery_sorting, "on.\n", "off.\n");
    } else if (is("snsize")) {
        snapshot_size(N, ints[1]);
    } else if (is("sncyl")) {
        if (N >= 2) scenery_snapshot_cylinder = reals[1];
        print_formatted("scenery snapshot cyl-rad is %f\n", scenery_snapshot_cylinder);
    } else if (is("snluxo")) {
        if (N >= 2) scenery_snapshot_luxo = ints[1] != 0;
        report_switch("Scenery snapshot luxo mode is ", scenery_snapshot_luxo, "on.\n", "off.\n");
    } else if (is("scale")) setting(scenery_default_scale, "scale", N, reals);
    else if (is("wmincr")) setting(scenery_growth_rate, "wmincr", N, reals);
    else if (is("wmdecr")) setting(scenery_shrink_rate, "wmdecr", N, reals);
    else if (is("wmsize")) scenery_set_desired_scale(words[2], reals[2]);
    else if (is("file")) scenery_load_from_file(words[2]);
    else if (is("vscale")) setting(scenery_vertex_scale, "vertex scale", N, reals);
    else if (is("alpha")) {
        setting(scenery_alpha, "alpha", N, reals);
        scenery_forget_last_eobj();
    } else if (is("dscale")) setting(scenery_scale_mult, "display scale", N, reals);
    else if (is("detach")) scenery_detach(words[2]);
    else if (is("zrot")) print_formatted("%f * T + %f\n", reals[1], reals[2]);
    else if (is("acn") || is("map")) {
        if (!scenery_sphere_option(words, ints, reals, N)) refresh = false;
    }
    else if (is("group")) {
        // The group changes only with exactly one argument; any other count is ignored without a
        // message. The priority works the same way.
        if (N == 2) scenery_group = ints[1];
    } else if (is("priority")) {
        if (N == 2) scenery_default_priority = ints[1];
    } else if (is("push")) scenery_push_pop(true);
    else if (is("pop")) scenery_push_pop(false);
    else if (strcmp(option, "eobjmat") == 0) {
        if (N == 2) eobj_material = ints[1];
        output_it("eobj material is %d\n", eobj_material);
    } else if (strcmp(option, "eobjmeth") == 0) {
        // Takes no argument: each call switches to the other method and reports the new one.
        draw_eobj_usenew = !draw_eobj_usenew;
        output_it(draw_eobj_usenew ? "new" : "old");
        output_it(" method\n");
    } else if (is("object") || is("viewport")) {
        // The file name is required; without it nothing is loaded or redrawn. The word after it is
        // passed on both as text and as a number, which leaves its reading to load_eobj.
        if (N < 2) {
            complain("!Needs a filename");
            refresh = false;
        } else
            load_eobj(words[1], words[2], reals[2], reals[3], reals[4], reals[5], N >= 3 ? words[3] : "", ints[2],
                      reals[3], reals[4], N);
    } else if (is("knot") || is("oknot")) {
        // Both words share this call, and the first letter of the option tells oknot from knot.
        assign_scenery_knot(N >= 2 ? words[2] : "", ints[1], reals[2], reals[3], reals[4], reals[5],
                            N >= 3 ? words[3] : "", reals[3], reals[4], option[0] == 'o', N);
    } else if (is("list")) {
        scenery_list_objects();
        refresh = false;
    } else if (is("colour") || is("color")) {
        // The colour is replaced only when all three parts are given; a shorter list leaves it as
        // it was.
        if (N >= 4)
            for (int k = 0; k < 3; k++) scenery_colour[k] = reals[1 + k];
        if (par_verbose >= 2)
            print_formatted("scenery EOBJ colour set to (%f, %f, %f)\n", scenery_colour[0], scenery_colour[1],
                            scenery_colour[2]);
    } else if (is("ofn")) {
        if (N >= 2) eobj_old_fancy_normals = ints[1] != 0;
        report_switch("using old fancy normals: ", eobj_old_fancy_normals, "yes\n", "no\n");
    } else if (is("save")) {
        scenery_save(N >= 2 ? words[2] : "", N >= 3 ? words[3] : "", N);
    } else if (is("tritri")) {
    } else if (is("test")) {
        const double v[6] = {reals[1], reals[2], reals[3], reals[4], reals[5], reals[6]};
        scenery_test(v);
    } else {
        complain("!scenery: unknown option `%s'", option);
        refresh = false;
    }
    // Comes after the whole chain, so the window is refreshed once with the option's changes
    // already in place.
    if (refresh) refresh_view_window();
}
}  // namespace

void DISPATCH_scenery() { commandDispatch::addCallback("scenery,scen,scene", scenery_handler); }

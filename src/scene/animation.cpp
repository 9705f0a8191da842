// animation.cpp — parameter sweeps and view keyframes.
#include "scene/animation.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/keywords.h"
#include "foundation/matrices.h"
#include "foundation/parameters.h"
#include "foundation/run_flags.h"

Keyframe* keyframe = nullptr;
int animate_realtime = 1;
double animate_tincr = 0;
std::string animate_command;
int doing_animation = 0;
double animate_Tmax = 60.0;
AnimationServices animation_services;

namespace {
// Without a frame callback the sweeps and tweens still run and change the parameters; they just
// draw nothing.
void draw_frame() {
    if (animation_services.draw_frame) animation_services.draw_frame();
}

const char* const tmax_message =
    "!Maximum time for animation exceeded (use `anim Tmax <<max time>>' to increase).";

void sweep_step(int i, double f, const char* name, double value) {
    if (par_verbose >= 3) {
        snprintf(comment, sizeof comment, "Step #%d (%.2f):  %s = %f\n", i, f, name, value);
        output_it(comment);
    }
    // Both forms of the value are passed, the nearest integer and the exact number: 2.6 goes in as
    // 3 and 2.6.
    set_parameter(name, static_cast<int>(lround(value)), value);
    draw_frame();
}
}  // namespace

// The logarithmic form moves by equal ratios: 1 to 100 gives 10 at f = 0.5, and -1 to -100 gives
// -10. Neither end may be zero, as its logarithm is not finite; animate_parameter refuses such
// pairs, and pairs of mixed sign, before it gets here.
double animate_value(bool logarithmic, double start, double stop, double f) {
    if (!logarithmic) return start + (stop - start) * f;
    const double sign = start < 0 && stop < 0 ? -1 : 1;
    const double a = fabs(start), b = fabs(stop);
    return sign * a * exp((log(b) - log(a)) * f);
}

void animate_parameter(const char* name, int steps, bool amount_is_steps, bool amount_is_number, const char* option,
                       int count, double start, double stop, double seconds) {
    if (!doing_graphics) return;
    // Handled before the argument count is checked, because this form takes one value or none.
    // Without a value it only reports the limit.
    if (scom(name, "Tmax")) {
        if (count >= 2) animate_Tmax = start;
        snprintf(comment, sizeof comment, "Current Tmax is %.1f seconds.\n", animate_Tmax);
        output_it(comment);
        return;
    }
    if (count < 4) {
        complain("!Too few parameters.");
        return;
    }
    bool logarithmic = false;
    // With four arguments the sweep is linear and option is not looked at.
    if (count >= 5) {
        if (scom(option, "log")) logarithmic = true;
        else if (!scom(option, "linear")) {
            complain("!Unknown option, choose from: log linear");
            return;
        }
    }
    if (!amount_is_number) {
        complain("!Bad data type for parameter.");
        return;
    }
    if (amount_is_steps && steps <= 1) {
        complain("!Number of steps should be greater than 1.");
        return;
    }
    if (!amount_is_steps) {
        if (seconds <= 0) {
            complain("!Number of seconds should be positive.");
            return;
        }
        // A timed sweep can be held to the limit before it starts. The length of a step sweep
        // depends on how long its frames take, so that one is checked while it runs.
        if (seconds > animate_Tmax) {
            complain(tmax_message);
            return;
        }
    }
    if (logarithmic && !(start > 0 && stop > 0) && !(start < 0 && stop < 0)) {
        output_it("start and stop should be same sign for log.\n");
        return;
    }
    const double t0 = elapsed_T();
    // The deadline has two roles: for a step sweep it is a limit that ends it with a complaint,
    // for a timed sweep it is the normal end.
    const double deadline = t0 + (amount_is_steps ? animate_Tmax : seconds);
    if (par_verbose >= 3) {
        snprintf(comment, sizeof comment, "Animating %s %s%.3g to %.3g in ", name,
                 logarithmic ? "logarithmically from " : "linearly from ", start, stop);
        output_it(comment);
        if (amount_is_steps) output_it("%d steps.\n", steps);
        else output_it("%.3f seconds.\n", seconds);
    }
    // The step loop tests this before every step, so code that runs inside a frame can end the
    // sweep by clearing it.
    doing_animation = 1;
    if (amount_is_steps) {
        for (int i = 1; i <= steps && doing_animation; i++) {
            if (elapsed_T() > deadline) {
                complain(tmax_message);
                break;
            }
            // Dividing by steps - 1 makes the first step land on start and the last on stop: 5
            // steps give 0, 0.25, 0.5, 0.75 and 1. The earlier demand for more than one step keeps
            // the divisor from being zero.
            const double f = static_cast<double>(i - 1) / (steps - 1);
            sweep_step(i, f, name, animate_value(logarithmic, start, stop, f));
        }
    } else if (elapsed_T() <= deadline) {
        // The fraction follows the clock, so slow frames mean fewer and larger changes, not a
        // longer sweep. The last value can fall short of stop: at 0.3 seconds a frame, a 2 second
        // sweep draws its last frame at 1.8 seconds, with f = 0.9.
        double now = elapsed_T();
        for (int i = 1; now <= deadline; i++) {
            const double f = (now - t0) / seconds;
            sweep_step(i, f, name, animate_value(logarithmic, start, stop, f));
            now = elapsed_T();
        }
    }
    doing_animation = 0;
}

// The table must already be allocated, because an index in range is looked up at once;
// animate_tween checks for that first.
bool animate_frame_ok(int n) {
    if (n < 0 || n >= max_keyframes) {
        complain("!value outside permitted range");
        return false;
    }
    if (!keyframe[n].set) {
        complain("!key frame #%d not set", n);
        return false;
    }
    return true;
}

void animate_set_keyframe(int n) {
    if (n < 0 || n >= max_keyframes) {
        complain("!value outside permitted range");
        return;
    }
    if (!keyframe) {
        // Zeroed memory leaves set at 0 in each entry, which is how animate_frame_ok tells a frame
        // that was never stored.
        keyframe = static_cast<Keyframe*>(calloc(max_keyframes, sizeof(Keyframe)));
        if (!keyframe) return;
        output_it("space for up to %d key frames allocated\n", max_keyframes);
    }
    Keyframe& k = keyframe[n];
    if (animation_services.view_rows) animation_services.view_rows(k.axis1, k.axis2);
    k.translation[0] = par_xtrans;
    k.translation[1] = par_ytrans;
    k.translation[2] = par_ztrans;
    k.vscale = par_vscale;
    k.radius = par_radius_cylinder;
    k.set = 1;
}

// Blends the numbers linearly and the orientation as one rotation, writing both into the live view
// before each frame. The view is not put back afterwards, so it stays where the last frame left
// it. A negative t draws no frame and returns 0.
double animate_tween(int a, int b, double t) {
    if (!keyframe) {
        complain("!no key frames set");
        return 0;
    }
    if (!animate_frame_ok(a) || !animate_frame_ok(b)) return 0;
    const Keyframe &A = keyframe[a], &B = keyframe[b];
    // A duration of zero would divide by zero in f; the tiny one still gives the frame at f = 0.
    const double T = t == 0 ? 1e-6 : t;
    // Without real time the clock is a plain counter from 0, so the number of frames does not
    // depend on drawing speed.
    const double t0 = animate_realtime ? elapsed_T() : 0, end = t0 + T;
    double MA[16], MB[16], M[16];
    get_orientation_matrix(MA, A.axis1, A.axis2);
    get_orientation_matrix(MB, B.axis1, B.axis2);
    double angle = 0;
    for (double now = t0; now <= end;) {
        const double f = (now - t0) / T;
        angle = interpolateRotationUniform(M, MA, MB, f);
        // Elements 0 to 2 and 4 to 6 are the first two rows of the 4 x 4 matrix; the third follows
        // from them.
        const double first[3] = {M[0], M[1], M[2]}, second[3] = {M[4], M[5], M[6]};
        if (animation_services.set_view_rows) animation_services.set_view_rows(first, second);
        par_xtrans = (1 - f) * A.translation[0] + f * B.translation[0];
        par_ytrans = (1 - f) * A.translation[1] + f * B.translation[1];
        par_ztrans = (1 - f) * A.translation[2] + f * B.translation[2];
        par_vscale = (1 - f) * A.vscale + f * B.vscale;
        par_radius_cylinder = (1 - f) * A.radius + f * B.radius;
        par_dirty = 1;
        draw_frame();
        // With t = 1 and an increment of 0.25 the frames fall at 0, 0.25, 0.5, 0.75 and 1, both
        // ends included.
        now = animate_realtime ? elapsed_T() : now + animate_tincr;
        // The command sees the state just drawn. Whatever it does to the translation, scale or
        // cylinder radius is overwritten if another frame follows.
        if (!animate_command.empty() && animation_services.run_command) animation_services.run_command(animate_command);
        // without real time and without an increment the next frame would be this one again
        if (!animate_realtime && animate_tincr <= 0) break;
    }
    const double degrees = angle * 57.29577951308232;
    if (par_verbose >= 2) output_it("angle of rotation is %f degrees\n", degrees);
    return degrees;
}

void animate_set_tincr(const char* word, double x) {
    // Set before the value is checked, so a refused word also ends pacing by the clock and leaves
    // the earlier increment in force.
    animate_realtime = 0;
    double increment = x;
    // For a quotient x is ignored: "1/30" gives 0.0333. A part that is zero, negative or not a
    // number gives 0, which is refused below.
    if (const char* slash = strchr(word, '/')) {
        const double p = atof(word), q = atof(slash + 1);
        increment = p > 0 && q > 0 ? p / q : 0;
    }
    // Written as a negation so that a NaN is refused as well.
    if (!(increment > 0)) {
        complain("!bad value for tincr");
        return;
    }
    animate_tincr = increment;
    if (par_verbose) output_it("tincr set to %.3f seconds\n", animate_tincr);
}

void animate_set_command(const char* text, bool given) {
    // Giving an empty text is the way to remove the command.
    if (given) animate_command = text;
    if (!animate_command.empty()) output_it("will execute `%s' each animation frame\n", animate_command.c_str());
    else output_it("no animation command set\n");
}

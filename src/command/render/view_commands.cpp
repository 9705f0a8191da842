// view_commands.cpp — the commands of the view: lookat, perspective, orthographic, project, blink,
// fly, eye, view, vpproject and vpunproject.
#include "command/render/view_commands.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/keywords.h"
#include "foundation/parameters.h"
#include "foundation/registry.h"
#include "foundation/run_flags.h"
#include "command/render/knot_projection_commands.h"
#include "render/knot_projection.h"
#include "render/view.h"
#include "render/view_rotation.h"

namespace {
// Reads the arguments of the viewing commands and passes them to the view code. Most handlers are
// thin: they shift the parsed arrays so that the numbers line up with the parameters of the
// function they call. eye_command is the exception, a small keyword parser that collects an eye
// point, a centre and an up vector in local variables and applies them in one call at the end. The
// two viewport commands print their result instead of changing the view. DISPATCH_view registers
// the handlers, including `project` and `blink`, which live in knot_projection_commands.
void eye_command(char words[][command_word_size], int*, double* reals, unsigned char*, int npar) {
    // Each call starts from these defaults, not from the view on screen, so `eye at 0 0 5` also
    // puts the centre back at the origin and the up vector back on the y axis.
    double eye[3] = {0, 0, 8}, centre[3] = {0, 0, 0}, up[3] = {0, 1, 0}, dir[3] = {0, 0, 1};
    double distance = 8;
    bool from_direction = false;
    const auto current = [&]() {
        snprintf(output_buffer, sizeof output_buffer,
                 "current setting:\n  eye at %.1f %.1f %.1f lookat %.1f %.1f %.1f up %.1f %.1f %.1f\n", eye[0],
                 eye[1], eye[2], centre[0], centre[1], centre[2], up[0], up[1], up[2]);
        output_it(output_buffer);
    };
    if (npar == 0) {
        output_it("Usage:\n");
        output_it("  eye at XE YE ZE lookat XL YL ZL up XU YU ZU\n");
        output_it("  eye at XE YE ZE lookat XL YL ZL up x|y|z|X|Y|Z  (uppercase for negative axis)\n");
        output_it("  replace XE YE ZY XL YL ZL XU YU ZU with numbers,\n");
        output_it("  whereas x y z X Y Z are literals\n");
        output_it("  more options are available\n");
        current();
        // A bare `eye` prints the usage and also applies the default view.
        if (doing_graphics) apply_lookat(eye, centre, up);
        return;
    }
    int k = 1;
    const auto take3 = [&](double out[3]) {
        // k is the position of the keyword and reals counts from 0, so reals[k] is the first
        // number after it. For `eye at 1 2 3`, k is 1 and npar 4: the numbers are reals[1] to
        // reals[3] and k moves to 5, which ends the loop. With too few arguments neither out nor k
        // changes.
        if (k + 3 > npar) return false;
        for (int j = 0; j < 3; j++) out[j] = reals[k + j];
        k += 4;
        return true;
    };
    // Keyword groups may come in any order, and a repeated one overrides the earlier. An error
    // returns before apply_lookat, so a faulty command does not move the view.
    while (k <= npar) {
        const char* w = words[k];
        if (scom(w, "at") || scom(w, "position")) {
            if (!take3(eye)) return complain("!too few arguments");
        } else if (scom(w, "centre") || scom(w, "center") || scom(w, "lookat")) {
            if (!take3(centre)) return complain("!too few arguments");
        } else if (scom(w, "from")) {
            if (!take3(dir)) return complain("!too few arguments");
            const double len = sqrt(dir[0] * dir[0] + dir[1] * dir[1] + dir[2] * dir[2]);
            // A zero vector is left as it is, which avoids a division by zero.
            if (len > 0)
                for (double& c : dir) c /= len;
            from_direction = true;
        } else if (scom(w, "distance")) {
            if (k + 1 > npar) return complain("!too few arguments");
            distance = reals[k];
            k += 2;
            // A distance alone is enough to choose the direction form: `eye distance 5` uses the
            // default direction 0 0 1 and puts the eye at 0 0 5.
            from_direction = true;
        } else if (scom(w, "up")) {
            if (k + 1 > npar) return complain("!too few arguments");
            const char a = words[k + 1][0];
            if (isalpha(static_cast<unsigned char>(a))) {
                const char l = static_cast<char>(tolower(a));
                if (l != 'x' && l != 'y' && l != 'z') {
                    snprintf(oi_comment, sizeof oi_comment,
                             "!unknown option `%c', should be one of: x y z X Y Z (use upper case for negative axis)",
                             a);
                    return complain(oi_comment);
                }
                up[0] = up[1] = up[2] = 0;
                // The letters x, y and z are consecutive, so l - 'x' is the axis index. For `up Z`
                // the index is 2 and the upper case makes the vector 0 0 -1.
                up[l - 'x'] = isupper(static_cast<unsigned char>(a)) ? -1 : 1;
                // The letter form takes one argument after the keyword, where take3 would step
                // over three.
                k += 2;
            } else if (!take3(up)) {
                return complain("!too few arguments");
            }
        } else {
            return complain("!unknown keyword `%s'", w);
        }
    }
    // Worked out after the loop so that `from` and `distance` can come in either order. The result
    // replaces a point given with `at`, and the distance is measured from the origin, not from the
    // centre.
    if (from_direction)
        for (int j = 0; j < 3; j++) eye[j] = dir[j] * distance;
    if (par_debug_mode) current();
    if (doing_graphics) apply_lookat(eye, centre, up);
}

void lookat_command(char[][command_word_size], int*, double* reals, unsigned char*, int npar) {
    new_set_lookat(reals[0], reals[1], reals[2], reals[3], reals[4], reals[5], reals[6], reals[7], reals[8], npar);
}

void perspective_command(char words[][command_word_size], int*, double* reals, unsigned char*, int npar) {
    set_perspective(1, reals[0], reals[1], reals[2], npar, words[1], words[2], words[3]);
}

void ortho_command(char[][command_word_size], int*, double* reals, unsigned char*, int npar) {
    set_to_ortho(reals[0], reals[1], reals[2], npar);
}

void fly_command(char words[][command_word_size], int* ints, double* reals, unsigned char*, int npar) {
    // Argument 1 is passed both as a word and as a number; ints[1] is argument 2.
    fly_along_path(words[1], reals[0], 0, ints[1], npar);
}

void view_command(char words[][command_word_size], int*, double* reals, unsigned char*, int npar) {
    if (strcmp(words[1], "push") == 0 || strcmp(words[1], "pop") == 0) {
        pushPopView(words[1]);
    } else if (strcmp(words[1], "matrix") == 0 && npar == 7) {
        // The numbers follow the word `matrix`, so they start at reals[1]. Passing an empty word
        // and a count of 6 makes the call look like `viewmatrix` with six numbers.
        set_or_show_viewmatrix("", reals[1], reals[2], reals[3], reals[4], reals[5], reals[6], 6);
    }
}

void vpproject_command(char[][command_word_size], int*, double* reals, unsigned char*, int npar) {
    if (npar == 0) {
        usage("\nUsage:\n  vpproject X Y Z\n  where X, Y, Z are the world coordinates of a point\n"
              "  returns the viewport coordinates VX, VY, VZ\n"
              "  use vpunproject to go from viewport to world coordinates\n");
        return;
    }
    double p[3] = {reals[0], reals[1], reals[2]}, w[3] = {0, 0, 0};
    // The result comes first in the parameter list and the point second; unproject below follows
    // the same order.
    project(w, p);
    snprintf(output_buffer, sizeof output_buffer, "%f %f %f\n", w[0], w[1], w[2]);
    output_it(output_buffer);
}

void vpunproject_command(char[][command_word_size], int*, double* reals, unsigned char*, int npar) {
    if (npar == 0) {
        usage("\nUsage:\n  vpunproject VX VY VZ\n  where VX, VY, VZ are the viewport coordinates of a point\n"
              "  returns the world coordinates X, Y, Z\n"
              "  use vpproject to go from world to viewport coordinates\n");
        return;
    }
    double w[3] = {reals[0], reals[1], reals[2]}, p[3] = {0, 0, 0};
    unproject(p, w);
    snprintf(output_buffer, sizeof output_buffer, "%f %f %f\n", p[0], p[1], p[2]);
    output_it(output_buffer);
}
}  // namespace

void DISPATCH_view() {
    commandDispatch::addCallback("lookat,look", lookat_command);
    commandDispatch::addCallback("perspective,persp", perspective_command);
    commandDispatch::addCallback("orthographic,ortho", ortho_command);
    commandDispatch::addCallback("project,proj", project_command);
    commandDispatch::addCallback("blink", blink_command);
    commandDispatch::addCallback("fly", fly_command);
    commandDispatch::addCallback("eye", eye_command);
    commandDispatch::addCallback("view", view_command);
    commandDispatch::addCallback("vpproject,vpp", vpproject_command);
    commandDispatch::addCallback("vpunproject,vpunp", vpunproject_command);
}

// spun_movie.cpp — the spun knot's movie through an outside renderer.
#include "export/spun_movie.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "export/spun_surface_outputs.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/files.h"
#include "foundation/keywords.h"
#include "foundation/parameters.h"
#include "foundation/run_flags.h"
#include "foundation/ui_state.h"
#include "platform/child_process.h"
#include "render/frame.h"
#include "scene/four_d.h"

int alias_run_command = 1;
// These three hold null or memory from strdup, because alias_string_alloc frees the old value.
// Never point them at a literal.
char* alias_run_shader = nullptr;
char* alias_run_patch = nullptr;
char* alias_run_sdl = nullptr;

namespace {
const char* program_name() { return alias_run_command == 0 ? "renderer" : "raytracer"; }

// Refuses a null or empty word, so the call with two empty strings in alias_movie_4dknots sets
// nothing and only fills in defaults and reports.
bool prefix_of(const char* word, const char* option) { return word && word[0] && scom(word, option); }

// appends the whole of the file at path to out; false when it cannot be read
bool append_file(FILE* out, const std::string& path) {
    FILE* in = fopen(path.c_str(), "rb");
    if (!in) return false;
    char piece[4096];
    size_t n;
    while ((n = fread(piece, 1, sizeof piece, in)) > 0) fwrite(piece, 1, n, out);
    fclose(in);
    return true;
}

// fmod keeps the sign of its argument, hence the second step: -π/2 becomes 3π/2.
void reduce(double& theta) {
    theta = std::fmod(theta, 2 * M_PI);
    if (theta < 0) theta += 2 * M_PI;
}
}  // namespace

void alias_string_alloc(char** string, const char* text) {
    if (!text || !text[0]) {
        complain("!Must specify a string.");
        return;
    }
    // Copied before the old string is freed, so text may be the current value of *string itself. A
    // text of 25 characters is still kept whole.
    std::string copy = text;
    if (copy.size() >= 26) {
        complain("!String too long, truncating.");
        copy.resize(24);
    }
    free(*string);
    *string = strdup(copy.c_str());
}

// The first matching option wins, so a shortened word that fits several takes the earliest branch.
// A missing number reads as 0.
void alias_spun_movie_setup(const char* option, const char* value) {
    if (prefix_of(option, "run")) {
        if (prefix_of(value, "renderer"))
            alias_run_command = 0;
        else if (prefix_of(value, "raytracer"))
            alias_run_command = 1;
        else
            complain("!Unknown option.");
    } else if (prefix_of(option, "frame")) {
        par_frame = atof(value ? value : "");
    } else if (prefix_of(option, "increment") || prefix_of(option, "frame-increment") ||
               prefix_of(option, "frame_increment")) {
        par_frame_incr = atof(value ? value : "");
    } else if (prefix_of(option, "shader")) {
        alias_string_alloc(&alias_run_shader, value);
    } else if (prefix_of(option, "sdl")) {
        alias_string_alloc(&alias_run_sdl, value);
    } else if (prefix_of(option, "patch")) {
        alias_string_alloc(&alias_run_patch, value);
    }
    // After this none of the three names is null, which the functions below need, since they build
    // std::string objects from them.
    if (!alias_run_shader) alias_run_shader = strdup("SpunKnotShader");
    if (!alias_run_patch) alias_run_patch = strdup("SpunKnot");
    if (!alias_run_sdl) alias_run_sdl = strdup("spun");
    output_it("ALIAS Spun Movie Setup: ");
    print_formatted("%s  starting at frame %.3f, increment %.3f\n", program_name(), par_frame, par_frame_incr);
    print_formatted("Shader: %s   Patch: %s   SDL file: %s\n", alias_run_shader, alias_run_patch, alias_run_sdl);
}

// Reads the template line by line and drops the block from the line that starts with "patch" and
// the patch name to the next line that starts with ");". If no such block is found, the whole
// template goes to the first file and the second stays empty.
int alias_spun_movie_create_sdl_files() {
    const std::string sdl = alias_run_sdl;
    FILE* in = nullptr;
    open_file_also_look_in_Nodarium_home = 1;
    if (!open_file(("sdl/" + sdl).c_str(), "r", &in)) return 0;
    FILE* beg = open_for_replacing((sdl + ".temp.beg").c_str(), "w");
    FILE* end = beg ? open_for_replacing((sdl + ".temp.end").c_str(), "w") : nullptr;
    if (!beg || !end) {
        complain("!can't open file `%s'", (sdl + (beg ? ".temp.end" : ".temp.beg")).c_str());
        if (beg) abandon_file(beg);
        close_file(in);
        return 0;
    }
    const std::string start = std::string("patch ") + alias_run_patch;
    // before the patch, the patch itself (skipped up to its closing line), after it
    int part = 0;
    // A line of more than 203 characters arrives in pieces, which fputs joins again in the copy.
    char line[204];
    while (fgets(line, sizeof line, in)) {
        if (part == 0 && strncmp(line, start.c_str(), start.size()) == 0) part = 1;
        if (part == 0)
            fputs(line, beg);
        else if (part == 2)
            fputs(line, end);
        else if (strncmp(line, ");", 2) == 0)
            part = 2;
    }
    // Both results are taken before they are tested; calling close_file inside the && would leave
    // the second file open when the first one fails.
    const int beg_closed = close_file(beg), end_closed = close_file(end);
    close_file(in);
    return beg_closed && end_closed ? 1 : 0;
}

// Needs the two template halves on disk and the names set by alias_spun_movie_setup. The angles it
// prints are the degrees its caller has just put in cpanel_theta.
int alias_render() {
    char scratch[400];
    unique_file_name(scratch);
    print_formatted("\nFrame %.3f: 4D rotation (%.3f, %.3f, %.3f).\n", par_frame, cpanel_theta[0], cpanel_theta[1],
                    cpanel_theta[2]);
    // output_spun_knot_as_NURBS adds ".sdl" to the name it is given, so patch_file must be built
    // the same way to find and remove its output.
    const std::string sdl = alias_run_sdl, patch_file = std::string(scratch) + ".sdl";
    output_spun_knot_as_NURBS(scratch, alias_run_patch, alias_run_shader);
    const std::string spliced = "sdl/" + sdl + ".temp";
    // The cat and rm lines only show the user what happens; append_file and remove_file do the
    // work without a shell.
    print_formatted("cat %s.temp.beg ", sdl.c_str());
    print_formatted("%s ", patch_file.c_str());
    print_formatted("%s.temp.end > ", sdl.c_str());
    print_formatted("%s", spliced.c_str());
    if (FILE* out = open_for_replacing(spliced.c_str(), "w")) {
        if (!append_file(out, sdl + ".temp.beg") || !append_file(out, patch_file) ||
            !append_file(out, sdl + ".temp.end"))
            complain("!a part of `%s' is missing", spliced.c_str());
        close_file(out);
    } else {
        complain("!can't open file `%s'", spliced.c_str());
    }
    output_it("\n");
    print_formatted("/bin/rm %s", patch_file.c_str());
    remove_file(patch_file.c_str());
    output_it("\n");
    char start[64], finish[64];
    // Start and end are the same frame, so the program renders just one: at 3 the arguments are
    // -s3.000000 and -e3.000000.
    snprintf(start, sizeof start, "-s%f", par_frame);
    snprintf(finish, sizeof finish, "-e%f", par_frame);
    const std::vector<std::string> argv = {program_name(), start, finish, spliced};
    print_formatted("Executing: %s", (argv[0] + " " + start + " " + finish + " ").c_str());
    print_formatted("%s\n", spliced.c_str());
    const int status = run_program(argv, true);
    // A failing program is reported but the result is still 1, so the movie goes on with the next
    // frame.
    if (status != 0) print_formatted("%s finished with status %d\n", program_name(), status);
    return 1;
}

// Splits the template once, then for each frame turns the surface, draws it and renders it.
int alias_movie_4dknots(int frames, double da, double db, double dc) {
    if (frames < 1) {
        complain("!Number of frames must be positive.");
        return 0;
    }
    if (knot_type_4d != 2) {
        complain("!This command only works for spun knots.");
        return 0;
    }
    alias_spun_movie_setup("", "");
    if (writing_refused("asmovie")) return 0;
    // A folder that already exists is fine; only other errors end the command.
    if (mkdir("sdl", 0755) != 0 && errno != EEXIST) {
        complain("!can't make the folder `%s'", "sdl");
        return 0;
    }
    if (!alias_spun_movie_create_sdl_files()) return 0;
    const double degree = M_PI / 180;
    // the frames stop at the interrupt; those made stay
    for (int f = 0; f < frames && !stop_requested(); f++) {
        reduce(rot_4d_theta0);
        reduce(rot_4d_theta1);
        reduce(rot_4d_theta2);
        // Rebuilds the surface for the new angles and has to come before alias_render, which
        // writes it out.
        spin_knot_in_4d_aux();
        draw_everything();
        cpanel_theta[0] = rot_4d_theta0 / degree;
        cpanel_theta[1] = rot_4d_theta1 / degree;
        cpanel_theta[2] = rot_4d_theta2 / degree;
        if (sliders_changed) sliders_changed();
        alias_render();
        // Frame number and angles advance after rendering, so the first frame shows the starting
        // position. Three frames with da 10 from 0 show 0, 10 and 20 degrees and leave the angle
        // at 30, where a further movie continues.
        par_frame += par_frame_incr;
        rot_4d_theta0 += da * degree;
        rot_4d_theta1 += db * degree;
        rot_4d_theta2 += dc * degree;
    }
    const std::string sdl = alias_run_sdl;
    // Reached after an interrupt too, so the temporary files go in either case. The two halves lie
    // in the current folder, the spliced scene in "sdl".
    remove_file((sdl + ".temp.beg").c_str());
    remove_file((sdl + ".temp.end").c_str());
    remove_file(("sdl/" + sdl + ".temp").c_str());
    return 1;
}

// test_commands.cpp — `test` and `camel`.
#include "command/workbench/test_commands.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "command/arguments.h"
#include "command/decoder.h"
#include "command/lattice/embedding_commands.h"
#include "command/scripts.h"
#include "command/utility_commands.h"
#include "command/workbench/fun_commands.h"
#include "construct/graph.h"
#include "dynamics/forces.h"
#include "dynamics/relax.h"
#include "export/image_encoders.h"
#include "export/volume.h"
#include "files/internal_files.h"
#include "files/lzw.h"
#include "files/native_bknot.h"
#include "foundation/colours.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/files.h"
#include "foundation/hashes.h"
#include "foundation/keywords.h"
#include "foundation/line_runner.h"
#include "foundation/matrices.h"
#include "foundation/parameters.h"
#include "foundation/random.h"
#include "foundation/run_flags.h"
#include "foundation/strings.h"
#include "foundation/text_helpers.h"
#include "foundation/timer.h"
#include "foundation/vectors.h"
#include "graphics/graphics.h"
#include "graphics/window_records.h"
#include "interact/manipulation.h"
#include "interact/selection.h"
#include "invariants/acn.h"
#include "invariants/bridges.h"
#include "invariants/crossings.h"
#include "invariants/dowker.h"
#include "invariants/extents.h"
#include "invariants/geometry.h"
#include "model/arrays.h"
#include "model/knot.h"
#include "model/pots.h"
#include "panels/lua_panel.h"
#include "platform/child_process.h"
#include "platform/environment.h"
#include "render/beads.h"
#include "render/filled_polygon.h"
#include "render/images.h"
#include "render/view.h"
#include "render/view_rotation.h"
#include "scripting/sound.h"
#include "shell/modes.h"
#include "shell/start_state.h"
#include "tangles/continued_fractions.h"
#include "tangles/vexilon/tangle_zoo.h"
#include "workbench/exhibit.h"
#include "workbench/test_experiments.h"

namespace {
// The sub-test's arguments, copied: the lines a sub-test runs rewrite the decoded-line record.
// Argument k (the sub-test word is argument 1) is word(k), integer(k), real(k), type(k).
struct TestArgs {
    // words holds npar + 1 entries, with the command itself at 0, while the other three vectors
    // hold npar entries and begin with argument 1.
    std::vector<std::string> words;
    std::vector<int> ints;
    std::vector<double> reals;
    std::vector<unsigned char> types;
    int npar = 0;
    // Because entry 0 is the command, k is used as it is. An argument past the end reads as an
    // empty word, so a sub-test can compare it without checking npar; k must not be negative.
    const char* word(int k) const { return k <= npar ? words[k].c_str() : ""; }
    // The vector starts at argument 1, hence k - 1: in `test rgb 1 0 0` argument 2 is entry 1. An
    // absent argument reads as 0, which sub-tests use as their off or default value. real and type
    // follow the same scheme.
    int integer(int k) const { return k >= 1 && k <= npar ? ints[k - 1] : 0; }
    double real(int k) const { return k >= 1 && k <= npar ? reals[k - 1] : 0.0; }
    unsigned char type(int k) const { return k >= 1 && k <= npar ? types[k - 1] : 0; }
};

// first and last are both inside the component, so the length adds 1: beads 5 to 9 make 5. A
// component number past the end counts as 0 beads, which lets callers ask again after a command
// has changed the link. c must not be negative.
int component_beads(int c) { return c < number_of_components ? links[c].last - links[c].first + 1 : 0; }

// the developer's fixed files, all in the working folder
const char* const bknot_test_file = "bknot-test.bk";
const char* const save_test_file = "pluto.k";
const char* const lzw_test_file = "lzw-test.lzw";
const char* const png_test_file = "png-test.png";
const char* const mrc_test_file = "3DBrdU1aFPS1_2Xbl3_Z125.mrc";

// ---- the sub-tests with a few lines of their own

void sub_select(const TestArgs& a) {
    if (view_window_ready()) {
        // The view window is selected before the callback is set, so that the setting is made with
        // that window current. A missing argument reads as 0 and therefore removes the callback.
        select_view_window();
        graphics().set_passive_motion_callback(a.integer(2) ? select_something : nullptr);
    }
    output_it(a.integer(2) ? "select on\n" : "select off\n");
}

void sub_drag(const TestArgs& a) {
    if (a.integer(2)) {
        magnet_on = 1;
        edit_mode = edit_mode_default = 65536;
        set_draw_selected_object();
        set_objects_selected("bc");
        enable_manipulation(1);
        par_drag = 1;
        output_it("drag on\n");
    } else {
        // The motion callback is removed before `select off` runs. Without a ready view window
        // that step is skipped, but the command and the par_drag reset still take place.
        if (view_window_ready()) {
            select_view_window();
            graphics().set_passive_motion_callback(nullptr);
        }
        run_line_formatted("select off");
        par_drag = 0;
        output_it("drag off\n");
    }
}

// Table rows that point here keep their word known: it is accepted and does nothing, where an
// unlisted word would be reported as an unknown test.
void sub_nothing(const TestArgs&) {}

void sub_mdspan(const TestArgs&) { test_mdspan(); }

// Converts the three typed reals to HSV and then converts that result back, so the second printed
// line can be compared with the input.
void sub_rgb(const TestArgs& a) {
    double h, s, v, r, g, b;
    rgb_to_hsv(a.real(2), a.real(3), a.real(4), &h, &s, &v);
    print_formatted("%f %f %f\n", h, s, v);
    hsv_to_rgb(h, s, v, &r, &g, &b);
    print_formatted("%f %f %f\n", r, g, b);
}

void sub_grid(const TestArgs&) {
    // The sample is loaded only when there is no component, so a knot already on screen is the one
    // that gets joined.
    if (number_of_components == 0) run_line_formatted("load div.k");
    run_line_formatted("mode cb");
    run_line_formatted("vscale = .666");
    run_line_formatted("bradius = .12");
    run_line_formatted("cradius = .1");
    run_line_formatted("label-mode = 3");
    run_line_formatted("show labels grid orient");
    // The Knot is filled from the classic arrays after the commands above, so it includes a
    // freshly loaded sample.
    Knot k;
    k.copyFromClassic();
    joinFilamentsGrid(&k);
}

void sub_cofm(const TestArgs&) {
    vector4 va, vb;
    zero_vector4(va);
    zero_vector4(vb);
    print_vector4(va, "va");
    print_vector4(vb, "vb");
    // va is both the first operand and the destination, so the prints that follow show the result
    // of an in-place sum and whether vb kept its value.
    add_vector4(va, va, vb);
    print_vector4(va, "va");
    print_vector4(vb, "vb");
}

// `tween`: "a" and "b" remember; otherwise the fraction n/d of two integers, or the real
void sub_tween(const TestArgs& a) {
    const char* word = a.word(2);
    if (strcmp(word, "a") == 0 || strcmp(word, "b") == 0) {
        tween_remember(word);
        return;
    }
    double t = a.real(2);
    // npar includes the word `tween`, so 3 means two numbers were given. `test tween 1 4` gives
    // 0.25; without the cast the integer division would give 0. With a denominator of 0, or with a
    // number that is not an integer, t stays the first number as a real.
    if (a.npar == 3 && (a.type(2) & PAR_INT) && (a.type(3) & PAR_INT) && a.integer(3) != 0)
        t = static_cast<double>(a.integer(2)) / a.integer(3);
    print_formatted("interpolating by %.3f\n", t);
    tween_to(t);
}

void sub_bknot(const TestArgs&) {
    FILE* f = fopen(bknot_test_file, "rb");
    if (!f) return;
    Knot k;
    // The result is kept in ok so that the file is closed on success and on failure alike. The
    // classic arrays are replaced only after a good load.
    const bool ok = loadBKnotFromFile(f, &k);
    fclose(f);
    if (!ok) return;
    k.copyToClassic();
    par_dirty = 1;
}

void sub_save(const TestArgs&) {
    run_line_formatted("load brunnian4.k");
    run_line_formatted("open 2");
    run_line_formatted("open 0");
    Knot k;
    // The copy is taken before `delete all`, so the filament count and the saved file come from k
    // and do not depend on the classic arrays any more.
    k.copyFromClassic();
    run_line_formatted("delete all");
    print_formatted("number of filaments is %d\n", k.numFilaments());
    k.name = "Pluto";
    k.metaMap["type"] = "dwarf planet";
    k.metaMap["orbital period"] = "247.94 years";
    k.metaMap["perihelion"] = "29.658 AU";
    k.metaMap["aphelion"] = "49.305 AU";
    k.metaMap["discovery date"] = "February 18, 1930";
    FILE* f = nullptr;
    if (!open_file_silently(save_test_file, "w", &f)) return;
    saveKnotToFile(f, &k, NDCompFloat);
    fclose(f);
}

void sub_lzw(const TestArgs&) {
    int size = 0;
    uint8_t* bytes = decodeLZWEFile(lzw_test_file, &size, true);
    if (!bytes) {
        complain("!major failure!");
        return;
    }
    FILE* f = nullptr;
    if (open_file_silently("c-test.dat", "wb", &f)) {
        fwrite(bytes, 1, static_cast<size_t>(size), f);
        fclose(f);
    }
    // The decoded buffer belongs to this function and is released with free. That happens after
    // the write, and also when the output file could not be opened.
    free(bytes);
}

void sub_png(const TestArgs&) {
    printf("sizes: %d %d\n", static_cast<int>(sizeof(int)), static_cast<int>(sizeof(void*)));
    fflush(stdout);
    const int n = 777;
    std::vector<unsigned char> rgb(static_cast<size_t>(n) * n * 3, 0);
    for (int y = 0; y < n; y++)
        for (int x = 0; x < n; x++) {
            // Pixels are packed row after row, three bytes each with no padding, so a row takes
            // 777 * 3 = 2331 bytes.
            unsigned char* p = &rgb[(static_cast<size_t>(y) * n + x) * 3];
            // The multiplication comes before the integer division: 256 * 776 / 777 is 255, so red
            // runs from 0 to 255 across the picture without wrapping. Dividing first would give 0
            // everywhere. Green does the same downwards, and blue keeps the 0 it was filled with.
            p[0] = static_cast<unsigned char>(256 * x / n);
            p[1] = static_cast<unsigned char>(256 * y / n);
        }
    FILE* f = nullptr;
    if (!open_file_silently(png_test_file, "wb", &f)) return;
    encode_png(rgb.data(), n, n, f);
    fclose(f);
}

void sub_contour(const TestArgs&) { testContour(); }

// splits argument 3 at argument 2, or the fixed samples at "|"
void print_split(const std::string& delimiter, const std::string& text) {
    // The marks around each piece make empty pieces and stray blanks visible in the output.
    std::string line = text + " :";
    for (const std::string& piece : explode(delimiter, text, false)) line += " >" + piece + "<";
    output_long_text(line + "\n");
}

void sub_explode(const TestArgs& a) {
    // npar includes the word `explode`, so 3 means a delimiter and a text were both typed. With
    // any other count the fixed samples are split.
    if (a.npar == 3) {
        print_split(a.word(2), a.word(3));
        return;
    }
    for (const char* sample : {"|", "a1+b1+|b2+a2+", "a1+b1+|", "b1-a2-b3-a4-b5+a6+|b2-a3-b7+a5+b6+a8+|a1-b8+a7+b4-"})
        print_split("|", sample);
}

void sub_cell(const TestArgs& a) { test_cell(a.word(2), a.integer(3)); }

void sub_rotate(const TestArgs& a) {
    // Arguments 2 and 3 are a position whose centre is 0.5, 0.5, and argument 4 scales the offset
    // from that centre. The position 1, 0.5 with scale 10 gives p = (5, 0).
    double p[3] = {(a.real(2) - 0.5) * a.real(4), (a.real(3) - 0.5) * a.real(4), 0};
    const double r = std::hypot(p[0], p[1]), theta = std::atan2(p[1], p[0]);
    // Argument 5 is taken off the length of the offset while its direction is kept: with p = (5,
    // 0) and 1 to take off, the result is (4, 0).
    const double shorter = r - a.real(5);
    if (shorter > 0) {
        p[0] = shorter * std::cos(theta);
        p[1] = shorter * std::sin(theta);
    }
    // The horizontal offset turns about j and the vertical one about i, one after the other.
    rotate("j", p[0], 2);
    rotate("i", p[1], 2);
}

void sub_elec(const TestArgs&) {
    const unsigned t0 = elapsed_Tms();
    for (int i = 0; i < 10; i++) do_elec_forces();
    // The figure is the time for ten calls together, not for one.
    print_formatted("%d ms\n", static_cast<int>(elapsed_Tms() - t0));
}

void sub_falloff(const TestArgs&) {
    zero_vel_acc_vectors();
    do_elec_forces_alt();
    // velocity serves as scratch space: it keeps the result of the alternative routine while
    // acceleration is used for the standard one. The previous bead velocities are lost.
    for (int i = 0; i < number_of_beads; i++)
        for (int k = 0; k < 3; k++) velocity[i][k] = acceleration[i][k];
    do_elec_forces();
    // The start values lie far outside the expected ratios, so the first usable bead replaces
    // both. If no bead has a nonzero acceleration, they are printed as they are, with bead -1.
    double lo = 100000000, hi = -100000000;
    int lo_bead = -1, hi_bead = -1;
    for (int i = 0; i < number_of_beads; i++) {
        const double a = magnitude(acceleration[i]);
        // A bead without standard acceleration is left out, since the ratio below divides by it.
        if (a == 0) continue;
        const double ratio = magnitude(velocity[i]) / a;
        if (ratio < lo) {
            lo = ratio;
            lo_bead = i;
        }
        if (ratio > hi) {
            hi = ratio;
            hi_bead = i;
        }
    }
    print_formatted("min = %f for bead %d, max = %f for bead %d.\n", lo, lo_bead, hi, hi_bead);
}

// the force between two beads at distance 1 and at distance 2
void force_ratio(void (*force)(int, int, double*), bool inverted) {
    run_line_formatted("knot");
    run_line_formatted("ago 2");
    // The beads are expected to come from the two commands above, so the count is checked before
    // beads 0 and 1 are overwritten.
    if (number_of_beads < 2) {
        complain("!needs two beads");
        return;
    }
    double f1[3], f2[3];
    // Both beads start at the origin and only the x of bead 1 is moved, to 1 and then to 2. The
    // separation lies along x, so component 0 is enough for the comparison.
    for (int k = 0; k < 3; k++) location[0][k] = location[1][k] = 0;
    location[1][0] = 1;
    force(0, 1, f1);
    location[1][0] = 2;
    force(0, 1, f2);
    // The distance doubles between the two calls, so log2 of the ratio is the exponent of a power
    // law. An inverse-square force gives 4 and exponent 2. For a force that grows with distance,
    // inverted swaps the quotient so that the exponent comes out positive: a linear one gives 2
    // and 1.
    const double r = inverted ? f2[0] / f1[0] : f1[0] / f2[0];
    // The last figure printed raises 2 to this logarithm, which should lead back to r.
    const double l = std::log2(r);
    print_formatted("f1 / f2 = %f, log_2 (%f) = %f, %f\n", r, r, l, std::pow(2.0, l));
}

void sub_pelec(const TestArgs&) { force_ratio(elecforce, false); }
void sub_pmech(const TestArgs&) { force_ratio(mechforce, true); }
void sub_amech(const TestArgs&) { force_ratio(alt_mechforce, true); }

// par_par1 .. par_par9 by number, else par_par0
double& numbered_parameter(int n) { return *par[n >= 1 && n <= 9 ? n : 0]; }

void sub_parmod(const TestArgs& a) {
    // The divisor is checked before the parameter is touched, because the integer remainder below
    // is undefined for 0.
    const int divisor = a.integer(4);
    if (divisor == 0) {
        complain("!a divisor of 0 is refused");
        return;
    }
    double& p = numbered_parameter(a.integer(2));
    // The parameter acts as a counter that wraps: it is rounded, stepped by argument 3 and reduced
    // by argument 4. In C++ the remainder takes the sign of the left operand, so one divisor is
    // added first: from 0, a step of -1 with divisor 5 gives (0 - 1 + 5) % 5 = 4. The sum must not
    // be negative for the result to land in 0 to divisor - 1.
    p = (static_cast<int>(std::lround(p)) + a.integer(3) + divisor) % divisor;
}

void sub_paradjust(const TestArgs& a) {
    // A typed divisor of 0 is refused before anything changes; an absent one passes, and the
    // division is then skipped.
    if (a.npar >= 5 && a.real(5) == 0) {
        complain("!a divisor of 0 is refused");
        return;
    }
    double& p = numbered_parameter(a.integer(2));
    // The order is multiply, add, divide: a parameter of 2 with the arguments 3, 4 and 5 becomes
    // (2 * 3 + 4) / 5 = 2.
    p = p * a.real(3) + a.real(4);
    if (a.npar >= 5) p /= a.real(5);
}

void sub_tess(const TestArgs& a) { setTessWindingRule(a.integer(2)); }

void sub_glut(const TestArgs&) {
    output_it("this version of Nodarium uses ");
    output_it("GLUT\n");
}

void sub_explode3(const TestArgs&) { testExplode(); }

void sub_ackermann(const TestArgs& a) {
    print_formatted("Ackermann (%d, %d) is %d\n", a.integer(2), a.integer(3), ackermann(a.integer(2), a.integer(3)));
}

void sub_fs(const TestArgs&) { testfilesystem(); }

void sub_eee(const TestArgs& a) { output_it(hasExtensionWithPeriod(a.word(2)) ? "YES\n" : "NO\n"); }

void sub_format(const TestArgs&) { test_format_wasted(); }

void sub_time(const TestArgs&) {
    // The two clocks are read alternately. The difference printed is the offset between them at
    // the second pair of readings, while the two absolute figures come from the first pair.
    const double global1 = elapsed_Tms();
    const int glut1 = graphics().elapsed_milliseconds();
    const double global2 = elapsed_Tms();
    const int glut2 = graphics().elapsed_milliseconds();
    print_formatted("global %.0f, glut %d, diff %.0f\n", global1, glut1, global2 - glut2);
}

void sub_bezier(const TestArgs& a) { test_bezier(a.real(2), a.real(3), a.real(4)); }
void sub_fan(const TestArgs& a) { test_fan(a.real(2)); }
void sub_cone(const TestArgs& a) { test_cone(a.real(2)); }

void sub_vexilon(const TestArgs& a) {
    // ok tells a failure from an empty answer: an empty list with ok set prints nothing, whereas a
    // failure reports the message kept by the zoo.
    bool ok = false;
    const std::vector<VexilonTangleZoo::Fraction> list = VexilonTangleZoo::getTangles(a.integer(2), a.integer(3), ok);
    if (!ok) {
        complain(("!" + VexilonTangleZoo::errorMessage()).c_str());
        return;
    }
    for (const VexilonTangleZoo::Fraction& f : list) print_formatted("%d %d\n", f.first, f.second);
}

void sub_temp(const TestArgs&) { test_temp(); }
void sub_nxings(const TestArgs& a) { test_nxings(a.integer(2), a.integer(3)); }

void sub_depth(const TestArgs&) {
    if (!doing_graphics) return;
    // The flag is raised before the first unproject, so that the loop does not work from an
    // outdated projection.
    current_projection_needs_update = 1;
    const int n = 201;
    // The capacity is checked before the loop, because the points are written straight into the
    // bead array.
    if (n > max_number_beads) return;
    for (int i = 0; i < n; i++) {
        // Each point is the window centre at a depth from 0 to 1 in steps of 1/200; 201 points
        // include both ends.
        double w[3] = {view_window_width / 2.0, view_window_height / 2.0, i / 200.0}, out[3];
        unproject(out, w);
        // The beads form a graph: x runs from -10 to 10 with the depth, and y is the z that
        // unproject returned. Bead 100 has depth 0.5 and sits at x = 0.
        location[i][0] = (i - 100) / 10.0;
        location[i][1] = out[2];
        location[i][2] = 0;
    }
    number_of_beads = n;
    number_of_components = 1;
    links[0].first = 0;
    links[0].last = n - 1;
    links[0].closed = 0;
    // The neighbour numbering is redone after the bead count and the link record describe one open
    // component of beads 0 to 200, since it has to match them.
    fix_next_prev_numbering();
    run_line_formatted("fitto npy 10.0");
}

void test_diagram(const char* file);
void sub_diagram(const TestArgs& a) { test_diagram(a.word(2)); }

void sub_foursphere(const TestArgs&) { test_four_point_sphere(); }

void sub_env(const TestArgs&) {
    int major = 0, minor = 0;
    macOSEnviroment(&major, &minor);
    print_formatted("%d.%d\n", major, minor);
}

void sub_sphere(const TestArgs&) { test_sphere_centres(); }

void sub_md5(const TestArgs& a) {
    // An MD5 digest is 32 hex digits, and the last place is for the terminating zero.
    char hex[33];
    int first = 0, second = 0;
    md5_encode(hex, a.word(2));
    // This overload returns its result for the same word as two integers, printed below in both
    // hex and decimal. A line too long for the buffer is cut off by snprintf.
    md5_encode(first, second, a.word(2));
    char line[oi_comment_size];
    snprintf(line, sizeof line, "%s %s x%0x x%0x %d %d\n", a.word(2), hex, static_cast<unsigned>(first),
             static_cast<unsigned>(second), first, second);
    output_it(std::string(line));
}

void sub_xing(const TestArgs&) {
    // The order matters: the crossings are computed first, printed while they exist and then
    // released.
    compute_xings();
    print_out_xing_info();
    free_xings();
}

void sub_file(const TestArgs& a) {
    // The first letter alone decides, so `open` and `o` are the same. A missing argument gives an
    // empty word, whose first character is the terminating zero, and that falls to the default.
    switch (a.word(2)[0]) {
    case 'c': fcloseInt(a.word(3)); break;
    case 'e': executeInt(a.word(3)); break;
    case 'o': fopenInt(a.word(3)); break;
    case 'p': fprintfInt(a.word(3), a.word(4)); break;
    default: break;
    }
}

void sub_scale(const TestArgs& a) {
    par_vscale *= a.real(2);
    par_dirty = 1;
    refresh_view_window();
}

// grows a two-component link by BFACF steps until both lengths lie within 4 of the target
void sub_link(const TestArgs& a) {
    if (number_of_components != 2) {
        complain("!`test link' needs a link of two components");
        return;
    }
    const int n = a.integer(2);
    const int max_runs = 1000;
    int trials = 0;
    // Both ends of the band count: for a target of 100, lengths 96 to 104 are near. The length is
    // looked up anew at each call because every BFACF run may change it.
    auto near = [n](int c) { return component_beads(c) >= n - 4 && component_beads(c) <= n + 4; };
    // The first loop waits for component 0 to reach the lower edge of the band; the second goes on
    // until both components are inside it. They share the trials counter, so at most 1000 runs are
    // made in total.
    while (trials < max_runs && component_beads(0) < n - 4) {
        run_line_formatted("bfacf step 25000");
        trials++;
    }
    while (trials < max_runs && !(near(0) && near(1))) {
        run_line_formatted("bfacf step 25000");
        trials++;
    }
    // The second loop also stops when the runs are used up, so the lengths are tested again before
    // success is reported.
    if (!(near(0) && near(1))) {
        complain("!target length not reached");
        return;
    }
    // With at most 1000 trials the product stays at or below 25,000,000, which fits an int.
    print_formatted("did %d iterations, %d trials\n", 25000 * trials, trials);
}

void sub_tanmag(const TestArgs& a) { par_tangent_force_magnitude *= a.real(2); }

// Prints nothing while the components have 4 beads or more; a shorter one causes `exit f` to be
// run.
void sub_yikes(const TestArgs&) {
    for (int c = 0; c < number_of_components; c++)
        if (component_beads(c) < 4) run_line_formatted("exit f");
}

int sphere_record_counter = 0;
void sub_948(const TestArgs&) {
    if (number_of_beads >= 12 || number_of_components != 2) return;
    double max[3], min[3], c0[3], c1[3], r0 = 0, r1 = 0;
    // The link is saved because `keep 0` gives up the other component; it has to be loaded again
    // before `keep 1` can measure that one.
    run_line_formatted("save |tmp");
    run_line_formatted("keep 0");
    find_link_extent2(max, min, c0, &r0);
    run_line_formatted("load |tmp");
    run_line_formatted("keep 1");
    find_link_extent2(max, min, c1, &r1);
    // Two spheres do not overlap when their centres are at least r0 + r1 apart, touching included:
    // radii 1 and 2 need a distance of 3. The counter rises only when a link is recorded.
    if (distanceBetween(c0, c1) >= r0 + r1) run_line_formatted("~record %d", sphere_record_counter++);
}

void sub_par3(const TestArgs& a) { par_par3 *= a.real(2); }
void sub_openal(const TestArgs&) { openal_test(); }

void sub_intfex(const TestArgs&) {
    const int f = fopenInt("gumby");
    for (const char* line : {"knot", "cut span x 0", "cut span y 0", "sradius = 0.3"}) fprintfInt(f, line);
    // The file is closed before it is executed, so that the four lines are complete by then.
    fcloseInt(f);
    executeInt("gumby");
}

// Runs the same internal file that `test intfex` writes, so that sub-test has to come first.
void sub_if2(const TestArgs&) { executeInt("gumby"); }

void sub_local(const TestArgs&) {
    // Shows the sign of the remainder for negative numbers: in C++ -5 % 2 is -1, not 1.
    for (int k = -5; k < 5; k++) printf("%d:%d ", k, k % 2);
    printf("\n");
    for (int i = 0; i < 14; i++) {
        printf("%d: ", i);
        for (int j = 0; j < 14; j++) printf("%d ", is_local(i, j, 14, 4) ? 1 : 0);
        printf("\n");
    }
    fflush(stdout);
}

void sub_lnknum(const TestArgs&) { linkingNumberGeneral(); }

void sub_midpoint(const TestArgs& a) {
    // Both points start at zero, so the midpoint is computed from defined values even if a lookup
    // leaves its output untouched.
    double p[3] = {0, 0, 0}, q[3] = {0, 0, 0};
    get_bead_location(p, a.real(2));
    get_bead_location(q, a.real(3));
    double m[3];
    midpoint(m, p, q);
    print_formatted("%f %f %f\n", m[0], m[1], m[2]);
}

// The two files and the running index are kept outside the function because the icosahedron
// callback receives just three corner points and has no argument for state.
FILE* icos_vertices = nullptr;
FILE* icos_faces = nullptr;
int icos_index = 0;
// Called with the corners of one triangle. Corners are written out again for each triangle, not
// shared, so every call adds three vertex lines and one face line.
void test_icos_aux(double* a, double* b, double* c) {
    if (icos_vertices)
        fprintf(icos_vertices, "%f %f %f\n%f %f %f\n%f %f %f\n", a[0], a[1], a[2], b[0], b[1], b[2], c[0], c[1], c[2]);
    // Corner numbers start at 0, and each is written twice in the face line: the second triangle
    // is F 3 3 4 4 5 5. The index moves on even when a file is not open.
    const int i = icos_index;
    if (icos_faces) fprintf(icos_faces, "F %d %d %d %d %d %d\n", i, i, i + 1, i + 1, i + 2, i + 2);
    icos_index += 3;
}

void sub_icos(const TestArgs& a) {
    // a refused level leaves the two files as they were
    if (a.integer(2) > icosahedron_deepest_level) {
        complain("!icosahedron subdivision level %d is too deep (at most %d)", a.integer(2), icosahedron_deepest_level);
        return;
    }
    // The two files are independent: one that cannot be opened is set to null, and the callback
    // then skips it while still writing the other.
    if (!open_file_silently("vert.tmp", "w", &icos_vertices)) icos_vertices = nullptr;
    if (!open_file_silently("face.tmp", "w", &icos_faces)) icos_faces = nullptr;
    icos_index = 0;
    icosahedron(a.integer(2), test_icos_aux);
    if (icos_vertices) fclose(icos_vertices);
    if (icos_faces) fclose(icos_faces);
    // Cleared after closing, so that no closed file stays within reach of the callback.
    icos_vertices = icos_faces = nullptr;
}

void sub_clkembed(const TestArgs&) {
    complain("!obsolete test, use `embed clk' command instead\n");
    clkembed();
}

void sub_unproject(const TestArgs&) {
    const int w = view_window_width, h = view_window_height;
    // The shorter side sets the scale, so that a coordinate range of -1 to 1 fits the window in
    // both directions. In a window of 800 by 600, s is 600: x = 1 goes to 700 and y = 1 to 600.
    const double s = w < h ? w : h;
    for (int i = 0; i < number_of_beads; i++) {
        // The window position is built in its own array first, because unproject writes its result
        // over the same bead. The bead's z is passed on as the window depth.
        double win[3] = {location[i][0] * s / 2 + w / 2.0, location[i][1] * s / 2 + h / 2.0, location[i][2]};
        unproject(location[i], win);
    }
    par_dirty = 1;
}

void sub_project(const TestArgs&) {
    for (int i = 0; i < number_of_beads; i++) {
        double out[3];
        project(out, location[i]);
        print_formatted("(%f, %f, %f)  ", out[0], out[1], out[2]);
    }
    output_it("\n");
}

void sub_tetra(const TestArgs&) { tetra(); }
void sub_freeglut(const TestArgs&) { output_it("oldglut\n"); }

void sub_pitch(const TestArgs& a) {
    // One component is kept and then duplicated, so the beads moved below belong to the copy and
    // component 0 stays where it was.
    run_line_formatted("keep 0");
    if (number_of_components != 1) {
        complain("!can't do it");
        return;
    }
    run_line_formatted("dupl");
    if (number_of_components < 2) return;
    // The angle is typed in degrees, while tan expects radians.
    const double t = std::tan(a.real(2) * M_PI / 180);
    for (int i = links[1].first; i <= links[1].last; i++) {
        const int j = next_bead[i];
        // A bead is lowered by the length of the edge to its next bead times the tangent: at 45
        // degrees an edge of 0.5 lowers it by 0.5.
        location[i][2] -= distanceBetween(location[j], location[i]) * t;
    }
    run_line_formatted("shift -1 1");
}

void sub_rays(const TestArgs&) { test_rays(); }
void sub_raw(const TestArgs& a) { test_raw_accel(a.integer(2), a.real(3)); }

void sub_view(const TestArgs& a) {
    double A[16], B[16], R[16];
    // Arguments 2 to 7 give the first orientation as two vectors, and 8 to 13 the second.
    // Arguments 14 and 15 give the fraction between them.
    const double ax[3] = {a.real(2), a.real(3), a.real(4)}, ay[3] = {a.real(5), a.real(6), a.real(7)};
    const double bx[3] = {a.real(8), a.real(9), a.real(10)}, by[3] = {a.real(11), a.real(12), a.real(13)};
    get_orientation_matrix(A, ax, ay);
    get_orientation_matrix(B, bx, by);
    double t = a.real(14);
    // With argument 15 the pair is a fraction, so 1 and 4 give 0.25. An absent one reads as 0,
    // which skips the division and leaves argument 14 as the fraction itself.
    if (a.real(15) != 0) t /= a.real(15);
    interpolateRotationSmooth(R, A, B, t);
    if (par_verbose >= 2) print_formatted("Interpolating orientation matrix by %f\n", t);
    // R is a 4 by 4 matrix in one array, so index 3 is skipped: the six numbers passed are the
    // first three entries of its first two groups of four.
    set_or_show_viewmatrix("", R[0], R[1], R[2], R[4], R[5], R[6], 6);
}

void sub_cursor(const TestArgs&) { test_cursor_position(); }

void sub_mac(const TestArgs&) {
    output_it("started from command line: ");
    output_it(macOS_start_from_command_line ? "yes\n" : "no\n");
    output_it("start directory: %s\n", macOS_start_directory ? macOS_start_directory : "");
}

void sub_incr(const TestArgs&) { testIncr(); }

void sub_bug(const TestArgs&) {
    if (!doing_graphics || !window_info[1].open) return;
    // Window 1 is made current so that the lighting change and the redisplay request apply to it;
    // the view window is selected again at the end.
    graphics().set_window(window_info[1].id);
    graphics().enable(GLCapability::lighting, false);
    graphics().post_redisplay();
    select_view_window();
}

void sub_pam(const TestArgs& a) {
    int w = 0, h = 0;
    if (load_pam(a.word(2), &w, &h)) print_formatted("good load of PAM of size %dx%d\n", w, h);
    else complain("!test failed");
}

void sub_hemi(const TestArgs& a) { test_hemisphere_hits(a.integer(2)); }

void sub_mrc(const TestArgs& a) {
    int x = 0, y = 0, z = 0;
    if (load_mrc(a.npar >= 2 ? a.word(2) : mrc_test_file, &x, &y, &z))
        print_formatted("good load of MRC of size %dx%dx%d\n", x, y, z);
    else complain("!test failed");
}

void sub_gpos(const TestArgs&) { test_gpos(); }

void sub_rrr(const TestArgs&) {
    // The coordinates are replaced by independent Gaussian numbers, while the links between beads
    // stay as they are.
    for (int i = 0; i < number_of_beads; i++)
        for (int k = 0; k < 3; k++) location[i][k] = rand_gaussian();
    par_dirty = 1;
}

void sub_649(const TestArgs&) { l649(); }

void sub_psize(const TestArgs&) {
    output_it("pointer size is %d bits\n", static_cast<int>(8 * sizeof(void*)));
    output_it("sizeof FilamentC is %d bytes\n", static_cast<int>(sizeof(FilamentC)));
}

void sub_dir(const TestArgs& a) { readdir(a.npar >= 2 ? a.word(2) : "."); }
void sub_waste(const TestArgs& a) { test_waste(a.word(2), a.integer(3)); }
void sub_load(const TestArgs& a) { load_graph_from_file(a.word(2)); }
void sub_tp(const TestArgs& a) { test_timePoint(a.word(2)); }
void sub_trillium(const TestArgs&) { trillium(); }

// Declared ahead because the table below needs its address, while the body stands further down
// with the trial settings it uses.
void test_data(const TestArgs& a);

// one row of the table: the word, exact or by prefix, and the sub-test
struct SubTest {
    const char* word;
    bool exact;
    void (*run)(const TestArgs&);
};

// The matching order is part of the command: an abbreviation runs the first prefix row it fits.
const SubTest sub_tests[] = {
    {"select", false, sub_select},       {"drag", true, sub_drag},           {"reg", true, sub_nothing},
    {"mdspan", true, sub_mdspan},        {"triad", true, sub_nothing},       {"rgb", true, sub_rgb},
    {"grid", true, sub_grid},            {"cofm", true, sub_cofm},           {"int", true, sub_nothing},
    {"tween", true, sub_tween},          {"bknot", true, sub_bknot},         {"save", true, sub_save},
    {"lzw", true, sub_lzw},              {"png", true, sub_png},             {"contour", true, sub_contour},
    {"explode", true, sub_explode},      {"cell", false, sub_cell},          {"rotate", false, sub_rotate},
    {"data", false, test_data},          {"elec", false, sub_elec},          {"falloff", false, sub_falloff},
    {"pelec", false, sub_pelec},         {"parmod", false, sub_parmod},      {"paradjust", false, sub_paradjust},
    {"tess", false, sub_tess},           {"glut", false, sub_glut},          {"explode3", false, sub_explode3},
    {"ackermann", true, sub_ackermann},  {"fs", false, sub_fs},              {"sbd", false, sub_nothing},
    {"eee", false, sub_eee},             {"pmech", false, sub_pmech},        {"amech", false, sub_amech},
    {"format", false, sub_format},       {"time", false, sub_time},          {"bezier", false, sub_bezier},
    {"fan", false, sub_fan},             {"cone", false, sub_cone},          {"vexilon", true, sub_vexilon},
    {"temp", false, sub_temp},           {"nxings", false, sub_nxings},      {"depth", false, sub_depth},
    {"diagram", false, sub_diagram},     {"foursphere", true, sub_foursphere}, {"env", false, sub_env},
    {"sphere", false, sub_sphere},       {"md5", true, sub_md5},             {"xing", true, sub_xing},
    {"lfl", true, sub_nothing},          {"file", true, sub_file},           {"scale", false, sub_scale},
    {"link", true, sub_link},            {"tanmag", false, sub_tanmag},      {"yikes", true, sub_yikes},
    {"9.48", false, sub_948},            {"par3", true, sub_par3},           {"openal", true, sub_openal},
    {"intfex", true, sub_intfex},        {"if2", false, sub_if2},            {"local", false, sub_local},
    {"lnknum", false, sub_lnknum},       {"midpoint", false, sub_midpoint},  {"icos", false, sub_icos},
    {"clkembed", false, sub_clkembed},   {"unproject", false, sub_unproject}, {"project", false, sub_project},
    {"tetra", false, sub_tetra},         {"freeglut", false, sub_freeglut},  {"pitch", false, sub_pitch},
    {"rays", false, sub_rays},           {"raw", false, sub_raw},            {"view", false, sub_view},
    {"cursor", false, sub_cursor},       {"mac", false, sub_mac},            {"incr", false, sub_incr},
    {"bug", false, sub_bug},             {"pam", false, sub_pam},            {"hemi", false, sub_hemi},
    {"mrc", false, sub_mrc},             {"gpos", false, sub_gpos},          {"rrr", false, sub_rrr},
    {"649", false, sub_649},             {"psize", false, sub_psize},        {"osc", false, sub_nothing},
    {"dir", false, sub_dir},             {"waste", false, sub_waste},        {"load", false, sub_load},
    {"tp", true, sub_tp},                {"trillium", true, sub_trillium},
};

// Returns a row of the static table, or null when no row fits. Rows are tried from the top: `c`
// passes over the exact rows cofm and contour and stops at cell, ahead of cone, clkembed and
// cursor. The word[0] test keeps an empty word from fitting a prefix row. A new prefix row placed
// higher up can therefore take over abbreviations in use.
const SubTest* find_sub_test(const char* word) {
    for (const SubTest& t : sub_tests)
        if (t.exact ? strcmp(word, t.word) == 0 : (word[0] && scom(word, t.word))) return &t;
    return nullptr;
}

// ---- the diagram quiz

FILE* quiz_file = nullptr;
char quiz_target[108], quiz_result[108];
int quiz_pass = 0, quiz_fail = 0;

// Can be called with or without an open file. It hands idle time back to the program's normal idle
// function, which is what stops the quiz.
void end_quiz() {
    if (quiz_file) fclose(quiz_file);
    quiz_file = nullptr;
    graphics().set_idle_callback(idle_function);
}

// blanks the line up to the end of its second number: a digit followed by a blank ends a number
void blank_two_numbers(char* line) {
    int ends = 0;
    for (char* p = line; *p && ends < 2; p++) {
        // Decided before the character is overwritten. Looking at p[1] stays inside the string,
        // because *p is not its terminator. In `12 34 6 8` the 2 and the 4 end numbers, and ` 6 8`
        // is left.
        const bool ends_number = *p >= '0' && *p <= '9' && p[1] == ' ';
        *p = ' ';
        if (ends_number) ends++;
    }
}

// Handles one line of the quiz file per idle call and returns, so the program gets control back
// between diagrams. The end of the file, a missing file or a line without two leading integers
// ends the quiz.
void test_diagram_idle() {
    char line[222];
    if (!quiz_file || !fgets(line, sizeof line, quiz_file)) {
        end_quiz();
        return;
    }
    // Removes both kinds of line end, so a file with CR LF endings gives the same target text.
    line[strcspn(line, "\r\n")] = 0;
    int a = 0, b = 0;
    if (sscanf(line, "%d %d", &a, &b) != 2) {
        complain("!bad input");
        end_quiz();
        return;
    }
    run_line_formatted("txt right;txt font 4;txt c -40 %d", a);
    run_line_formatted("txt left;txt font 3;txt c -45 %d", b);
    // This comes after sscanf, which still needed the two numbers; from here on the line holds the
    // code alone.
    blank_two_numbers(line);
    // Target and result both go through the same blank collapsing, so the comparison below does
    // not depend on how the file spaces its numbers.
    collapse_blanks(quiz_target, line, sizeof quiz_target);
    // the command word goes in front of the code: written over the blanked numbers it would eat the
    // code's first digits whenever the two numbers take fewer than eight characters
    run_line_formatted("diagram %s", line);
    std::vector<char> code(dowker_code_size, 0);
    // The code is read back from the knot that the diagram command has just built, which makes the
    // check a round trip.
    get_dowker_code(code.data());
    collapse_blanks(quiz_result, code.data(), sizeof quiz_result);
    run_line_formatted("txt lineskip -22;txt font 4;txt centre;txt c 30 \"%s\";txt font 3;txt c a result", quiz_result);
    run_line_formatted("txt font 4;txt centre;txt c a \"%s\"", quiz_target);
    run_line_formatted("txt font 3");
    run_line_formatted("txt c a target");
    const int safe = check_if_safe();
    // A pass needs both the same code and a nonzero answer from check_if_safe. A failure is also
    // written to stderr with both codes, since the window text is replaced by the next diagram.
    if (strcmp(quiz_target, quiz_result) == 0 && safe) {
        quiz_pass++;
    } else {
        quiz_fail++;
        fprintf(stderr, "\n%d %d: safe is %d\n%s\n%s\n\n", a, b, safe, quiz_target, quiz_result);
    }
    run_line_formatted("txt font 4;txt left;txt 10 20 \"%d pass\"", quiz_pass);
    run_line_formatted("txt right;txt -10 20 \"%d fail\"", quiz_fail);
    run_line_formatted("disp t");
}

void test_diagram(const char* file) {
    if (!doing_graphics) {
        complain("!nuthin' yet");
        return;
    }
    // An earlier quiz that is still running is closed first, so a second command starts again with
    // its own file.
    if (quiz_file) fclose(quiz_file);
    quiz_file = nullptr;
    if (!open_file(file, "r", &quiz_file)) {
        // With the pointer null, an idle callback left from an earlier quiz ends itself at its
        // next call.
        quiz_file = nullptr;
        return;
    }
    quiz_target[0] = quiz_result[0] = 0;
    // The tallies start from zero for each file, before the callback that counts is installed.
    quiz_pass = quiz_fail = 0;
    run_line_formatted("<init-diagram-test.nds");
    graphics().set_idle_callback(test_diagram_idle);
}

// ---- data trials

int trial_nsegs = 100;
double trial_radius = 10.0;
int trial_views = 500;
FILE* trial_file = nullptr;
std::string trial_filename;
// Number of the next row in the data file. It continues through several `run` commands and goes
// back to 0 when a new file is opened.
int data_trial = 0;
int trial_lines_echoed = 0;

void test_data_blurt() {
    print_formatted("Nsegs = %d, Radius = %.2f, Views = %d\n\t", trial_nsegs, trial_radius, trial_views);
}

void test_data(const TestArgs& a) {
    // The count of arguments after the word `data` picks the action: none shows the settings, one
    // closes the file or names a new one, two run trials and three change the settings.
    const int after = a.npar - 1;
    if (after == 0) {
        test_data_blurt();
    } else if (after == 1) {
        const char* w = a.word(2);
        // `close` is taken as the keyword, so it cannot serve as a file name here. Any other word
        // gets .csv appended, and is turned down while a file is still open.
        if (strcmp(w, "close") == 0) {
            if (!trial_file) {
                complain("!no data file opened");
                return;
            }
            fclose(trial_file);
            trial_file = nullptr;
            output_it("Data file `%s' closed.\n", trial_filename.c_str());
        } else if (trial_file) {
            complain("!You must do a `test data close' first!");
        } else {
            trial_filename = std::string(w) + ".csv";
            if (writing_refused("test data")) return;
            // a recording, read while it grows: written where it is, never into a FIFO or a device
            bool refused = false;
            trial_file = open_for_replacing(trial_filename.c_str(), "w", &refused, true);
            if (!trial_file) {
                // refused tells a refusal, which ends here without a further message, from an open
                // that simply failed.
                if (refused) return;
                complain("!Can't open file `%s' for output!", trial_filename.c_str());
                return;
            }
            output_it("File `%s' opened to receive data!\n", trial_filename.c_str());
            test_data_blurt();
            data_trial = 0;
        }
    } else if (after == 2) {
        if (strcmp(a.word(2), "run") == 0) test_data_trials(a.integer(3));
    } else if (after == 3) {
        // `test data 50 8.5 200` sets 50 segments, radius 8.5 and 200 views. They hold for later
        // runs, and each row records the values it was made with.
        trial_nsegs = a.integer(2);
        trial_radius = a.real(3);
        trial_views = a.integer(4);
        test_data_blurt();
    }
}

// ---- the money counter

double waste_total = 0;
int waste_calls = 0;
double waste_last_call = 0;
int waste_bills = 100, waste_bill_value = 100;

// ---- the OSC probe
int osc_probe_count = 0;

// ---- camel

void camel(char words[][command_word_size], int*, double*, unsigned char*, int npar) {
    if (npar == 0) return;
    std::string joined;
    // The converted words are joined without a separator, so several arguments end up as one word.
    for (int k = 1; k <= npar; k++) joined += camelCase(words[k]);
    output_long_text(joined + "\n");
}
}  // namespace

// Uses the same lookup as the command itself but runs nothing: it tells which table word an
// abbreviation would reach, for example cell for `c`.
std::string test_word_choice(const char* word) {
    const SubTest* t = find_sub_test(word);
    return t ? t->word : "";
}

void test_new_feature(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar) {
    if (doing_graphics && view_window_ready()) {
        // The window is selected and the constants refreshed before the sub-test, which may draw
        // or project.
        select_view_window();
        update_constants();
    }
    TestArgs a;
    a.npar = npar;
    // Word 0 is the command, so this loop includes npar, while the three arrays below have npar
    // entries from 0. The copies must be complete before the sub-test runs, because its nested
    // command lines overwrite the originals.
    for (int k = 0; k <= npar; k++) a.words.emplace_back(words[k]);
    a.ints.assign(ints, ints + npar);
    a.reals.assign(reals, reals + npar);
    a.types.assign(types, types + npar);
    // Without arguments this is an empty word, which matches no row and ends in the complaint
    // below.
    const char* word = a.word(1);
    const SubTest* t = find_sub_test(word);
    if (!t) {
        complain("!Unknown test `%s'", word);
        return;
    }
    t->run(a);
}

void test_nxings(int p, int q) {
    // 0/0 has no lowest terms, so it is dealt with before the reduction.
    if (p == 0 && q == 0) {
        Nxings(0, 0);
        print_formatted("%d/%d:  nxings is %d\n", 0, 0, 0);
        return;
    }
    // Brings the fraction to lowest terms: 6/4 becomes 3/2. The absolute value keeps the division
    // from flipping the signs of p and q.
    const int g = std::abs(gcd(p, q));
    if (g > 1) {
        p /= g;
        q /= g;
    }
    run_line_formatted("tangle (%d/%d)", p, q);
    print_formatted("%d/%d:  nxings is %d\n", p, q, Nxings(p, q));
}

void test_decode_line(const char* line) {
    // The echo stops after nine lines, and the counter is not reset between runs, so a later run
    // does not echo again.
    if (trial_lines_echoed < 9) {
        fprintf(stderr, "%s\n", line);
        trial_lines_echoed++;
    }
    // The line is passed as an argument and not as the format, so a percent sign in it is taken
    // literally.
    run_line_formatted("%s", line);
}

void test_data_trials(int n) {
    if (!trial_file) {
        complain("!Data file not opened.");
        return;
    }
    if (n < 1 || n > 10000) {
        complain("!Absurd value of %d for number of trials.", n);
        return;
    }
    output_it("Doing %d trials with parameters ", n);
    test_data_blurt();
    // The verbosity is lowered for the loop and put back after it. The refusals return before this
    // point, and the loop has no early exit, so the old value is restored.
    const int verbose = par_verbose;
    par_verbose = 0;
    char line[input_line_size];
    // Each trial makes a fresh unknot, jitters it and fits it to the sphere, then measures the
    // result, so one row does not build on the previous one.
    for (int i = 0; i < n; i++) {
        snprintf(line, sizeof line, "unknot %d", trial_nsegs);
        test_decode_line(line);
        test_decode_line("jitter 1.0e19");
        snprintf(line, sizeof line, "fitto sphere %f", trial_radius);
        test_decode_line(line);
        if (doing_graphics) test_decode_line("disp t");
        // If the commands left no component, the length is recorded as 0 and component 0 is not
        // looked up.
        const double length = number_of_components > 0 ? compute_length_along_curve(0, 0, nullptr, nullptr, nullptr) : 0;
        const double xings = brute_force_xing_number(trial_views, false);
        const double bridges = average_bridge_number(trial_views, 0);
        fprintf(trial_file, "%d, %f, %f, %f, %d, %f, %d\n", data_trial++, length, xings, bridges, trial_nsegs,
                trial_radius, trial_views);
        // Flushed row by row, so that a reader of the growing file sees finished trials and an
        // interrupted run keeps them.
        fflush(trial_file);
        show_progress(i, n);
    }
    par_verbose = verbose;
}

void test_waste(const char* word, int value) {
    // `reset` clears the call count as well as the total, whereas `clear` below leaves the count.
    // Both calls then go on to add the present amount, so the total after either is one amount,
    // not 0.
    if (strcmp(word, "reset") == 0) {
        waste_calls = 0;
        waste_total = 0;
    } else {
        if (strcmp(word, "clear") == 0) waste_total = 0;
        if (strcmp(word, "nbills") == 0) waste_bills = value;
        if (strcmp(word, "value") == 0) waste_bill_value = value;
        // waste_calls counts the calls before this one, so 2 means the third call since a reset
        // and 5 the sixth.
        if (waste_calls == 2) run_line_formatted("txt on");
        if (waste_calls == 5) run_line_formatted("<waste-clear.nds");
    }
    // The cast makes the product a double, so large bill counts and values cannot overflow an int.
    // The starting values give 100 * 100 = 10000 per call.
    const double amount = static_cast<double>(waste_bills) * waste_bill_value;
    waste_total += amount;
    const double now = elapsed_T();
    // The message waits for the third call, by which time waste_last_call holds the time of a
    // previous one.
    if (waste_total > 0 && waste_calls >= 2) {
        run_line_formatted("txt c -60 \"Congratulations!  You've wasted $%s of the public's funds!\"",
            format_wasted(waste_total).c_str());
        run_line_formatted("txt c -90 \"Spending at this rate, you will successfully waste\"");
        char period[200] = "";
        // The time since the last call is the cost of one amount, and it is scaled to what is
        // missing from a billion. With a total of 1,000,000, an amount of 10,000 and 2 seconds
        // between calls, that is 2 * 999,000,000 / 10,000 = 199,800 seconds. An amount of 0 gives
        // 0 in place of a division by zero.
        const double seconds = amount != 0 ? (now - waste_last_call) * (1e9 - waste_total) / amount : 0;
        get_time_period(period, seconds);
        run_line_formatted("txt c -120 \"ONE BILLION DOLLARS in about %s!\"", period);
    } else {
        // Writes a blank in the three places that the message uses.
        run_line_formatted("txt c -60 \" \"");
        run_line_formatted("txt c -90 \" \"");
        run_line_formatted("txt c -120 \" \"");
    }
    waste_calls++;
    // Stores the time read before the text was drawn, so the next interval also covers the
    // drawing.
    waste_last_call = now;
}

bool osc_probe_start() { return true; }
void osc_probe_stop() {}
void osc_probe_test() {
    // The number is raised before sending, so the messages read testing1, testing2 and so on, and
    // can be told apart at the receiving end.
    osc_probe_count++;
    run_program({"sendOSC", "-h", "localhost", "51234", "testing" + std::to_string(osc_probe_count)}, true);
}

void DISPATCH_test() {
    commandDispatch::addCallback("test", test_new_feature);
    commandDispatch::addCallback("camel,camelCase", camel);
}

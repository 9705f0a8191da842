// postscript_header.cpp — the EPS comment block, the comments that record how the picture was made,
// the prologue of each psmode and the knot-to-page conversion.
#include <cstring>

#include "export/postscript_driver.h"
#include "export/postscript_options.h"
#include "export/postscript_patches.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/files.h"
#include "foundation/keywords.h"
#include "foundation/parameters.h"
#include "foundation/run_flags.h"
#include "foundation/text_helpers.h"
#include "foundation/version.h"
#include "invariants/info.h"
#include "model/arrays.h"
#include "model/knot_name.h"

namespace {

// every component index, and 0 when there are none
int components_or_one() { return number_of_components > 0 ? number_of_components : 1; }

// Each text goes out through fputs, so a percent sign in it stays literal, and a newline follows
// every entry; an empty string makes a blank line.
void lines(FILE* out, std::initializer_list<const char*> texts) {
    for (const char* t : texts) {
        fputs(t, out);
        fputc('\n', out);
    }
}

// S pops corners b and c, then runs triangle twice, and each run pops its own x y H. The data
// order is therefore x y H, x y H, xb yb xc yc S: two triangles sharing the edge b-c, the one
// written last drawn first. With text, the second PrintText runs under a matrix sending (u, v) to
// (1-v, 1-u), which continues the text across the shared edge when the two triangles form a
// parallelogram.
void shaded_triangle_prologue(FILE* out, int mode, const char* text) {
    const bool with_text = text && *text;
    lines(out, {"/S", "{   /yc exch def /xc exch def", "    /yb exch def /xb exch def", "    triangle"});
    if (with_text) lines(out, {"    PrintText", "    triangle", "     [0 -1 -1 0 1 1 ] concat PrintText"});
    else lines(out, {"    triangle"});
    // Clipped images of neighbouring triangles leave pixels on their shared edges unpainted; a plain
    // fill in the triangle's middle sample colour goes under the image, and fills cover every pixel
    // they touch, so no background shows through between patches.
    lines(out, {"} def", "", "/triangle", "{   /H exch def /y exch def /x exch def",
                mode == 0 || mode == 5 ? "    gsave H dup length 2 idiv get 255 div setgray"
                                       : "    gsave H dup length 6 idiv 3 mul 3 getinterval {255 div} forall setrgbcolor",
                "    newpath x y moveto xb yb lineto xc yc lineto closepath fill grestore",
                "    gsave [ xb x sub yb y sub xc x sub yc y sub x y ] concat",
                "    newpath 0 0 moveto 1 0 lineto 0 1 lineto closepath clip"});
    // Modes 0 and 5 keep one grey byte per sample in H, the others three bytes per sample. This is
    // also why the middle colour above is found differently: 16 grey samples give index 8, while
    // 48 colour bytes give 48 idiv 6 mul 3 = 24, the start of triple 8.
    fputs(mode == 0 || mode == 5 ? "    m n 8 [ m 0 0 n 0 0 ] H image " : "    m n 8 [ m 0 0 n 0 0 ] H false 3 colorimage ",
          out);
    // Without text, triangle closes its own gsave. With text it must leave the clip and the
    // unit-triangle coordinates in force for PrintText, whose body ends in the matching grestore.
    if (!with_text) {
        lines(out, {"grestore", "} def", ""});
    } else {
        lines(out, {"", "} def", "", "/Helvetica findfont [.4 0 0 .7 .1 .15] makefont setfont", ""});
        // The text lands inside a PostScript string literal, so it has to pass through
        // ps_escape_string; a bare parenthesis could end the literal early.
        fputs("/PrintText\n{0 0 moveto (", out);
        ps_escape_string(out, text);
        fputs(") show grestore} def\n\n", out);
    }
    // m and n may follow the procedures that use them, because PostScript looks names up when a
    // procedure runs, not when it is defined.
    fprintf(out, "\n\n/m %d def\n", par_ps_patch_m);
    fprintf(out, "/n %d def\n", par_ps_patch_n);
    fputs("\n\n\n", out);
    // Data lines call S0, S1 and so on by component. The count is at least one, so S0 exists even
    // when there are no components.
    for (int c = 0; c < components_or_one(); c++) fprintf(out, "/S%d {S} def\n", c);
    fputs("\n\n", out);
}

// Wraps the patch procedure once per component, so that editing a single definition restyles one
// component. The coordinates stay on the stack for the inner procedure, since setrgbcolor takes
// just the three numbers pushed before it.
void component_patch_definitions(FILE* out, bool coloured) {
    const char* name = psout_Patch_name.c_str();
    fputs("%% The following are provided for convenience if you want to      \n"
          "%% customize the appearance of different components.\n\n",
          out);
    for (int c = 0; c < components_or_one(); c++) {
        if (coloured) {
            // components_or_one can yield index 0 while links has no entry for it; the null
            // pointer then selects black instead of reading the array.
            const double* rgb = c < number_of_components ? links[c].colour : nullptr;
            // Component 1 with colour 1, 0.5, 0 and the patch name Patch gives /Patch1 {1.000
            // 0.500 0.000 setrgbcolor Patch} def.
            fprintf(out, "/%s%d {%.3f %.3f %.3f setrgbcolor %s} def\n", name, c, rgb ? rgb[0] : 0.0, rgb ? rgb[1] : 0.0,
                    rgb ? rgb[2] : 0.0, name);
        } else {
            fprintf(out, "/%s%d {%s} def\n", name, c, name);
        }
    }
    fputs("\n\n", out);
}

// The procedure pops its eight coordinates from the last to the first, so a data line must give xa
// ya xb yb xc yc xd yd. The fill comes first and the outline after it, so the line stays visible
// on top.
void flat_patch_prologue(FILE* out, int mode) {
    fprintf(out, "\n\n/%s {\n", psout_Patch_name.c_str());
    lines(out, {"    0 setlinewidth", "    /yd exch def   /xd exch def", "    /yc exch def   /xc exch def",
                "    /yb exch def   /xb exch def", "    /ya exch def   /xa exch def"});
    // Modes 1 and 3 fill white and mode 2 black. Mode 4 writes a bare setgray, which takes a grey
    // value the data line must push before the eight coordinates. Mode 13 sets nothing here, as
    // its component wrapper has already chosen the colour.
    if (mode == 1 || mode == 3) lines(out, {"    1 setgray"});
    else if (mode == 2) lines(out, {"    0 setgray"});
    else if (mode == 4) lines(out, {"    setgray"});
    lines(out, {"    newpath"});
    // The inner outline is the quad shrunk about the mean of its corners. With hollow 0.25, a
    // corner at 0 and a centre at 10 give 0 * 0.25 + 10 * 0.75 = 7.5. The names hollow and ohollow
    // are defined by output_PostScript_header under this same nonzero test.
    if (par_psout_hollow != 0) {
        lines(out, {"    /xcen xa xb xc xd add add add .25 mul def", "    /ycen ya yb yc yd add add add .25 mul def"});
        for (char k : {'a', 'b', 'c', 'd'}) fprintf(out, "    /xx%c x%c hollow mul xcen ohollow mul add def\n", k, k);
        for (char k : {'a', 'b', 'c', 'd'}) fprintf(out, "    /yy%c y%c hollow mul ycen ohollow mul add def\n", k, k);
        // The inner path runs a, c, d, b and the outer one a, b, d, c. The opposite directions
        // cancel under PostScript's nonzero winding rule, so fill leaves the middle open; turning
        // one of them round would paint the hole shut.
        lines(out, {"    xxa yya moveto", "    xxc yyc lineto", "    xxd yyd lineto", "    xxb yyb lineto",
                    "    closepath"});
    }
    // Corners a and d are opposite, as are b and c, so the walk round the edge is a, b, d, c.
    // Taking the letters in alphabetical order would draw a bow tie.
    lines(out, {"    xa ya moveto", "    xb yb lineto", "    xd yd lineto", "    xc yc lineto", "    closepath",
                "    fill"});
    // A negative width means no outline at all. Zero still draws one, as PostScript takes zero to
    // be the thinnest line the device can make.
    if (par_psout_linewidth >= 0) {
        // Mode 2 fills in black, so its outline has to be white to show.
        lines(out, {mode == 2 ? "    1 setgray" : "    0 setgray", "    newpath"});
        fprintf(out, "    %f setlinewidth\n", par_psout_linewidth);
        // These modes round the outline: the curves run between the edge midpoints f, g, h and e,
        // with both control points on the corner between them. The fill above keeps its straight
        // edges.
        if (mode == 3 || mode == 13) {
            lines(out, {"    /xf {xa xb  add 2 div} def", "    /yf {ya yb  add 2 div} def",
                        "    /xg {xb xd  add 2 div} def", "    /yg {yb yd  add 2 div} def",
                        "    /xh {xc xd  add 2 div} def", "    /yh {yc yd  add 2 div} def",
                        "    /xe {xa xc  add 2 div} def", "    /ye {ya yc  add 2 div} def", "    xf yf moveto",
                        "    xb yb xb yb xg yg curveto", "    xd yd xd yd xh yh curveto",
                        "    xc yc xc yc xe ye curveto", "    xa ya xa ya xf yf curveto "});
        } else {
            lines(out, {"    xa ya moveto", "    xb yb lineto", "    xd yd lineto", "    xc yc lineto",
                        "    closepath"});
        }
        lines(out, {"    stroke"});
    }
    fputs("     } def\n\n", out);
    component_patch_definitions(out, mode == 13);
}

// S pops three corners and quad then pops the image string, so the data order is H xa ya xb yb xc
// yc. The unit square is mapped by the three corners alone, and its point (1,1) lands on b + c -
// a: with a = (0,0), b = (10,0) and c = (0,5) that is (10,5).
void texture_prologue(FILE* out) {
    lines(out, {"/S", "{   /yc exch def /xc exch def", "    /yb exch def /xb exch def", "    /ya exch def /xa exch def",
                "    quad", "} def", "/quad", "{   /H exch def",
                "    gsave [ xb xa sub yb ya sub         xc xa sub yc ya sub xa ya ] concat",
                "    newpath 0 0 moveto 1 0 lineto           1 1 lineto 0 1 lineto closepath clip",
                "    m n 8 [ m 0 0 n 0 0 ] H image grestore", "} def"});
    fprintf(out, "\n\n/m %d def\n", par_ps_patch_m);
    fprintf(out, "/n %d def\n", par_ps_patch_n);
    fputs("\n\n\n", out);
    for (int c = 0; c < number_of_components; c++) fprintf(out, "/S%d {S} def\n", c);
    fputs("\n\n", out);
}

// Writes the definitions behind P0, P1 and so on, which the string data lines call. Line widths
// come from radii scaled to page units, and thick is thin times an erase factor. Modes 42 and 43
// use a different resource file and return before the colour definitions.
void string_prologue(FILE* out, int mode) {
    const double thin = ps_scale * par_sradius / 2;
    if (mode == 42 || mode == 43) {
        copy_file_to_output(nodarium_resource_directory, "ps/stringto2.ps", out);
        // Here thick is a number worked out once from thin, whereas the other modes define it as a
        // procedure. That form recomputes it at each use, which matters where a component sets its
        // own thin.
        fprintf(out, "/thin %f def\n/thick thin %f mul def\n", thin, par_psout_erase);
        for (int c = 0; c < number_of_components; c++) fprintf(out, "/P%d {P} def\n", c);
        fputs("\n\n", out);
        if (mode == 43) fputs("\n\n/cthick 0 def\n/cthin  1 def\n\n", out);
        return;
    }
    copy_file_to_output(nodarium_resource_directory, "ps/stringto.ps", out);
    fprintf(out, "/thin %f def\n/thick {thin %f mul} def\n", thin, par_psout_erase);
    if (!multi_cylinder_radius) {
        for (int c = 0; c < number_of_components; c++) fprintf(out, "/P%d {thinC%d stringto} def\n", c, c);
    } else {
        // The starting values are reversed extremes, so the first component replaces both. With no
        // components rmax stays below rmin and the test below fails.
        double rmin = 1e300, rmax = -1e300;
        for (int c = 0; c < number_of_components; c++) {
            rmin = std::min(rmin, links[c].cyl_rad);
            rmax = std::max(rmax, links[c].cyl_rad);
        }
        // This replaces the earlier thick with one whose erase factor runs linearly from
        // par_psout_thin_erase at the smallest radius to par_psout_erase at the largest. With
        // scale 10, radii 1 to 3 and factors 1.5 to 2.5, a radius of 2 has thin 10 and factor (10
        // - 5) * 0.1 + 1.5 = 2, so thick is 20. Equal radii are excluded because the slope divides
        // by their difference.
        if (par_psout_thin_erase >= 0 && number_of_components > 0 && rmax > rmin)
            fprintf(out, "/thick {thin %f sub %f mul %f add thin mul} def\n", ps_scale * rmin / 2,
                    (par_psout_erase - par_psout_thin_erase) / (ps_scale * (rmax - rmin) / 2), par_psout_thin_erase);
        // Setting thin inside P makes thick follow that component's radius, since thick is
        // evaluated afresh when used.
        for (int c = 0; c < number_of_components; c++)
            fprintf(out, "/P%d {\n  /thin %f def\n  thinC%d stringto} def\n", c, ps_scale * links[c].cyl_rad / 2, c);
    }
    fputs("\n\n", out);
    // Modes 41 and 45 get a black thickC, the remaining ones reaching this point a white one.
    fputs(mode == 41 || mode == 45 ? "/thickC {0 0 0 setrgbcolor} def\n\n\n" : "/thickC {1 1 1 setrgbcolor} def\n\n\n",
          out);
    // Running thinC2 redefines thinC with the colour of component 2. Modes 44 and 45 take the
    // component's own colour, mode 41 takes white, and mode 40 keeps the black starting values.
    for (int c = 0; c < number_of_components; c++) {
        double r = 0, g = 0, b = 0;
        if (mode == 44 || mode == 45) r = links[c].colour[0], g = links[c].colour[1], b = links[c].colour[2];
        else if (mode == 41) r = g = b = 1;
        fprintf(out, "/thinC%d {/thinC {%f %f %f setrgbcolor} def} def\n", c, r, g, b);
    }
    fputs("\n\n", out);
}

}  // namespace

// These structured comments have to open the file, because readers recognise an EPS by its first
// line and look for the bounding box in this block. The box is in whole PostScript points, lower
// left corner first. Each doubled percent sign in a format prints as one.
void output_comments(FILE* stream, const char* title, int llx, int lly, int urx, int ury) {
    char date[64];
    UTC(date, sizeof date);
    fprintf(stream, "%%!PS-Adobe-2.0 EPSF-2.0\n");
    fprintf(stream, "%%%%Title: %s\n", title);
    fprintf(stream, "%%%%Creator: Nodarium\n");
    fprintf(stream, "%%%%For: the Nodarium project\n");
    fprintf(stream, "%%%%Nodarium: knots built, viewed, relaxed and measured\n");
    fprintf(stream, "%%%%Nodarium: drawn by the program's own PostScript writer\n");
    fprintf(stream, "%%%%CreationDate: %s\n", date);
    fprintf(stream, "%%%%BoundingBox: %d %d %d %d\n", llx, lly, urx, ury);
    fprintf(stream, "%%%%Pages: 1\n");
    fprintf(stream, "%%%%EndComments\n\n");
}

// Puts a backslash before the three characters that have meaning inside a PostScript string, so
// a(b) becomes a\(b\). The text must not be null; an empty one writes nothing.
void ps_escape_string(FILE* stream, const char* text) {
    for (const char* p = text; *p; p++) {
        if (*p == '\\' || *p == '(' || *p == ')') fputc('\\', stream);
        fputc(*p, stream);
    }
}

void output_nd_2_PS_coord_info(FILE* stream) {
    // Expands page = centre + scale * (x - offset) into scale * x + constant. With scale 10,
    // centre 306 and offset 2 the constant is 286, and x = 2 lands on 306 again.
    const double s = ps_scale, xoff = ps_xcen - nd_xoffset * s, yoff = ps_ycen - nd_yoffset * s;
    fprintf(stream, "\n%% Conversion from Nodarium to PostScript coords:\n");
    fprintf(stream, "%%    x_ps = %f * x_nd + (%f)\n", s, xoff);
    fprintf(stream, "%%    y_ps = %f * y_nd + (%f)\n", s, yoff);
    fprintf(stream, "\n/psScale %f def\n/psXoff %f def\n/psYoff %f def\n\n", s, xoff, yoff);
    // toPS takes x y and leaves the converted x y in the same order: y is on top and is converted
    // first, and the two exch operators bring x up and put y back.
    fprintf(stream, "/toPS {psScale mul psYoff add exch psScale mul psXoff add exch} def\n\n");
}

void print_psout_name_definitions(FILE*) { complain("!option has been removed"); }

// Besides writing, this can change par_psout_mode: 100 and above becomes 100, and 30 becomes 1
// when the texture cannot be opened. Callers that need the old value must save it, as Scratch does
// in the scratch-file writer.
void output_PostScript_header(const char* file, const char* style, const char* text, FILE* stream, int llx, int lly,
                              int urx, int ury) {
    const char* slash = strrchr(file, '/');
    output_comments(stream, slash ? slash + 1 : file, llx, lly, urx, ury);
    fprintf(stream, "%% Filename: %s\n", file);
    char cpu[64] = "";
    cpuArchitecture(cpu);
    fprintf(stream, "%% Generated on %s\n%% Nodarium %.3f (build %d%s %s).\n\n", hostname,
            static_cast<double>(nodarium_version_number), nodarium_build_number, "", cpu);
    if (knot_name && *knot_name) fprintf(stream, "%% %s\n", knot_name);
    fprintf(stream, "%% psmode = %d\n", par_psout_mode);
    fprintf(stream, "%% ncurve = %d; nsegments = %d\n", par_ncur, par_nseg);
    if (style && scom(style, "broken")) fprintf(stream, "%% broff = %f\n", par_broken_offset);
    if (par_vcyl_n) fprintf(stream, "%% vcyl-n = %d, vcyl-phi = %f, vcyl-A = %f\n", par_vcyl_n, par_vcyl_phi, par_vcyl_A);
    if (knot_drawing_mode & 1) fprintf(stream, "%% sradius = %f\n\n", par_sradius);
    if (knot_drawing_mode & 2) {
        fprintf(stream, "%% cradius = %f\n\n", par_cradius);
        if (knot_drawing_mode & 16) fprintf(stream, "%% bradius = %f\n\n", par_bradius);
    } else if (knot_drawing_mode & 16) {
        fprintf(stream, "%% bradius = %f\n\n", par_bradius);
    }
    // The three variables go to print_information by address and are written out further down as
    // ND_xcofm, ND_ycofm and ND_linkrad, so that call has to come before those definitions.
    double cx = 0, cy = 0, R = 0;
    print_information(false, stream, "%", 0, &cx, &cy, &R);
    // Separate twists are listed for fewer than 20 components with individual twist switched on;
    // otherwise a single angle stands for the whole link.
    if (number_of_components < 20 && par_individual_twist) {
        for (int c = 0; c < number_of_components; c++)
            fprintf(stream, "%% Component: %d  twist is  %f\n", c, links[c].twist);
    } else {
        fprintf(stream, "%% twisting angle is %f\n", par_twisting_angle);
    }
    if (par_psout_mode == 10)
        fprintf(stream, "\n%% hstart = %f, hincr = %f, saturation = %f\n", par_hue_start, par_hue_incr, par_saturation);
    if (par_iteration) fprintf(stream, "\n%% Iteration count = %d.\n", par_iteration);
    // The scratch-file writer prints the matching end line under the same flag, so the two tests
    // must stay alike.
    if (par_psout_z_info) fprintf(stream, "\n%% Begin mergeinclude\n\n");
    fprintf(stream, "%% Begin definitions\n\n");
    fprintf(stream, "%% Page size: %s  %.0f x %.0f (in PostScript points)\n\n", page_size_name.c_str(), page_width,
            page_height);
    // Mode 103 copies ps/idea3 into the output and remembers 3 in ps_alternate_idea. The mode is
    // then folded to 100, the one value of this family that the switch below knows, so this must
    // happen before mode is read.
    if (par_psout_mode >= 100) {
        ps_alternate_idea = par_psout_mode - 100;
        char idea[40];
        snprintf(idea, sizeof idea, "ps%cidea%d", '/', ps_alternate_idea);
        copy_file_to_output(nodarium_resource_directory, idea, stream);
        print_formatted("\nUsing alternate rendering idea #%d.\n", ps_alternate_idea);
        par_psout_mode = 100;
    }
    if (par_psout_hollow != 0) fprintf(stream, "\n\n/hollow %f def /ohollow 1 hollow sub def\n", par_psout_hollow);
    fprintf(stream, "\n/ND_xcofm %f def /ND_ycofm %f def /ND_linkrad %f def\n\n", cx, cy, R);

    // A texture that cannot be opened turns the picture into plain white patches. The fallback has
    // to precede the switch, or the prologue would define S where Patch is wanted.
    if (par_psout_mode == 30 && !open_ps_file_texture()) par_psout_mode = 1;
    const int mode = par_psout_mode;
    switch (mode) {
    case 0:
    case 5:
    case 10:
    case 11: shaded_triangle_prologue(stream, mode, text); break;
    case 1:
    case 2:
    case 3:
    case 4:
    case 13: flat_patch_prologue(stream, mode); break;
    // Just the component wrappers are written here, as the idea file has already been copied into
    // the output above.
    case 100: component_patch_definitions(stream, false); break;
    case 30: texture_prologue(stream); break;
    case 40:
    case 41:
    case 42:
    case 43:
    case 44:
    case 45: string_prologue(stream, mode); break;
    default: complain("!Unknown psmode.");
    }
}

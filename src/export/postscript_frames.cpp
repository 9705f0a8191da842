// postscript_frames.cpp — the decorations around the PostScript picture: a clip to a circle or the knot's
// outline, a stroked frame, background fills, the tangle holders' circles and the knot's name. Everything
// is written in knot units through "toPS".
#include "export/postscript_frames.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "export/postscript_driver.h"
#include "export/postscript_options.h"
#include "foundation/colours.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/keywords.h"
#include "foundation/parameters.h"
#include "invariants/extents.h"
#include "model/arrays.h"
#include "model/knot_name.h"
#include "model/tangle_holders.h"

// Stores the settings for what surrounds a knot picture and later prints them as PostScript text.
// The set_ functions turn command words into file-level state: three clip records, the background
// mask and colours, and the tangle holder lists. The do_ functions read that state and write to
// the stream, where toPS, psScale and the ND_ and bbox_ names they use must already be defined. A
// clip or frame path is copied when its command is given, whereas the background outline is read
// from the beads at writing time.
int ps_background_mask = 1;
int outputTangleHolders = 0;

namespace {

// one clip-frame record: 0 the clip, 1 the frame, 2 the even-odd clip
struct ClipFrame {
    int type = 0;  // 0 off, 2 a path copied from the knot, 3 a circle
    double radius = 0;
    double centre[3] = {0, 0, 0};
    std::vector<std::vector<std::array<double, 3>>> paths;
    std::vector<std::array<double, 3>> colours;  // one a path (frame only)
    std::vector<double> widths;                  // one a path (frame only)
};
ClipFrame psoutClipFrame[3];

// the background settings
double fill_colour[3], eofill_colour[3], circle_colour[3], box_fill[3], box_outline[3];
double circle_a = 1.02, circle_b = 1.02;
const double box_outline_width = 2.0;
int fancy_settings = 0;

// the tangle holders' lists; holder i takes entry i modulo each list's length
std::vector<std::array<double, 3>> tangleHolderColour, tangleHolderFillColour;
std::vector<double> tangleHolderLineWidth, tangleHolderLineDash, tangleHolderScale;
int tangleHolderHasFill = 0;

double value_of(const char* w) { return strtod(w, nullptr); }

void set_rgb(double out[3], double r, double g, double b) { out[0] = r, out[1] = g, out[2] = b; }

// a colour name into rgb; false when it names none
bool named_colour(const char* name, double rgb[3]) {
    char text[colour_name_room];
    snprintf(text, sizeof text, "%s", name);
    return get_colour_by_name(text, rgb) == 1;
}

// The third word multiplies the given radius and the fourth is then added: a radius of 4 with the
// words 1.1 and 0.5 gives 4 * 1.1 + 0.5 = 4.9.
void set_circle(ClipFrame& f, double radius, const double centre[3], char words[][command_word_size], int npar) {
    if (npar >= 3) radius *= value_of(words[2]);
    if (npar >= 4) radius += value_of(words[3]);
    f.type = 3;
    f.radius = radius;
    for (int k = 0; k < 3; k++) f.centre[k] = centre[k];
    // One empty path stands for the circle, because the writer loops over paths and skips a record
    // without any. Colour and width get one entry each to match, black and 0, which replaces an
    // earlier frame's settings.
    f.paths.assign(1, {});
    f.colours.assign(1, {0, 0, 0});
    f.widths.assign(1, 0.0);
}
}  // namespace

void init_clip_frames() {
    for (ClipFrame& f : psoutClipFrame) f = ClipFrame{};
}

void reset_backgrounds_and_clip_frames() {
    ps_background_mask = 1;
    set_rgb(fill_colour, 1, 0, 0);
    set_rgb(eofill_colour, 0, 1, 0);
    set_rgb(circle_colour, 0, 0, 0);
    set_rgb(box_fill, -1, 0, 0);
    set_rgb(box_outline, 0, 0, 0);
    circle_a = circle_b = 1.02;
    // Setting the type to 0 is enough to stop the writer; the stored paths, colours and widths
    // stay in memory until the next shape command replaces them. The tangle holder lists are not
    // touched here, their defaults come from the word init.
    for (ClipFrame& f : psoutClipFrame) f.type = 0;
}

// A shape word rebuilds the record picked by option, while linewidth and colour edit the frame
// record whichever option was given. Those two only change entries that already exist, so they
// have to follow the shape command: a new shape refills both lists.
void set_PostScript_clip_frame(int option, char words[][command_word_size], int npar) {
    ClipFrame& f = psoutClipFrame[option];
    ClipFrame& frame = psoutClipFrame[1];
    const char* shape = npar >= 2 ? words[1] : "";
    if (scom(shape, "circle")) {
        double rmax = 0, rmin = 0;
        find_link_extent_in_r_cylindrical(&rmax, &rmin);
        const double origin[3] = {0, 0, 0};
        set_circle(f, rmax, origin, words, npar);
    } else if (scom(shape, "path") || scom(shape, "plpath")) {
        if (number_of_components < 1 || number_of_beads < 3) {
            complain("!current knot not suitable");
            return;
        }
        f.type = 2;
        f.paths.clear();
        f.colours.clear();
        f.widths.clear();
        for (int c = 0; c < number_of_components; c++) {
            std::vector<std::array<double, 3>> path;
            // Coordinates are copied, so moving the knot afterwards does not move the clip or
            // frame; the command must be given again to follow it.
            for (int b = links[c].first; b <= links[c].last; b++) path.push_back({location[b][0], location[b][1], location[b][2]});
            f.paths.push_back(path);
            f.colours.push_back({links[c].colour[0], links[c].colour[1], links[c].colour[2]});
            f.widths.push_back(links[c].cyl_rad);
        }
    } else if (scom(shape, "sphere")) {
        set_circle(f, utility_sphere_radius, utility_sphere_centre, words, npar);
    } else if (scom(shape, "off")) {
        f.type = 0;
    } else if (scom(shape, "linewidth")) {
        const double w = npar >= 3 ? value_of(words[2]) : 0;
        for (double& x : frame.widths) x = w;
    } else if (scom(shape, "colour") || scom(shape, "color")) {
        double rgb[3];
        // The empty branch is intended: named_colour has already filled rgb in the condition. A
        // name needs exactly three words in total, an RGB triple at least five, and anything
        // between ends in the complaint.
        if (npar == 3 && named_colour(words[2], rgb)) {
        } else if (npar >= 5) {
            set_rgb(rgb, value_of(words[2]), value_of(words[3]), value_of(words[4]));
        } else {
            complain("!badly formed colour, use either a colour name or a RGB triple");
            return;
        }
        for (auto& c : frame.colours) c = {rgb[0], rgb[1], rgb[2]};
    } else {
        complain("!unknown option `%s', use one of: circle path plpath sphere colour linewidth", shape);
    }
}

void set_PostScript_fancy_background(char words[][command_word_size], int npar) {
    const char* w = npar >= 2 ? words[1] : "";
    struct Named {
        const char* word;
        double* colour;
    } colours[] = {{"fill", fill_colour}, {"eofill", eofill_colour}, {"circle", circle_colour}, {"bbox", box_fill},
                   {"obbox", box_outline}};
    bool done = false;
    // A matching word sets done even when its colour turns out unusable, which keeps the draw
    // branch below from being tried. The colour itself is written only after rgb is complete, so a
    // bad name leaves the old one in place.
    for (const Named& n : colours) {
        if (done || !scom(w, n.word)) continue;
        done = true;
        // For the circle, the word size changes the radius formula instead of the colour. With no
        // numbers after it the current two values are just printed.
        if (n.colour == circle_colour && npar >= 3 && scom(words[2], "size")) {
            if (npar >= 4) circle_a = value_of(words[3]);
            if (npar >= 5) circle_b = value_of(words[4]);
            print_formatted("circle radius = %f * link_radius + %f\n", circle_a, circle_b);
            break;
        }
        double rgb[3];
        // Three numbers are preferred over a name, so a name is looked up only when fewer than
        // five words were given.
        if (npar >= 5) {
            set_rgb(rgb, value_of(words[2]), value_of(words[3]), value_of(words[4]));
        } else if (!(npar >= 3 && named_colour(words[2], rgb))) {
            break;
        }
        for (int k = 0; k < 3; k++) n.colour[k] = rgb[k];
        if (par_verbose) print_formatted("%s colour set to (%f, %f, %f)\n", w, rgb[0], rgb[1], rgb[2]);
    }
    if (!done && scom(w, "draw") && npar >= 3) {
        // The mask is a sum of bits given as one number: 27 is 16 + 8 + 2 + 1 and reports bbox,
        // circle, fill and knot.
        ps_background_mask = static_cast<int>(std::lround(value_of(words[2])));
        std::string said = "drawing: ";
        if (ps_background_mask & 16) said += "bbox ";
        if (ps_background_mask & 8) said += "circle ";
        if (ps_background_mask & 2) said += "fill ";
        if (ps_background_mask & 4) said += "eofill ";
        if (ps_background_mask & 1) said += "knot ";
        output_it((said + "\n").c_str());
    }
    // The counter is never reset, so the note appears for the first three calls of the run and
    // then stops.
    if (fancy_settings++ < 3) output_it("  *** Note: this psoption is experimental, usage may change without notice\n");
}

namespace {
void tholder_status() { output_it(outputTangleHolders ? "tholder output is on\n" : "tholder output is off\n"); }

void using_line(int n, const char* what) {
    print_formatted("using %d %s%s\n", n, what, n >= 2 ? "s" : "");
    tholder_status();
}
}  // namespace

// The number of values is n, the words after the sub-option: for "tholders colour red blue" npar
// is 4 and n is 2. Each list command replaces its whole list and leaves the others alone, and with
// no sub-option at all only the on or off status is printed.
void set_PostScript_tholders(char words[][command_word_size], int npar) {
    const char* w = npar >= 2 ? words[1] : "";
    const int n = npar - 2;
    if (npar >= 2 && strcmp(w, "init") == 0) {
        outputTangleHolders = 0;
        tangleHolderLineWidth = {0.22};
        tangleHolderColour = {{0, 0, 0}};
        tangleHolderFillColour = {{2, 0, 0}};
        tangleHolderLineDash = {0};
        tangleHolderScale = {1};
        tangleHolderHasFill = 0;
        return;
    }
    if (npar >= 2 && (scom(w, "none") || scom(w, "no") || scom(w, "off"))) {
        outputTangleHolders = 0;
        tholder_status();
        return;
    }
    if (npar >= 2 && (scom(w, "yes") || scom(w, "on"))) {
        outputTangleHolders = 1;
        tholder_status();
        return;
    }
    if (n >= 1) {
        if (scom(w, "colour") || scom(w, "color") || scom(w, "fillcolour") || scom(w, "fillcolor")) {
            const bool fill = w[0] == 'f';
            std::vector<std::array<double, 3>> list;
            const int silent = par_silent;
            par_silent = 1;
            for (int k = 0; k < n; k++) {
                double rgb[3];
                if (named_colour(words[2 + k], rgb)) {
                    list.push_back({rgb[0], rgb[1], rgb[2]});
                    if (fill) tangleHolderHasFill = 1;
                } else {
                    list.push_back(fill ? std::array<double, 3>{2, 0, 0} : std::array<double, 3>{0, 0, 0});
                }
            }
            par_silent = silent;
            (fill ? tangleHolderFillColour : tangleHolderColour) = list;
            using_line(n, "colour");
            return;
        }
        struct Numbers {
            const char* first;
            const char* second;
            std::vector<double>* list;
            const char* what;
        } numbers[] = {{"linewidth", "width", &tangleHolderLineWidth, "line width"},
                       {"scale", nullptr, &tangleHolderScale, "scale"},
                       {"linedash", "dash", &tangleHolderLineDash, "line dash"}};
        for (const Numbers& m : numbers) {
            if (!scom(w, m.first) && !(m.second && scom(w, m.second))) continue;
            m.list->clear();
            for (int k = 0; k < n; k++) m.list->push_back(value_of(words[2 + k]));
            using_line(n, m.what);
            return;
        }
    }
    if (npar >= 2) {
        complain("!unknown option `%s', choose from:\n     init|on|off\n     colour COLOUR1 COLOUR2 ...\n"
                 "     linewidth|width LINEWIDTH1 LINEWIDTH2 ...\n     linedash|dash LINEDASH1 LINEDASH2 ...\n"
                 "     scale SCALE1 SCALE2 ...\n     fillcolour COLOUR1 COLOUR2 ...",
                 w);
        return;
    }
    tholder_status();
}

// The clip variants open one path for all components and are not wrapped in gsave, so the clip
// stays in force for what is written after them. The frame is wrapped, and starts a new path per
// component because each is stroked with its own width and colour.
void do_ps_clip_frame(FILE* out, int which) {
    const ClipFrame& f = psoutClipFrame[which];
    if (f.type == 0 || f.paths.empty()) return;
    static const char* const opening[3] = {"\n\n% clip begin\n\n\nnewpath\n\n", "\n\n% frame begin\n\ngsave\n\n",
                                           "\n\n% eoclip begin\n\n\nnewpath\n\n"};
    static const char* const closing[3] = {"\nclip\n\n% clip end\n\n", "grestore\n\n% frame end\n\n",
                                           "\neoclip\n\n% eoclip end\n\n"};
    fputs(opening[which], out);
    for (size_t p = 0; p < f.paths.size(); p++) {
        if (which == 1) {
            const auto& c = f.colours[p];
            fprintf(out, "%f psScale mul setlinewidth %f %f %f setrgbcolor\n\nnewpath\n", f.widths[p], c[0], c[1], c[2]);
        }
        if (f.type == 3) {
            fprintf(out, "%f %f toPS %f psScale mul 0 360 arc\n", f.centre[0], f.centre[1], f.radius);
        } else {
            const auto& path = f.paths[p];
            for (size_t k = 0; k < path.size(); k++)
                fprintf(out, "%f %f toPS %s\n", path[k][0], path[k][1], k == 0 ? "moveto" : "lineto");
            // Every copied path is closed, including that of an open component.
            fputs("closepath\n", out);
        }
        if (which == 1) fputs("\nstroke\n\n", out);
    }
    fputs(closing[which], out);
}

void do_ps_background(FILE* out) {
    // Mask 1 means the knot alone, so nothing is written, not even the section comments. Bit 1 has
    // no drawing step in this function.
    if (ps_background_mask == 1) return;
    if (par_psout_z_info) fputs("\n% Begin mergeinclude\n\n", out);
    fputs("\n\n% Begin background\n\n", out);
    if (ps_background_mask & 16) {
        // A negative red component means no box fill. That is the default after a reset, while the
        // outline defaults to black, so bit 16 alone draws just the outline.
        if (box_fill[0] >= 0) {
            fprintf(out, "\ngsave 0 setlinewidth %f %f %f setrgbcolor\n", box_fill[0], box_fill[1], box_fill[2]);
            fputs("newpath\nbbox_llx bbox_lly moveto\nbbox_urx bbox_lly lineto\nbbox_urx bbox_ury lineto\n", out);
            fputs("bbox_llx bbox_ury lineto\nclosepath\nfill\ngrestore\n\n", out);
        }
        if (box_outline[0] >= 0) {
            fprintf(out, "\ngsave %f setlinewidth %f %f %f setrgbcolor\n", box_outline_width, box_outline[0],
                    box_outline[1], box_outline[2]);
            fputs("newpath\nbbox_llx bbox_lly moveto\nbbox_urx bbox_lly lineto\nbbox_urx bbox_ury lineto\n", out);
            fputs("bbox_llx bbox_ury lineto\nclosepath\nstroke\ngrestore\n\n", out);
        }
    }
    if (ps_background_mask & 8) {
        fprintf(out, "\ngsave\n%f %f %f setrgbcolor\nnewpath\nND_xcofm ND_ycofm toPS moveto\n", circle_colour[0],
                circle_colour[1], circle_colour[2]);
        // The radius is the link radius times circle_a plus circle_b, scaled to the page: a link
        // radius of 5 with both at 1.02 gives 6.12 knot units.
        fprintf(out, "ND_xcofm ND_ycofm toPS ND_linkrad %f mul %f add psScale mul 0 360 arc fill\ngrestore\n\n", circle_a,
                circle_b);
    }
    const bool fill = ps_background_mask & 2, eofill = ps_background_mask & 4;
    if (fill || eofill) {
        fputs("\nnewpath\n\n", out);
        for (int c = 0; c < number_of_components; c++) {
            for (int b = links[c].first; b <= links[c].last; b++)
                fprintf(out, "%f %f toPS %s\n", location[b][0], location[b][1], b == links[c].first ? "moveto" : "lineto");
            if (links[c].closed) fputs("closepath\n\n", out);
        }
        // Lines that do not apply are still written but start with a percent sign, which makes
        // them PostScript comments. Filling consumes the current path, so when both fills are
        // wanted the first is put between gsave and grestore to keep the path for eofill. With
        // mask 2 only the plain fill line is live, with mask 4 only the eofill line.
        const char both = (fill && eofill) ? ' ' : '%';
        fprintf(out, "%c gsave\n%c %f %f %f setrgbcolor fill\n%c grestore\n", both, fill ? ' ' : '%', fill_colour[0],
                fill_colour[1], fill_colour[2], both);
        fprintf(out, "%c %f %f %f setrgbcolor eofill\n", eofill ? ' ' : '%', eofill_colour[0], eofill_colour[1],
                eofill_colour[2]);
    }
    fputs("\n\n% End background\n\n", out);
    if (par_psout_z_info) fputs("\n% End mergeinclude\n\n", out);
}

namespace {
// Short lists repeat: with two entries, holders 0, 1, 2, 3 take entries 0, 1, 0, 1. The empty
// check also prevents a modulo by zero.
template <typename T>
const T& entry(const std::vector<T>& list, int i, const T& fallback) {
    return list.empty() ? fallback : list[static_cast<size_t>(i) % list.size()];
}
}  // namespace

void do_outputTangleHoldersFill(FILE* out) {
    if (!tangleHolderForDisplay || !tangleHolderHasFill) return;
    fputs("\n\n% Tangle holders\n\n", out);
    // Operands are taken from the top of the stack, so the call order is radius, centre, colour.
    // Once colour and centre are used up the radius remains, and "3 2 roll" moves it above the two
    // zeros to give arc its centre 0 0 and radius.
    fputs("/tholderFill {\n  gsave\n  setrgbcolor\n  0 setlinewidth\n  toPS translate\n"
          "  psScale mul 0 0 3 2 roll 0 360 arc closepath fill\n  grestore\n} def\n\n",
          out);
    const std::array<double, 3> none = {2, 0, 0};
    for (int i = 0; i < numberTangleHolderForDisplay; i++) {
        const TangleHolderDisplay& h = tangleHolderForDisplay[i];
        const auto& c = entry(tangleHolderFillColour, i, none);
        // Real red values end at 1, so anything above 1.1 marks a holder without fill.
        if (c[0] > 1.1) continue;
        fprintf(out, "%f  %f %f  %f %f %f tholderFill\n", h.radius * entry(tangleHolderScale, i, 1.0), h.centre[0],
                h.centre[1], c[0], c[1], c[2]);
    }
    fputs("\n\n", out);
}

void do_outputTangleHolders(FILE* out) {
    if (!tangleHolderForDisplay) return;
    fputs("\n\n% Tangle holders\n\n", out);
    // The dash length is the last operand because the procedure tests it first; 0 leaves the line
    // solid. Width, colour, centre and radius are then consumed in that order, which must match
    // the fprintf below.
    fputs("/tholder {\n  gsave\n  dup /tholderDash exch def\n  0 gt {[tholderDash psScale mul] 0 setdash} if\n"
          "  psScale mul setlinewidth\n  setrgbcolor\n  toPS translate\n"
          "  psScale mul 0 0 3 2 roll 0 360 arc closepath stroke\n  grestore\n} def\n\n",
          out);
    const std::array<double, 3> black = {0, 0, 0};
    for (int i = 0; i < numberTangleHolderForDisplay; i++) {
        const TangleHolderDisplay& h = tangleHolderForDisplay[i];
        const auto& c = entry(tangleHolderColour, i, black);
        fprintf(out, "%f  %f %f  %f %f %f  %f %f tholder\n", h.radius * entry(tangleHolderScale, i, 1.0), h.centre[0],
                h.centre[1], c[0], c[1], c[2], entry(tangleHolderLineWidth, i, 0.22), entry(tangleHolderLineDash, i, 0.0));
    }
    fputs("\n\n", out);
}

void psfile_write_knot_name(FILE* out, double llx, double lly, double urx) {
    if (!knot_name || !*knot_name) return;
    fprintf(out, "\ngsave 0 setgray\n%s findfont %f scalefont setfont\n", psfile_output_font.c_str(), par_psout_fscale);
    fprintf(out, "%f %f moveto (", (llx + urx) / 2, lly);
    ps_escape_string(out, knot_name);
    // Shifts the start left by half the text's width and down by one font size: a name 60 points
    // wide at size 12 moves by -30 and -12, centring it below the box's lower edge.
    fprintf(out, ") dup\nstringwidth pop -2 div %f -1 mul rmoveto show\n", par_psout_fscale);
    fputs("grestore\n\n", out);
}

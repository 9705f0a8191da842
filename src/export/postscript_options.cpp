// postscript_options.cpp — `psoption`, its defaults and the page-size table.
#include "export/postscript_options.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "export/postscript_frames.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/files.h"
#include "foundation/keywords.h"
#include "foundation/parameters.h"
#include "foundation/print_formats.h"
#include "foundation/vectors.h"
#include "invariants/extents.h"
#include "invariants/names.h"

// An index into bbox_names: 0 square, 1 fullpage, 2 smallest.
int psfile_boundingbox_mode = 0;
// Holds two conversions and a trailing space, so one use prints an x y pair ready for the next
// item. set_format keeps this shape.
std::string psfile_output_format = "%.2f %.2f ";
std::string psfile_output_font = "/Helvetica";
std::string psfile_extension = ".eps";
std::string psfile_arrows;
std::string psfile_xxx_names = "c fc bd";
std::string psfile_texture = "psout.pgm";
// Empty means no phantom. Otherwise it holds four numbers in the order xmin ymin xmax ymax, or a
// word kept as typed.
std::string psfile_phantom_knot;
int psfile_output_knot_name = 0;
std::string psout_Patch_name = "Patch";

// A singly linked list in the order the sizes were added. Order matters: the head is the default
// page, and a lookup by name takes the first match.
PsoutPagesize *pagesize_head = nullptr, *pagesize_tail = nullptr;

// Sizes are in PostScript points. These starting values agree with what
// set_PostScript_pagesize_aux works out for 612 x 792: half the side is (612 - 72) / 2 = 270, so
// the square runs from 306 - 270 = 36 to 576 across and from 396 - 270 = 126 to 666 up.
double page_width = 612, page_height = 792;
std::string page_size_name = "letter";
int ps_square_llx = 36, ps_square_lly = 126, ps_square_urx = 576, ps_square_ury = 666;

namespace {

// The position is the value stored in psfile_boundingbox_mode, and set_bbox loops over exactly
// three entries, so a new name needs that loop and its message changed too.
const char* const bbox_names[] = {"square", "fullpage", "smallest"};

// a word that reads wholly as a number
bool is_number(const char* word) {
    if (!word || !*word) return false;
    char* end = nullptr;
    strtod(word, &end);
    // strtod stops at the first character it cannot use, so the word counts as a number when that
    // is the terminator: 1e3 passes, 12pt does not.
    return end && *end == 0;
}

// Accepts none, a word, or numbers. No number takes the link's present extent, one widens it
// equally on all sides, two widen x and y separately, and four replace it outright; other counts
// leave the extent as measured. The result is frozen as text, so later changes to the link do not
// move it.
void set_phantom(char words[][command_word_size], int npar) {
    // npar counts "phantom" itself
    if (npar >= 2 && !is_number(words[1])) {
        if (scom(words[1], "none")) {
            psfile_phantom_knot.clear();
            output_it("phantom knot disabled\n");
            return;
        }
        // The word is stored unchecked. If it does not begin with four numbers, phantom_extent
        // returns false for it.
        psfile_phantom_knot = words[1];
    } else {
        double max[3], min[3];
        // The maximum comes first in this call, while v is filled minimum first, in the order
        // phantom_extent reads back. The z extent is not used.
        find_link_extent(max, min);
        double v[4] = {min[0], min[1], max[0], max[1]};
        const int numbers = npar - 1;
        // An x range of -2 to 2 with the single number 1 becomes -3 to 3; a negative number
        // shrinks the box instead.
        if (numbers == 1) {
            const double m = atof(words[1]);
            v[0] -= m, v[1] -= m, v[2] += m, v[3] += m;
        } else if (numbers == 2) {
            const double mx = atof(words[1]), my = atof(words[2]);
            v[0] -= mx, v[1] -= my, v[2] += mx, v[3] += my;
        } else if (numbers == 4) {
            for (int k = 0; k < 4; k++) v[k] = atof(words[1 + k]);
        }
        char text[200];
        snprintf(text, sizeof text, "%f %f %f %f", v[0], v[1], v[2], v[3]);
        psfile_phantom_knot = text;
    }
    char reply[300];
    snprintf(reply, sizeof reply, "phantom knot enabled with extent: %s\n", psfile_phantom_knot.c_str());
    output_it(reply);
}

void set_bbox(const char* word) {
    // The first name that scom accepts wins. An unknown word falls through to the complaint and
    // leaves the current mode alone.
    for (int k = 0; k < 3; k++)
        if (scom(word, bbox_names[k])) {
            psfile_boundingbox_mode = k;
            return;
        }
    complain("!unrecognized option `%s', use one of: square fullpage smallest", word);
}

void set_format(const char* word) {
    // At most eight characters are accepted, and a refused format leaves the previous one in
    // force.
    if (strlen(word) >= 9) {
        complain("!String too long.");
        return;
    }
    if (!valid_coordinate_format(word)) {
        complain("!bad format `%s': use one f, e, E, g or G conversion", word);
        return;
    }
    // The single conversion is doubled to serve an x y pair: %.2f is stored as %.2f %.2f with a
    // space at the end.
    psfile_output_format = std::string(word) + " " + word + " ";
}

// Separates the work done once per run, such as reading the page sizes, from the settings that
// init_PostScript_options restores on each call.
bool first_init = true;

}  // namespace

bool valid_coordinate_format(const char* text) { return single_bounded_conversion(text, "feEgG"); }

// Use the four results only after a true return: sscanf may already have filled some of them
// before it met text it could not read. On true the scratch-file writer skips its pass for finding
// the scale.
bool phantom_extent(double& xmin, double& ymin, double& xmax, double& ymax) {
    if (psfile_phantom_knot.empty()) return false;
    return sscanf(psfile_phantom_knot.c_str(), "%lf %lf %lf %lf", &xmin, &ymin, &xmax, &ymax) == 4;
}

// Turns a dimension into points. A text ending in anything but a letter is taken as points
// already; otherwise the last two letters are the unit, in either case, so 8.5in gives 8.5 * 72 =
// 612. Empty or unreadable units give 0, which set_PostScript_pagesize_aux later refuses as a page
// size.
double new_psout_pagesize_dim(const char* text) {
    const size_t n = strlen(text);
    if (n == 0) return 0;
    if (!isalpha(static_cast<unsigned char>(text[n - 1]))) return atof(text);
    // A text ending in a letter needs a two-letter unit and at least one character before it, so
    // in or 5m is turned down here, before the unit is cut off.
    if (n < 3) {
        complain("!Error in parsing dimension.");
        return 0;
    }
    const char unit[3] = {static_cast<char>(tolower(static_cast<unsigned char>(text[n - 2]))),
                          static_cast<char>(tolower(static_cast<unsigned char>(text[n - 1]))), 0};
    double factor;
    if (!strcmp(unit, "mm")) factor = 2.834645669291339;
    else if (!strcmp(unit, "in")) factor = 72;
    else if (!strcmp(unit, "cm")) factor = 28.346456692913385;
    else if (!strcmp(unit, "ft")) factor = 864;
    else {
        complain("!Unrecognized unit, choose from (mm in cm ft).");
        return 0;
    }
    return atof(std::string(text, n - 2).c_str()) * factor;
}

// Keeps the dimensions both as typed, for messages, and in points. The entry goes to the tail so
// that the list keeps the order of the file. Zero sizes are not refused here but when the page is
// chosen.
void new_psout_pagesize(const char* name, const char* width_text, const char* height_text) {
    auto* p = new PsoutPagesize{name, width_text, height_text, new_psout_pagesize_dim(width_text),
                                new_psout_pagesize_dim(height_text), nullptr};
    if (pagesize_tail) pagesize_tail->next = p;
    else pagesize_head = p;
    pagesize_tail = p;
    if (par_debug_mode)
        print_formatted("Adding pagesize `%s' of dimensions %s x %s (%.1f PSpt x %.1f PSpt).\n", name, width_text,
                        height_text, p->width, p->height);
}

void read_psout_pagesizes(const char* path) {
    // A missing file is no error: the list stays empty, init_PostScript_options falls back to
    // letter, and the message appears in debug mode alone.
    FILE* in = fopen(path, "r");
    if (!in) {
        if (par_debug_mode) fprintf(stderr, "can't open file `%s'\n", path);
        return;
    }
    char line[102];
    while (fgets(line, sizeof line, in)) {
        if (line[0] == '%') continue;
        // Each buffer is as large as the line buffer and the conversions stop at 101 characters,
        // so no word can overrun its array. Enlarging one means changing the others.
        char name[102], w[102], h[102];
        // Lines with fewer than three words, blank ones included, are passed over, and anything
        // after the third word is ignored.
        if (sscanf(line, "%101s %101s %101s", name, w, h) == 3) new_psout_pagesize(name, w, h);
    }
    fclose(in);
}

bool set_PostScript_pagesize_aux(double w, double h) {
    // The check comes before any assignment, so a refused size leaves both the page and its square
    // box as they were.
    if (w == 0 || h == 0) {
        complain("!neither width nor height may be zero");
        return false;
    }
    page_width = w;
    page_height = h;
    // The square is centred on the page and keeps 36 points clear at both ends of the shorter
    // side. A 500 x 700 page gives half = 214 and a box from 36, 136 to 464, 564.
    const double half = std::min(w - 72, h - 72) / 2;
    ps_square_llx = round_to_long(w / 2 - half);
    ps_square_lly = round_to_long(h / 2 - half);
    ps_square_urx = round_to_long(w / 2 + half);
    ps_square_ury = round_to_long(h / 2 + half);
    if (par_debug_mode)
        printf("PostScript pagesize %.1f x %.1f,\nsquare bbox set to %d %d %d %d\n", w, h, ps_square_llx,
               ps_square_lly, ps_square_urx, ps_square_ury);
    return true;
}

// npar counts the word pagesize itself: 1 reports the current size, 2 looks up a name, 3 reads a
// width and a height.
void set_PostScript_pagesize(const char* word1, const char* word2, int npar) {
    if (npar == 1) {
        print_formatted("PostScript pagesize %s %.1f x %.1f PostScript points, square bbox set to %d %d %d %d.\n",
                        page_size_name.c_str(), page_width, page_height, ps_square_llx, ps_square_lly, ps_square_urx,
                        ps_square_ury);
    } else if (npar == 2) {
        for (PsoutPagesize* p = pagesize_head; p; p = p->next)
            if (scom_igcase(word1, p->name.c_str())) {
                print_formatted("PostScript pagesize set to `%s' (%s X %s, %.1f X %.1f PostScript points).\n",
                                p->name.c_str(), p->width_text.c_str(), p->height_text.c_str(), p->width, p->height);
                // The name follows the size only when the size was accepted, so a listed page with
                // a zero dimension does not relabel the current one.
                if (set_PostScript_pagesize_aux(p->width, p->height)) page_size_name = p->name;
                return;
            }
        std::string text = std::string("!unknown option `") + word1 + "', choose from (";
        for (PsoutPagesize* p = pagesize_head; p; p = p->next) text += p->name + (p->next ? " " : "");
        text += ").";
        complain(text.c_str());
    } else if (npar == 3) {
        // A dimension that cannot be parsed arrives as 0, and the call below then refuses the pair
        // and keeps the current page.
        const double w = new_psout_pagesize_dim(word1), h = new_psout_pagesize_dim(word2);
        set_PostScript_pagesize_aux(w, h);
        page_size_name = "custom";
    } else {
        complain("!wrong number of parameters");
    }
}

void blurtPostScriptOptions() {
    std::string t = std::string(" bbox: ") + bbox_names[psfile_boundingbox_mode] +
                    "  (options: square, fullpage, smallest)" + "\n extension: " + psfile_extension +
                    "\n arrows: " + (psfile_arrows.empty() ? "<< none >>" : psfile_arrows) + "\n" +
                    " xxx: " + psfile_xxx_names + "\n font: " + psfile_output_font +
                    "\n format: " + psfile_output_format +
                    " phantom: " + (psfile_phantom_knot.empty() ? "<< none >>" : psfile_phantom_knot) + "\n" +
                    " texture: " + psfile_texture + "\n";
    output_it(t);
}

// words[0] is the command, words[1] the option and words[2] its first value, while npar counts
// from the option on: an option with one value has npar 2. Handlers that take the array get words
// + 1, so that they find the option name at index 0.
void set_PostScript_option(char words[][command_word_size], int npar) {
    if (npar < 1) {
        blurtPostScriptOptions();
        return;
    }
    // The position in this array is the case number in the switch below, so a new option belongs
    // at the end unless the cases are renumbered. The search stops at the first match, which makes
    // the order count for any word that scom accepts for two entries.
    static const char* const options[] = {"pagesize", "name",     "clip",    "eoclip",  "frame",     "fancy",
                                          "format",   "font",     "extension", "arrows", "xxx",       "texture",
                                          "phantom",  "bbox",     "patchname", "specials", "tholders", "scenery"};
    int which = -1;
    for (int k = 0; k < static_cast<int>(sizeof options / sizeof options[0]); k++)
        if (scom(words[1], options[k])) {
            which = k;
            break;
        }
    // An absent value becomes an empty string, so words[2] is not read when the caller did not
    // supply it.
    const char* value = npar >= 2 ? words[2] : "";
    switch (which) {
    case 0: set_PostScript_pagesize(value, npar >= 3 ? words[3] : "", npar); break;
    // A toggle: it takes no value and flips the setting each time it is given.
    case 1:
        psfile_output_knot_name = !psfile_output_knot_name;
        output_it(psfile_output_knot_name ? "yes\n" : "no\n");
        break;
    case 2:
    case 3:
    // The three options share one handler, told apart by its first argument: clip passes 0, eoclip
    // 2 and frame 1.
    case 4: set_PostScript_clip_frame(which == 2 ? 0 : which == 3 ? 2 : 1, words + 1, npar); break;
    case 5: set_PostScript_fancy_background(words + 1, npar); break;
    case 6: set_format(value); break;
    case 7: psfile_output_font = value; break;
    case 8: psfile_extension = value; break;
    case 9:
        if (scom(value, "none")) psfile_arrows.clear();
        else psfile_arrows = value;
        break;
    case 10: psfile_xxx_names = value; break;
    case 11: psfile_texture = value; break;
    case 12: set_phantom(words + 1, npar); break;
    case 13: set_bbox(value); break;
    case 14:
        // Given without a value, the option reports the present name and changes nothing.
        if (npar >= 2) psout_Patch_name = value;
        print_formatted("PostScript patchname set to `%s'\n", psout_Patch_name.c_str());
        break;
    case 15: break;  // accepted: the specials take no PostScript settings
    case 16: set_PostScript_tholders(words + 1, npar); break;
    case 17: break;  // accepted: nor does the scenery
    default:
        complain("!unknown option `%s', use one of:\n     phantom bbox pagesize name clip frame fancy format\n"
                 "     font extension arrows patchname texture tholders",
                 words[1]);
    }
}

// Restores the defaults and may be called again. The patch name, the clip frames' setup and the
// page-size file belong to the first call; a second reading would append every page size to the
// list again.
void init_PostScript_options() {
    // each setting goes through the option handler, as a typed line would
    auto issue = [](const char* option, const char* value) {
        char words[3][command_word_size];
        snprintf(words[0], sizeof words[0], "psop");
        snprintf(words[1], sizeof words[1], "%s", option);
        snprintf(words[2], sizeof words[2], "%s", value);
        // The count is 2, the option and its one value, matching what the handler expects from a
        // typed line.
        set_PostScript_option(words, 2);
    };
    if (!first_init) {
        psfile_phantom_knot.clear();  // the option phantom "none", without its reply
    } else {
        first_init = false;
        psout_Patch_name = "Patch";
        init_clip_frames();
        if (nodarium_resource_directory) {
            const std::string path = std::string(nodarium_resource_directory) + "/psout_pagesizes.txt";
            read_psout_pagesizes(path.c_str());
        }
    }
    // Assigned directly because the name option is a toggle: issuing it would flip the setting and
    // print a reply.
    psfile_output_knot_name = 0;
    issue("arrows", "none");
    issue("format", "%.2f");
    issue("font", "/Helvetica");
    // The shortened word relies on scom accepting it for extension.
    issue("exten", ".eps");
    issue("xxx", "c fc bd");
    issue("bbox", "square");
    issue("texture", "psout.pgm");
    issue("specials", "none");
    issue("tholders", "init");
    // The first size in the file becomes the default page, so reordering the file changes it.
    // Letter is used when no size was read.
    if (pagesize_head) {
        set_PostScript_pagesize_aux(pagesize_head->width, pagesize_head->height);
        page_size_name = pagesize_head->name;
    } else {
        set_PostScript_pagesize_aux(612, 792);
        page_size_name = "letter";
    }
    reset_backgrounds_and_clip_frames();
}

// Does nothing for a knot without a name. Otherwise it prints the superscript, if nonzero, the
// number and the subscript as console messages, then complains that the option is gone. It is
// given no stream, so the picture file gets nothing from it directly.
void write_named_knot_remnant() {
    if (!knot_is_named) return;
    output_it("\n");
    if (par_name_sups) print_formatted("                %d\n", par_name_sups);
    print_formatted("Writing knot %3d\n", par_name_number);
    print_formatted("                %d\n\n", par_name_subs);
    complain("!option has been removed");
}

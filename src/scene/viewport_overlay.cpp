// viewport_overlay.cpp — the viewport overlay.
#include "scene/viewport_overlay.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "foundation/colours.h"
#include "foundation/common_utilities.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/parameters.h"
#include "foundation/run_flags.h"
#include "graphics/graphics.h"
#include "graphics/window_records.h"
#include "scene/display_options.h"
#include "scene/grids.h"

// Keeps a list of pen commands and draws it, or a grid, over the view in an orthographic
// projection. viewport_command only records: coordinates stay as texts, because their place
// depends on the window size. draw_viewport_objects converts the records before it draws them, and
// `converted` marks how far that has gone. A changed window size sets the mark back to 0, so the
// whole list is placed again from its texts.
int vpshow = 0;
std::vector<ViewportCommand> com;
bool viewport_debugging = false;

namespace {
double vppos[3] = {0, 0, 0};
double current_width = 0, current_height = 0, last_width = 0, last_height = 0;
// records before this one were converted at the last size
size_t converted = 0;

// Drops the three prefix characters wherever they stand, so "p50" leaves "50" for the number
// readers.
std::string without_prefixes(const char* text) {
    std::string s;
    for (const char* c = text; *c; c++)
        if (*c != 'p' && *c != '<' && *c != '>') s += *c;
    return s;
}

// Fills in the numbers of one record and leaves its texts alone, so that it can run again after a
// resize. It reads current_width and current_height, which the caller must set first. A colour
// name that is not found leaves x, y and z as they were, 0 for a new record.
void adjust(ViewportCommand& r) {
    if (r.kind == 1 || r.kind == 2) {
        r.x = viewport_convert(r.tx.c_str(), current_width);
        r.y = viewport_convert(r.ty.c_str(), current_height);
    } else if (r.kind == 3 && !r.tx.empty()) {
        char spec[colour_name_room];
        snprintf(spec, sizeof spec, "%s", r.tx.c_str());
        double rgb[3];
        if (get_colour_by_name(spec, rgb)) {
            r.x = rgb[0];
            r.y = rgb[1];
            r.z = rgb[2];
        }
    }
}
}  // namespace

// The number must take up the whole text: strtod stops at the first character it can't use, and
// that must be the final zero. A bare "p" leaves an empty string, where the end test alone would
// pass, hence the separate test.
bool viewport_coordinate_ok(const char* text) {
    const std::string s = without_prefixes(text);
    char* end = nullptr;
    strtod(s.c_str(), &end);
    return !s.empty() && end && *end == 0;
}

// The overlay spans 2E units over E pixels, so pixel distances count double. With E = 800, "p25"
// gives 800 * (0.5 - 1) = -400, "<100" gives 200 - 800 = -600 and ">100" gives 800 - 200 = 600. A
// plain number is taken as overlay units unchanged. Only the first character chooses the case.
double viewport_convert(const char* text, double E) {
    const double v = atof(without_prefixes(text).c_str());
    switch (text[0]) {
    case 'p': return E * (2 * v / 100 - 1);
    case '<': return 2 * v - E;
    case '>': return E - 2 * v;
    default: return v;
    }
}

void viewport_reset() {
    vpshow = 0;
    com.clear();
    converted = 0;
}

void viewport_command(const char* word, const char* a, const char* b, double x, double y, double z, int count) {
    static bool registered = false;
    if (!registered) {
        registered = true;
        CommonUtilities::addResetCallback(viewport_reset, "viewport overlay");
    }
    par_dirty = 1;
    const char* w = word ? word : "";
    ViewportCommand r;
    if (strcmp(w, "none") == 0) {
        vpshow = 0;
    } else if (strcmp(w, "grid") == 0) {
        vpshow = 1;
    } else if (strcmp(w, "draw") == 0) {
        vpshow = 2;
        // The list and `converted` must be cleared together: a mark left at 5 would make the next
        // draw skip the first five new records, and they would keep their zero coordinates.
        com.clear();
        converted = 0;
        last_width = 0;
        vppos[0] = vppos[1] = vppos[2] = 0;
    } else if (strcmp(w, "moveto") == 0 || strcmp(w, "lineto") == 0) {
        // a coordinate without a number could not be placed
        if (count < 3 || !viewport_coordinate_ok(a) || !viewport_coordinate_ok(b)) {
            complain("!vpshow %s needs two coordinates", w);
            return;
        }
        r.kind = w[0] == 'm' ? 1 : 2;
        r.tx = a;
        r.ty = b;
        com.push_back(r);
    } else if (strcmp(w, "width") == 0) {
        r.kind = 4;
        r.x = x;
        com.push_back(r);
    } else if (strcmp(w, "colour") == 0 || strcmp(w, "color") == 0) {
        r.kind = 3;
        // A count of 2 means one argument, a colour name, which adjust looks up at the next draw.
        // Numeric colours leave tx empty, and that is how adjust tells the two apart.
        if (count == 2) {
            r.tx = a;
        } else {
            r.x = x;
            r.y = y;
            r.z = z;
        }
        com.push_back(r);
    } else if (strcmp(w, "debug") == 0) {
        viewport_debugging = !viewport_debugging;
    } else {
        output_it("unknown option `%s'\n", w);
    }
}

void draw_viewport_objects() {
    if (!doing_graphics) return;
    if (viewport_debugging) {
        printf("draw_viewport_objects");
        fflush(stdout);
    }
    GraphicsServices& g = graphics();
    current_width = window_info[0].view_width;
    current_height = window_info[0].view_height;
    if (current_width != last_width || current_height != last_height) converted = 0;
    // Only records added since the last draw are converted, or all of them after a resize.
    for (size_t k = converted; k < com.size(); k++) adjust(com[k]);
    converted = com.size();
    const double W = current_width, H = current_height;
    g.push_both_matrices();
    const double identity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    g.load_matrix(true, identity);
    g.load_matrix(false, identity);
    g.ortho_projection(-W, W, -H, H, -5, 5);
    g.push_overlay_attributes();
    g.enable(GLCapability::lighting, false);
    g.colour(1, 1, 1, 1);
    g.line_width(1);
    if (vpshow == 2) {
        if (viewport_debugging) output_it("size of com is %d\n", static_cast<int>(com.size()));
        for (const ViewportCommand& r : com) {
            switch (r.kind) {
            case 1:
                vppos[0] = r.x;
                vppos[1] = r.y;
                break;
            case 2: {
                const double to[3] = {r.x, r.y, 0};
                g.begin_lines();
                g.vertex(vppos);
                g.vertex(to);
                g.end_primitive();
                // The end of this line becomes the start of the next, so a moveto and two linetos
                // draw a connected path.
                vppos[0] = r.x;
                vppos[1] = r.y;
                break;
            }
            case 3: g.colour(static_cast<float>(r.x), static_cast<float>(r.y), static_cast<float>(r.z), 1); break;
            case 4: g.line_width(r.x); break;
            default: break;
            }
        }
    } else if (vpshow == 1) {
        // The scale follows the smaller side, so the grid keeps its proportions in any window.
        // With W = 800 and H = 600 a grid unit is about 57.5 overlay units, which puts the nearer
        // edges about 10.4 grid units from the centre.
        const double s = std::min(W, H) * 0.095803;
        g.scale(s, s, s);
        draw_rectangular_grid(par_grid_size, grid_colour[1], grid_colour[0], par_grid_major, par_grid_minor);
    }
    // The attributes were pushed last and so are popped first.
    g.pop_attributes();
    g.pop_both_matrices();
    last_width = W;
    last_height = H;
}

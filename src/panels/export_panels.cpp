// export_panels.cpp — the Export, 4D and Lorenz panels.
#include "panels/export_panels.h"

#include "construct/lorenz.h"
#include "export/image_output.h"
#include "export/mesh_writers.h"
#include "foundation/console.h"
#include "foundation/line_runner.h"
#include "foundation/parameters.h"
#include "graphics/window_records.h"
#include "panels/control_panel.h"
#include "panels/panel_definitions.h"
#include "panels/toolkit.h"
#include "platform/opener.h"
#include "render/frame.h"
#include "render/tubes.h"
#include "scene/four_d.h"
#include "scene/fourd/panel_hooks.h"
#include "scene/fourd/spin.h"

// Builds three pages of the control panel and carries out what the Export page's controls ask for.
// Each builder runs its body once, behind its own static flag, and passes its page's bit to the
// widgets it adds, so entering a page again does not double them. Buttons hand an id to a shared
// callback that turns it into a command line or a web page, while sliders and radios write
// straight into the program's settings and may run a callback afterwards. The StL bounding box is
// held twice, in show_StL_bound for the check box and in a bit of special_mode for the drawing,
// and the StL callbacks change both sides together.
PanelObject* webSitePromo = nullptr;
const char* eps_examples_address = "https://nodarium.example.org/eps-examples/";
const char* project_setup_video_address = "https://nodarium.example.org/tutorials/project-folder/";

namespace {
constexpr int export_panel = 1 << 21, four_d_panel = 1 << 1, lorenz_panel = 1 << 15;
// the bit of special_mode that draws the StL bounding box
constexpr int stl_bound_bit = 0x4000000;
constexpr int linear = slider_horizontal | slider_linear, logarithmic = slider_horizontal | slider_log;
// integer sliders whose whole track takes presses
constexpr int linear_track = linear | slider_roller;

void sradius_changed() { refresh_view_window(); }
}  // namespace

// The id is the only link between a button and its command, so the numbers here must match those
// given to the buttons and the mesh table in add_export_panel_objects. An id without a case, such
// as 3, is ignored.
void export_panel_export(int id) {
    switch (id) {
    case 0: gui_execute_command("psout"); break;
    case 1: gui_execute_command("plpsout"); break;
    case 2: gui_execute_command("imgout"); break;
    case 4: gui_execute_command("objout"); break;
    case 5: gui_execute_command("povray"); break;
    case 6: gui_execute_command("jvxout"); break;
    case 7: gui_execute_command("dxf"); break;
    case 8: gui_execute_command("pfdxf"); break;
    case 10: gui_execute_command("stlout"); break;
    // The mesh is put on show first and the explanation printed after it, as the text speaks of
    // the polygons now in view.
    case 9:
        run_line("draw flat");
        output_it("\n\nUse the `ncur' and `nseg' sliders to set the surface refinement.\n");
        output_it("Polygons shown are exported as the polygonal mesh for the objout, jvxout, stlout, and pfdxf "
                  "commands,\n");
        output_it("and the polygon vertices are used as the spline mesh control points for the povout and dxf "
                  "commands.\n");
        break;
    case 11: www(eps_examples_address, "", 1); break;
    default: break;
    }
}

// Ignores both arguments and flips the drawing bit instead of copying the box's state, so box and
// bit agree only if they agreed before the click. export_StL_show sets both to on and so keeps
// that true.
void export_StL_rb(int, int*) {
    par_dirty = 1;
    refresh_view_window();
    special_mode ^= stl_bound_bit;
}

// Moving the margin or scale slider brings the box into view. The bit is set, not flipped, because
// this runs again for later movements and a flip would turn the box off every second time.
void export_StL_show() {
    show_StL_bound = 1;
    refresh_view_window();
    special_mode |= stl_bound_bit;
}

void gotoProjectSetupWebsite(int) { www(project_setup_video_address, "", 1); }

void add_export_panel_objects() {
    static bool built = false;
    if (!first_time(built)) return;
    const int p = export_panel, c = default_button_colour;
    // These buttons have no state variable, hence the null pointer and the same label given twice.
    auto command_button = [&](double y, const char* label, int id) {
        return add_button(5, y, 22, 10, nullptr, export_panel_export, id, label, label, c, c, p);
    };
    add_label(4, 276, 40, 10, "Export", p);
    add_label(4, 264, 60, 10, "Encapsulated PostScript", p);
    command_button(252, "psout", 0);
    webSitePromo =
        add_button(32, 252, 60, 10, nullptr, export_panel_export, 11, "EPS examples web site", "EPS examples web site",
                   c, c, p);
    add_label(4, 238, 40, 10, "Bitmap image", p);
    command_button(226, "imgout", 2);
    // A double setting goes in the second argument and an integer one in the third, the other
    // being null. The track is 100 wide, not 150, so that it ends at 105 and leaves room for the
    // caption at 108.
    add_slider(linear_track, nullptr, &imgout_squish, " squish", nullptr, p, 5, 214, 10, 100, 1, 12);
    add_label(108, 214, 48, 10, "image squishing factor", p);
    add_label(4, 200, 40, 10, "Surface model", p);
    const struct {
        const char* command;
        int id;
        const char* label;
    } meshes[] = {{"objout", 4, "OBJ polygonal mesh"},
                  {"jvxout", 6, "JavaView JVX"},
                  {"povout", 5, "POV-Ray Bezier patch"},
                  {"stlout", 10, "StL"}};
    // The rows fall at 188, 176, 164 and 152. The StL captions start at 142, so a fifth format
    // would land on them at 140 unless everything below is moved down.
    double y = 188;
    for (const auto& m : meshes) {
        command_button(y, m.command, m.id);
        add_label(30, y, 60, 10, m.label, p);
        y -= 12;
    }
    // the StL options: vertex order and flavour side by side, their captions to their left
    add_label(4, 142, 22, 7, "vertex", p);
    add_label(4, 135, 22, 7, "order", p);
    // Items are separated by bars and get 7 units of height each: 14 for these two, 21 for the
    // three flavours.
    add_radio_button2(27, 132, 30, 14, 0, &stl_vertex_ordering, "CW|CCW", nullptr, p, 1);
    add_label(64, 142, 22, 7, "StL", p);
    add_label(64, 135, 22, 7, "flavour", p);
    add_radio_button2(88, 125, 40, 21, 0, &stl_flavour, "ASCII|binary|colour", nullptr, p, 1);
    add_radio_button2(5, 113, 40, 8, 1, &show_StL_bound, "Show StL", export_StL_rb, p, 1);
    // Carries on the check box's own caption, which ends at 45, so that the two read as one
    // phrase.
    add_label(46, 112, 40, 10, "space bounds", p);
    add_slider(linear, &stl_margin, nullptr, " margin", export_StL_show, p, 5, 100, 10, 150, 0, 2);
    // A logarithmic track needs a lower end above zero. With 0.1 to 10 its middle is 1, the square
    // root of 0.1 * 10, which gives shrinking and enlarging half the track each.
    add_slider(logarithmic, &stl_scale, nullptr, " scale", export_StL_show, p, 5, 88, 10, 150, 0.1, 10);
    // This slider and the next are the two that the "draw flat" message tells the user to move, so
    // their labels and that text should change together.
    add_slider(linear, nullptr, &par_ncur, " ncur", make_settings_sane, p, 5, 76, 10, 150, 1, 10);
    add_slider(linear, nullptr, &par_nseg, " nseg", make_settings_sane, p, 5, 64, 10, 150, 3, 12);
    add_slider(logarithmic, &par_sradius, nullptr, " sradius", sradius_changed, p, 5, 52, 10, 150, 0.02, 2);
    add_button(5, 38, 22, 10, nullptr, export_panel_export, 9, "draw flat", "draw flat", c, c, p);
    add_label(30, 38, 80, 10, "<-- click here to see polygons", p);
    add_button(5, 24, 110, 10, nullptr, gotoProjectSetupWebsite, 0, "how to set up a project folder (YouTube)",
               "how to set up a project folder (YouTube)", c, c, p);
}

// The six axis radios stand in pairs: k / 2 picks the plane and k % 2 the axis within it, so k = 3
// is the second axis of the second plane, at x = 5 + 52 + 24 = 81, and writes cpanel_axes4d[3].
void add_4d_control_panel_objects() {
    static bool built = false;
    if (!first_time(built)) return;
    const int p = four_d_panel, c = default_button_colour;
    add_label(4, 276, 40, 10, "4D knots", p);
    add_label(4, 260, 24, 10, "Examples:", p);
    // script buttons: the button command leaves out those whose script is missing
    const char* examples[] = {"button 1 tsinit <tsinit.nds 30 260 20 10", "button 1 tsinit2 <tsinit2.nds -1 -1 20 10",
                              "button 1 tsinit4 <tsinit4.nds -1 -1 20 10", "button 1 slice   <4d-slice.nds -1 -1 20 10",
                              "button 1 120-cell <120-cell.nds -1 -1 20 10", "button 1 tscheck tscheck 5 248 20 10"};
    // Run in list order: only the first and last lines carry a place of their own, 30 260 and 5
    // 248, while those between pass -1 -1.
    for (const char* line : examples) run_line(line);
    add_slider(linear, nullptr, &par_twist_spin_n, " tsn", nullptr, p, 5, 234, 10, 150, -5, 5);
    add_label(4, 220, 28, 8, "4D -> 3D", p);
    add_label(4, 212, 28, 8, "mapping", p);
    add_radio_button2(33, 208, 38, 21, 0, &projection_4d_mode, " Ortho| Persp| Weird ", nullptr, p, 1);
    add_radio_button2(73, 208, 38, 21, 1, &drawing_mode_4d, " Surface| 4D cube| Axes", nullptr, p, 1);
    add_radio_button2(115, 215, 42, 14, 0, &updating_4d_stuff, " Noupdate| Update  ", nullptr, p, 1);
    add_radio_button2(4, 193, 45, 14, 0, &par_draw_mode_spun_knot_colour, " Depth| Latitude", nullptr, p, 1);
    add_slider(logarithmic, &par_4d_eye, nullptr, " 4D eye", redisplay_4d_surface, p, 5, 181, 10, 150, 5, 65);
    add_button(5, 168, 30, 10, nullptr, take_specific_action, 10, "Spin", "Spin", c, c, p);
    add_button(40, 168, 30, 10, nullptr, take_specific_action, 12, "Reset", "Reset", c, c, p);
    // Unlike its neighbours this button is given a state variable, movie_4d_active, and two
    // different labels.
    add_button(75, 168, 40, 10, &movie_4d_active, take_specific_action, 11, "Stop movie", "Start movie", c, c, p);
    // three planes of rotation, each a pair of axes
    for (int k = 0; k < 6; k++)
        add_radio_button2(5 + 52 * (k / 2) + 24 * (k % 2), 142, 22, 24, 0, &cpanel_axes4d[k], " w| z| y| x", nullptr,
                          p, 1);
    // One slider over a double. The loop below passes null for the integer pointer, so an integer
    // setting cannot be added as a row.
    struct Row {
        const char* label;
        double* value;
        int flags;
        double lo, hi;
        void (*callback)();
    };
    // The row order is the order on the page. The callback decides what follows a change: the
    // increments go to the movie, the angles to the rotations, and the rest to one of the two
    // redisplay functions.
    const Row rows[] = {
        {" th0 inc", &cpanel_movie_theta_inc[0], linear, -102.2, 102.2, cpanel_do_4d_movie},
        {" th1 inc", &cpanel_movie_theta_inc[1], linear, -102.2, 102.2, cpanel_do_4d_movie},
        {" th2 inc", &cpanel_movie_theta_inc[2], linear, -102.2, 102.2, cpanel_do_4d_movie},
        {" theta0", &cpanel_theta[0], linear, 0, 360, cpanel_do_4d_rotations},
        {" theta1", &cpanel_theta[1], linear, 0, 360, cpanel_do_4d_rotations},
        {" theta2", &cpanel_theta[2], linear, 0, 360, cpanel_do_4d_rotations},
        {" Hue", &par_4d_curve_hue, linear, 0, 360, redisplay_4d_surface},
        {" Hue Mult", &par_4d_curve_huemult, logarithmic, 0.5, 5, redisplay_4d_surface},
        {" Saturation", &par_4d_curve_saturation, linear, 0, 1, redisplay_4d_surface},
        {" Lat Centre", &spact_lat_centre, linear, -90, 90, spact_redisplay_4d_surface},
        {" Lat Range", &spact_lat_range, linear, 0, 180, spact_redisplay_4d_surface},
        {" w depth", &par_4d_value_depth, linear, -10, 10, redisplay_4d_surface},
    };
    // Twelve rows at a pitch of 11 run from 130 down to 130 - 11 * 11 = 9, so a thirteenth would
    // fall below zero.
    double y = 130;
    for (const Row& r : rows) {
        add_slider(r.flags, r.value, nullptr, r.label, r.callback, p, 5, y, 10, 150, r.lo, r.hi);
        y -= 11;
    }
}

// None of these sliders has a callback: moving one changes its variable and starts nothing from
// here.
void add_lorenz_panel_objects() {
    static bool built = false;
    if (!first_time(built)) return;
    const int p = lorenz_panel;
    add_slider(linear, &lorenz_x, nullptr, " x start", nullptr, p, 5, 258, 10, 150, -55, 55);
    add_slider(linear, &lorenz_y, nullptr, " y start", nullptr, p, 5, 246, 10, 150, -55, 55);
    add_slider(linear, &lorenz_z, nullptr, " z start", nullptr, p, 5, 234, 10, 150, -55, 55);
    add_slider(logarithmic, &lorenz_sigma, nullptr, " sigma", nullptr, p, 5, 222, 10, 150, 0.5, 20);
    add_slider(logarithmic, &lorenz_b, nullptr, " b", nullptr, p, 5, 210, 10, 150, 1, 5);
}

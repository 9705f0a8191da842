// portals.cpp — live views of the knot in the control panel, and the `portal` command.
#include "panels/portals.h"

#include <cstdio>
#include <cstring>

#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/parameters.h"
#include "foundation/registry.h"
#include "foundation/run_flags.h"
#include "foundation/vectors.h"
#include "render/frame.h"
#include "render/view_rotation.h"
#include "graphics/graphics.h"
#include "graphics/window_records.h"

std::list<Portal> portal;
double portal_vscale = 0.35;
float portal_light_diffuse = 1.0f, portal_light_specular = 1.0f;
bool portal_light_set = false;

namespace {
// the view window's matrices when the panels were last initialised; nothing draws with them
double recorded_projection[16], recorded_modelview[16];

}  // namespace

void addArenaPortal(const std::string& name, int subpanel, int panel, int x, int y, int w, int h) {
    Portal p;
    p.name = name;
    p.subpanel = subpanel;
    p.panel = panel;
    p.x = x, p.y = y, p.w = w, p.h = h;
    p.vscale = par_vscale;
    p.follow_vscale = true;
    portal.push_back(p);
}

void setPortal_vscale(const std::string& name, double v) {
    for (Portal& p : portal)
        if (p.name == name) {
            p.vscale = v;
            p.follow_vscale = false;
            return;
        }
    complain("no portal named `%s'", name.c_str());
}

void addLight() {
    const float d = portal_light_diffuse, s = portal_light_specular;
    const float ambient[4] = {0, 0, 0, 1}, diffuse[4] = {d, d, d, 1}, specular[4] = {s, s, s, 1},
                position[4] = {0, 0, 1, 0};
    GraphicsServices& g = graphics();
    g.set_light(0, diffuse, position, ambient, specular);
    g.enable_light(0, true);
    portal_light_set = true;
}

void drawArena() {
    if (!par_drawing || !doing_graphics) return;
    GraphicsServices& g = graphics();
    check_for_GLerror("drawArena a");
    const unsigned bg = unsigned(par_back);
    g.clear_colour((bg & 0xff) / 255.0f, ((bg >> 8) & 0xff) / 255.0f, ((bg >> 16) & 0xff) / 255.0f,
                   ((bg >> 24) & 0xff) / 255.0f);
    g.clear(clear_colour_bit | clear_depth_bit);
    g.push_matrix();
    g.translate(par_xtrans, par_ytrans, par_ztrans);
    g.multiply_matrix(rotL);
    g.scale(portal_vscale, portal_vscale, portal_vscale);
    if (pfun_draw_knot) pfun_draw_knot();
    g.pop_matrix();
    check_for_GLerror("drawArena b");
}

void drawPortal(Portal& p, int panel) {
    if (p.panel != panel) return;
    GraphicsServices& g = graphics();
    check_for_GLerror("start drawPortal");
    const WindowGeometry at = g.window_geometry();
    const double k = at.width / 160.0;
    const int x = round_to_long(p.x * k), y = round_to_long(p.y * k), w = round_to_long(p.w * k),
              h = round_to_long(p.h * k);
    check_for_GLerror("drawPortal a");
    g.viewport(x, y, w, h);
    check_for_GLerror("drawPortal b");
    g.scissor_box(x, y, w, h);
    g.enable(GLCapability::scissor_test, true);
    g.clear(clear_colour_bit | clear_depth_bit);
    g.clear_colour(float(p.clear_colour[0]), float(p.clear_colour[1]), float(p.clear_colour[2]), 1);
    g.push_matrix();
    check_for_GLerror("drawPortal c");
    portal_vscale = p.follow_vscale ? par_vscale : p.vscale;
    drawArena();
    g.pop_matrix();
    g.enable(GLCapability::scissor_test, false);
    g.viewport(0, 0, at.width, at.height);
    check_for_GLerror("end drawPortal");
}

void drawControlPanelPortals(int panel) {
    if (portal.empty()) return;
    GraphicsServices& g = graphics();
    g.push_all_attributes();
    g.enable(GLCapability::lighting, true);
    g.enable(GLCapability::depth_test, true);
    g.enable(GLCapability::light0, true);
    g.enable(GLCapability::normalize, true);
    g.polygon_mode(2);
    g.shade_model(false);
    g.push_projection();
    g.perspective(60, 1, 1, 28);
    g.push_matrix();
    const double eye[3] = {0, 0, 8}, centre[3] = {0, 0, 0}, up[3] = {0, 1, 0};
    g.look_at(eye, centre, up);
    if (!portal_light_set) addLight();
    for (Portal& p : portal) drawPortal(p, panel);
    g.pop_attributes();
    g.pop_matrix();
    check_for_GLerror("after pop 1");
    g.pop_projection();
    check_for_GLerror("after pop 2");
}

void recordMatricesPortal() {
    if (!doing_graphics || !view_window_ready()) return;
    GraphicsServices& g = graphics();
    const int current = g.current_window();
    select_view_window();
    g.read_projection(recorded_projection);
    g.read_modelview(recorded_modelview);
    if (current) g.set_window(current);
    check_for_GLerror("recordMatricesPortal");
}

// portals.h — live views of the knot inside a rectangle of a control panel, drawn after the panel's
// widgets with the view window's translation, rotation and scale, lit and in perspective; the `portal` command.
#pragma once

#include <list>
#include <string>

struct Portal {
    std::string name;                 // "celtic", "tcalc"
    int subpanel = 0;                 // given at creation; drawing does not test it
    int panel = 0;                    // mask of the panel the portal is drawn on
    double clear_colour[3] = {0, 0, 0};  // the clear colour left after the portal's first clear
    double w = 0, h = 0;              // size in panel units
    double x = 0, y = 0;              // lower left corner in panel units
    double vscale = 0;                // the portal's own view scale
    bool follow_vscale = true;        // true: the view window's scale instead of vscale
};

// the portals, in the order added
extern std::list<Portal> portal;
// the scale used by the portal being drawn
extern double portal_vscale;
// the portal light's levels, read once when the light is set up, and whether it is
extern float portal_light_diffuse, portal_light_specular;
extern bool portal_light_set;

// appends a portal with the view window's current scale, following it, black clear colour
void addArenaPortal(const std::string& name, int subpanel, int panel, int x, int y, int w, int h);
// gives the first portal of that name its own scale; a notice when none has the name
void setPortal_vscale(const std::string& name, double v);
// draws the portals of that panel mask into the current (control-panel) window
void drawControlPanelPortals(int panel);
void drawPortal(Portal& p, int panel);
// the knot as the view window shows it, at portal_vscale
void drawArena();
// the portal light, a directional light along +z
void addLight();
// keeps a copy of the view window's current matrices
void recordMatricesPortal();

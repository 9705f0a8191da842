// graphics.cpp — the headless stand-in and the slot that holds the services in force.
#include "graphics/graphics.h"

namespace {
GraphicsServices headless_stand_in;
GraphicsServices* services_in_force = &headless_stand_in;
}  // namespace

GraphicsServices& graphics() { return *services_in_force; }

void install_graphics(GraphicsServices* services) { services_in_force = services ? services : &headless_stand_in; }

// render_services.cpp — the specials' calls into the drawing floor above.
#include "scene/render_services.h"

#include "graphics/graphics.h"

// Lets scene code reach the drawing code through the function pointers of one shared table,
// scene_render, testing each entry before it is used. With an empty entry a coordinate conversion
// copies its input, the tile factor is 1 and the other table calls are skipped. The emission
// entries point to slots that hold functions, so whatever function a slot holds at the moment of
// the call is the one that runs. scene_colour alone bypasses the table and goes straight to
// graphics().
SceneRenderServices scene_render;

void scene_project(double out[3], const double p[3]) {
    if (scene_render.project) scene_render.project(out, const_cast<double*>(p));
    else
        for (int k = 0; k < 3; k++) out[k] = p[k];
}

void scene_unproject(double out[3], const double w[3]) {
    if (scene_render.unproject) scene_render.unproject(out, const_cast<double*>(w));
    else
        for (int k = 0; k < 3; k++) out[k] = w[k];
}

void scene_unproject_camera(double out[3], const double w[3]) {
    if (scene_render.unproject_camera) scene_render.unproject_camera(out, const_cast<double*>(w));
    else
        for (int k = 0; k < 3; k++) out[k] = w[k];
}

void scene_bind_material(int slot) {
    if (scene_render.bind_material) scene_render.bind_material(slot);
}

void scene_colour(unsigned packed) {
    // The bytes from low to high are red, green, blue and alpha: 0xff0000ff gives (1, 0, 0, 1),
    // and a zero top byte gives alpha 0.
    graphics().colour((packed & 0xff) / 255.0f, ((packed >> 8) & 0xff) / 255.0f, ((packed >> 16) & 0xff) / 255.0f,
                      ((packed >> 24) & 0xff) / 255.0f);
}

void scene_emit_line(const double a[3], const double b[3]) {
    // All three slots are tested before the first call, so a line is never begun that could not
    // get its vertices and its end.
    if (!scene_render.begin_lines || !scene_render.vertex || !scene_render.end_lines) return;
    (*scene_render.begin_lines)();
    (*scene_render.vertex)(const_cast<double*>(a));
    (*scene_render.vertex)(const_cast<double*>(b));
    (*scene_render.end_lines)();
}

void scene_begin_closedline() {
    if (scene_render.begin_closedline) (*scene_render.begin_closedline)();
}

void scene_emit_vertex(const double v[3]) {
    if (scene_render.vertex) (*scene_render.vertex)(const_cast<double*>(v));
}

void scene_end_closedline() {
    if (scene_render.end_closedline) (*scene_render.end_closedline)();
}

double scene_tile_expansion_factor() {
    return scene_render.tile_expansion_factor ? *scene_render.tile_expansion_factor : 1.0;
}

// camera_panel.cpp — the camera widgets of the Surf panel.
#include "panels/camera_panel.h"

#include <cstdio>

#include "foundation/line_runner.h"
#include "foundation/parameters.h"
#include "foundation/registry.h"
#include "graphics/window_records.h"
#include "panels/control_panel.h"
#include "panels/toolkit.h"
#include "render/view.h"
#include "scene/stereo.h"

// Builds the camera sliders and choices of the Surf panel and turns their use into view changes.
// The slider callbacks let the view adjust the coupled value and then set the viewing transform,
// while the projection, accumulation-buffer and anaglyph choices go through command lines. The
// widget pointers stay null until the first entry to the panel fills them.
bool camera_panel_built = false;
PanelObject* fov_slider = nullptr;
PanelObject* distance_slider = nullptr;
PanelObject* coupling_radio = nullptr;

namespace {
// the field-of-view and distance sliders and the coupling choice mean nothing to an orthographic
// projection
void set_camera_widgets_active(int active) {
    fov_slider->active = distance_slider->active = coupling_radio->active = active;
}
}  // namespace

// Runs after the slider has stored par_fovy. When the coupling call returns true the sliders are
// reset to show the adjusted distance; the transform comes last so that it sees both values.
void set_viewing_transform_fovy() {
    if (couple_distance_to_fovy()) reset_sliders();
    set_viewing_transform(1);
}

void set_viewing_transform_distance() {
    if (couple_fovy_to_distance()) reset_sliders();
    set_viewing_transform(1);
}

// the camera widgets of the Surf panel (mask 8), made once on its first entry
void add_disp_panel_objects() {
    if (camera_panel_built) return;
    constexpr int surf = 0x8;
    add_label(4, 59.78, 60, 15, "Camera settings", surf);
    fov_slider = add_slider(slider_horizontal | slider_log, &par_fovy, nullptr, " FOV", set_viewing_transform_fovy,
                            surf, 4, 47.78, 10, 152, min_fovy, max_fovy);
    distance_slider = add_slider(slider_horizontal | slider_log, &par_viewing_distance, nullptr, " Distance",
                                 set_viewing_transform_distance, surf, 4, 35.78, 10, 152, min_viewing_distance,
                                 max_viewing_distance);
    coupling_radio = add_radio_button(59, 13.78, 30, 20, 0, &viewing_transform_coupling, " Uncoupled| Coupled  ", surf);
    add_radio_button2(109, 13.78, 30, 20, 0, &gui_persp_ortho, " Orthographic| Perspective", set_gui_persp_ortho, surf,
                      1);
    // If one of the three widgets could not be made the flag stays false, and the next entry tries
    // again.
    camera_panel_built = fov_slider && distance_slider && coupling_radio;
    // Handed over only once all three pointers are set, because set_camera_widgets_active uses
    // them without a null test.
    if (camera_panel_built) camera_widgets_active = set_camera_widgets_active;
}

void set_gui_persp_ortho(int, int* value) {
    select_view_window();
    char line[command_word_size];
    snprintf(line, sizeof line, "%s", *value == 2 ? "persp" : "ortho");
    run_line(line);
}

void gui_allow_accbuff(int) {
    char line[command_word_size];
    snprintf(line, sizeof line, "%s", "<allow_accbuff.nds");
    run_line(line);
}

void disp_panel_set_anaglyph_mode(int) {
    char line[command_word_size];
    snprintf(line, sizeof line, "%s", anaglyph_drawing ? "anag init" : "anag off");
    run_line(line);
}

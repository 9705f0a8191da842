// camera_panel.h — the camera widgets of the control panel's Surf panel: the field-of-view and
// distance sliders (coupled through the view), the coupling and projection choices.
#pragma once

struct PanelObject;

// the camera panel has been built, and its widgets that the projection switches
extern bool camera_panel_built;
extern PanelObject* fov_slider;
extern PanelObject* distance_slider;
extern PanelObject* coupling_radio;

// the camera panel's widgets, made once; they then follow the projection (camera_widgets_active)
void add_disp_panel_objects();
// the sliders' callbacks: the coupled other value, the sliders shown anew, the viewing transform
void set_viewing_transform_fovy();
void set_viewing_transform_distance();
// callback of the panel's projection choice (2 perspective, 1 orthographic)
void set_gui_persp_ortho(int, int* value);

// the camera panel's accumulation-buffer choice: runs the script that allows it
void gui_allow_accbuff(int);
// the camera panel's anaglyph choice: "anag init" while anaglyph drawing is on, else "anag off"
void disp_panel_set_anaglyph_mode(int);

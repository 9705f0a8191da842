// procomp_panel.h — the biofeedback panel: factor and offset sliders of four chosen channels, the
// ranges of the mapped parameters and the enable button. The values it shows belong to the
// biofeedback mapping (scripting/procomp.h), which hands them over before the panel is made.
#pragma once

struct SliderObject;

// what the panel's widgets are bound to
struct ProcompPanelBindings {
    double* factor[8] = {};    // per channel A..H
    double* offset[8] = {};
    double* range[4] = {};     // cylmin, cylmax, hstamin, hstamax
    int* enabled = nullptr;    // the button's state
    void (*status)(int) = nullptr;  // the button's callback
};
// hands the bound values over (before the panel is made)
void set_procomp_panel_bindings(const ProcompPanelBindings& bindings);
// 1 once the panel's widgets exist
extern bool procomp_panel_built;
// the biofeedback panel's widgets, made once
void add_procomp_panel();
// the slider of slot 0..3: its factor slider, or its offset slider; null before the panel is made
SliderObject* procomp_slot_slider(int slot, bool offset);

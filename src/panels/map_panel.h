// map_panel.h — the control panel's page of the proximity map (panel 20, "map"): the view and colour
// settings on sliders, the measure and the ramp on radios, and four buttons.
#pragma once

// the heatmap radio's state: bit k for ramp k
extern int map_heatmap_state;

// builds the page once (the first `map` command does)
void add_map_panel_objects();
// the radios' callbacks: the measure (a value of 9 or more is refused) and the ramp, each run as a `map` line
void map_set_mode(int old_state, int* state);
void map_set_heatmap(int old_state, int* state);
// the buttons: 0 paint, 1 no paint, 2 untran, 3 toggle drawing mode
void map_take_action(int id);

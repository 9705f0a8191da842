// clk_panel.h — the lattice engine's control panel (panel 0x40000): z and the move probabilities, nap
// and step size, stepping and running, what is shown, the move method and the plotted value.
#pragma once

constexpr int clk_panel_mask = 0x40000;

// builds the panel's widgets once per run (later calls return at once)
void add_clk_panel_objects();
// the fine z slider is active up to the critical z, the "over critical value" label shown above it
void clk_panel_show_z_objects();
// reports the plotted value and switches the value plot on or off for it
void bfacf_set_plot();

// plot_commands.h — the value plot's `plot`, the cross-section tables' `trough` and the viewport
// overlay's `vpshow`.
#pragma once

void DISPATCH_plot();
void DISPATCH_trough();
void DISPATCH_viewport();

// procomp_panel.h — the biofeedback panel.
#pragma once

// the biofeedback panel's widgets, made once; none yet
void add_procomp_panel();

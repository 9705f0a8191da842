// panel_hooks.cpp — the 4-D panel's callbacks; turning from the panel and its movie come with the 4-D panel.
#include "scene/fourd/panel_hooks.h"

#include "foundation/complain.h"

double cpanel_movie_theta_inc[3] = {0, 0, 0};

void cpanel_do_4d_rotations() { complain("!4-D rotations from the panel not built yet"); }

void cpanel_do_4d_movie() { complain("!4-D movie not built yet"); }

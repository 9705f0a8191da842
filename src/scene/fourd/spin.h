// spin.h — the knot lifted into 4-space: spun about a spin plane through two beads into a knotted sphere
// (a table of quadrilaterals, one ring per knot segment), or suspended between two poles on the fourth
// axis; the spin plane itself, twist spinning, and showing the spun surface by latitude.
#pragma once

#include <cstdint>
#include <vector>

#include "scene/fourd/rotations.h"

// one quadrilateral of the spun surface
struct SpinSegment4d {
    vector4 corner[4];  // first bead at the start angle, second bead at the start angle, then both at the end
    double projected[4][3];
    double normal[3];
    double reversed_normal[3];
    uint32_t colour;
    uint8_t active;  // 0 hidden, 1 shown (2 .. 5 mark curves in loaded surfaces)
};
// one segment of the suspended knot
struct Segment4d {
    double first[3], second[3];
    double north_normal[3], south_normal[3];
    double reversed_north[3], reversed_south[3];
};

extern std::vector<SpinSegment4d> spinSegment4d;
extern int number_of_spin_segments;
extern std::vector<Segment4d> segment4d;
// 0 none, 1 suspended, 2 spun
extern int knot_type_4d;
extern int suspended, spun;
// the spun surface must be rebuilt from the knot at the next spin
extern int spin_it;
// the angles in degrees, for the panel's sliders
extern double cpanel_theta[3];
extern double last_tincr_time;
extern int spin_start_bead, spin_end_bead;
extern uint32_t spin_segment_colour;
extern int draw_mode_spun_knot;
// the poles and the axis tips, projected
extern double north_pole_3d[3], south_pole_3d[3], axis_tips_3d[4][3];

// the spin plane: its two beads, its frame and centre
extern int spin_plane_bead_a, spin_plane_bead_b;
extern double spin_plane_centre[3], spin_plane_xhat[3], spin_plane_yhat[3], spin_plane_zhat[3];

int spin_knot_in_4d_aux();
// the sections of the spun surface about each bead: the setting, at least 1
int spin_sections();
// true when the spun surface is there for the knot as it is (or was loaded): the outputs need no respin
bool spun_surface_is_current();
void suspend_knot_in_4d_aux();
void project_it_only();
void spin_line_segment(const double p[3], const double q[3]);
// `spactivate a b [flag [quiet]]` and `spslice pole slice gap`
void spun_knot_activate_range(double a, double b, int flag, int quiet, int npar);
void spun_knot_activate_range_by_slice(int pole, int slice, int gap);

// the spin frame from the two beads (drawn with graphics)
void draw_spin_plane();
// the press on the spin special: the button, the x position, and the angle and beads at that moment
struct SpinPlanePress {
    int button = 0, x = 0;
    double angle = 0;
    int bead_a = 0, bead_b = 0;
};
extern SpinPlanePress spin_plane_press;
// a press while the spin special is shown: back faces show, the press is remembered, the surface is respun
void spin_plane_mouse_init(int button, int x, int y);
// `splane [a b [angle]]`
void set_spin_plane(int a, int b, double angle, int npar);
// twist spinning: the set-up before a spin, the twist of a point at angle theta, the twisted sections
void set_up_twist_spinning();
void twist_spin_adjust(double out[3], const double p[3], double theta);
void twist_spin_line_segment(const double p[3], const double q[3]);
// the twist check: seconds for one full turn, and the program time it started at
extern double twist_spin_check_speed, twist_spin_check_start;
// `tscheck [seconds]`: with graphics, the twisted stretch of the 3-D knot turns once about its axis
void twist_spin_check(double seconds, int npar);
// its idle callback: the beads at the turn of the moment, put back exactly when the turn is done
void twist_spin_check_idle_func();

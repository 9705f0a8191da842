// animation.h — animation inside one command: a named parameter swept from a start to a stop value
// (linearly or logarithmically, over steps or seconds) with a frame drawn after every change, and the
// view's keyframes played from one to another at constant angular speed. The drawing floor above fills
// the three calls (the frame, and the view's rotation rows read and set).
#pragma once

#include <string>

// a stored view: the first two rows of rotL, the translation, par_vscale, par_radius_cylinder
struct Keyframe {
    double axis1[3], axis2[3];
    double translation[3];
    double vscale;
    double radius;
    int set;
};
constexpr int max_keyframes = 108;
// the table, allocated on first use; null before
extern Keyframe* keyframe;
// tween frames paced by the clock (1), else by animate_tincr seconds a frame
extern int animate_realtime;
extern double animate_tincr;
// the command line run after every tween frame, empty for none
extern std::string animate_command;
// set while a sweep runs; clearing it stops a step sweep
extern int doing_animation;
// the longest sweep in seconds (60)
extern double animate_Tmax;

struct AnimationServices {
    void (*draw_frame)() = nullptr;
    // the first two rows of rotL, and rotL from two rows (the third their cross product)
    void (*view_rows)(double first[3], double second[3]) = nullptr;
    void (*set_view_rows)(const double first[3], const double second[3]) = nullptr;
    // runs a command line
    void (*run_command)(const std::string& line) = nullptr;
};
extern AnimationServices animation_services;

// a sweep's value at fraction f: linear start + (stop - start) f, or logarithmic between the
// magnitudes with the sign put back (sign -1 for a negative pair)
double animate_value(bool logarithmic, double start, double stop, double f);
// sweeps name; amount_is_steps picks steps (an integer) or seconds; option "log"/"linear"; count the
// number of arguments of the command
void animate_parameter(const char* name, int steps, bool amount_is_steps, bool amount_is_number, const char* option,
                       int count, double start, double stop, double seconds);
void animate_set_keyframe(int n);
bool animate_frame_ok(int n);
// plays the view from keyframe a to b over t seconds; the rotation angle in degrees (0 when refused)
double animate_tween(int a, int b, double t);
// "P/Q" or "X": the per-frame increment; pacing by the clock stops
void animate_set_tincr(const char* word, double x);
// the per-frame command: stores it when given, then reports it
void animate_set_command(const char* text, bool given);

// turtle.h — a three-dimensional turtle that draws a string of symbols into a Knot: plane mode with a
// heading angle until a symbol turns it out of the plane, then a full frame.
#pragma once

#include <deque>
#include <string>

#include "model/knot.h"

// the block that '[' saves and ']' restores
struct TurtleState {
    double delta = 0;           // turning angle, degrees
    double heading = 0;         // plane-mode heading, degrees
    double direction[3] = {1, 0, 0};
    double position[3] = {0, 0, 0};
    double M[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};  // orientation by rows; first column the heading in 3-D
};

class Turtle {
public:
    Turtle() = default;
    // draws the symbols from heading angle with turning angle delta; the drawn knot (its name carries
    // the message of a failed drawing)
    Knot Draw(const std::string& symbols, double angle, double delta);

    int maximum_edges = 1022;
    int maximum_filaments = 102;
    bool three_d = false;
    bool auto_centre = false;
    bool ok = false;
    TurtleState state;

    void set_deltas();
    void init_mats();
    void turn_left();
    void turn_right();
    void pitch_down();
    void pitch_up();
    void roll_left();
    void roll_right();
    void turn_around();
    void move_forward();
    void draw_forward();
    void move_newsud(int dx, int dy, int dz);
    void draw_NEWSUD(int dx, int dy, int dz);
    void draw_NEWSUD(double dx, double dy, double dz);
    void push_state();
    bool pop_state();
    void print_mats() const;

private:
    void rotate(const double R[9]);
    void draw_step(double dx, double dy, double dz);
    std::deque<TurtleState> stack_;
    Knot knot_;
    bool start_new_filament_ = true;
    double tl_[9], tr_[9], pd_[9], pu_[9], rl_[9], rr_[9], ta_[9];
};

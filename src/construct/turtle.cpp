// turtle.cpp — the turtle interpreter.
#include "construct/turtle.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "foundation/matrices.h"

namespace {
// Angles are kept in degrees throughout the turtle; this factor is applied only at the cos and sin
// calls.
constexpr double degrees = M_PI / 180.0;

// Turns about the third axis by a degrees, stored by rows. The right-hand matrices come from the
// same builder with -a, which is the inverse turn.
void rotation_u(double R[9], double a) {
    const double c = cos(a * degrees), s = sin(a * degrees);
    const double m[9] = {c, s, 0, -s, c, 0, 0, 0, 1};
    memcpy(R, m, sizeof m);
}
// Keeps the second axis fixed and mixes the first and third.
void rotation_l(double R[9], double a) {
    const double c = cos(a * degrees), s = sin(a * degrees);
    const double m[9] = {c, 0, -s, 0, 1, 0, s, 0, c};
    memcpy(R, m, sizeof m);
}
// Keeps the first axis fixed and mixes the other two.
void rotation_h(double R[9], double a) {
    const double c = cos(a * degrees), s = sin(a * degrees);
    const double m[9] = {1, 0, 0, 0, c, -s, 0, s, c};
    memcpy(R, m, sizeof m);
}
}  // namespace

// Recomputes the unit step for the current mode. In frame mode it is the first column of M, which
// sits at indices 0, 3 and 6 because M is stored by rows. In plane mode it comes from heading
// alone, so heading 90 gives (0, 1, 0) up to rounding.
void Turtle::set_deltas() {
    if (three_d) {
        state.direction[0] = state.M[0];
        state.direction[1] = state.M[3];
        state.direction[2] = state.M[6];
    } else {
        state.direction[0] = cos(state.heading * degrees);
        state.direction[1] = sin(state.heading * degrees);
        state.direction[2] = 0;
    }
}

// Builds the turn matrices from state.delta, so delta must be set first; a later change of delta
// has no effect on turns until this runs again. It also puts the frame back to the identity.
void Turtle::init_mats() {
    rotation_u(tl_, state.delta);
    rotation_u(tr_, -state.delta);
    rotation_l(pd_, state.delta);
    rotation_l(pu_, -state.delta);
    rotation_h(rl_, state.delta);
    rotation_h(rr_, -state.delta);
    rotation_u(ta_, 180.0);
    const double identity[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    memcpy(state.M, identity, sizeof identity);
}

// The product goes to a local buffer first because M is an input of the multiplication. The step
// is refreshed at the end, so callers must have settled three_d and heading beforehand.
void Turtle::rotate(const double R[9]) {
    double product[9];
    mat3X3mult(product, state.M, R);
    memcpy(state.M, product, sizeof product);
    set_deltas();
}

// Heading and frame are both updated, whichever mode is in force, because set_deltas reads one or
// the other.
void Turtle::turn_left() {
    state.heading += state.delta;
    rotate(tl_);
}
void Turtle::turn_right() {
    state.heading -= state.delta;
    rotate(tr_);
}
// The flag goes up before the turn: rotate ends in set_deltas, which would otherwise still take
// the step from the plane heading. The other turns out of the plane keep the same order.
void Turtle::pitch_down() {
    three_d = true;
    rotate(pd_);
}
void Turtle::pitch_up() {
    three_d = true;
    rotate(pu_);
}
void Turtle::roll_left() {
    three_d = true;
    rotate(rl_);
}
void Turtle::roll_right() {
    three_d = true;
    rotate(rr_);
}
void Turtle::turn_around() {
    three_d = true;
    rotate(ta_);
}

// Opens a filament lazily, at the first drawn step after a move, with the current position as its
// first vertex. Several moves in a row therefore leave no empty filaments. From heading 0, "FfF"
// gives two filaments, x from 0 to 1 and x from 2 to 3.
void Turtle::draw_step(double dx, double dy, double dz) {
    if (start_new_filament_) {
        knot_.filaments.emplace_back();
        knot_.filaments.back().addVertex(Vertex(state.position[0], state.position[1], state.position[2]));
        start_new_filament_ = false;
    }
    state.position[0] += dx;
    state.position[1] += dy;
    state.position[2] += dz;
    knot_.filaments.back().addVertex(Vertex(state.position[0], state.position[1], state.position[2]));
}

void Turtle::move_forward() {
    for (int k = 0; k < 3; k++) state.position[k] += state.direction[k];
    start_new_filament_ = true;
}
void Turtle::draw_forward() { draw_step(state.direction[0], state.direction[1], state.direction[2]); }
void Turtle::move_newsud(int dx, int dy, int dz) {
    state.position[0] += dx;
    state.position[1] += dy;
    state.position[2] += dz;
    start_new_filament_ = true;
}
void Turtle::draw_NEWSUD(int dx, int dy, int dz) { draw_step(dx, dy, dz); }
void Turtle::draw_NEWSUD(double dx, double dy, double dz) { draw_step(dx, dy, dz); }

void Turtle::push_state() { stack_.push_back(state); }
// Returns false on an empty stack and leaves the state as it was. three_d lies outside the saved
// block, so a pop does not bring plane mode back.
bool Turtle::pop_state() {
    if (stack_.empty()) return false;
    state = stack_.back();
    stack_.pop_back();
    return true;
}

// Prints one matrix of each opposite pair, since the other is its inverse, and then the current
// frame.
void Turtle::print_mats() const {
    const char* labels[] = {"tl", "pd", "rl", "ta", "mat"};
    const double* mats[] = {tl_, pd_, rl_, ta_, state.M};
    for (int k = 0; k < 5; k++) {
        printf("%s\n", labels[k]);
        mat3X3print(mats[k]);
    }
}

// Sets up the state, interprets the symbols one by one, then checks the size limits. delta must be
// stored before init_mats, and heading before set_deltas. Symbols without a case are skipped. For
// example, angle 0, delta 90 and "F+F" visit (0,0,0), (1,0,0) and (1,-1,0), as '+' lowers the
// heading.
Knot Turtle::Draw(const std::string& symbols, double angle, double delta) {
    three_d = false;
    state.position[0] = state.position[1] = state.position[2] = 0;
    state.heading = angle;
    state.delta = delta;
    init_mats();
    set_deltas();
    start_new_filament_ = true;
    ok = true;
    for (const char c : symbols) {
        // the lattice steps work in plane mode only
        auto lattice = [&](double dx, double dy, double dz, bool draw) {
            if (three_d) return;
            if (draw) draw_NEWSUD(dx, dy, dz);
            else move_newsud(static_cast<int>(dx), static_cast<int>(dy), static_cast<int>(dz));
        };
        // a diagonal drawn as three pieces passing over it
        auto over_diagonal = [&](double dx, double dy) {
            if (three_d) return;
            // Rises by 1, crosses at that height and comes down again, a third of the diagonal
            // each time. '5' from the origin visits (1/3, 1/3, 1), (2/3, 2/3, 1) and (1, 1, 0).
            draw_NEWSUD(dx / 3, dy / 3, 1.0);
            draw_NEWSUD(dx / 3, dy / 3, 0.0);
            draw_NEWSUD(dx / 3, dy / 3, -1.0);
        };
        switch (c) {
            case 'F': case 'G': draw_forward(); break;
            case 'f': case 'g': move_forward(); break;
            case '+': turn_right(); break;
            case '-': turn_left(); break;
            case '&': pitch_down(); break;
            case '^': pitch_up(); break;
            case '\\': case '<': roll_left(); break;
            case '/': case '>': roll_right(); break;
            case '|': turn_around(); break;
            // Turns nothing, but from here on the lattice symbols are ignored and turns take the
            // step from the frame.
            case '\'': three_d = true; break;
            case '[':
                push_state();
                // A branch gets its own filament, even though it begins where the last one
                // stopped.
                start_new_filament_ = true;
                break;
            case ']':
                start_new_filament_ = true;
                if (pop_state()) ok = true;
                else {
                    ok = false;
                    knot_.name = "stack underflow";
                }
                break;
            case ':': print_mats(); break;
            case 'N': lattice(0, 1, 0, true); break;
            case 'E': lattice(1, 0, 0, true); break;
            case 'S': lattice(0, -1, 0, true); break;
            case 'W': lattice(-1, 0, 0, true); break;
            case 'U': lattice(0, 0, 1, true); break;
            case 'D': lattice(0, 0, -1, true); break;
            case 'n': lattice(0, 1, 0, false); break;
            case 'e': lattice(1, 0, 0, false); break;
            case 's': lattice(0, -1, 0, false); break;
            case 'w': lattice(-1, 0, 0, false); break;
            case 'u': lattice(0, 0, 1, false); break;
            case 'd': lattice(0, 0, -1, false); break;
            case '1': lattice(1, 1, 0, true); break;
            case '2': lattice(-1, 1, 0, true); break;
            case '3': lattice(-1, -1, 0, true); break;
            case '4': lattice(1, -1, 0, true); break;
            case '5': over_diagonal(1, 1); break;
            case '6': over_diagonal(-1, 1); break;
            case '7': over_diagonal(-1, -1); break;
            case '8': over_diagonal(1, -1); break;
            default: break;
        }
    }
    // The limits are tested once, after the whole string is drawn, and their message replaces an
    // earlier one in the name.
    if (knot_.numFilaments() > maximum_filaments) {
        ok = false;
        knot_.name = "too many filaments (" + std::to_string(knot_.numFilaments()) + ")";
    } else if (knot_.numEdges() > maximum_edges) {
        ok = false;
        knot_.name = "too many edges (" + std::to_string(knot_.numEdges()) + ")";
    }
    // A failed drawing returns no geometry, just the name with the message.
    if (!ok) knot_.filaments.clear();
    else
        for (Filament& f : knot_.filaments) f.fixEnds();
    return knot_;
}

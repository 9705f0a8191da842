// groups.cpp — component groups: making, listing, resetting and drawing them.
#include "workbench/groups.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/run_flags.h"
#include "graphics/graphics.h"

// Stores a copy of the knot as a two-state group and draws it morphed, tilted and spun. add_group
// checks that the two halves match bead for bead and copies what drawing needs, so a group no
// longer depends on the knot arrays. draw_group both renders and advances a group: it moves state,
// spin angle and last_draw on by the program clock. A group is known by its index in the table,
// and the functions given an index outside it do nothing or return zero.
bool groups_allocated = false;
std::vector<ComponentGroup> groups;
double group_line_width = 1.0;

void init_groups() {
    output_it("init_groups () NOT MEMORY MANAGED PROPERLY!!\n");
    groups.clear();
    groups.reserve(64);
    groups_allocated = true;
}

void group_init() {
    groups.clear();
    groups.shrink_to_fit();
    groups_allocated = false;
}

bool add_group(const char* name, int states) {
    if (!groups_allocated) init_groups();
    if (number_of_beads <= 2) {
        complain("!nothing to add");
        return false;
    }
    if (states < 1) {
        complain("!must have at least one state");
        return false;
    }
    // Fewer than one state was refused above, so the remainder cannot divide by zero. With six
    // components, three states pass here and are turned away by the next test.
    if (number_of_components % states) {
        complain("!number of components (%d) must be multiple of number of states (%d)", number_of_components, states);
        return false;
    }
    if (states != 2) {
        complain("!can only handle 2 states for now!");
        return false;
    }
    if (static_cast<int>(groups.size()) >= no_group) {
        complain("!too many groups");
        return false;
    }
    ComponentGroup g;
    const int half = number_of_components / 2;
    for (int c = 0; c < number_of_components; c++) {
        g.beads_per_component.push_back(links[c].last - links[c].first + 1);
        g.component_records.push_back(links[c]);
    }
    // Components are paired across the halves: of four, 0 goes with 2 and 1 with 3. Equal counts
    // make bead i and bead i + beads_per_state partners in draw_group's morph.
    for (int c = 0; c < half; c++)
        if (g.beads_per_component[c] != g.beads_per_component[c + half]) {
            complain("!number of beads (%d) is not equal to (%d)", g.beads_per_component[c],
                     g.beads_per_component[c + half]);
            return false;
        }
    g.name = name;
    g.states = 2;
    g.beads = number_of_beads;
    g.components = number_of_components;
    g.components_per_state = half;
    for (int b = 0; b < number_of_beads; b++) g.positions.push_back({location[b][0], location[b][1], location[b][2]});
    g.beads_per_state = number_of_beads / 2;
    g.current.resize(g.beads_per_state);
    g.created = g.last_draw = elapsed_T();
    // Puts the start of the morph far ahead, so draw_group leaves the state alone until
    // transition_start is given a nearer time.
    g.transition_start = g.created + 9999999.9;
    for (int b = 0; b < g.beads_per_state; b++) {
        const auto& p = g.positions[b];
        g.radius = std::max(g.radius, sqrt(p[0] * p[0] + p[1] * p[1] + p[2] * p[2]));
    }
    groups.push_back(std::move(g));
    return true;
}

int index_of_group(const char* name) {
    for (size_t i = 0; i < groups.size(); i++)
        if (groups[i].name == name) return static_cast<int>(i);
    return no_group;
}

void get_group_position(int index, double out[3]) {
    if (index < 0 || index >= static_cast<int>(groups.size())) return;
    memcpy(out, groups[index].drawn_position, 3 * sizeof(double));
}

double get_rolling_offset(int index, int, double since) {
    if (index < 0 || index >= static_cast<int>(groups.size())) return 0;
    const ComponentGroup& g = groups[index];
    // The frequency is in degrees per second: at 90 with radius 2, four seconds make one full turn
    // and a distance of about 12.57.
    return (elapsed_T() - since) * g.spin_frequency / 360 * (2 * M_PI * g.radius);
}

void axis_rotation_matrix(double m[16], double degrees, const double axis[3]) {
    for (int k = 0; k < 16; k++) m[k] = (k % 5 == 0) ? 1.0 : 0.0;
    const double len = sqrt(axis[0] * axis[0] + axis[1] * axis[1] + axis[2] * axis[2]);
    if (len == 0) return;
    const double u[3] = {axis[0] / len, axis[1] / len, axis[2] / len};
    const double a = degrees * M_PI / 180, c = cos(a), s = sin(a);
    // Row i, column j sits at m[j * 4 + i]. A turn of 90 degrees about z ends with m[1] = 1 and
    // m[4] = -1, so the x axis goes to y.
    for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++) m[j * 4 + i] = (1 - c) * u[i] * u[j] + (i == j ? c : 0);
    m[1 * 4 + 0] -= s * u[2], m[2 * 4 + 0] += s * u[1];
    m[0 * 4 + 1] += s * u[2], m[2 * 4 + 1] -= s * u[0];
    m[0 * 4 + 2] -= s * u[1], m[1 * 4 + 2] += s * u[0];
}

void draw_group(int index) {
    if (index < 0 || index >= static_cast<int>(groups.size())) return;
    ComponentGroup& g = groups[index];
    // The morph uses the state left by the last draw; the state computed further down shows one
    // frame later.
    const double t = g.state;
    for (int i = 0; i < g.beads_per_state; i++)
        for (int k = 0; k < 3; k++) g.current[i][k] = (1 - t) * g.positions[i][k] + t * g.positions[i + g.beads_per_state][k];
    GraphicsServices& gr = graphics();
    gr.push_all_attributes();
    gr.enable(GLCapability::lighting, false);
    gr.push_matrix();
    double m[16];
    axis_rotation_matrix(m, g.tilt_angle, g.tilt_axis);
    gr.multiply_matrix(m);
    const double now = elapsed_T();
    // Past the start the state is the elapsed share of the duration, held at 1: start 10, duration
    // 4 and now 11 give 0.25. A duration of zero jumps straight to 1.
    if (now > g.transition_start)
        g.state = g.transition_duration > 0 ? std::min(1.0, (now - g.transition_start) / g.transition_duration) : 1.0;
    g.spin_angle += (now - g.last_draw) * g.spin_frequency + g.spin_phase;
    g.last_draw = now;
    gr.line_width(group_line_width);
    // get_group_position reports this copy, so it gives the place last drawn even after position
    // has been changed.
    memcpy(g.drawn_position, g.position, sizeof g.position);
    gr.translate(g.position[0], g.position[1], g.position[2]);
    axis_rotation_matrix(m, g.spin_angle, g.spin_axis);
    gr.multiply_matrix(m);
    int first = 0;
    for (int c = 0; c < g.components_per_state; c++) {
        const double* col = g.component_records[c].colour;
        gr.colour(float(col[0]), float(col[1]), float(col[2]), 1);
        gr.begin_primitive(3);
        for (int b = 0; b < g.beads_per_component[c]; b++) gr.vertex(g.current[first + b].data());
        gr.end_primitive();
        first += g.beads_per_component[c];
    }
    gr.pop_matrix();
    gr.pop_attributes();
}

void reset_groups() {
    for (ComponentGroup& g : groups) {
        g.state = 0;
        g.tilt_angle = g.spin_frequency = g.spin_phase = g.spin_angle = 0;
        for (double& v : g.position) v = 0;
        g.spin_axis[0] = g.spin_axis[1] = 0, g.spin_axis[2] = 1;
    }
    group_line_width = 1.0;
    output_it("groups reset\n");
}

void list_groups() {
    for (size_t i = 0; i < groups.size(); i++)
        print_formatted("#%d: %s ns %d nb %d nc %d ra %f\n", static_cast<int>(i), groups[i].name.c_str(),
                        groups[i].states, groups[i].beads, groups[i].components, groups[i].radius);
}

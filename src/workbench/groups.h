// groups.h — component groups: a knot of two states (its first half of components and its second)
// stored, morphed between, tilted, spun and placed; drawn as line loops, also as scenery.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "model/arrays.h"

// the index that stands for no group; so at most this many groups exist
constexpr int no_group = 10123;

struct ComponentGroup {
    std::string name;
    int states = 2;
    int beads = 0, components = 0;
    int components_per_state = 0, beads_per_state = 0;
    double state = 0;
    std::vector<std::array<double, 3>> positions;  // every bead at creation
    std::vector<int> beads_per_component;
    std::vector<std::array<double, 3>> current;
    std::vector<FilamentC> component_records;
    double tilt_axis[3] = {0, 0, 0};
    double tilt_angle = 0;
    double spin_frequency = 0, spin_phase = 0, spin_angle = 0;
    double spin_axis[3] = {0, 0, 1};
    double created = 0, last_draw = 0;
    double radius = 0;
    double position[3] = {0, 0, 0};
    double drawn_position[3] = {0, 0, 0};
    double transition_start = 0, transition_duration = 0;
};

// the table, allocated on first use (false until then)
extern bool groups_allocated;
extern std::vector<ComponentGroup> groups;
extern double group_line_width;

void init_groups();
void group_init();
// makes a group of the current knot; true when made (the caller then empties the knot)
bool add_group(const char* name, int states);
int index_of_group(const char* name);
void get_group_position(int index, double out[3]);
double get_rolling_offset(int index, int ignored, double since);
void draw_group(int index);
void reset_groups();
void list_groups();
// the column-order rotation by degrees about axis (identity for a zero axis)
void axis_rotation_matrix(double m[16], double degrees, const double axis[3]);

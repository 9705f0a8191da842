// splines.h — named B-spline curves of the scene: read from the curve statements of OBJ files,
// evaluated, drawn over the knot and sampled into knot components.
#pragma once

#include <array>
#include <string>
#include <vector>

struct _spline {
    _spline* next = nullptr;
    _spline* prev = nullptr;
    std::string name;
    double tMin = 0, tMax = 1;
    int degree = 3;
    std::vector<std::array<double, 3>> cp;  // K + 1 control points
    int K = 0;
    std::vector<double> knots;  // q + 1 knots
    int q = 0;
    double centre[3] = {0, 0, 0};
    bool closed = false;  // the knot vector is not clamped at some end
};
using Spline = _spline;

extern Spline* first_spline;
extern Spline* last_spline;
extern int spline_count;
extern int spline_centring;
extern double spline_cp_colour[3];
extern double spline_colour[3];
extern int spline_maxsize;

// validates and appends a spline (an empty name gives "spline %d"); null after the complaint
Spline* newSpline(const char* name, int degree, const std::vector<std::array<double, 3>>& cp, int K,
                  const std::vector<double>& knots, int q, double tMin, double tMax);
// the Cox-de Boor basis N(i, n) at t; left takes the left limit (x[i] < t <= x[i + 1] at degree 0)
double bsplineBasis(int i, int n, const std::vector<double>& x, double t, bool left = false);
// the curve point at t; t at or past tMax gives the left limit there
void evaluateSpline(double out[3], double t, const Spline* s);
// reads every B-spline curve of an OBJ file; nargs the number of words after `load`
void splineLoad(const char* file, const char* name, int nargs);
void splineInit();
Spline* spline_by_name(const char* name);
void spline_delete(Spline* s);
double spline_length(const Spline* s);
// appends each spline as a component of n beads, evenly in the parameter (even false) or along the curve
void spline_sample(int n, bool even);
// the loader's hidden sub-commands: knots, and tMin tMax with control-point indices
void spline_add_knots(const std::vector<double>& values);
void spline_add_curve(const std::vector<double>& values);
// the loader's state, for listing
extern std::vector<std::array<double, 3>> obj_vertices;
extern std::vector<int> obj_curv;
extern std::vector<double> obj_parm;
// the splines special
void renderSplines();

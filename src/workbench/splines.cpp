// splines.cpp — B-spline curves: validation, the basis, evaluation, the OBJ curve reader, length,
// sampling into the knot and drawing.
#include "workbench/splines.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "construct/construct.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/files.h"
#include "foundation/parameters.h"
#include "graphics/graphics.h"
#include "model/arrays.h"

// Keeps B-spline curves in a doubly linked list and turns them into points for drawing and for
// knot beads. splineLoad gathers the statements of a file in the shared obj_ arrays and hands them
// at each end statement to newSpline, which checks the data and appends the curve. Curve points
// come from evaluateSpline, which weights the control points with bsplineBasis. The curve arrays
// must be emptied between two curves of a file, while the vertices stay for all of it. Drawing and
// sampling subtract the same centre when spline_centring is set, so beads land on the drawn curve.
Spline* first_spline = nullptr;
Spline* last_spline = nullptr;
// The number for the next unnamed spline. Named ones leave it alone, and deleting a spline does
// not give its number back.
int spline_count = 1;
int spline_centring = 1;
double spline_cp_colour[3] = {1, 0, 0};
double spline_colour[3] = {0, 1, 0};
// Limits vertices, knots and control-point indices separately. With 300 knots at degree 3, q is
// 299 and K is 295, so the knot limit already caps such a curve at 296 control points.
int spline_maxsize = 300;
// entry 0 holds the origin: OBJ indices count from 1
std::vector<std::array<double, 3>> obj_vertices(1, {0, 0, 0});
std::vector<int> obj_curv;
std::vector<double> obj_parm;

namespace {
double obj_tmin = 0, obj_tmax = 0;
int obj_degree = 0;
// how many of the curve statement's range values (tMin, tMax) were read
int curve_range_values = 0;
// Each flag records that its statement was met, so that the end statement can refuse a curve with
// a part missing instead of using values left from an earlier one.
bool seen_vertex = false, seen_type = false, seen_degree = false, seen_curv = false, seen_parm = false;

// Vertices and seen_vertex are left out on purpose: later curves of the same file may index the
// same vertices. The old degree stays in obj_degree, but with seen_degree cleared the next curve
// has to state its own.
void reset_curve() {
    obj_curv.clear();
    obj_parm.clear();
    seen_type = seen_degree = seen_curv = seen_parm = false;
}

// The format must take int, double, int, double in that order. Callers write the call before a
// comma and nullptr, so the complaint is made and the null pointer is what they return.
bool complain_knots(const char* format, int a, double x, int b, double y) {
    char m[160];
    snprintf(m, sizeof m, format, a, x, b, y);
    complain(m);
    return false;
}

// the numbers of a "parm u" or "curv" line; false at a token that is not a number; a backslash
// anywhere asks for the next line
bool numbers_of(const char* text, std::vector<double>& out, bool& continued) {
    continued = false;
    const char* p = text;
    while (*p) {
        while (*p == ' ' || *p == '\t' || *p == '\r' || *p == '\n') p++;
        if (!*p) break;
        // The backslash must stand apart from the numbers: "3 4 \" continues the statement, while
        // "4\" fails below because strtod stops at a character that is not white space.
        if (*p == '\\') {
            continued = true;
            while (*p && *p != ' ' && *p != '\t') p++;
            continue;
        }
        char* end = nullptr;
        double v = strtod(p, &end);
        // Rejects both a token with no number at its start and one with a tail, such as "1.5x" or
        // "3/1". Values pushed before the bad token remain in out, so the caller has to discard
        // them on false.
        if (end == p || (*end && *end != ' ' && *end != '\t' && *end != '\r' && *end != '\n')) return false;
        out.push_back(v);
        p = end;
    }
    return true;
}
}  // namespace

// The checks run before anything is allocated, so a refused curve leaves the list and the counter
// untouched. The caller must supply at least K + 1 control points and q + 1 knots, since the
// vectors are indexed without a size check.
Spline* newSpline(const char* name, int n, const std::vector<std::array<double, 3>>& cp, int K,
                  const std::vector<double>& x, int q, double tMin, double tMax) {
    char m[160];
    // The count rule ties the arrays together: a cubic with 4 control points has K = 3 and needs 8
    // knots, q = 7, as 7 - 3 - 1 = 3. The index arithmetic of the later checks relies on it.
    if (K != q - n - 1) {
        snprintf(m, sizeof m, "!bad data: K (%d) != q (%d) - n (%d) - 1", K, q, n);
        complain(m);
        return nullptr;
    }
    if (!(tMin < tMax)) {
        snprintf(m, sizeof m, "!tMin (%f) not less than tMax (%f)", tMin, tMax);
        complain(m);
        return nullptr;
    }
    for (int i = 0; i < q; i++)
        if (x[i] > x[i + 1]) return complain_knots("!x [%d] (%f) > x [%d] (%f)", i, x[i], i + 1, x[i + 1]), nullptr;
    // An end knot may repeat n + 1 times, which clamps the curve there, but no more. For a cubic
    // x[0] to x[3] may be equal, and x[4] must be larger.
    if (!(x[0] < x[n + 1])) {
        snprintf(m, sizeof m, "!x [0] (%f) >= x [%d] (%f)", x[0], n + 1, x[n + 1]);
        complain(m);
        return nullptr;
    }
    if (!(x[K] < x[q])) return complain_knots("!x [%d] (%f) >= x [%d] (%f)", K, x[K], q, x[q]), nullptr;
    // Inside the vector a knot may repeat at most n times; one more would let the curve break
    // apart at that parameter.
    for (int i = 1; i <= K - 1; i++)
        if (!(x[i] < x[n + i])) return complain_knots("!x [%d] (%f) >= x [%d] (%f)", i, x[i], n + i, x[n + i]), nullptr;
    // Between x[n] and x[K + 1] the basis functions add up to 1, so the parameter range has to lie
    // within these two knots. Outside them the weighted sum would be pulled towards the origin.
    if (x[n] > tMin) {
        snprintf(m, sizeof m, "!x [%d] (%f) > tMin (%f)", n, x[n], tMin);
        complain(m);
        return nullptr;
    }
    if (tMax > x[K + 1]) {
        snprintf(m, sizeof m, "!tMax (%f) > x [%d] (%f)", tMax, K + 1, x[K + 1]);
        complain(m);
        return nullptr;
    }
    auto* s = new Spline;
    if (name && *name)
        s->name = name;
    else
        s->name = "spline " + std::to_string(spline_count++);
    s->degree = n;
    s->cp.assign(cp.begin(), cp.begin() + K + 1);
    s->K = K;
    s->knots.assign(x.begin(), x.begin() + q + 1);
    s->q = q;
    s->tMin = tMin;
    s->tMax = tMax;
    // The centre is the mean of the control points, not of the curve. Dividing each term by K + 1
    // spares a second pass.
    for (const auto& p : s->cp)
        for (int k = 0; k < 3; k++) s->centre[k] += p[k] / (K + 1);
    // Compares the first n steps of the knot vector with the last n. The cubic knots 0 0 0 0 1 1 1
    // 1 show no step at either end, so the curve is open; 0 1 2 3 4 5 6 7 steps at once and counts
    // as closed. Whether the end points meet is not tested.
    for (int i = 0; i < n; i++) {
        bool unequal = x[i] != x[i + 1] || x[q - 1 - i] != x[q - i];
        if (unequal) s->closed = true;
        if (par_verbose >= 2)
            print_formatted("%c %d %d ... %d %d %c\n", x[i] != x[i + 1] ? '*' : ' ', i, i + 1, q - 1 - i, q - i,
                            x[q - 1 - i] != x[q - i] ? '*' : ' ');
    }
    // The tail's next pointer, or first_spline when the list is empty, is set before last_spline
    // moves on; the other order would link the new spline to itself.
    s->prev = last_spline;
    (last_spline ? last_spline->next : first_spline) = s;
    last_spline = s;
    print_formatted("%s degree %d bspline `%s' with %d control points added\n", s->closed ? "closed" : "open", n,
                    s->name.c_str(), K + 1);
    return s;
}

double bsplineBasis(int i, int n, const std::vector<double>& x, double t, bool left) {
    // Half-open intervals make a parameter on a knot belong to one span only, so no weight is
    // counted twice.
    if (n == 0) return left ? (x[i] < t && t <= x[i + 1] ? 1 : 0) : (x[i] <= t && t < x[i + 1] ? 1 : 0);
    double a = 0, b = 0;
    // A repeated knot makes a denominator zero. Its term then counts as 0, the usual convention,
    // and the division is skipped.
    double d1 = x[i + n] - x[i], d2 = x[i + n + 1] - x[i + 1];
    if (d1 != 0) a = (t - x[i]) / d1 * bsplineBasis(i, n - 1, x, t, left);
    if (d2 != 0) b = (x[i + n + 1] - t) / d2 * bsplineBasis(i + 1, n - 1, x, t, left);
    return a + b;
}

void evaluateSpline(double out[3], double t, const Spline* s) {
    // At the end of a clamped curve the right-hand intervals are all empty. With knots 0 0 1 1,
    // degree 1 and t = 1 every weight would be 0 and the point would fall on the origin; the left
    // limit gives the last control point weight 1. Values below tMin are not clamped.
    const bool left = t >= s->tMax;
    if (left) t = s->tMax;
    out[0] = out[1] = out[2] = 0;
    for (int i = 0; i <= s->K; i++) {
        double w = bsplineBasis(i, s->degree, s->knots, t, left);
        for (int k = 0; k < 3; k++) out[k] += w * s->cp[i][k];
    }
}

// Moves first_spline or last_spline along when the object was at that end. Any pointer still held
// to the object is invalid afterwards.
void spline_delete(Spline* s) {
    (s->prev ? s->prev->next : first_spline) = s->next;
    (s->next ? s->next->prev : last_spline) = s->prev;
    delete s;
}

void splineInit() {
    while (first_spline) spline_delete(first_spline);
    spline_count = 1;
}

Spline* spline_by_name(const char* name) {
    // Names are not kept unique, so the oldest spline of that name is found.
    for (Spline* s = first_spline; s; s = s->next)
        if (s->name == name) return s;
    return nullptr;
}

// Appends to what is already there, which lets a continued statement arrive in several calls.
// Values taken before the limit is reached are kept.
void spline_add_knots(const std::vector<double>& values) {
    for (double v : values) {
        if (static_cast<int>(obj_parm.size()) >= spline_maxsize) {
            complain("!maximum number of bspline knots (%d) exceeded", spline_maxsize);
            return;
        }
        obj_parm.push_back(v);
    }
}

// The range counter lives outside the function, so a range split over two lines still works. For
// "curv 0 1 1 2 \" followed by "3 4" the range is 0 to 1 and the indices are 1, 2, 3, 4.
void spline_add_curve(const std::vector<double>& values) {
    size_t k = 0;
    // a continued statement goes on with indices: the range comes first in the statement only
    for (; k < values.size() && curve_range_values < 2; k++, curve_range_values++)
        (curve_range_values == 0 ? obj_tmin : obj_tmax) = values[k];
    for (; k < values.size(); k++) {
        if (static_cast<int>(obj_curv.size()) >= spline_maxsize) {
            complain("!maximum number of control points (%d) exceeded", spline_maxsize);
            return;
        }
        obj_curv.push_back(static_cast<int>(values[k]));
    }
}

void splineLoad(const char* file, const char* name, int nargs) {
    std::string path = file;
    if (path.size() < 4 || path.compare(path.size() - 4, 4, ".obj") != 0) path += ".obj";
    std::string curve_name;
    // One argument names the curve after the file without its directory, so "curves/loop" gives
    // "loop". With more than two arguments the name stays empty and newSpline numbers the curve.
    if (nargs == 1) {
        curve_name = path.substr(0, path.size() - 4);
        size_t slash = curve_name.rfind('/');
        if (slash != std::string::npos) curve_name = curve_name.substr(slash + 1);
    } else if (nargs == 2)
        curve_name = name;
    FILE* f = nullptr;
    if (!open_file(path.c_str(), "r", &f)) return;
    obj_vertices.assign(1, {0, 0, 0});
    reset_curve();
    seen_vertex = false;
    Spline* first_made = nullptr;
    int made = 0;
    char line[202];
    int number = 0;
    // which statement a backslash continues: 0 none, 1 knots, 2 curve
    int continuing = 0;
    auto bad = [&](const char* format, int value) {
        char m[200];
        snprintf(m, sizeof m, format, value);
        complain(m);
    };
    // Parses the whole line before storing any of it, so a bad line adds nothing. The continuation
    // state is set from this line alone: the first line without a backslash ends the statement.
    auto take_numbers = [&](const char* text, int kind) {
        std::vector<double> values;
        bool more = false;
        if (!numbers_of(text, values, more)) {
            bad("bad data on line %d", number);
            return false;
        }
        if (kind == 1) {
            spline_add_knots(values);
            seen_parm = true;
        } else {
            spline_add_curve(values);
            seen_curv = true;
        }
        continuing = more ? kind : 0;
        return true;
    };
    while (fgets(line, sizeof line, f)) {
        number++;
        // Has to come before the keyword tests, since a continuation line starts with plain
        // numbers and would otherwise match no statement and be skipped.
        if (continuing) {
            if (!take_numbers(line, continuing)) break;
            continue;
        }
        if (strncmp(line, "v ", 2) == 0) {
            if (static_cast<int>(obj_vertices.size()) - 1 >= spline_maxsize) {
                complain("!maximum number of vertices (%d) exceeded", spline_maxsize);
                break;
            }
            std::array<double, 3> v;
            if (sscanf(line + 2, "%lf %lf %lf", &v[0], &v[1], &v[2]) != 3) {
                bad("bad vertex data on line %d", number);
                break;
            }
            obj_vertices.push_back(v);
            seen_vertex = true;
        } else if (strncmp(line, "cstype ", 7) == 0) {
            char type[200] = "";
            if (sscanf(line + 7, "%199s", type) != 1 || strcmp(type, "bspline") != 0) {
                complain("unknown curve type, must be bspline");
                break;
            }
            seen_type = true;
        } else if (strncmp(line, "deg ", 4) == 0) {
            int d;
            if (sscanf(line + 4, "%d", &d) != 1) {
                bad("bad data on line %d", number);
                break;
            }
            if (d < 1 || d > 5) {
                bad("can't handle degree %d curves", d);
                break;
            }
            obj_degree = d;
            seen_degree = true;
        } else if (strncmp(line, "parm u ", 7) == 0) {
            if (!take_numbers(line + 7, 1)) break;
        } else if (strncmp(line, "curv ", 5) == 0) {
            // Only a new curve statement restarts the range; continuation lines take the other
            // branch and go on with indices.
            curve_range_values = 0;
            if (!take_numbers(line + 5, 2)) break;
        } else if (strncmp(line, "end", 3) == 0) {
            if (!(seen_vertex && seen_type && seen_degree && seen_curv && seen_parm)) {
                char m[300];
                snprintf(m, sizeof m, "something missing from file `%s'", path.c_str());
                complain(m);
                break;
            }
            // Both are last indices, not counts: 4 indices and 8 knots give K = 3 and q = 7.
            int K = static_cast<int>(obj_curv.size()) - 1, q = static_cast<int>(obj_parm.size()) - 1;
            if (K != q - obj_degree - 1) {
                complain("!K != q - n - 1");
                break;
            }
            if (K + 1 < 4) {
                complain("!too few control points (%d)", K + 1);
                break;
            }
            std::vector<std::array<double, 3>> cp;
            bool ok = true;
            for (int index : obj_curv) {
                // index ≤ the vertex count: entry 0 is the origin, so every such index is in the array
                if (index < 0 || index >= static_cast<int>(obj_vertices.size())) {
                    bad("vertex index (%d) out of range", index);
                    ok = false;
                    break;
                }
                cp.push_back(obj_vertices[index]);
            }
            if (!ok) break;
            Spline* s = newSpline(nargs <= 2 ? curve_name.c_str() : "", obj_degree, cp, K, obj_parm, q, obj_tmin,
                                  obj_tmax);
            // A curve refused by newSpline does not stop the reading: the state is cleared and the
            // next curve gets its turn. The breaks above end the file, though splines already
            // added stay in the list.
            if (s) {
                print_formatted("bspline read from `%s' (n = %d, K = %d, q = %d)\n", path.c_str(), obj_degree, K, q);
                par_dirty = 1;
                if (++made == 1)
                    first_made = s;
                else if (nargs <= 2) {
                    // The first curve gets its suffix only once a second one exists, so a file
                    // with a single curve keeps the plain name and one with two gives "loop-1" and
                    // "loop-2".
                    if (made == 2) first_made->name = curve_name + "-1";
                    s->name = curve_name + "-" + std::to_string(made);
                }
            }
            reset_curve();
        }
    }
    fclose(f);
}

// Adds up chords between points at equal parameter steps, so the result never exceeds the true
// length. It costs thousands of curve evaluations per call.
double spline_length(const Spline* s) {
    const int M = s->closed ? 10000 : 9999;
    const double h = (s->tMax - s->tMin) / M;
    double length = 0, last[3];
    evaluateSpline(last, s->tMin, s);
    for (int j = 1; j < M; j++) {
        double p[3];
        evaluateSpline(p, s->tMin + j * h, s);
        length += sqrt((p[0] - last[0]) * (p[0] - last[0]) + (p[1] - last[1]) * (p[1] - last[1]) +
                       (p[2] - last[2]) * (p[2] - last[2]));
        memcpy(last, p, sizeof last);
    }
    return length;
}

void spline_sample(int n, bool even) {
    for (Spline* s = first_spline; s; s = s->next) {
        // Checked for each spline because the beads are written straight into location. Components
        // made from earlier splines remain when the room runs out.
        if (number_of_beads + n + 22 > max_number_beads) {
            output_it("not enough room to create component\n");
            return;
        }
        // The number of intervals: a closed component has as many edges as beads, an open one has
        // one fewer, so n = 10 gives 10 or 9.
        const int m = s->closed ? n : n - 1;
        int written = 0;
        // Writes behind the beads in use without changing number_of_beads; the component exists
        // only after add_new_component receives the count.
        auto put = [&](const double p[3]) {
            double* b = location[number_of_beads + written++];
            for (int k = 0; k < 3; k++) b[k] = p[k] - (spline_centring ? s->centre[k] : 0);
        };
        double p[3];
        if (!even) {
            for (int i = 0; i < m; i++) {
                evaluateSpline(p, s->tMin + i * (s->tMax - s->tMin) / m, s);
                put(p);
            }
        } else {
            const int M = s->closed ? 10000 : 9999;
            const double h = (s->tMax - s->tMin) / M, spacing = spline_length(s) / m;
            double last[3];
            evaluateSpline(last, s->tMin, s);
            put(last);
            // Walks the curve in fine steps and places a bead when the straight distance from the
            // last one exceeds the spacing. On a bent curve that distance is shorter than the arc,
            // so fewer beads than asked for may result; the test on written bounds the count.
            for (double t = s->tMin + h; t <= s->tMax && written < m + 1; t += h) {
                evaluateSpline(p, t, s);
                double d = sqrt((p[0] - last[0]) * (p[0] - last[0]) + (p[1] - last[1]) * (p[1] - last[1]) +
                                (p[2] - last[2]) * (p[2] - last[2]));
                if (d > spacing) {
                    put(p);
                    memcpy(last, p, sizeof last);
                }
            }
        }
        add_new_component(written, s->closed ? 1 : 0);
    }
}

void renderSplines() {
    if (!first_spline) return;
    GraphicsServices& g = graphics();
    g.push_all_attributes();
    g.enable(GLCapability::lighting, false);
    g.enable(GLCapability::texture_2d, false);
    for (const Spline* s = first_spline; s; s = s->next) {
        // Each spline has its own centre, so the shift must be undone before the next one is
        // drawn. The stored control points are not changed.
        g.push_matrix();
        if (spline_centring) g.translate(-s->centre[0], -s->centre[1], -s->centre[2]);
        g.colour(float(spline_cp_colour[0]), float(spline_cp_colour[1]), float(spline_cp_colour[2]), 1);
        g.begin_primitive(2);
        for (const auto& p : s->cp) g.vertex(p.data());
        g.end_primitive();
        g.colour(float(spline_colour[0]), float(spline_colour[1]), float(spline_colour[2]), 1);
        g.begin_primitive(2);
        const double h = (s->tMax - s->tMin) / 400;
        for (double t = s->tMin; t < s->tMax; t += h) {
            double p[3];
            evaluateSpline(p, t, s);
            g.vertex(p);
        }
        g.end_primitive();
        g.pop_matrix();
    }
    g.pop_attributes();
}

// braid_axis.cpp — finding the axis a drawing winds round.
#include "invariants/braid_axis.h"

#include <cmath>

namespace {

// Looks for a straight line that every component of a drawing circles steadily in one direction,
// as a closed braid circles its axis. The line is taken through the mean of the beads, and six
// directions are tried: the coordinate axes, then the principal directions of the bead cloud,
// found by diagonalising its spread matrix. The first direction with a steady winding gives the
// axis and the strand count. A caller can then turn the beads so that this axis points along z.
double dot(const double* a, const double* b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

// two unit vectors u, v with u × v = d, d a unit vector
void frame(const double* d, double* u, double* v) {
    static const double x_axis[3] = {1, 0, 0}, y_axis[3] = {0, 1, 0};
    // The helper must not be nearly parallel to d. If |d[0]| is 0.6 or more, |d[1]| is at most
    // 0.8, so what remains of the helper after the projection has length at least 0.6 and the
    // division below is harmless.
    const double* helper = std::fabs(d[0]) < 0.6 ? x_axis : y_axis;
    const double k = dot(helper, d);
    for (int i = 0; i < 3; i++) u[i] = helper[i] - k * d[i];
    const double n = std::sqrt(dot(u, u));
    for (int i = 0; i < 3; i++) u[i] /= n;
    v[0] = d[1] * u[2] - d[2] * u[1];
    v[1] = d[2] * u[0] - d[0] * u[2];
    v[2] = d[0] * u[1] - d[1] * u[0];
}

// the total turning about the line in units of whole turns, when every segment turns the same way by
// less than half a turn; else 0
int strands_round(const xing_finder::Range* comps, int ncomps, const double (*p)[3], const double* point,
                  const double* dir) {
    double u[3], v[3];
    frame(dir, u, v);
    auto angle = [&](int b) {
        const double r[3] = {p[b][0] - point[0], p[b][1] - point[1], p[b][2] - point[2]};
        return std::atan2(dot(r, v), dot(r, u));
    };
    double total = 0;
    // Shared by all components, so two rings that circle the line in opposite directions are
    // rejected.
    int way = 0;
    for (int c = 0; c < ncomps; c++) {
        const xing_finder::Range& r = comps[c];
        // Fewer than three beads cannot enclose a line, and an open strand has no whole number of
        // turns.
        if (!r.closed || r.last - r.first < 2) return 0;
        double turned = 0;
        for (int b = r.first; b <= r.last; b++) {
            // Brings the difference into the range -pi to pi. Going from 170 to -170 degrees is
            // -340 as a plain difference and becomes a step of 20.
            const double step = std::remainder(angle(xing_finder::cylinder_end(r, b)) - angle(b), 2 * M_PI);
            const int w = step > 0 ? 1 : -1;
            // a step near half a turn passes near the line, and none may stand still or turn back
            if (std::fabs(step) < 1e-9 || std::fabs(step) > 0.9 * M_PI || (way && w != way)) return 0;
            way = w;
            turned += step;
        }
        total += std::fabs(turned);
    }
    // Each closed component turns by a whole multiple of 2 pi apart from rounding, so a knot going
    // round twice gives 4 pi and returns 2.
    return static_cast<int>(std::lround(total / (2 * M_PI)));
}

// the unit eigenvectors of the symmetric 3 × 3 matrix a (Jacobi rotations), as the columns of e
void eigenvectors(double a[3][3], double e[3][3]) {
    for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++) e[i][j] = i == j;
    for (int sweep = 0; sweep < 50; sweep++) {
        const double off = a[0][1] * a[0][1] + a[0][2] * a[0][2] + a[1][2] * a[1][2];
        // The off-diagonal part shrinks with each sweep; the cap of 50 ends the loop if rounding
        // keeps it above this limit. The matrix a is overwritten, and the eigenvalues on its
        // diagonal are left unsorted.
        if (off < 1e-30) break;
        for (int i = 0; i < 2; i++)
            for (int j = i + 1; j < 3; j++) {
                if (std::fabs(a[i][j]) < 1e-300) continue;
                const double theta = (a[j][j] - a[i][i]) / (2 * a[i][j]);
                // The smaller root of t² + 2·theta·t − 1 = 0, which makes a[i][j] vanish with a
                // turn of at most 45 degrees. Equal diagonal entries give theta = 0 and t = 1,
                // exactly 45 degrees.
                const double t = (theta >= 0 ? 1 : -1) / (std::fabs(theta) + std::sqrt(theta * theta + 1));
                const double c = 1 / std::sqrt(t * t + 1), s = t * c;
                for (int k = 0; k < 3; k++) {  // a ← a·J
                    const double x = a[k][i], y = a[k][j];
                    a[k][i] = c * x - s * y, a[k][j] = s * x + c * y;
                }
                for (int k = 0; k < 3; k++) {  // a ← Jᵀ·a
                    const double x = a[i][k], y = a[j][k];
                    a[i][k] = c * x - s * y, a[j][k] = s * x + c * y;
                }
                // The same rotation is gathered in e, whose columns thereby become the
                // eigenvectors.
                for (int k = 0; k < 3; k++) {
                    const double x = e[k][i], y = e[k][j];
                    e[k][i] = c * x - s * y, e[k][j] = s * x + c * y;
                }
            }
    }
}

}  // namespace

bool find_braid_axis(const xing_finder::Range* comps, int ncomps, const double (*p)[3], BraidAxis& axis) {
    if (ncomps < 1) return false;
    double centre[3] = {0, 0, 0};
    int n = 0;
    for (int c = 0; c < ncomps; c++)
        for (int b = comps[c].first; b <= comps[c].last; b++, n++)
            for (int k = 0; k < 3; k++) centre[k] += p[b][k];
    if (n == 0) return false;
    for (double& x : centre) x /= n;
    // Not divided by the bead count, since scaling a matrix leaves its eigenvectors unchanged.
    double spread[3][3] = {};
    for (int c = 0; c < ncomps; c++)
        for (int b = comps[c].first; b <= comps[c].last; b++)
            for (int i = 0; i < 3; i++)
                for (int j = 0; j < 3; j++) spread[i][j] += (p[b][i] - centre[i]) * (p[b][j] - centre[j]);
    double e[3][3];
    eigenvectors(spread, e);
    // The order matters because the first fit wins, not the best one: a drawing that already winds
    // round z keeps exactly that direction. The eigenvectors are read down the columns of e.
    const double candidates[6][3] = {{0, 0, 1},          {1, 0, 0},          {0, 1, 0},
                                     {e[0][0], e[1][0], e[2][0]}, {e[0][1], e[1][1], e[2][1]},
                                     {e[0][2], e[1][2], e[2][2]}};
    for (const auto& d : candidates) {
        const int strands = strands_round(comps, ncomps, p, centre, d);
        if (strands < 1) continue;
        // The axis is written only on success, so a caller's earlier value survives a false
        // return.
        for (int k = 0; k < 3; k++) axis.point[k] = centre[k], axis.dir[k] = d[k];
        axis.strands = strands;
        return true;
    }
    return false;
}

// A rotation about axis.point, which itself stays in place. As u, v and dir are right-handed, the
// knot is not mirrored; dir must be a unit vector or the shape is distorted.
void to_axis_frame(const BraidAxis& axis, double (*p)[3], int nbeads) {
    double u[3], v[3];
    frame(axis.dir, u, v);
    for (int b = 0; b < nbeads; b++) {
        // The offset is copied first because the next lines overwrite the bead while all three dot
        // products still need its old position.
        const double r[3] = {p[b][0] - axis.point[0], p[b][1] - axis.point[1], p[b][2] - axis.point[2]};
        p[b][0] = axis.point[0] + dot(r, u);
        p[b][1] = axis.point[1] + dot(r, v);
        p[b][2] = axis.point[2] + dot(r, axis.dir);
    }
}

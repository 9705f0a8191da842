// letter_marks.cpp — crossing marks for knot letters.
#include "invariants/letter_marks.h"

#include <cmath>
#include <cstdio>

#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/distances.h"
#include "foundation/parameters.h"
#include "foundation/vectors.h"
#include "model/arrays.h"

// Finds where a curve crosses itself when seen along z, marks the beads on both strands and hands
// the result to a letter writer. calculate_bridges flattens the beads into the velocity array, and
// find_crossing tests cylinder pairs there while taking heights from the true locations. The marks
// gather in this vector, which then serves to number the crossings along the curve, place a middle
// between neighbouring ones and drive the writer's callbacks. A conflicting mark ends the run
// early with 0, leaving the marks made so far.
std::vector<BridgeMark> bridge_marks;

void find_crossing(int i, int i1, int j, int j1, char* itype, char* jtype, char* side) {
    *itype = *jtype = *side = 0;
    // P holds the flattened beads, which must be filled in beforehand; W holds the real ones,
    // needed for the heights.
    const double (*P)[3] = velocity;
    const double (*W)[3] = location;
    double ci[3], cj[3];
    // With both cylinders in the plane, a distance near zero means that they meet; ci and cj are
    // the meeting points on each.
    if (distance_between(P[i], P[i1], P[j], P[j1], ci, cj) > 0.001) return;
    auto along = [](const double* c, const double* a, const double* b) {
        const double len = distanceBetween(a, b);
        return len > 0 ? distanceBetween(c, a) / len : 0.0;
    };
    const double fi = along(ci, P[i], P[i1]), fj = along(cj, P[j], P[j1]);
    // Height of each strand at the crossing, interpolated along its edge: ends at 0 and 2 crossed
    // a quarter of the way along give 0.5. At equal heights i counts as over.
    const double zi = W[i][2] + fi * (W[i1][2] - W[i][2]);
    const double zj = W[j][2] + fj * (W[j1][2] - W[j][2]);
    if (zj > zi) *itype = 2, *jtype = 1;
    else *itype = 1, *jtype = 2;
    const double a = std::atan2(W[i1][1] - W[i][1], W[i1][0] - W[i][0]);
    // The sine is positive when j starts to the left of i's direction.
    const double b = std::atan2(W[j][1] - W[i][1], W[j][0] - W[i][0]);
    *side = std::sin(b - a) > 0 ? 1 : 2;
    // Seen from the other strand, the left-right answer is reversed. Swapping it when i is the
    // over strand makes both views of a crossing agree: with i running from (0,0) to (1,0) over a
    // j that starts at (0.5,1), both give side 2.
    if (*itype == 1) *side = *side == 1 ? 2 : 1;
}

namespace {
// A bead can hold one crossing only. Repeating the same one is accepted, because most pairs are
// tested from both strands; a different partner or type is refused and the old mark stays.
bool mark(int b, char type, int other, char side) {
    BridgeMark& m = bridge_marks[static_cast<size_t>(b)];
    if (m.type != 0 && (m.type != type || m.other != other)) return false;
    m.type = type;
    m.other = other;
    m.side = side;
    return true;
}

// Error 1 means bead i refused its mark, error 2 bead j. The marks printed are those already held,
// to compare with the new types.
void failure(int error, int i, int j, char itype, char jtype) {
    const BridgeMark& a = bridge_marks[static_cast<size_t>(i)];
    const BridgeMark& b = bridge_marks[static_cast<size_t>(j)];
    complain("!Catastrophic failure of mechanism.");
    char line[300];
    snprintf(line, sizeof line, "Error #%d: i = %d, j = %d\n", error, i, j);
    output_it(line);
    snprintf(line, sizeof line, "bridge [%d].type = %d, bridge [%d].type = %d,   itype = %d, jtype = %d.\n", i, a.type, j,
             b.type, itype, jtype);
    output_it(line);
    snprintf(line, sizeof line, "bridge [%d].other = %d, bridge [%d].other = %d.\n", i, a.other, j, b.other);
    output_it(line);
}

bool unmarked(int b) { return bridge_marks[static_cast<size_t>(b)].type == 0; }
}  // namespace

int calculate_bridges(const char*, int, const LetterWriter& writer) {
    const int n = number_of_beads;
    bridge_marks.assign(static_cast<size_t>(n), BridgeMark{});
    for (int b = 0; b < n; b++) {
        velocity[b][0] = location[b][0];
        velocity[b][1] = location[b][1];
        velocity[b][2] = 0;
    }
    output_it("Finding crossings ... ");
    for (int i = 0; i < n; i++) {
        // Cylinders sharing a bead with i always touch it and must be left out. The pair two beads
        // apart is tested from its earlier bead only: with 10 beads, i = 0 tries j from 2 to 7,
        // and the pair of 8 and 0 comes up at i = 8.
        const int stop = prev_bead[prev_bead[i]];
        for (int j = next_bead[next_bead[i]]; j != stop && j != i; j = next_bead[j]) {
            char itype, jtype, side;
            find_crossing(i, next_bead[i], j, next_bead[j], &itype, &jtype, &side);
            if (itype == 0) continue;
            if (!mark(i, itype, j, side)) {
                failure(1, i, j, itype, jtype);
                return 0;
            }
            if (!mark(j, jtype, i, side)) {
                failure(2, i, j, itype, jtype);
                return 0;
            }
        }
    }
    output_it("done.\nFinding bridges ");
    int start = 0;
    if (n > 0) {
        int k = 0;
        bool found = false;
        do {
            // Numbering should begin in a clear stretch, so the start needs one unmarked bead
            // behind it and two ahead. The walk ends on returning to bead 0, so it relies on that
            // component being a closed loop.
            if (unmarked(k) && unmarked(prev_bead[k]) && unmarked(next_bead[k]) && unmarked(next_bead[next_bead[k]])) {
                found = true;
                break;
            }
            k = next_bead[k];
        } while (k != 0);
        if (!found) {
            complain("!Hideous data.  Total failure of computation.");
            k = 0;
        }
        start = k;
    }
    if (par_debug_mode > 0 && n > 0) {
        output_it("\n");
        // Lists the beads around the seam of the numbering: with 20 beads, 14 to 19 and then 0 to
        // 5.
        for (int b = ((n - 6) % n + n) % n, steps = 0; steps < n; b = (b + 1) % n, steps++) {
            output_it("%4d:  ", b);
            output_it("%d\n", static_cast<int>(bridge_marks[static_cast<size_t>(b)].type));
            if (b == 5) break;
        }
    }
    int number = 0;
    if (n > 0) {
        const int end = prev_bead[start];
        for (int b = start;; b = next_bead[b]) {
            BridgeMark& m = bridge_marks[static_cast<size_t>(b)];
            if (m.type != 0) {
                // Both strands of a crossing carry a mark, so one crossing takes two numbers, one
                // at each passage.
                m.number = static_cast<short>(++number);
                char line[80];
                snprintf(line, sizeof line, " %d:%d:%d:", number, b, m.other);
                output_it(line);
                output_it(m.type == 1 ? "over " : m.type == 2 ? "under " : "***?*** ");
            }
            if (b == end) break;
        }
    }
    output_it(" done.\nFound %d crossings.\n", number);
    for (int b = 0; b < n; b++) {
        const char t = bridge_marks[static_cast<size_t>(b)].type;
        if (t != 1 && t != 2) continue;
        int front = b, rear = b;
        for (int step = 1;; step++) {
            front = next_bead[front];
            // The rear moves at half the speed of the front, so it stands halfway when the front
            // meets the next marked bead. From bead 10 with the next mark at 16, the front takes
            // six steps and the rear three, to 13.
            if (step >= 2 && step % 2 == 0) rear = next_bead[rear];
            if (!unmarked(front)) break;
        }
        bridge_marks[static_cast<size_t>(rear)].type = 3;
    }
    for (int b = 0; b < n; b++) {
        const char t = bridge_marks[static_cast<size_t>(b)].type;
        if (t == 0) continue;
        const char* form = t == 1 ? "%d:o " : t == 2 ? "%d:u " : t == 3 ? "%d:m " : "%d:****** ";
        output_it(form, b);
        if (writer.bead) writer.bead(1, b);
    }
    output_it("\n");
    for (int b = 0; b < n; b++)
        if (bridge_marks[static_cast<size_t>(b)].type == 1) {
            if (writer.stroke) {
                // The under strand is handed over before the over strand, so a writer that paints
                // in call order has the over strand on top.
                writer.stroke(2, bridge_marks[static_cast<size_t>(b)].other);
                writer.stroke(1, b);
            }
        }
    return 1;
}

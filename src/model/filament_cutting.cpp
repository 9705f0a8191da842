// filament_cutting.cpp — marking edges, cutting a filament at marked edges, and resampling its chain
// (dropping short edges, merging straight runs, even lengths, equal splits, stellation).
// Every replaced chain is made of new edges (new ids, the default mark); surviving vertices keep their ids.
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/distances.h"
#include "foundation/parameters.h"
#include "foundation/vectors.h"
#include "model/filament.h"

namespace {

constexpr double degrees_per_radian = 57.29577951308232;
// remakeToAverageLength steps this much short so that the last point falls before the chain's end
constexpr double remake_shortfall = 1e-5;

// unit direction of an edge; zero for an edge of length 0
void edge_direction(double out[3], const Edge& e) {
    double d[3];
    sub_vector(d, e.end.location, e.start.location);
    zero_vector(out);
    normalize_vector(out, d);
}

}  // namespace

// Edges that accept() rejects keep the mark they had, so several calls with different tests add up
// before cutAtMarked reads the marks.
int Filament::markEdges(bool (*accept)(Edge), int m) {
    int marked = 0;
    for (Edge& e : edges) {
        if (accept(e)) {
            e.mark = m;
            marked++;
        }
    }
    return marked;
}

void Filament::markEdgesInZone(int start, int n, int m) {
    const int E = numEdges();
    // The widening matters for the most negative int, whose absolute value does not fit an int.
    // Once |n| ≤ E holds, the plain abs(n) in the loop is in range. A zone longer than the chain
    // marks nothing.
    if (E == 0 || n == 0 || std::abs(static_cast<long long>(n)) > E) return;
    int i = start % E;
    // The remainder keeps the sign of start, so -1 with E = 5 stays -1 and becomes 4 here. From
    // start 1 with n = -3, a closed chain of 5 marks edges 1, 0 and 4, an open one 1 and 0.
    if (i < 0) i += E;
    const int step = n > 0 ? 1 : -1;
    for (int done = 0; done < std::abs(n); done++) {
        edges[i].mark = m;
        i += step;
        if (i == E || i < 0) {
            if (!closed) break;
            i = step > 0 ? 0 : E - 1;
        }
    }
}

std::vector<Filament> Filament::cutAtMarked(int m, int* count) {
    std::vector<Filament> pieces;
    int matching = 0;
    for (const Edge& e : edges)
        if (e.mark == m) matching++;
    if (count) *count = matching;
    if (matching == 0) return pieces;

    // every non-zero mark cuts, not only m
    Filament piece;
    for (const Edge& e : edges) {
        if (e.mark == 0) {
            piece.edges.push_back(e);
        } else if (!piece.edges.empty()) {
            pieces.push_back(piece);
            // A fresh Filament rather than a cleared one gives the next piece an id and name of
            // its own.
            piece = Filament();
        }
    }
    if (!piece.edges.empty()) pieces.push_back(piece);

    // in a closed chain the first and last pieces meet at the closing vertex: they are one piece
    if (closed && pieces.size() >= 2 &&
        pieces.front().edges.front().start.id == pieces.back().edges.back().end.id) {
        if (par_verbose >= 2) {
            snprintf(comment, sizeof comment, "splicing filaments %s and %s\n", pieces.front().name.c_str(),
                     pieces.back().name.c_str());
            output_it(comment);
        }
        std::vector<Edge>& first = pieces.front().edges;
        std::vector<Edge>& last = pieces.back().edges;
        // The last piece leads into the first, so it goes in front. Marks 0 0 1 0 0 on a closed
        // chain give the pieces 0-1 and 3-4, spliced to 3, 4, 0, 1 under the first piece's name. A
        // single piece is already in order and skips this.
        first.insert(first.begin(), last.begin(), last.end());
        pieces.pop_back();
    }

    for (Filament& f : pieces) {
        f.makeSane();
        const int code = f.sanity();
        if (code != 0) {
            snprintf(comment, sizeof comment, "filament %s sanity %d\n", f.name.c_str(), code);
            output_it(comment);
        }
    }
    return pieces;
}

bool Filament::combineEdges(double minLength) {
    std::vector<Edge> kept;
    for (const Edge& e : edges)
        if (e.length() > minLength) kept.push_back(e);
    // An edge of exactly minLength is dropped too. Equal counts mean nothing went, and the chain
    // stays untouched.
    if (kept.size() == edges.size()) return false;
    edges = std::move(kept);
    makeSane();
    return true;
}

// Runs are gathered greedily from edge 0 and do not join across the closing vertex. Each edge is
// compared with the first of its run, not with its predecessor, so a gentle curve cannot collapse
// into one edge: headings 0, 4, 8 and 12 degrees with maxAngle 5 give two runs, 0-4 and 8-12.
bool Filament::mergeEdges(double maxAngle) {
    output_it("merging edges with angle less than %f\n", maxAngle);
    std::vector<Edge> merged;
    const size_t E = edges.size();
    size_t cursor = 0;
    while (cursor < E) {
        const size_t first = cursor;
        double d0[3], d[3];
        edge_direction(d0, edges[first]);
        size_t last = cursor++;
        while (cursor < E) {
            edge_direction(d, edges[cursor]);
            // clamped: rounding can push the dot product of (anti)parallel directions past ±1
            const double cosine = std::clamp(dot(d0, d), -1.0, 1.0);
            // A zero direction has dot product 0 with any other and so counts as 90 degrees: an
            // edge of length 0 ends the run unless maxAngle is at least 90.
            if (std::acos(cosine) * degrees_per_radian > maxAngle) break;
            last = cursor++;
        }
        merged.emplace_back(edges[first].start, edges[last].end);
    }

    const size_t k = merged.size();
    // A closed result needs 3 edges, an open one 2. Below that the merged list is discarded and
    // the chain keeps its old edges.
    if (k < 3 && !(!closed && k == 2)) {
        complain("!too much merging went on!");
        return false;
    }
    if (k < E) {
        snprintf(comment, sizeof comment, "merged from %lu to %lu edges\n", static_cast<unsigned long>(E),
                 static_cast<unsigned long>(k));
        output_it(comment);
        edges = std::move(merged);
        makeSane();
        return true;
    }
    output_it("nothing merged\n");
    return false;
}

void Filament::remakeToAverageLength(double length) {
    if (length <= 0) return;
    const double total = this->length();
    // Adding 0.5 rounds to the nearest count: a total of 10 with length 3 gives 3.83, so n = 3,
    // and points at 0, 3.33332, 6.66665 and 9.99997. An empty chain has total 0 and n = 0, so it
    // is turned away before edges[0] is read.
    const double wanted = total / length + 0.5;
    // a length far below the chain's would ask for more edges than an int counts
    const int n = wanted < static_cast<double>(INT_MAX) ? static_cast<int>(wanted) : 0;
    if (n < 1) {
        complain("!too few edges!");
        return;
    }
    const double step = total / n - remake_shortfall;
    std::vector<Nodarium::Point> points;
    points.reserve(static_cast<size_t>(n) + 1);
    size_t e = 0;
    double pos = 0;
    double elen = edges[e].length();
    bool atEnd = false;
    // the walk steps on after every point, the last included, so at verbosity 2 the end is reported
    while (!atEnd && points.size() < static_cast<size_t>(n) + 1) {
        Nodarium::Point p;
        towards(p, edges[e].start.location, edges[e].end.location, pos);
        points.push_back(p);
        pos += step;
        // What is left of pos carries over into the next edge, and one step may pass several: with
        // edges of length 1, pos 2.5 becomes 0.5 on the second edge after the current one. The end
        // test comes before the next edge is read.
        while (pos >= elen) {
            pos -= elen;
            if (++e == edges.size()) {
                if (par_verbose >= 2) output_it("hit the end!\n");
                atEnd = true;
                break;
            }
            elen = edges[e].length();
        }
    }
    edges = edgesFromPoints(points);
    makeSane();
}

std::vector<Edge> edgesFromPoints(const std::vector<Nodarium::Point>& points, double, bool) {
    std::vector<Edge> chain;
    std::vector<Vertex> made;
    made.reserve(points.size());
    // All vertices are made before the edges, so two neighbouring edges get the same vertex at
    // their joint instead of two at one place.
    for (const Nodarium::Point& p : points) made.emplace_back(p);
    if (made.size() < 2) return chain;
    chain.reserve(made.size() - 1);
    for (size_t i = 0; i + 1 < made.size(); i++) chain.emplace_back(made[i], made[i + 1]);
    return chain;
}

std::vector<Edge> Filament::edgesFromSplitting(const Edge& e, int n) {
    std::vector<Edge> pieces;
    if (n <= 0) return pieces;
    std::vector<Vertex> points;
    points.reserve(static_cast<size_t>(n) + 1);
    // The original end vertices are reused, so the pieces still join the edges beside e. For n = 4
    // the new points lie at 1/4, 2/4 and 3/4.
    points.push_back(e.start);
    for (int i = 1; i < n; i++) {
        Nodarium::Point p;
        interp_vector(p, e.start.location, e.end.location, static_cast<double>(i) / n);
        points.emplace_back(p);
    }
    points.push_back(e.end);
    pieces.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; i++) pieces.emplace_back(points[i], points[i + 1]);
    return pieces;
}

void Filament::splitEdges(int n) {
    if (n < 2) return;
    std::vector<Edge> split;
    split.reserve(edges.size() * static_cast<size_t>(n));
    for (const Edge& e : edges) {
        const std::vector<Edge> parts = edgesFromSplitting(e, n);
        split.insert(split.end(), parts.begin(), parts.end());
    }
    edges = std::move(split);
    makeSane();
}

bool Filament::stellate(double) {
    if (!closed) return false;
    if (par_verbose >= 3) someInformation("before");
    const size_t E = edges.size();
    std::vector<Edge> stellated;
    stellated.reserve(2 * E);
    bool split = false;
    char line[120];
    for (size_t i = 0; i < E; i++) {
        const Edge& e = edges[i];
        // E is added before the subtraction because the index is unsigned: i = 0 with E = 5 gives
        // 4.
        const Edge& p = edges[(i + E - 1) % E];
        const Edge& q = edges[(i + 1) % E];
        double X[3];
        if (intersectionTwoLines2D(X, q.start.location, q.end.location, p.start.location, p.end.location)) {
            const Vertex v(X);
            stellated.emplace_back(e.start, v);
            stellated.emplace_back(v, e.end);
            split = true;
            if (par_verbose >= 3) {
                snprintf(line, sizeof line, "Edge %d split into %d and %d\n", e.id,
                         stellated[stellated.size() - 2].id, stellated.back().id);
                output_it(line);
            }
        } else {
            stellated.push_back(e);
            if (par_verbose >= 3) output_it("Edge %d not split\n", e.id);
        }
    }
    // The new chain is swapped in after the loop, so each intersection is taken from the original
    // neighbours, not from edges already split.
    if (split) edges = std::move(stellated);
    if (par_verbose >= 3) someInformation("after");
    return split;
}

// filament.cpp — building, editing, renumbering, iterating and measuring a filament.
#include "model/filament.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>

#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/distances.h"
#include "foundation/parameters.h"
#include "foundation/vectors.h"

// Holds a filament as a chain of edges beside a separate list of vertices. The add methods extend
// both, while closing, opening, shifting and reversing work on the edges, so makeSane must rebuild
// the list from them before code that walks the vertices. An open chain has one vertex more than
// edges; a closed one has equal numbers, its last edge leading back to the first start. The sanity
// method checks these rules by vertex id, and reIndex numbers the beads along the edges. The
// counter here gives each initialised filament its id and default name.
int Filament::idCounter = 0;

namespace {

// the far start of the distance searches and boxes
constexpr double no_distance = 1e19;
constexpr double box_start = 1e9;
// shift() turns the count by this many laps so that small negative counts wrap
constexpr long long shift_laps = 102;

}  // namespace

// ---- construction

Filament::Filament() { initFilament(); }

Filament::Filament(const std::vector<Nodarium::Point>& points, bool closeIt) {
    initFilament();
    for (const Nodarium::Point& p : points) addPoint(p, true);
    // Closing comes last because addPoint refuses points on a closed filament. It takes two edges,
    // so fewer than three points stay open.
    if (closeIt && !closed && edges.size() >= 2) close();
}

void Filament::initFilament() {
    // Every initialisation uses up a new id, so calling this again on an existing filament also
    // renames it.
    id = idCounter++;
    // formatted, not "F" + text: g++ 12 warns of a false overlap in the string forms at -O2
    char text[16];
    snprintf(text, sizeof text, "F%d", id);
    name.assign(text);
    closed = 0;
    hidden = false;
    edges.clear();
    vertices.clear();
}

// ---- building and editing

bool Filament::addPoint(Nodarium::Point p, bool) {
    if (closed) return false;
    Vertex v(p);
    // The first point has nothing to join and becomes a lone vertex; the second creates the first
    // edge.
    if (!vertices.empty()) {
        // The chain continues from the last edge's end, not from the vertex list, because trimming
        // can leave the list longer than the chain.
        const Vertex from = edges.empty() ? vertices.back() : edges.back().end;
        edges.emplace_back(from, v);
    }
    vertices.push_back(v);
    return true;
}

bool Filament::addVertex(Vertex v, bool atEnd) {
    if (closed) return false;
    if (atEnd) {
        if (!vertices.empty()) {
            const Vertex from = edges.empty() ? vertices.back() : edges.back().end;
            edges.emplace_back(from, v);
        }
        vertices.push_back(v);
    } else {
        if (!vertices.empty()) {
            // The mirror image of appending: the new edge runs from v to the old start, so the
            // direction of the chain is kept.
            const Vertex to = edges.empty() ? vertices.front() : edges.front().start;
            edges.insert(edges.begin(), Edge(v, to));
        }
        vertices.insert(vertices.begin(), v);
    }
    return true;
}

bool Filament::addEdge(Edge, bool) { return true; }

bool Filament::close() {
    if (closed || edges.size() < 2) return false;
    closed = 1;
    // Starting from the last end and finishing at the first start keeps the ids linked: edges 0-1
    // and 1-2 gain 2-0.
    const Edge closing(edges.back().end, edges.front().start);
    edges.push_back(closing);
    return true;
}

bool Filament::open() {
    // At least two edges must remain, the same minimum that close() asks for.
    if (!closed || edges.size() < 3) return false;
    closed = 0;
    // The edge removed is whichever is last in the array, so a shift() beforehand chooses where
    // the filament opens.
    edges.pop_back();
    return true;
}

void Filament::toggleOpen() {
    if (closed)
        open();
    else
        close();
}

void Filament::shift(int n) {
    if (!closed || edges.empty()) return;
    const long long E = static_cast<long long>(edges.size());
    // The added laps make the sum positive before the remainder is taken, since % keeps the sign
    // in C++. With 10 edges and n = -3, (-3 + 1020) % 10 = 7.
    const long long k = (n + shift_laps * E) % E;
    // The last k edges move to the front, so n = 1 makes the old last edge the first. A count of
    // whole laps gives k = 0 and changes nothing.
    if (k > 0) std::rotate(edges.begin(), edges.end() - k, edges.end());
}

bool Filament::trimEdge(bool atEnd) {
    if (closed || edges.empty()) return false;
    // Removing the only edge empties the vertex list too, so no loose points remain. The longer
    // cases leave the list to makeSane.
    if (edges.size() == 1) {
        edges.clear();
        vertices.clear();
    } else if (atEnd) {
        edges.pop_back();
    } else {
        edges.erase(edges.begin());
    }
    return true;
}

bool Filament::removeEdge(int i) {
    if (i < 0 || i >= numEdges()) return false;
    // The neighbours are not joined, so taking out an inner edge leaves a break in the chain.
    edges.erase(edges.begin() + i);
    return true;
}

void Filament::reverse() {
    if (edges.size() >= 2) std::reverse(edges.begin(), edges.end());
    // Reversing the order alone would break the links, so each edge is turned round as well: 0-1,
    // 1-2 becomes 1-2, 0-1 and then 2-1, 1-0.
    for (Edge& e : edges) std::swap(e.start, e.end);
}

bool Filament::fixEnds() {
    if (closed || edges.size() < 2) return false;
    if (!equal_vector_within_epsilon(edges.front().start.location, edges.back().end.location)) return false;
    // The last point repeats the first, so its edge is dropped and close() draws one to the real
    // start: A-B, B-C, C-D, D-A' becomes A-B, B-C, C-D, D-A. If only one edge is left the filament
    // stays open, yet the result is still true.
    edges.pop_back();
    if (edges.size() >= 2) close();
    return true;
}

void Filament::adjustEndPoints(double dz, int) {
    if (closed || edges.size() < 2) return;
    edges.front().start.location.z += dz;
    edges.back().end.location.z += dz;
}

void Filament::scale(double s) { scale(s, s, s); }

void Filament::scale(double sx, double sy, double sz) {
    const double factors[3] = {sx, sy, sz};
    scale(factors);
}

void Filament::scale(const double* v) {
    for (Vertex& vertex : vertices) mult_vector_components(vertex.location, v);
}

void Filament::makeSane() {
    vertices.clear();
    vertices.reserve(edges.size() + 1);
    for (const Edge& e : edges) vertices.push_back(e.start);
    // Edge starts cover every vertex except the far end of an open chain. A closed chain's last
    // end is the first start again and must not be listed twice.
    if (!closed && !edges.empty()) vertices.push_back(edges.back().end);
    // The check only reports: a failing filament is left as it is, and below verbosity 2 nothing
    // is tested.
    if (par_verbose >= 2) {
        const int code = sanity();
        if (code == 0)
            output_it("filament %d passes sanity check\n", position);
        else
            complain("!filament %d fails sanity check with code %d", position, code);
    }
}

void Filament::reIndex(int* counter) {
    // The counter belongs to the caller, so numbering can run on from one filament to the next. An
    // open filament of three edges starting at 10 gets 10 to 12 on its starts and 13 on the last
    // end, leaving 14.
    for (Edge& e : edges) e.start.index = (*counter)++;
    if (!closed && !edges.empty()) edges.back().end.index = (*counter)++;
}

// ---- queries

int Filament::sanity() const {
    // The codes are 1 for too many edges for an int, 2 for a vertex list of the wrong size, 3 for
    // edge and vertex counts that do not fit, 4 for a closed chain whose ends do not meet, 5 for
    // an edge joining a vertex to itself, and 6 for a break between neighbouring edges. Ids are
    // compared, not positions.
    if (numVertices() != static_cast<int>(vertices.size())) return 2;
    if (edges.size() > static_cast<size_t>(INT_MAX)) return 1;
    if (edges.empty() && vertices.empty()) return 0;
    const int E = numEdges();
    if (closed) {
        if (!edges.empty() && edges.front().start.id != edges.back().end.id) return 4;
        if (numVertices() != E) return 3;
    } else if (numVertices() - 1 != E) {
        return 3;
    }
    for (size_t i = 0; i < edges.size(); i++) {
        if (edges[i].start.id == edges[i].end.id) return 5;
        if (i > 0 && edges[i].start.id != edges[i - 1].end.id) return 6;
    }
    return 0;
}

double Filament::length() const {
    double total = 0;
    for (const Edge& e : edges) total += e.length();
    return total;
}

void Filament::startLocation(double* out) const {
    if (!edges.empty())
        copy_vector(out, edges.front().start.location);
    else if (!vertices.empty())
        copy_vector(out, vertices.front().location);
    else
        zero_vector(out);
}

void Filament::endLocation(double* out) const {
    if (!edges.empty())
        copy_vector(out, edges.back().end.location);
    else if (!vertices.empty())
        copy_vector(out, vertices.back().location);
    else
        zero_vector(out);
}

void Filament::centreOfMass(double* out) const {
    zero_vector(out);
    if (edges.empty()) {
        if (vertices.empty()) return;
        for (const Vertex& v : vertices) add_vector(out, out, v.location);
        mult_vector(out, out, 1.0 / static_cast<double>(vertices.size()));
        return;
    }
    // Each edge counts once through its midpoint, whatever its length. In an open chain the two
    // end points therefore weigh half: x values 0, 1 and 5 give midpoints 0.5 and 3, hence 1.75
    // rather than 2.
    for (const Edge& e : edges) {
        double m[3];
        midpoint(m, e.start.location, e.end.location);
        add_vector(out, out, m);
    }
    mult_vector(out, out, 1.0 / static_cast<double>(edges.size()));
}

void Filament::boundingBox(double* min, double* max) const {
    // The box starts inside out so that the first point replaces both corners. Without edges it
    // stays that way, min at 1e9 and max at -1e9.
    set_vector(min, box_start, box_start, box_start);
    set_vector(max, -box_start, -box_start, -box_start);
    for (const Edge& e : edges) {
        min_vector(min, min, e.start.location);
        max_vector(max, max, e.start.location);
    }
}

bool Filament::insideFilament2D(const double* p) const {
    // The test counts how often a ray along +y crosses the edges in the plane: an odd count means
    // inside. The gap of an open filament is not bridged.
    const double up[3] = {0, 1, 0};
    int crossings = 0;
    for (const Edge& e : edges) crossings += intersectsRayWithLinesegment2D(p, up, e.start.location, e.end.location);
    return crossings % 2 == 1;
}

double Filament::distanceToPoint(const double* p) const {
    double best = no_distance;
    for (const Edge& e : edges)
        best = std::min(best, distance_between_point_and_segment(p, e.start.location, e.end.location));
    // Still at the starting value means no edge was measured, so lone vertices are tried instead.
    // An entirely empty filament returns 1e19.
    if (best < no_distance) return best;
    best = no_distance;
    for (const Vertex& v : vertices) best = std::min(best, length_segment(p, v.location));
    return best;
}

double Filament::RMSDistanceTo(const Filament& other) const {
    if (numVertices() != other.numVertices()) return 0;
    double sum = 0;
    for (size_t i = 0; i < vertices.size(); i++)
        sum += diff_distance_SQ(vertices[i].location, other.vertices[i].location);
    return std::sqrt(sum);
}

Nodarium::Point Filament::locationAlong(double t, bool* ok) const {
    if (ok) *ok = t >= 0;
    return Nodarium::Point();
}

// ---- iteration

bool Filament::nextEdge(EdgeIterator& it, bool) {
    if (edges.empty()) return false;
    ++it;
    if (it == edges.end()) {
        // At the end of an open filament the iterator is left at edges.end() and must not be
        // dereferenced. A closed one wraps and keeps returning true, so the caller must decide
        // when to stop.
        if (!closed) return false;
        it = edges.begin();
    }
    return true;
}

bool Filament::prevEdge(EdgeIterator& it, bool) {
    if (edges.empty()) return false;
    if (it == edges.begin()) {
        // Here an open filament leaves the iterator on the first edge, which is still valid.
        if (!closed) return false;
        it = edges.end() - 1;
        return true;
    }
    --it;
    return true;
}

Edge Filament::nextEdgeCircular(EdgeIterator it) {
    ++it;
    // This wraps on open filaments too, unlike nextEdge. The iterator is a copy, so the caller's
    // does not move, and there must be at least one edge to dereference.
    if (it == edges.end()) it = edges.begin();
    return *it;
}

Edge Filament::prevEdgeCircular(EdgeIterator it) {
    if (it == edges.begin()) it = edges.end();
    --it;
    return *it;
}

void Filament::foreachVertex(void (*visit)(double* location, void* data), void* data) {
    for (Vertex& v : vertices) visit(v.location, data);
}

// ---- diagnostics

void Filament::someInformation(const std::string& s) const {
    output_it(s + ":\n");
    const size_t E = edges.size();
    for (size_t i = 0; i < E; i++) {
        // Adding E first keeps the unsigned index from falling below zero: with five edges, i = 0
        // gives 4. Neighbours are shown circularly even for an open filament.
        const int previous = edges[(i + E - 1) % E].id;
        const int next = edges[(i + 1) % E].id;
        char line[100];
        snprintf(line, sizeof line, "%d <--> %d <---> %d\n", previous, edges[i].id, next);
        output_it(line);
    }
}

void Filament::thisDoesNotSeemToBeUsed(const std::string& s) const {
    output_it(s);
    for (const Vertex& v : vertices) output_it(v.info() + " ");
    output_it("\n");
}

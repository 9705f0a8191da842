// knot_operations.cpp — the Knot's operations on its list of filaments: renumbering, orderings,
// keeping and deleting, marks and cuts, refinements, interpolation, the report and tangle-holder beads.
// Every ordering is stable, so filaments of equal key keep their order.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/parameters.h"
#include "foundation/random.h"
#include "foundation/vectors.h"
#include "model/knot.h"

namespace {

// the crossing the closest-bead sorts measure against
Nodarium::XingPoint target_point;

// nearer the target crossing first
bool distanceToTargetPoint(const Vertex& a, const Vertex& b) {
    // Reads the file-wide target_point because a sort comparator has no room for a third argument;
    // closestBeadsToXingPoint must set it before sorting with this or with the angle comparator.
    return distanceBetween(a.location, target_point.location) < distanceBetween(b.location, target_point.location);
}

// the angle of v about the target crossing, with the crossing's own direction turned to the y axis
double angle_about_target(const Vertex& v) {
    double d[3], turned[3] = {0, 0, 0};
    sub_vector(d, v.location, target_point.location);
    // After the turn, a bead lying in the crossing's own direction has angle pi/2 and one lying
    // opposite has -pi/2. The jump of atan2 from pi to -pi thus falls a quarter turn past that
    // direction, which fixes where the cyclic order of the beads begins for a crossing of whatever
    // angle.
    rotate_vector_2D(turned, d, std::numbers::pi / 2 - target_point.angle);
    return std::atan2(turned[1], turned[0]);
}

// smaller angle about the target crossing first
bool angleAboutTargetPoint(const Vertex& a, const Vertex& b) { return angle_about_target(a) < angle_about_target(b); }

// the report lines of a name and a number, bounded
void output_named(const char* format, const std::string& name, int first, int second) {
    snprintf(output_buffer, sizeof output_buffer, format, name.c_str(), first, second);
    output_it(output_buffer);
}

}  // namespace

// Strictly less, as the sort requires: two filaments with the same number of edges compare false
// both ways, and the stable sort then leaves them in place.
bool sortByNumEdges(const Filament& a, const Filament& b) { return a.numEdges() < b.numEdges(); }

// Despite its name this compares sortKey and not mark, so a caller has to fill sortKey in every
// filament before sorting with it.
bool sortByMark(const Filament& a, const Filament& b) { return a.sortKey < b.sortKey; }

// Works out both centres afresh at every comparison, where sortByZValue computes one key per
// filament beforehand. It leaves sortKey untouched.
bool sortByZValueAux_slo(const Filament& a, const Filament& b) {
    double ca[3], cb[3];
    a.centreOfMass(ca);
    b.centreOfMass(cb);
    return ca[2] < cb[2];
}

// Compares the marks, which sortRandomly has just overwritten with random numbers.
bool sortRandomlyAux(const Filament& a, const Filament& b) { return a.mark < b.mark; }

// The accept-all test that lets markEdges(m) share the code of the selective form.
bool returnsTrue(Edge) { return true; }

// ---- renumbering and queries

void Knot::reIndex() {
    // Handed by address to one filament after another, so the numbering can run on through the
    // whole knot instead of starting again in each filament.
    int counter = 0;
    int position = 0;
    for (Filament& f : filaments) {
        f.reIndex(&counter);
        f.position = position++;
        // The filament numbers only the edge starts (and an open chain's last end); the other copies of each
        // vertex, the edge ends and the vertex list, get the same number, or adjacency tests and the
        // tangle-holder beads would read stale ones.
        const size_t E = f.edges.size();
        // Without edges there is nothing to copy from, and the calls to back() and front() below
        // would be undefined on an empty list.
        if (E == 0) continue;
        // Edge i - 1 ends at the vertex where edge i starts. In a closed filament whose edges
        // start at 0, 1, 2, this gives the first two edges the ends 1 and 2, and the next line
        // gives the last one the end 0.
        for (size_t i = 1; i < E; i++) f.edges[i - 1].end.index = f.edges[i].start.index;
        if (f.closed) f.edges.back().end.index = f.edges.front().start.index;
        // A closed filament has as many vertices as edges, an open one has one more. A vertex list
        // of another size does not match the edges one to one, so its numbers are left as they
        // are.
        if (f.vertices.size() == E + (f.closed ? 0 : 1)) {
            for (size_t i = 0; i < E; i++) f.vertices[i].index = f.edges[i].start.index;
            if (!f.closed) f.vertices.back().index = f.edges.back().end.index;
        }
    }
}

// A closed filament of 6 edges followed by an open one of 4 gives "6c:4o". At most nine filaments
// are spelled out, so equal texts do not prove equal shapes; sameShapeAs is the test for that.
std::string Knot::filamentConfiguration() const {
    std::string text;
    for (size_t i = 0; i < filaments.size() && i < 9; i++) {
        if (i) text += ':';
        text += std::to_string(filaments[i].numEdges());
        text += filaments[i].closed ? 'c' : 'o';
    }
    if (filaments.size() >= 9) text += "...";
    return text;
}

bool Knot::sameShapeAs(const Knot& other) const {
    if (filaments.size() != other.filaments.size()) return false;
    for (size_t i = 0; i < filaments.size(); i++) {
        if (filaments[i].numEdges() != other.filaments[i].numEdges()) return false;
        // Both flags are reduced to zero or nonzero before they are compared, so the particular
        // nonzero value does not matter.
        if ((filaments[i].closed != 0) != (other.filaments[i].closed != 0)) return false;
    }
    return true;
}

std::array<double, 6> Knot::bounds() const {
    // The first three entries collect the maxima of x, y, z and the last three the minima. They
    // start reversed so that the first vertex replaces them; a knot without vertices returns them
    // unchanged, with every maximum below its minimum.
    std::array<double, 6> b = {-1e9, -1e9, -1e9, 1e9, 1e9, 1e9};
    for (const Filament& f : filaments) {
        for (const Vertex& v : f.vertices) {
            for (int k = 0; k < 3; k++) {
                b[k] = std::max(b[k], v.location.data()[k]);
                b[3 + k] = std::min(b[3 + k], v.location.data()[k]);
            }
        }
    }
    return b;
}

double Knot::RMSDistanceTo(const Knot& other) const {
    // the configuration text stops at nine filaments, so the shapes are compared in full
    if (!sameShapeAs(other)) {
        // Two knots without filaments pass the shape test and also yield 0, so the complaint, not
        // the returned value, is what tells of a mismatch.
        complain("!other knot must have the same filament configuration");
        return 0;
    }
    double total = 0;
    // The result is the sum of the filaments' own figures, not one root mean square over all the
    // beads of the knot.
    for (size_t i = 0; i < filaments.size(); i++) total += filaments[i].RMSDistanceTo(other.filaments[i]);
    return total;
}

std::string Knot::info() const {
    std::string text = name + ": number of filaments is " + std::to_string(numFilaments()) + "\n";
    for (const Filament& f : filaments) {
        const int E = f.numEdges();
        // The position and the vertex numbers are those of the last reIndex. The sorts do not
        // renumber, so after one of them the report can show positions out of sequence.
        text += f.name + "(" + std::to_string(f.position) + "): " + std::to_string(E) + " edge" + (E == 1 ? "" : "s") +
                (f.closed ? ", closed" : ", open");
        // a filament without edges has no vertex range to report
        if (E > 0) {
            // The last edge of a closed filament ends at the first vertex again, so its start is
            // the highest number: edges starting at 0, 1, 2 report "from 0 to 2". An open chain
            // has a vertex of its own at the last end.
            const int last = f.closed ? f.edges.back().start.index : f.edges.back().end.index;
            text += ", vertices from " + std::to_string(f.edges.front().start.index) + " to " + std::to_string(last);
        }
        text += "\n";
    }
    return text;
}

// ---- order of the filaments

void Knot::sortFilaments(int mode) {
    // Indexed by mode. The null entries are mode 4, which sorts nothing, and mode 6, which sorts
    // by length without a message.
    static const char* const messages[8] = {
        "sort by number of edges\n", "sort by minimum z value of centre of mass\n",
        "slowly sort by minimum z value of centre of mass\n", "sorting filaments randomly\n", nullptr,
        "reversing order of components\n", nullptr, "sorting filaments by angle\n"};
    if (mode >= 0 && mode < 8 && messages[mode] && par_verbose >= 2) output_it(messages[mode]);
    switch (mode) {
    case 0:
        std::stable_sort(filaments.begin(), filaments.end(), sortByNumEdges);
        break;
    case 1:
        sortByZValue();
        break;
    case 2:
        sortByZValueSlo();
        break;
    case 3:
        sortRandomly();
        break;
    case 5:
        revComps();
        break;
    case 6:
        sortByLength();
        break;
    case 7:
        sortByAngle();
        break;
    // An unknown mode leaves the order as it was and gives no notice.
    default:
        break;
    }
}

void Knot::sortInDirection(double* direction) {
    snprintf(output_buffer, sizeof output_buffer, "dir %f %f %f\n", direction[0], direction[1], direction[2]);
    output_it(output_buffer);
    for (Filament& f : filaments) {
        double c[3];
        f.centreOfMass(c);
        // The key is the centre's extent along the direction, smallest first. The direction need
        // not have unit length: a positive factor scales all keys alike and keeps the order, while
        // a negative one reverses it.
        f.sortKey = dot(c, direction);
    }
    std::stable_sort(filaments.begin(), filaments.end(), sortByMark);
}

// Each filament moves k places on, those pushed past the end coming back at the front. With three
// filaments and k = 1 the keys are 1, 2, 0, so the order becomes third, first, second; with k = -1
// they are 2, 0, 1 and the first goes to the end. The keys are all different, so the result is a
// pure rotation.
bool Knot::cycleFilaments(int k) {
    const long long n = static_cast<long long>(filaments.size());
    if (n == 0) return true;
    // the remainder is brought into 0 .. n - 1 for every k, however negative
    for (long long i = 0; i < n; i++) filaments[i].sortKey = static_cast<double>((((k + 22 * n + i) % n) + n) % n);
    std::stable_sort(filaments.begin(), filaments.end(), sortByMark);
    return true;
}

// Turns round the order of the filaments and leaves the direction of each one alone; revBeads does
// the opposite.
void Knot::revComps() {
    if (filaments.size() >= 2) std::reverse(filaments.begin(), filaments.end());
}

void Knot::revBeads() {
    for (Filament& f : filaments) f.reverse();
}

bool Knot::swapFilaments(int i, int j) {
    const int n = numFilaments();
    if (i < 0 || j < 0 || i >= n || j >= n) return false;
    // Equal places count as success but are not swapped, which spares moving a filament onto
    // itself.
    if (i != j) std::swap(filaments[i], filaments[j]);
    return true;
}

void Knot::sortByLength() {
    // sortKey is scratch space shared by the orderings: each one that uses it rewrites it for
    // every filament, so no value needs to survive from one sort to the next.
    for (Filament& f : filaments) f.sortKey = f.length();
    std::stable_sort(filaments.begin(), filaments.end(), sortByMark);
}

void Knot::sortByZValue() {
    for (Filament& f : filaments) {
        double c[3];
        f.centreOfMass(c);
        f.sortKey = c[2];
    }
    std::stable_sort(filaments.begin(), filaments.end(), sortByMark);
}

void Knot::sortByZValueSlo() { std::stable_sort(filaments.begin(), filaments.end(), sortByZValueAux_slo); }

void Knot::sortRandomly() {
    // Overwrites the filament marks, so marks set by markFilaments are gone after a random sort.
    // The limits stay inside the range of a 32-bit int.
    for (Filament& f : filaments) f.mark = rand_integer(-2000000000, 2000000000);
    std::stable_sort(filaments.begin(), filaments.end(), sortRandomlyAux);
}

void Knot::sortByAngle() {
    for (Filament& f : filaments) {
        double c[3];
        f.centreOfMass(c);
        // The angle of the centre about the origin of the xy plane, from -pi to pi, so the order
        // starts just past the negative x axis. It has nothing to do with target_point, which
        // serves the crossing sorts.
        f.sortKey = std::atan2(c[1], c[0]);
    }
    std::stable_sort(filaments.begin(), filaments.end(), sortByMark);
}

// ---- keeping, deleting and merging

bool Knot::keepFilament(int i) {
    const int n = numFilaments();
    if (i < 0 || i >= n) return false;
    // The only filament is kept as it stands, without renumbering.
    if (n == 1) return true;
    // Moved out first, because clear() destroys everything still in the list.
    Filament kept = std::move(filaments[i]);
    filaments.clear();
    filaments.push_back(std::move(kept));
    reIndex();
    return true;
}

bool Knot::deleteFilament(int i) {
    if (i < 0 || i >= numFilaments()) return false;
    // The remaining filaments keep their old positions and vertex numbers, unlike after
    // keepFilament, which renumbers.
    filaments.erase(filaments.begin() + i);
    return true;
}

void Knot::markFilaments(int m) {
    for (Filament& f : filaments) f.mark = m;
}

bool Knot::deleteMarkedFilaments(int m) {
    if (filaments.empty()) return false;
    const size_t before = filaments.size();
    filaments.erase(std::remove_if(filaments.begin(), filaments.end(), [m](const Filament& f) { return f.mark == m; }),
                    filaments.end());
    // True when at least one filament was removed; an unused mark gives false.
    return filaments.size() != before;
}

void Knot::unionWith(const Knot& other) {
    // copied first: other may be this knot
    const std::vector<Filament> added = other.filaments;
    for (Filament f : added) {
        f.name += " (copy)";
        filaments.push_back(std::move(f));
    }
    // The copies still carry the vertex numbers of their sources, and nonAdjacentEdges and the
    // tangle-holder beads rely on numbers that tell vertices apart.
    reIndex();
}

// ---- edges

void Knot::markEdges(int m) { markEdges(returnsTrue, m); }

void Knot::markEdges(bool (*accept)(Edge), int m) {
    int marked = 0;
    for (Filament& f : filaments) marked += f.markEdges(accept, m);
    if (par_verbose >= 3) output_named("total edges marked in %s with %d is %d\n", name, m, marked);
}

void Knot::markEdgesInZone(int start, int count, int m) {
    if (count == 0) return;
    for (Filament& f : filaments) f.markEdgesInZone(start, count, m);
}

void Knot::swapMarks(int a, int b) {
    for (Filament& f : filaments) {
        for (Edge& e : f.edges) {
            // The else keeps an edge just changed from a to b from being changed straight back by
            // the second test.
            if (e.mark == a) e.mark = b;
            else if (e.mark == b) e.mark = a;
        }
    }
}

int Knot::cutAtMarked(int m) {
    if (par_verbose >= 3) {
        snprintf(output_buffer, sizeof output_buffer, ">>>>>>>>>>>!!! cutting  %s with mark %d\n", name.c_str(), m);
        output_it(output_buffer);
    }
    // Built as a separate list because one filament may turn into several; the pieces take the
    // place of their source, so the order of the others is kept.
    std::vector<Filament> result;
    int total = 0;
    for (Filament& f : filaments) {
        int cuts = 0;
        std::vector<Filament> pieces = f.cutAtMarked(m, &cuts);
        // An uncut filament is moved over whole, and the pieces returned for it are ignored. f
        // must not be read after the move, hence the continue.
        if (cuts == 0) {
            result.push_back(std::move(f));
            continue;
        }
        for (Filament& piece : pieces) {
            // The colour is copied explicitly from the source filament, so the pieces look like
            // the filament they came from.
            for (int k = 0; k < 3; k++) piece.colour[k] = f.colour[k];
            result.push_back(std::move(piece));
        }
        total += cuts;
    }
    filaments = std::move(result);
    reIndex();
    if (par_verbose >= 3) output_long_text(info());
    if (par_verbose >= 2) {
        snprintf(output_buffer, sizeof output_buffer, "total number cut in %s is %d\n", name.c_str(), total);
        output_it(output_buffer);
    }
    return total;
}

// Visits each unordered pair once, since b starts at a and j at i, and returns the number of
// visits. Adjacency is judged by vertex numbers, so these must be up to date from reIndex.
int Knot::nonAdjacentEdges(const std::function<void(Edge, Edge)>& visit) const {
    int calls = 0;
    for (size_t a = 0; a < filaments.size(); a++) {
        const Filament& A = filaments[a];
        for (size_t b = a; b < filaments.size(); b++) {
            const Filament& B = filaments[b];
            // one filament is one place in the list: a copy may carry the same id as its source
            if (a != b) {
                for (const Edge& e1 : A.edges)
                    for (const Edge& e2 : B.edges) {
                        visit(e1, e2);
                        calls++;
                    }
                continue;
            }
            const int E = A.numEdges();
            // With so few edges every pair shares a vertex: one or two edges of an open chain, or
            // the three of a closed triangle.
            if (E < 3 || (A.closed && E == 3)) continue;
            for (int i = 0; i < E; i++) {
                const Edge& e1 = A.edges[i];
                for (int j = i; j < E; j++) {
                    const Edge& e2 = A.edges[j];
                    // Leaves out an edge paired with itself and pairs that share a vertex. In a
                    // closed square with edges 0-1, 1-2, 2-3, 3-0 just the two opposite pairs
                    // remain, so the count is 2; an open chain of three edges gives 1, its first
                    // with its last.
                    if (e1.index() != e2.index() && e1.end.index != e2.start.index && e1.start.index != e2.end.index) {
                        visit(e1, e2);
                        calls++;
                    }
                }
            }
        }
    }
    return calls;
}

// ---- per-filament refinements

bool Knot::stellate(double factor) {
    bool changed = false;
    // The call stands to the left of || on purpose: the other way round, the first success would
    // short-circuit it and leave the later filaments untreated. The same holds for combineEdges
    // and mergeEdges.
    for (Filament& f : filaments) changed = f.stellate(factor) || changed;
    return changed;
}

void Knot::splitEdges(int parts) {
    for (Filament& f : filaments) f.splitEdges(parts);
}

bool Knot::combineEdges(double length) {
    bool changed = false;
    for (Filament& f : filaments) changed = f.combineEdges(length) || changed;
    return changed;
}

bool Knot::mergeEdges(double length) {
    bool changed = false;
    for (Filament& f : filaments) changed = f.mergeEdges(length) || changed;
    return changed;
}

void Knot::remakeToAverageLength(double length) {
    for (Filament& f : filaments) f.remakeToAverageLength(length);
    // Remaking can change the number of beads, so the numbers of this and all following filaments
    // are laid out anew.
    reIndex();
}

// ---- interpolation and tangle-holder beads

bool Knot::tween(const Knot& a, const Knot& b, double t) {
    // compared in full, not by the configuration text, which stops at nine filaments
    if (!sameShapeAs(a) || !sameShapeAs(b)) {
        // Names the configurations of a, b and this knot in that order. Nothing has been moved
        // yet, so a refused call leaves this knot intact.
        output_long_text("mismatched configurations: " + a.filamentConfiguration() + " " + b.filamentConfiguration() +
                         " " + filamentConfiguration() + "\n");
        return false;
    }
    // A t outside 0 to 1 is merely reported in debug mode, not refused or clamped.
    if (par_debug_mode && (t < 0 || t > 1)) output_it("p = %.3f\n", t);
    for (size_t i = 0; i < filaments.size(); i++) {
        Filament& f = filaments[i];
        const Filament& fa = a.filaments[i];
        const Filament& fb = b.filaments[i];
        for (size_t k = 0; k < f.edges.size(); k++)
            interp_vector(f.edges[k].start.location, fa.edges[k].start.location, fb.edges[k].start.location, t);
        // The last point of an open chain is the start of no edge, so the loop above does not
        // reach it.
        if (!f.closed && !f.edges.empty())
            interp_vector(f.edges.back().end.location, fa.edges.back().end.location, fb.edges.back().end.location, t);
    }
    return true;
}

std::vector<Vertex> Knot::closestBeadsToXingPoint(const Nodarium::XingPoint& p) const {
    std::vector<Vertex> ends;
    for (const Filament& f : filaments) {
        // A closed filament has no free ends. An open filament of a single bead contributes that
        // bead twice, as its front and its back.
        if (f.closed || f.vertices.empty()) continue;
        ends.push_back(f.vertices.front());
        ends.push_back(f.vertices.back());
    }
    target_point = p;
    std::stable_sort(ends.begin(), ends.end(), distanceToTargetPoint);
    // Ends come in pairs, so this applies from six on and keeps the four nearest. The cut must
    // come before the sort by angle, which destroys the order by distance.
    if (ends.size() >= 5) ends.resize(4);
    std::stable_sort(ends.begin(), ends.end(), angleAboutTargetPoint);
    return ends;
}

std::vector<std::vector<int>> Knot::tangleHolderBeads(const std::vector<Nodarium::XingPoint>& points) const {
    std::vector<std::vector<int>> holders;
    for (const Nodarium::XingPoint& p : points) {
        const std::vector<Vertex> ends = closestBeadsToXingPoint(p);
        // The number of ends depends on the knot and not on the crossing: with two or more open
        // filaments that have beads every crossing gets a holder, otherwise none does.
        if (ends.size() != 4) continue;
        // The four bead numbers go round the crossing in order of angle. They are read from the
        // vertex lists, which is why reIndex keeps those in step with the edges.
        holders.push_back({ends[0].index, ends[1].index, ends[2].index, ends[3].index});
    }
    return holders;
}

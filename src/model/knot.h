// knot.h — the Knot object: an ordered list of filaments copied from and back into the bead and
// component arrays for structural edits, snapshots, files and interpolation, with its operations.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "model/builders.h"
#include "model/dictionary.h"
#include "model/filament.h"
#include "model/point.h"
#include "model/vertex_edge.h"

class Knot : public BKnot {
public:
    // next id a constructed knot takes; starts at 0 and is never reset
    static int idCounter;
    // bit 0 of flags: the filaments carry colours of their own (a file supplied them)
    static constexpr int perFilamentColours = 1;

    // the components in component order, owned by value
    std::vector<Filament> filaments;
    // identity: new on construction, kept by copies
    int id = idCounter++;
    // the knot's metadata in the form the current knot keeps it (metasClassic)
    Dictionary metas;
    // bit 0: perFilamentColours
    int flags = 0;

    // ---- conversion from and to the bead and component arrays

    // appends one filament per component, then takes the knot name and (when there are any) the metadata
    void copyFromClassic();
    // appends one filament built from component c (nothing for a number that is not a component)
    void copyComponent(int c);
    // replaces the arrays' knot by this one, growing the arrays to fit; false, after a complaint and
    // with the arrays unchanged, when they cannot grow
    bool copyToClassic() const;
    // appends f to the arrays as the next component, growing them to fit; false when they cannot
    bool copyFilament(const Filament& f) const;

    // ---- builder operations (the native file reader and writer)

    // visit(filament, data) for every filament in order
    void foreachFilament(void (*visit)(BFilament* filament, void* data), void* data) override;
    // number of filaments
    int numFilaments() const override { return static_cast<int>(filaments.size()); }
    // appends an empty filament
    void newFilament() override;
    // appends the point to the last filament; ignored without one
    void addPoint(double x, double y, double z) override;
    // the last filament's attribute word; ignored without one
    void setAttributes(int attributes) override;
    // the last filament's colour, and marks the knot as coloured per filament; ignored without one
    void setColour(float* rgb) override;
    // closes every filament whose attribute word has bit 0 set
    void setPerFilamentAttributes() override;

    // ---- counts and measures

    // vertices over all filaments
    int numBeads() const;
    // edges over all filaments
    int numEdges() const;
    // summed filament lengths
    double length() const;

    // ---- renumbering and queries

    // numbers the vertices through all filaments from 0 and the filaments' positions 0, 1, 2, ...
    void reIndex();
    // edge count and "c" or "o" for the first nine filaments, ":" between, "..." after the ninth
    std::string filamentConfiguration() const;
    // true when both knots have as many filaments, each with as many edges and the same closed flag
    bool sameShapeAs(const Knot& other) const;
    // maximum corner then minimum corner over every vertex, from (-1e9, ...) and (1e9, ...)
    std::array<double, 6> bounds() const;
    // summed filament RMS distances; 0 after a complaint when the shapes differ
    double RMSDistanceTo(const Knot& other) const;
    // the report: name and filament count, then one line per filament
    std::string info() const;

    // ---- order of the filaments

    // 0 edges, 1 z of centre, 2 the same slowly, 3 randomly, 5 reversed, 6 length, 7 angle; others nothing
    void sortFilaments(int mode);
    // prints the direction, then orders by the centre's component along it, smallest first
    void sortInDirection(double* direction);
    // moves filament i to (i + k) mod n; always true
    bool cycleFilaments(int k);
    // reverses the filament order
    void revComps();
    // reverses every filament
    void revBeads();
    // exchanges filaments i and j; false when either is out of range
    bool swapFilaments(int i, int j);
    // the orderings of sortFilaments modes 6, 1, 2, 3 and 7, silently
    void sortByLength();
    void sortByZValue();
    void sortByZValueSlo();
    void sortRandomly();
    void sortByAngle();

    // ---- keeping, deleting and merging

    // keeps only filament i and renumbers; false when out of range; nothing to do with one filament
    bool keepFilament(int i);
    // removes filament i without renumbering; false when out of range
    bool deleteFilament(int i);
    // sets every filament's mark
    void markFilaments(int m);
    // removes the filaments of mark m; whether any went (false without filaments)
    bool deleteMarkedFilaments(int m);
    // appends copies of other's filaments named "<name> (copy)", then renumbers
    void unionWith(const Knot& other);

    // ---- edges

    // sets every edge's mark
    void markEdges(int m);
    // sets the mark of the edges accept() takes
    void markEdges(bool (*accept)(Edge), int m);
    // Filament::markEdgesInZone on every filament; count 0 does nothing
    void markEdgesInZone(int start, int count, int m);
    // exchanges the marks a and b on every edge
    void swapMarks(int a, int b);
    // cuts every filament at its edges marked m, renumbers, returns the number of cuts
    int cutAtMarked(int m);
    // visit(e1, e2) for every pair of non-adjacent edges; returns the number of calls
    int nonAdjacentEdges(const std::function<void(Edge, Edge)>& visit) const;

    // ---- per-filament refinements

    // true when any filament changed
    bool stellate(double factor);
    void splitEdges(int parts);
    // true when any filament changed
    bool combineEdges(double length);
    // true when any filament changed
    bool mergeEdges(double length);
    // then renumbers
    void remakeToAverageLength(double length);

    // ---- interpolation and tangle-holder beads

    // edge starts (and the last end of open filaments) set to (1 - t) a + t b; false when shapes differ
    bool tween(const Knot& a, const Knot& b, double t);
    // up to four open-end vertices nearest the crossing, ordered by angle about it
    std::vector<Vertex> closestBeadsToXingPoint(const Nodarium::XingPoint& p) const;
    // for each crossing with four nearby ends, the four vertex indices in order
    std::vector<std::vector<int>> tangleHolderBeads(const std::vector<Nodarium::XingPoint>& points) const;
};

// a knot of the in-memory store, with what the store needs to bring it back
class InternalKnot : public Knot {
public:
    // program-clock seconds when it was saved
    double savedAt = 0;
    // par_hue_incr when it was saved
    double hueIncr = 0;
    // taken as an undo point
    bool isUndo = false;
};

// comparisons of the knot's orderings; each says whether a goes before b
// fewer edges first
bool sortByNumEdges(const Filament& a, const Filament& b);
// smaller sort key first
bool sortByMark(const Filament& a, const Filament& b);
// lower centre of mass first, computed afresh at each comparison
bool sortByZValueAux_slo(const Filament& a, const Filament& b);
// smaller mark first
bool sortRandomlyAux(const Filament& a, const Filament& b);
// accepts every edge
bool returnsTrue(Edge e);

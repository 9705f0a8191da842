// filament.h — one component of the knot model: an open or closed chain of edges with its vertex list.
// The edge list is authoritative (it is what goes back into the bead arrays); makeSane rebuilds the vertices.
#pragma once

#include <string>
#include <vector>

#include "model/builders.h"
#include "model/point.h"
#include "model/vertex_edge.h"

class Filament final : public BFilament {
public:
    // a position in the edge list
    using EdgeIterator = std::vector<Edge>::iterator;

    // next id a constructed filament takes; starts at 0 and is never reset
    static int idCounter;

    // attribute word of the binary knot file (bit 0: closed)
    int attributes = 0;
    // 1 when the chain is closed
    int closed = 0;
    // red, green, blue of the component
    double colour[3] = {0, 0, 0};
    // the chain in order from the start; authoritative
    std::vector<Edge> edges;
    // edge starts, plus the last end when open, once sane
    std::vector<Vertex> vertices;
    // "F" and the id unless renamed
    std::string name;
    // names of the pots at the two ends, used when joining filaments
    std::string startPot;
    std::string endPot;
    // a hidden filament is not drawn
    bool hidden = false;
    // key of the knot's orderings
    double sortKey = 0;
    // the filament's mark
    int mark = 0;
    // place in its knot's list as last renumbered
    int position = 0;
    // identity: new on construction and initFilament, kept by copies
    int id = 0;

    // ---- construction

    // empty and open, with a new id
    Filament();
    // the chain through the points; closed when asked and there are at least 2 edges to close over
    Filament(const std::vector<Nodarium::Point>& points, bool closeIt);
    // new id and name, open, visible, both lists emptied; other fields kept
    void initFilament();

    // ---- building and editing (true when something was done)

    // appends a new vertex at p and, from the second vertex on, the edge to it; refused when closed.
    // atEnd is not used: points always go at the end
    bool addPoint(Nodarium::Point p, bool atEnd = true);
    // adds v at the end or the front with the edge that joins it; refused when closed
    bool addVertex(Vertex v, bool atEnd = true);
    // does nothing and reports success
    bool addEdge(Edge e, bool atEnd = true);
    // closes an open chain of at least 2 edges with an edge from the last end to the first start
    bool close();
    // opens a closed chain of at least 3 edges by removing the last edge
    bool open();
    // open() or close(), whichever applies
    void toggleOpen();
    // a closed chain only: moves the last edge to the front (n + 102 E) rem E times
    void shift(int n);
    // an open chain only: removes the last (atEnd) or first edge; one edge empties both lists
    bool trimEdge(bool atEnd);
    // removes edge i, 0 ≤ i < E
    bool removeEdge(int i);
    // reverses the edge order and exchanges the ends of every edge
    void reverse();
    // an open chain whose ends meet within 1e-5 loses its last edge and is closed
    bool fixEnds();
    // an open chain of at least 2 edges: dz added to the z of its first start and last end; k not used
    void adjustEndPoints(double dz, int k);
    // multiplies the vertex list's locations component by component
    void scale(double s);
    void scale(double sx, double sy, double sz);
    void scale(const double* v);
    // rebuilds the vertex list from the edges; reports the sanity code at par_verbose 2 and more
    void makeSane();
    // numbers the edges' vertices from *counter on, the starts and the last end of an open chain
    void reIndex(int* counter);

    // ---- queries

    // number of edges
    int numEdges() const { return static_cast<int>(edges.size()); }
    // number of entries of the vertex list
    int numVertices() const override { return static_cast<int>(vertices.size()); }
    // 0 when sane; else 2 list count, 1 too many edges, 4 closing ids, 3 vertex count, 5 loop edge, 6 broken chain
    int sanity() const;
    // sum of the edge lengths
    double length() const;
    // location of the first edge's start (the first vertex, or the origin, without edges)
    void startLocation(double* out) const;
    // location of the last edge's end (the last vertex, or the origin, without edges)
    void endLocation(double* out) const;
    // mean of the edge midpoints (of the vertices, or the origin, without edges)
    void centreOfMass(double* out) const;
    // box of the edge starts; min from 1e9 and max from −1e9
    void boundingBox(double* min, double* max) const;
    // true when the ray from p along +y crosses an odd number of edges (xy plane)
    bool insideFilament2D(const double* p) const;
    // nearest distance from p to an edge, or without edges to a vertex; 1e19 with neither
    double distanceToPoint(const double* p) const;
    // root of the summed squared distances of corresponding vertices; 0 when the counts differ
    double RMSDistanceTo(const Filament& other) const;
    // the origin; ok says whether t ≥ 0
    Nodarium::Point locationAlong(double t, bool* ok) const;

    // ---- iteration over the edge list

    // advances it, wrapping to the first edge when closed; false when an open chain runs out
    bool nextEdge(EdgeIterator& it, bool flag = false);
    // steps it back, wrapping to the last edge when closed; false at the first edge of an open chain
    bool prevEdge(EdgeIterator& it, bool flag = false);
    // a copy of the edge after it, circularly whether closed or not
    Edge nextEdgeCircular(EdgeIterator it);
    // a copy of the edge before it, circularly whether closed or not
    Edge prevEdgeCircular(EdgeIterator it);
    // visit(location, data) for every vertex of the vertex list
    void foreachVertex(void (*visit)(double* location, void* data), void* data) override;

    // ---- diagnostics

    // s, ":", then "previous <--> this <---> next" edge ids, one line per edge
    void someInformation(const std::string& s) const;
    // s, then every vertex's info() and a blank, then a line end
    void thisDoesNotSeemToBeUsed(const std::string& s) const;

    // ---- marking, cutting and resampling (filament_cutting.cpp)

    // sets the mark of every edge accept() takes to m; returns how many
    int markEdges(bool (*accept)(Edge), int m);
    // marks |n| edges from start on, forward (n > 0) or backward, wrapping only when closed
    void markEdgesInZone(int start, int n, int m);
    // the open pieces between edges of non-zero mark, when some edge has mark m; *count = edges of mark m
    std::vector<Filament> cutAtMarked(int m, int* count);
    // drops the edges not longer than minLength; true when any went
    bool combineEdges(double minLength);
    // merges runs of edges within maxAngle degrees of the run's first edge
    bool mergeEdges(double maxAngle);
    // remakes the chain with edges of about the given length
    void remakeToAverageLength(double length);
    // splits every edge into n equal edges (n ≥ 2)
    void splitEdges(int n);
    // e split into n equal new edges; its ends are kept, the points between are new vertices
    std::vector<Edge> edgesFromSplitting(const Edge& e, int n);
    // a closed chain only: every edge whose neighbours' lines meet in the xy plane becomes two edges
    // through that point; true when any was split. factor is not used
    bool stellate(double factor);
};

// the open chain of new edges through new vertices at the points; d and b are not used
std::vector<Edge> edgesFromPoints(const std::vector<Nodarium::Point>& points, double d = 0, bool b = false);

// vertex_edge.h — the vertex and the edge of the knot model, plain values that keep their ids
// through every copy: two edges join where one's end and the next one's start carry the same vertex id.
#pragma once

#include <string>

#include "model/point.h"

class Vertex {
public:
    // next id a constructed vertex takes; starts at 0 and is never reset
    static int idCounter;

    // the vertex position
    Nodarium::Point location;
    // carried and copied with the vertex; nothing in the model reads them
    double auxA[3] = {0, 0, 0};
    double auxB[3] = {0, 0, 0};
    double weight = 1.0;
    // identity: taken from idCounter at construction, kept by copies
    int id = idCounter++;
    // the bead number of the vertex, set when made from the bead arrays and by renumbering
    int index = 0;
    // the vertex's mark, set by mark(m); the field cannot share the operation's name
    int markValue = 0;
    // carried and copied with the vertex
    bool flag = false;
    // red, green, blue; carried and copied with the vertex
    Nodarium::Point colour{0.4, 0.4, 0.4};
    // carried and copied with the vertex
    double size = 0.1;

    // at the origin
    Vertex() = default;
    // at (p[0], p[1], p[2])
    explicit Vertex(const double* p) : location(p) {}
    // at (x, y, z)
    Vertex(double x, double y, double z) : location(x, y, z) {}
    // at p
    explicit Vertex(const Nodarium::Point& p) : location(p) {}

    // every field as a constructor sets it, at (x, y, z), with a new id; index is kept
    void initializeVertex(double x, double y, double z);
    // "#" index, a blank, the mark
    std::string info() const;
    // sets the mark and reports "marking Vertex <index> as <mark>"
    void mark(int m);
};

class Edge {
public:
    // next id a constructed edge takes; starts at 0 and is never reset
    static int idCounter;
    // the mark of every new edge; not 0, so a new edge counts as a place to cut
    static constexpr int defaultMark = 1022;

    // the vertex the edge leaves, held by value
    Vertex start;
    // the vertex the edge reaches, held by value
    Vertex end;
    // non-zero marks are cuts; writers set 0 for every edge before marking chosen ones
    int mark = defaultMark;
    // identity: taken from idCounter at construction, kept by copies
    int id = idCounter++;

    // between two new vertices at the origin (each takes a vertex id, start first)
    Edge() = default;
    // from a copy of a to a copy of b, their ids included
    Edge(const Vertex& a, const Vertex& b) : start(a), end(b) {}

    // a new edge id and the default mark; the ends are kept
    void initEdge();
    // distance between the two end locations
    double length() const;
    // the bead number of the start
    int index() const { return start.index; }
};

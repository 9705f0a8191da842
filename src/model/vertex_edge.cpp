// vertex_edge.cpp — identity counters and the few operations of vertices and edges.
#include "model/vertex_edge.h"

#include <cstdio>

#include "foundation/console.h"
#include "foundation/vectors.h"

// Implements the operations of vertices and edges, whose ids come from two independent counters,
// so a vertex and an edge may share a number.
int Vertex::idCounter = 0;
int Edge::idCounter = 0;

void Vertex::initializeVertex(double x, double y, double z) {
    // The temporary assigned below takes the new id but has index 0, hence the saved copy.
    const int keptIndex = index;
    *this = Vertex(x, y, z);
    index = keptIndex;
}

std::string Vertex::info() const {
    char text[32];
    snprintf(text, sizeof text, "#%d %d", index, markValue);
    return text;
}

void Vertex::mark(int m) {
    markValue = m;
    char line[80];
    snprintf(line, sizeof line, "marking Vertex %d as %d\n", index, markValue);
    output_it(line);
}

void Edge::initEdge() {
    id = idCounter++;
    mark = defaultMark;
}

double Edge::length() const { return distanceBetween(start.location, end.location); }

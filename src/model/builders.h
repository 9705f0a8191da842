// builders.h — the builder interfaces through which the native knot file reader and writer reach
// any knot-like object; the base bodies do nothing and return 0.
#pragma once

// a filament as the file writer sees it: a sequence of vertex positions
class BFilament {
public:
    // calls visit(location, data) for every vertex; the base does nothing
    virtual void foreachVertex(void (*visit)(double* location, void* data), void* data) {
        (void)visit;
        (void)data;
    }
    // number of vertices; the base has none
    virtual int numVertices() const { return 0; }

protected:
    // never destroyed through the interface: objects always die as their own class
    ~BFilament() = default;
};

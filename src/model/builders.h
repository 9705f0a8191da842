// builders.h — the builder interfaces through which the native knot file reader and writer reach
// any knot-like object; the base bodies do nothing and return 0.
#pragma once

#include <map>
#include <string>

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

// a knot as the file reader fills it and the writer walks it: a name, metadata and filaments
class BKnot {
public:
    // the knot's name (the file's NAME section)
    std::string name;
    // metadata pairs, one META section each; names are unique and kept in byte order
    std::map<std::string, std::string> metaMap;

    // calls visit(filament, data) for every filament; the base does nothing
    virtual void foreachFilament(void (*visit)(BFilament* filament, void* data), void* data) {
        (void)visit;
        (void)data;
    }
    // number of filaments; the base has none
    virtual int numFilaments() const { return 0; }
    // starts a new, empty filament at the end; the base does nothing
    virtual void newFilament() {}
    // appends a point to the last filament; the base does nothing
    virtual void addPoint(double x, double y, double z) {
        (void)x;
        (void)y;
        (void)z;
    }
    // stores the attribute word of the last filament (bit 0: closed); the base does nothing
    virtual void setAttributes(int attributes) { (void)attributes; }
    // sets the last filament's red, green, blue; the base does nothing
    virtual void setColour(float* rgb) { (void)rgb; }
    // applies the attribute words once every filament is read; the base does nothing
    virtual void setPerFilamentAttributes() {}

protected:
    // never destroyed through the interface, like BFilament
    ~BKnot() = default;
};

// the coordinate form the builder writer uses: 0 single precision (LOCF), 1 double (LOCD); the rest refused
enum NDCompFormat { NDCompFloat = 0, NDCompDouble = 1, NDCompShort = 2, NDCompInt = 3, NDCompChar = 4 };

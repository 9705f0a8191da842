// knot.cpp — the Knot: conversion from and to the bead and component arrays, the builder operations
// and the counts. The orderings, cuts, interpolation and the report are in knot_operations.cpp.
#include "model/knot.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "foundation/complain.h"
#include "foundation/parameters.h"
#include "model/arrays.h"
#include "model/dictionary.h"
#include "model/knot_name.h"

int Knot::idCounter = 0;

namespace {

// the beads a filament becomes: its edge starts and, when open, the last end; a filament without edges
// becomes its vertices (a single bead as a rule)
long long beads_written(const Filament& f) {
    if (!f.edges.empty()) return static_cast<long long>(f.edges.size()) + (f.closed ? 0 : 1);
    return static_cast<long long>(f.vertices.size());
}

// Grows the arrays to hold the given counts. The knot in them is about to be overwritten, so it is not put
// aside; the component records keep their fields. False, after the growth's complaint, when memory ran out;
// the arrays then still hold their knot.
bool make_room(long long beads, long long components) {
    if (beads > INT32_MAX || components > INT32_MAX - 4) {
        char text[80];
        snprintf(text, sizeof text, "!no room for %lld beads in %lld components", beads, components);
        complain(text);
        return false;
    }
    const int kept_components = number_of_components;
    const int kept_beads = number_of_beads;
    if (components > max_number_components) {
        std::vector<FilamentC> records(links, links + max_number_components + 2);
        number_of_components = 0;
        allocate_components(static_cast<int>(components), 1);
        number_of_components = kept_components;
        if (components > max_number_components) return false;
        std::copy(records.begin(), records.end(), links);
    }
    if (beads > max_number_beads) {
        number_of_components = 0;
        allocate_beads(static_cast<int>(beads), 1);
        if (beads > max_number_beads) {
            number_of_components = kept_components;
            number_of_beads = kept_beads;
            return false;
        }
    }
    return true;
}

// Writes f as component number_of_components from bead number_of_beads on; the room is there.
void write_filament(const Filament& f) {
    const int c = number_of_components;
    FilamentC& record = links[c];
    record.closed = f.closed;
    for (int k = 0; k < 3; k++) record.colour[k] = f.colour[k];
    record.first = number_of_beads;
    auto put = [](const Nodarium::Point& p) {
        for (int k = 0; k < 3; k++) location[number_of_beads][k] = p.data()[k];
        number_of_beads++;
    };
    if (!f.edges.empty()) {
        for (const Edge& e : f.edges) put(e.start.location);
        if (!f.closed) put(f.edges.back().end.location);
    } else {
        for (const Vertex& v : f.vertices) put(v.location);
    }
    record.last = number_of_beads - 1;
    fix_next_prev_numbering_in_component(c);
    number_of_components++;
}

}  // namespace

// ---- conversion

void Knot::copyFromClassic() {
    for (int c = 0; c < number_of_components; c++) copyComponent(c);
    if (knot_name) name = knot_name;
    if (!metasClassic.empty() && &metas != &metasClassic) {
        metas = metasClassic;
        // the native writer and the zoos take the pairs from the builder's map
        metaMap.clear();
        for (const auto& [key, value] : metasClassic.all()) metaMap[key] = value;
    }
}

void Knot::copyComponent(int c) {
    if (c < 0 || c >= number_of_components) return;
    const FilamentC& r = links[c];
    Filament f;
    for (int b = r.first; b <= r.last; b++) {
        Vertex v(location[b]);
        v.index = b;
        f.vertices.push_back(v);
    }
    for (int k = 0; k < 3; k++) f.colour[k] = r.colour[k];
    f.closed = r.closed;
    // its place in the list, so that positions, like the bead-numbered indices, need no renumbering yet
    f.position = static_cast<int>(filaments.size());
    const int n = static_cast<int>(f.vertices.size());
    const int edges = r.closed ? n : n - 1;
    for (int k = 0; k < edges; k++) f.edges.emplace_back(f.vertices[k], f.vertices[(k + 1) % n]);
    filaments.push_back(std::move(f));
}

bool Knot::copyToClassic() const {
    long long beads = 0, components = 0;
    for (const Filament& f : filaments) {
        const long long b = beads_written(f);
        beads += b;
        components += b > 0;
    }
    if (!make_room(beads, components)) return false;

    number_of_components = 0;
    number_of_beads = 0;
    // a filament with nothing to write would be a component without beads: it is left out
    for (const Filament& f : filaments)
        if (beads_written(f) > 0) write_filament(f);

    if (!name.empty()) {
        free(knot_name);
        knot_name = static_cast<char*>(calloc(name.size() + 3, 1));
        if (knot_name) memcpy(knot_name, name.data(), name.size());
    }
    // the counts written, which equal the vertex count whenever every filament is sane
    par_nbeads = number_of_beads;
    par_ncomps = number_of_components;
    for (const auto& [key, value] : metaMap) metasClassic.addPair(key.c_str(), value.c_str());
    if (flags & perFilamentColours) par_smooth_tubes_colouring_mode = 4;
    if (!metas.empty() && &metas != &metasClassic) metasClassic = metas;
    par_dirty = 1;
    return true;
}

bool Knot::copyFilament(const Filament& f) const {
    const long long b = beads_written(f);
    if (b == 0) return true;
    if (number_of_beads + b <= max_number_beads && number_of_components + 1 <= max_number_components) {
        write_filament(f);
        par_nbeads = number_of_beads;
        par_ncomps = number_of_components;
        return true;
    }
    // growing the bead arrays drops their contents, so the whole knot goes round through a Knot
    Knot grown;
    grown.copyFromClassic();
    grown.filaments.push_back(f);
    return grown.copyToClassic();
}

// ---- builder operations

void Knot::foreachFilament(void (*visit)(BFilament* filament, void* data), void* data) {
    for (Filament& f : filaments) visit(&f, data);
}

void Knot::newFilament() { filaments.emplace_back(); }

void Knot::addPoint(double x, double y, double z) {
    if (!filaments.empty()) filaments.back().addPoint(Nodarium::Point(x, y, z), true);
}

void Knot::setAttributes(int attributes) {
    if (!filaments.empty()) filaments.back().attributes = attributes;
}

void Knot::setColour(float* rgb) {
    if (filaments.empty()) return;
    for (int k = 0; k < 3; k++) filaments.back().colour[k] = rgb[k];
    flags |= perFilamentColours;
}

void Knot::setPerFilamentAttributes() {
    for (Filament& f : filaments)
        if (f.attributes & 1) f.close();
}

// ---- counts and measures

int Knot::numBeads() const {
    int n = 0;
    for (const Filament& f : filaments) n += f.numVertices();
    return n;
}

int Knot::numEdges() const {
    int n = 0;
    for (const Filament& f : filaments) n += f.numEdges();
    return n;
}

double Knot::length() const {
    double total = 0;
    for (const Filament& f : filaments) total += f.length();
    return total;
}

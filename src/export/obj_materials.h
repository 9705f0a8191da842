// obj_materials.h — the knot as an OBJ polygon mesh with one group per component (`export`), with an
// optional material library giving each component its colour, an optional physical size and a choice
// of the up axis. It runs the tube-mesh generator with callbacks of its own, not the drawing slots.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

// 0 x, 1 y, 2 z is up
extern int export_up_axis;
// 1: "mtllib", "usemtl" and the MTL file are written
extern int export_materials;
// 0 no sizing, else the unit: 1 m, 2 cm, 3 mm, 4 ft, 5 in
extern int export_size_unit;
// the wanted size in that unit
extern double export_size;

// the sizing option: "none", or a number directly followed by a unit word; false when refused
bool setSize(const char* text);
// opens FILE (".obj" added unless present) and, with materials, FILE.mtl, and writes the mesh
void exportOBJ(const char* name);
// the mesh into stream; plain: indices from 0, a point count line, no "v " and no groups (the
// scenery maker's form); mtl, when given, receives the materials and mtl_name is named in the head
void exportOBJ(FILE* stream, bool plain, FILE* mtl = nullptr, const char* mtl_name = "");
// the two caps of an open component: its first ring (index b) reversed and its last (b + quads)
void writeEndcapFills(FILE* stream, int nseg, int offset, int quads, const std::vector<int>& triangles);
// true when name, in lower case, ends with suffix
bool hasSuffix(const std::string& name, const std::string& suffix);

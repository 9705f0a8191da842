// cross_sections.h — the named plane shapes the tube mesh generator sweeps along a component instead
// of a circle, with their optional cap triangles; the `xsection` command (command/render) makes and
// hands them out. Coordinates are in tenths of the tube radius: a corner at distance 10 lies on the tube.
#pragma once

#include <string>
#include <vector>

#include "model/point.h"

// longest name of a shape (the component record holds it with its terminating zero)
constexpr int xsect_name_limit = 8;

// stores the shape and its cap triangles (three corner indices each) under name, replacing one of
// that name, and reports "xsection `NAME' installed with N points[, T triangles]"
void xsectInstall(const std::string& name, const std::vector<Nodarium::Point>& points,
                  const std::vector<int>& triangles);
// the shape's corners and (through triangles, when not null) its cap triangles; found tells whether
// the name is installed; an empty list when it is not
std::vector<Nodarium::Point> xsectGet(const std::string& name, std::vector<int>* triangles, bool* found);
// n corners on the circle of radius 10 from angle 0; empty for n below 1
std::vector<Nodarium::Point> xsectCircular(int n);
// "NAME: N points[, T triangles]" for every shape in name order
void xsectList();
// replaces the knot by one closed component through the shape's corners; a complaint when missing
void xsectCopyToArena(const std::string& name);
// prints "xsect `NAME' not found" when the name is not installed
void xsectLookup(const std::string& name);
// empties the table and restarts the automatic names at xsect0
void xsectInit();
// ", N triangle[s]" for n above 0
void pluralHelp(int n);
// the next automatic shape name: xsect0, xsect1, … (xsectInit starts again at xsect0)
std::string xsectAutomaticName();

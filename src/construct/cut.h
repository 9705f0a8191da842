// cut.h — the `cut` command: removes cylinders chosen by length, by position along the components, by
// a sphere, a vertical cylinder, planes or a pie slice, or by number, opening closed components and
// splitting open ones. The cut mode decides how an edge's two ends decide for a region.
#pragma once

#include <vector>

#include "model/point.h"

class Edge;

// 0 inside, 1 outside, 2 spanning, 3 spin (either end inside), 4 spout (not both inside); 0 at start
extern int cut_mode;
// the pie slice's axis (a unit vector in the x-y plane) and half width in radians
extern double pieSliceAxis[3];
extern double pieSliceHalfWidth;

// the edge tests handed to the work knot
bool lengthCut(Edge e);
bool numPiecesCut(Edge e);
bool sphereRadiusCut(Edge e);
bool cylinderRadiusCut(Edge e);
bool planeCut(Edge e);
bool pieSliceCut(Edge e);
bool singleEdgeCut(Edge e);
bool cut2SAP(Edge e);
// markers on the work knot
void cutFilamentsAtSphere(double radius, double* centre, bool ends);
void cutFilamentAtPlane(double* point, double* normal);
void cutFilamentAtPlanes(const char* letters, double offset);
void cutPieSlice(double angle, double width);
void cut2SAP();
void cutFilamentAtEdge(int index);
void cutFilamentsAtCylindersLongerThan(double L);
void cutFilamentsIntoNPieces(int n);
void cutOutZone(int start, int count);
void cutFilamentsAtCylinder(double r, double* centre);
// marks the edges inside the vertical cylinder of radius about crossing which (0-based, list order) of the
// z projection, or about every crossing for -1; the cut mode is "inside" meanwhile. points receives the
// crossings; false (with a complaint) when they could not be found
bool cookieCutXings(double radius, int which, std::vector<Nodarium::XingPoint>& points);
// the point lies in the current pie slice
bool inPieSlice(const double* p);
// prints "Edge #%d: mark %d" for every edge of the work knot
void checkMarks();
// the word is non-empty and made only of the letters x, y and z of either case
bool hasOnlyXYorZ(const char* word);
// the names of the cut modes, as `cut mode` reports them
extern const char* const cut_mode_names[5];
// the cut mode a word names (in, inside, out, outside, span, spanning, spin, spout), or -1
int cut_mode_of(const char* w);
// a cut starts: undo snapshot, the knot copied into work_knot with no edge marked
void begin_cut();
// the marked edges of work_knot are cut and it becomes the knot (recoloured); nothing when none is marked
void finish_cut();
// cut_mode 0
void cut_init();
// cut_mode from "span", "inside" or "outside"; another name complains
void set_cutMode(const char* name);

// filled_polygon.h — the knot's projection as a filled region: the closed components, projected onto
// the plane through the origin that faces the viewer, are the contours of one polygon filled by a
// winding rule, in one colour, at an offset.
#pragma once

#include <array>
#include <deque>


// the tessellator in use (made at the first drawing after a rule change); null when there is none
extern void* tessellation_obj;
// the winding rule as the tessellator's constant (odd at start)
extern double tess_winding_rule;
// translation applied before the region is drawn: (0, 0, -22)
extern double tessOffset[3];
// the fill colour (black), unless the components' colours are used (then the last closed one's shows)
extern double tessColour[3];
extern int tessColourByLastComponent;
// vertices the tessellator makes where contours cross; their addresses stay put while it grows
extern std::deque<std::array<double, 3>> tess_combine;
// the next free slot of tess_combine, 0 at every drawing
extern int tess_combine_index;

// the winding rules 0 .. 4 by name and constant
constexpr int tess_rule_count = 5;
extern const char* const tess_rule_names[tess_rule_count];
constexpr double tess_winding_odd = 100130;

// draws the region of the closed components; nothing without graphics
void draw_eofill_polygon();
// selects winding rule n (0 odd, 1 non zero, 2 positive, 3 negative, 4 abs >= 2) and says so; a notice
// for any other n
void setTessWindingRule(int n);
// offset, rule, colour and colouring to their start values, the tessellator given up; silent
void resetTess();
// the fill colour from a specification, or "last" for the components' colours
void setTessColour(char* word);
// the offset from three numbers (count 4) or a z alone (count 2); other counts change nothing
void setTessOffset(int count, double x, double y, double z);
// the tessellator's callback for a vertex made where edges cross: a slot of tess_combine through out
void combineCallback(double coords[3], void* data[4], float weights[4], void** out);

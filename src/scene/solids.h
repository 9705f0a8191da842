// solids.h — the solid and wire primitives that overlays, handles and arrows are built from, the frame
// turn they are placed with, and the test scene of them all. Every polyhedron is regular, centred at the
// origin and inscribed in the unit sphere; each face goes out as one polygon after its outward unit
// normal, its corners counter-clockwise seen from outside. Nothing is drawn without graphics.
#pragma once

// the faces of one polyhedron, for drawing and for tests of the tables
struct SolidFace {
    double normal[3];
    int corner[5];  // vertex numbers, -1 past the last
    int n;
};
struct SolidTable {
    const double (*vertex)[3];
    const SolidFace* face;
    int faces;
};
// the tables: tetrahedron, cube, octahedron, dodecahedron, icosahedron, subdivided icosahedron
extern const SolidTable solid_tables[6];

void solidTetrahedron();
void solidCube();
void solidOctahedron();
void solidDodecahedron();
void solidIcosahedron();
void solidIcosahedronsubdivided();
// line mode, the solid form, fill mode (fill is set, not the mode that was in force)
void wireOctahedron();
void wireDodecahedron();
void wireIcosahedron();
// the cube scaled uniformly by size, as edges or filled
void wireCube(double size);
void solidCube(double size);
// the window system's sphere and cone
void solidSphere(double radius, int slices, int stacks);
// a solid cone with its base of the radius in the plane z = 0 and its apex on the +z axis at the height
void solidCone(double base, double height, int slices, int stacks);
// a wire icosahedron (icosahedral set) or tetrahedron of circumradius size about the point
void wireHandle(const double point[3], double size, bool icosahedral);
// the family in a row as wire and then lit solids; lighting is left on
void polyhedraTest();

// multiplies the model-view matrix by the one whose columns are x, y and z (no translation), so that
// the local axes go to those vectors
void rotate_xyz_to_triad(const double x[3], const double y[3], const double z[3]);

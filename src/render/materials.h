// materials.h — materials, colour schemes and surface state of the knot drawing: the fourteen material
// records and their display lists, the hue-to-colour function every feature colouring by hue goes
// through, blending, culling, the depth test and function, shading, silhouette edges and the `mode` bits.
#pragma once

#include <cstdint>

// the sine scheme: phases (degrees), frequencies and amplitudes of red, green and blue
extern double rgb_phases[3], rgb_frequencies[3], rgb_amplitudes[3];

// one material: 24 floats — 1..3 specular, 5..7 diffuse, 9..11 ambient, 13 shininess, 15..17 emission,
// 19 alpha; the other places are markers (102.2) or spare
using MaterialRecord = float[24];
// material slots, as bind_material takes them
enum MaterialSlot {
    smoothtube_slot = 0, bead_slot, arrow_slot, molecule_slot, hbead_slot, four_d_knot_slot, backdrop_slot,
    cylinder_slot, cluster_slot, anaglyph_right_slot, dna_cone_slot, utility_sphere_slot, qslabs_slot, bone_slot,
    material_slot_count
};
// the records, by slot
extern MaterialRecord material_records[material_slot_count];
// display-list ids by slot (0 not yet generated)
extern unsigned surface_dlist[material_slot_count];

// the transparency of textures, 0 .. 1
extern double texture_alpha;
// textures are being drawn
extern bool doing_textures;

// the sine colour scheme
unsigned RGB_Colour_2(double h, double s, double v, double* r, double* g, double* b);
// `cmode`: type and integer value of argument 1 (a word prints the scheme), the three reals, npar;
// reset passes (PAR_INT, 0, …): the hue-saturation-value scheme
void set_RGB_Colour_mode(int type, int mode, double a, double b, double c, int npar);

// makes the material of slot n current; nothing without graphics
void bind_material(int n);
// compiles every material's list (graphics start)
void initialize_surfaces();
// compiles the slot's list from its record
void define_material(int slot);
// the slot and record of a material name (first character only); 0 after the unknown-material notice
int find_material(const char* name, int* slot, float** record);
// the one writer of material colours: with nargs 3 or 4 the diffuse colour (ambient follows), 2 the
// same with green 0, 5 the part letter ("d", "e", "s", "a"); clamped 0 .. 1; graphics only
void new_set_material_rgb(const char* material, double r, double g, double b, const char* part, int nargs);
// the `smat` printout
void show_material_definition(const char* name, int npar);
// the `alpha` command
void set_alpha(const char* name, double alpha, int);
// the default material colours for normal or anaglyph drawing
void set_surfaces();
// with drop true: drops the per-bead surface colours and the variable-radius mode
void init_surface_colours(bool drop);
// frees the radial-function operations and resets the radial stack
void surface_properties_init();
// the surface break-up transform; 1 the default
void set_break_up_function(int which);

// blending factors by word, or "off"
void set_blending_function(const char* source, const char* destination, int npar);
// the depth function by word ("less" and no word GL_LESS)
void set_zfunction(const char* word, int npar);
// the shade model: "flat", or "smooth" / "gouraud" / no word for smooth
void set_shademodel(const char* word, int npar);
// back-face culling, the depth test and silhouette edges on (non-zero) or off; graphics only
void set_back_face(int on, int);
void set_depth_buffer_test(int on, int);
void set_silhouette(int on, int);
// draws the knot again as the outlines of its back faces
void draw_silhouette_edges();

// the letter form of `mode`
void set_knot_drawing_mode(int value, const char* word, int type, int npar);
// the letters of the reported bits of knot_drawing_mode into buffer (at least 16 bytes)
void knotDrawingMode(char* buffer);

// registers cmode, lmcolour, alpha, blend, backface, matrgb, mathsv, material, mode, smat, zfunc, zbuffer
void DISPATCH_surface();

// shaders.h — GLSL shading of the knot's tubes and beads: a program built from a named pair of
// source files of the resource folder ("shaders/NAME.vert" and ".frag"), its uniforms preset by the
// shader's name; the orb records of the Orb shader and the two-bead orbit demonstration. The GL work
// goes through a backend the program installs (scene/shaders_gl.h); without one nothing is drawn.
#pragma once

#include "foundation/registry.h"

// the GL operations the shading needs; every member may be null (headless)
struct GlslBackend {
    // compiles and links the two sources and makes the program current; false when it did not link
    // (then nothing is left over). Compile and link errors are reported.
    bool (*build)(const char* vertex_source, const char* fragment_source, unsigned* program, unsigned* vertex,
                  unsigned* fragment) = nullptr;
    // glUseProgram
    void (*use)(unsigned program) = nullptr;
    // detaches the shaders from the program and deletes it
    void (*release)(unsigned program, unsigned vertex, unsigned fragment) = nullptr;
    int (*location)(unsigned program, const char* name) = nullptr;
    // count 1 to 3 floats into the uniform of the current program
    void (*uniform)(int location, int count, const float* values) = nullptr;
    void (*uniform_int)(int location, int value) = nullptr;
    // a new 3-D texture name, bound and filled with the noise texture
    unsigned (*make_noise_texture)() = nullptr;
    void (*delete_texture)(unsigned texture) = nullptr;
};
void install_glsl_backend(const GlslBackend& backend);

// switches the frame's silhouette edges (the Gooch shader draws them); the root fills it in
extern void (*set_silhouette_edges)(bool on);

// the current program, 0 while shading is off
extern unsigned program_object;
// the noise texture of the noise shaders, 0 when none
extern unsigned noise_texture;
// the knot drawer hands each component's colour to "ComponentColour" (the Eroded shader)
extern bool shader_component_colours;
// what the shaders are for: 1 knots, 2 scenery, 3 all
extern int useShaders;
extern double shader_offset_multiplier;

// GLSL shading off, shaders deleted
void glsl_off();
// chooses the shading program for what is drawn next: 1 tube surfaces, 2 beads, 0 none
void glsl_set(int n);
// hands component c's colour to the active shading program (only for the Eroded shader)
void set_glsl_component_colours(int c, double r, double g, double b);

// `glsl shader NAME ...` (NAME is word 2, changed in place to begin with a capital); true when the
// caller should run the Lattice shader's script
bool set_shader(char words[][command_word_size], int* ints, double* reals, int npar);
// the calloc'ed text of "shaders/NAME.EXT" two bytes longer than the file, or null when it cannot be
// opened or is empty; the caller frees it
char* textFileRead(const char* name, const char* extension);
// the uniform's location; -1 after the notice "no such uniform named `%s'"
int getUniLoc(unsigned program, const char* name);
// sets a uniform of the current program by name (with the notice when noticed)
void set_uniform(const char* name, int count, const float* values, bool noticed);

// ---- orb records, one a bead slot
struct Orb {
    double hi = 3.0, lo = 5.0, in = 0.3, out = 1.02, cycle = 9.32, age = 0;
    double high_colour[3] = {1, 1, 1};
    double low_colour[3] = {0, 0, 0};
};
extern Orb* orbs;
extern int orb_count;
extern double orb_big, orb_small, orb_timeout;
// makes or grows the records to max_number_beads, all fresh
void make_orb_records();
// `orb init`: all records fresh, the clock restarted
void reset_orb_records();
// the keys of `orb`, in match order
enum class OrbKey { age, hi, lo, in, out, info, hcolour, lcolour, none };
OrbKey orb_key(const char* word);
// sets key (not none: the caller reports an unknown key) on beads first .. last whose distance from the origin lies strictly between rmin and rmax;
// value is the word (a "(low/high)" range or a colour) or the number
void orb_apply(int first, int last, OrbKey key, char* value_word, bool value_is_word, double value,
               double rmin, double rmax);

// ---- the two-bead orbit
struct OrbitParameters {
    double rv = 0, tv = 0, re = 0, te = 0, sr = 0, st = 0, start = 0;
};
extern OrbitParameters orbit_parameters;
// moves beads 0 and 1 along their orbits for the time now; nothing until st and tv are non-zero and
// the knot has two beads
void orbit_update();

// shaders.cpp — GLSL shading, the orb records and the orbit.
#include "scene/shaders.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

#include "foundation/colours.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/files.h"
#include "foundation/keywords.h"
#include "foundation/parameters.h"
#include "foundation/random.h"
#include "foundation/run_flags.h"
#include "model/arrays.h"

// Builds a GLSL program from a named pair of source files and presets its uniforms, keeps a record
// of timings and colours per bead slot, and moves two beads along circles. The GL work goes
// through the callback table gl, whose entries are tested before use, so the rest runs without
// graphics. set_shader first drops the old program, then builds the new one and only then presets
// uniforms, since those go to the current program. program_object, the two shader objects and
// noise_texture are shared state, and 0 means there is none. The orb records and the orbit both
// read the clock elapsed_T.
unsigned program_object = 0;
unsigned noise_texture = 0;
bool shader_component_colours = false;
int useShaders = 1;
double shader_offset_multiplier = 1.0;
Orb* orbs = nullptr;
int orb_count = 0;
double orb_big = 0.07, orb_small = 0.035, orb_timeout = 50.0;
OrbitParameters orbit_parameters;

void (*set_silhouette_edges)(bool on) = nullptr;

namespace {
GlslBackend gl;

void silhouettes(bool on) {
    if (set_silhouette_edges) set_silhouette_edges(on);
}
unsigned vertex_object = 0, fragment_object = 0;
double orb_clock = 0;

// Indexed by pair, then 0 for the warm and 1 for the cool colour, then red, green and blue.
const float gooch_pairs[4][2][3] = {
    {{0.6f, 0.6f, 0.0f}, {0.0f, 0.0f, 0.6f}},
    {{1.0f, 0.7f, 0.1f}, {0.3f, 0.1f, 0.5f}},
    {{0.5f, 0.7f, 0.2f}, {0.0f, 0.0f, 0.5f}},
    {{1.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f}},
};

void u1(const char* name, float a, bool noticed = false) { set_uniform(name, 1, &a, noticed); }
void u2(const char* name, float a, float b, bool noticed = false) {
    const float v[2] = {a, b};
    set_uniform(name, 2, v, noticed);
}
void u3(const char* name, float a, float b, float c, bool noticed = false) {
    const float v[3] = {a, b, c};
    set_uniform(name, 3, v, noticed);
}
void u3(const char* name, const double v[3], bool noticed = false) {
    u3(name, static_cast<float>(v[0]), static_cast<float>(v[1]), static_cast<float>(v[2]), noticed);
}
void ui(const char* name, int v, bool noticed = false) {
    // Without noticed a missing name is silent: the location is -1, which GL ignores when a
    // uniform is set.
    const int loc = noticed ? getUniLoc(program_object, name) : (gl.location ? gl.location(program_object, name) : -1);
    if (gl.uniform_int) gl.uniform_int(loc, v);
}

// a colour option among words 3 .. npar: the word after the first abbreviation of option, or the default
void colour_option(char words[][command_word_size], int npar, const char* option, const double fallback[3],
                   double out[3]) {
    // The default goes in first, so a missing option, an option without a following word and an
    // unknown colour name all leave it in place.
    for (int i = 0; i < 3; i++) out[i] = fallback[i];
    for (int k = 3; k <= npar; k++) {
        if (!scom_igcase(words[k], option)) continue;
        if (k + 1 <= npar) {
            double rgb[3];
            if (get_colour_by_name(words[k + 1], rgb))
                for (int i = 0; i < 3; i++) out[i] = rgb[i];
        }
        // The search ends at the first match even when no colour could be read after it, so a
        // later repeat of the option has no effect.
        break;
    }
    if (par_verbose >= 3) {
        char line[200];
        snprintf(line, sizeof line, "setting %s to %f %f %f\n", option, out[0], out[1], out[2]);
        output_it(line);
    }
}

void make_noise() {
    if (gl.make_noise_texture) noise_texture = gl.make_noise_texture();
}

// the part of glsl_off that set_shader begins with
void shading_off() {
    silhouettes(false);
    shader_component_colours = false;
    // The program is taken out of use before it is released, because GL only marks a program for
    // deletion while it is still current.
    if (doing_graphics && gl.use) gl.use(0);
    if (program_object && gl.release) gl.release(program_object, vertex_object, fragment_object);
    // Zeroed names make a second call harmless: it finds no program and no texture to delete.
    vertex_object = fragment_object = 0;
    program_object = 0;
    if (noise_texture && gl.delete_texture) gl.delete_texture(noise_texture);
    noise_texture = 0;
}

void preset_uniforms(const char* name, char words[][command_word_size], int* ints, double* reals, int npar) {
    if (strcmp(name, "Gooch") == 0) {
        // The pair is the third parameter, so it sits at ints[2] and needs npar of at least 3. A
        // missing number or one outside 0 to 3 selects pair 0.
        int pair = npar >= 3 ? ints[2] : 0;
        if (pair < 0 || pair > 3) pair = 0;
        u3("WarmColor", gooch_pairs[pair][0][0], gooch_pairs[pair][0][1], gooch_pairs[pair][0][2]);
        u3("CoolColor", gooch_pairs[pair][1][0], gooch_pairs[pair][1][1], gooch_pairs[pair][1][2]);
        u3("SurfaceColor", 0.75f, 0.75f, 0.75f);
        u3("LightPosition", 0, 10, 0);
        u1("DiffuseWarm", 0.4f);
        u1("DiffuseCool", 0.4f);
        silhouettes(true);
    } else if (strcmp(name, "Orb") == 0) {
        // The records are made along with the shader, so choosing Orb is enough to have one for
        // each of the max_number_beads slots, if memory allows.
        make_orb_records();
        u3("OrbColour", 1.0f, 0.3f, 0.0f, true);
    } else if (strcmp(name, "Fire") == 0) {
        make_noise();
        const double c1[3] = {0.8, 0.7, 0.0}, c2[3] = {0.6, 0.1, 0.0};
        double a[3], b[3];
        colour_option(words, npar, "col1", c1, a);
        colour_option(words, npar, "col2", c2, b);
        u3("LightPosition", 0, 0, 4, true);
        u1("NoiseScale", 1.2f, true);
        u1("Scale", 0.4f, true);
        u3("Color1", a, true);
        u3("Color2", b, true);
        u3("Offset", 0, 0, 0, true);
        u1("Noise", 0.0f, true);
    } else if (strcmp(name, "Inferno") == 0) {
        make_noise();
        u1("Scale", npar >= 3 ? static_cast<float>(reals[2]) : 0.6f);
        u1("Extent", npar >= 4 ? static_cast<float>(reals[3]) : 0.7f);
        u3("FireColor1", 0.8f, 0.7f, 0.0f);
        u3("FireColor2", 0.6f, 0.1f, 0.0f);
        // GL wants a sampler set through the integer call; the value is the number of the texture
        // unit, here unit 0.
        ui("sampler3d", 0);
        u1("Offset", 0.0f);
    } else if (strcmp(name, "Polkadot") == 0) {
        u3("LightPosition", 2, 1, 4);
        u1("SpecularContribution", 0.36f);
        u3("Spacing", 0.6f, 0.6f, 0.5f);
        u1("DotSize", 0.26f);
        u3("ModelColour", 0.75f, 0.2f, 0.1f);
        u3("PolkaDotColour", 1, 1, 1);
    } else if (strcmp(name, "Eroded-orig") == 0 || strcmp(name, "Eroded") == 0) {
        make_noise();
        if (strcmp(name, "Eroded") == 0) {
            // Opens the gate in set_glsl_component_colours; shading_off closes it again. Yellow is
            // the colour until a component's own colour arrives.
            shader_component_colours = true;
            u3("ComponentColour", 1, 1, 0);
        }
        u3("LightPosition", 0, 0, 4);
        u1("Scale", 0.6f);
        u3("Offset", 0, 0, 0);
        ui("sampler3d", 0);
    } else if (strcmp(name, "Cloud1") == 0) {
        make_noise();
        const double lp[3] = {0, 0, 4}, sky[3] = {0, 0, 0.8}, cloud[3] = {0.8, 0.8, 0.8};
        double a[3], b[3], c[3];
        colour_option(words, npar, "lightpos", lp, a);
        colour_option(words, npar, "skycolour", sky, b);
        colour_option(words, npar, "cloudcolour", cloud, c);
        u3("LightPos", a);
        u1("Scale", 0.6f);
        u3("SkyColor", b);
        u3("CloudColor", c);
        ui("Noise", 0);
    } else if (strcmp(name, "Brick") == 0) {
        u3("BrickColor", 1.0f, 0.3f, 0.3f, true);
        u3("MortarColor", 0.85f, 1.0f, 0.84f, true);
        u2("BrickSize", 0.6f, 0.3f, true);
        u2("BrickPct", 0.9f, 0.85f, true);
        u3("LightPosition", 5, 5, 10, true);
    } else if (strcmp(name, "Wood1") == 0) {
        u1("GrainSizeRecip", 1.0f);
        u1("Scale", 1.0f);
        u3("LightPosition", 0, 0, 4);
        u3("DarkColor", 0.6f, 0.3f, 0.1f);
        u3("spread", 0.15f, 0.075f, 0);
    } else if (strcmp(name, "Wood2") == 0) {
        make_noise();
        u3("LightPos", 0, 0, 4);
        u1("Scale", 2.0f);
        u3("LightWoodColor", 0.6f, 0.3f, 0.1f);
        u3("DarkWoodColor", 0.4f, 0.2f, 0.07f);
        u1("RingFreq", 4.0f);
        u3("NoiseScale", 0.5f, 0.1f, 0.1f);
        u1("Noisiness", 3.0f);
        ui("Noise", 0);
        u1("GrainThreshold", 0.5f);
        u1("LightGrains", 1.0f);
        u1("GrainScale", 27.0f);
    } else if (strcmp(name, "Toon") == 0) {
        u1("Edge", 0.5f);
        u1("Phong", 0.98f);
        u3("DiffuseColor", 0, 0.25f, 1.0f);
        u3("PhongColor", 0.75f, 0.75f, 1.0f);
    } else if (strcmp(name, "Lattice") == 0) {
        u3("LightPosition", 4, 4, 4);
        u3("LightColor", 0.9f, 0.8f, 0.7f);
        u3("EyePosition", 0, 0, 4);
        u3("Specular", 0.2f, 0.2f, 0.2f);
        u3("Ambient", 0.2f, 0.2f, 0.2f);
        u1("Kd", 0.8f);
        u3("SurfaceColor", 0.9f, 0.7f, 0.25f);
        u2("Scale", 10, 10);
        u2("Threshold", 0.13f, 0.13f);
    }
}
}  // namespace

void install_glsl_backend(const GlslBackend& backend) { gl = backend; }

void glsl_off() { shading_off(); }

void glsl_set(int n) {
    if (!doing_graphics || !gl.use) return;
    // 1 and 2 select the same program, and another n leaves the current one as it is. While
    // shading is off program_object is 0, so 1 and 2 then also select no program.
    if (n == 0)
        gl.use(0);
    else if (n == 1 || n == 2)
        gl.use(program_object);
}

void set_glsl_component_colours(int, double r, double g, double b) {
    // The component number is not used. The colour is written to the program in use, so
    // program_object must be current when this is called with the flag set.
    if (!shader_component_colours) return;
    u3("ComponentColour", static_cast<float>(r), static_cast<float>(g), static_cast<float>(b));
}

int getUniLoc(unsigned program, const char* name) {
    const int loc = gl.location ? gl.location(program, name) : -1;
    // Without a location callback the result is also -1, so a noticed lookup complains in a run
    // without graphics too.
    if (loc == -1) complain("no such uniform named `%s'", name);
    return loc;
}

void set_uniform(const char* name, int count, const float* values, bool noticed) {
    const int loc = noticed ? getUniLoc(program_object, name) : (gl.location ? gl.location(program_object, name) : -1);
    if (gl.uniform) gl.uniform(loc, count, values);
}

char* textFileRead(const char* name, const char* extension) {
    char path[400];
    snprintf(path, sizeof path, "shaders/%s.%s", name, extension);
    FILE* f = nullptr;
    open_file_also_look_in_Nodarium_home = 1;
    if (!open_file(path, "r", &f)) return nullptr;
    fseek(f, 0, SEEK_END);
    const long size = ftell(f);
    fseek(f, 0, SEEK_SET);
    // ftell returns -1 on failure, so this catches an unreadable size as well as an empty file
    // before the size reaches calloc.
    if (size <= 0) {
        close_file(f);
        return nullptr;
    }
    char* text = static_cast<char*>(calloc(static_cast<size_t>(size) + 2, 1));
    if (text) {
        const size_t got = fread(text, 1, static_cast<size_t>(size), f);
        // The text ends after the bytes actually read, which may be fewer than the size measured.
        text[got] = 0;
    }
    close_file(f);
    return text;
}

bool set_shader(char words[][command_word_size], int* ints, double* reals, int npar) {
    // The old shader goes before the name is looked at, so "none", a missing file and a failed
    // build all leave shading off.
    shading_off();
    char* name = words[2];
    if (strcmp(name, "none") == 0) return false;
    // Only the first letter is raised: "gooch" becomes "Gooch", while "GOOCH" stays as it is. Both
    // the file name and the case-sensitive comparisons in preset_uniforms use the result.
    name[0] = static_cast<char>(toupper(static_cast<unsigned char>(name[0])));
    char* vs = textFileRead(name, "vert");
    char* fs = textFileRead(name, "frag");
    // Either text may be null here; free accepts that, so one exit serves for both files.
    if (!vs || !fs) {
        complain("!one or more shaders not found");
        free(vs);
        free(fs);
        return false;
    }
    bool built = false;
    if (gl.build) built = gl.build(vs, fs, &program_object, &vertex_object, &fragment_object);
    // A successful build leaves the new program current, which the preset uniforms depend on.
    if (built) {
        preset_uniforms(name, words, ints, reals, npar);
    } else {
        program_object = vertex_object = fragment_object = 0;
        if (noise_texture && gl.delete_texture) gl.delete_texture(noise_texture);
        noise_texture = 0;
    }
    free(vs);
    free(fs);
    // This is no success flag: a shader other than Lattice returns false even when it was built.
    return built && strcmp(name, "Lattice") == 0;
}

void make_orb_records() {
    // The records only grow. With 100 records and max_number_beads at 80 nothing happens; at 150
    // all of them are replaced and earlier settings are lost.
    if (max_number_beads <= orb_count) return;
    free(orbs);
    orbs = static_cast<Orb*>(calloc(static_cast<size_t>(max_number_beads), sizeof(Orb)));
    // The old block is already freed, so the count must drop to 0; orb_apply then turns every bead
    // away instead of using a null array.
    if (!orbs) {
        orb_count = 0;
        return;
    }
    orb_count = max_number_beads;
    orb_clock = elapsed_T();
    if (par_verbose) {
        char line[120];
        snprintf(line, sizeof line, "allocated %d orbs at time %f\n", orb_count, orb_clock);
        output_it(line);
    }
    // calloc leaves zeros, so each record is constructed in place to get the defaults of Orb. The
    // type needs no destructor, which is why plain free suffices later.
    for (int i = 0; i < orb_count; i++) new (&orbs[i]) Orb{};
}

void reset_orb_records() {
    // A count of 0 gets past the early return in make_orb_records, which would otherwise keep
    // records that are already numerous enough.
    orb_count = 0;
    make_orb_records();
}

OrbKey orb_key(const char* word) {
    const struct {
        const char* name;
        OrbKey key;
    } keys[] = {{"age", OrbKey::age}, {"hi", OrbKey::hi},     {"lo", OrbKey::lo},           {"in", OrbKey::in},
                {"out", OrbKey::out}, {"info", OrbKey::info}, {"hcolour", OrbKey::hcolour}, {"lcolour", OrbKey::lcolour}};
    // The first entry that scom accepts wins, so the table's order settles a word that fits more
    // than one key.
    for (const auto& k : keys)
        if (scom(word, k.name)) return k.key;
    return OrbKey::none;
}

void orb_apply(int first, int last, OrbKey key, char* value_word, bool value_is_word, double value, double rmin,
               double rmax) {
    if (key == OrbKey::none) return;
    const bool colour_key = key == OrbKey::hcolour || key == OrbKey::lcolour;
    double low = 0, high = 0, rgb[3] = {0, 0, 0};
    if (value_word && value_word[0] == '(') {
        if (colour_key) {
            complain("!expecting a colour");
            return;
        }
        // "(2/5)" gives low 2 and high 5. A range that does not yield two numbers becomes 0 to 0,
        // which is then raised to the floor below.
        if (sscanf(value_word, "(%lf/%lf)", &low, &high) < 2) low = high = 0;
    } else if (value_is_word) {
        // For a colour key an unknown name ends the call before a record is changed.
        if (!get_colour_by_name(value_word, rgb) && colour_key) return;
    } else {
        if (colour_key) {
            complain("!expecting a colour");
            return;
        }
        low = high = value;
    }
    // The floor keeps stored numbers above zero: a given 0 becomes 0.000001, so the sum in cycle
    // cannot be 0.
    low = fmax(low, 0.000001);
    high = fmax(high, 0.000001);
    if (first < 0 || first > last || last >= number_of_beads) {
        complain("!ridiculous value for one or more parameters (%d and/or %d)", first, last);
        return;
    }
    // Valid beads may still have no records, for instance before the Orb shader is chosen or `orb
    // init` is run; the call then ends without a message.
    if (last >= orb_count) return;
    for (int b = first; b <= last; b++) {
        Orb& o = orbs[b];
        const double r = sqrt(location[b][0] * location[b][0] + location[b][1] * location[b][1] +
                              location[b][2] * location[b][2]);
        // Both limits are excluded, so with rmin 0 a bead exactly at the origin is skipped.
        if (r > rmin && r < rmax) {
            switch (key) {
                // The draw is made inside the loop, so with a range each bead gets its own value;
                // a plain number sets both limits equal.
                case OrbKey::in: o.in = rand_real(low, high); break;
                case OrbKey::out: o.out = rand_real(low, high); break;
                case OrbKey::hi: o.hi = rand_real(low, high); break;
                case OrbKey::lo: o.lo = rand_real(low, high); break;
                case OrbKey::age: o.age = rand_real(low, high); break;
                case OrbKey::hcolour:
                    for (int i = 0; i < 3; i++) o.high_colour[i] = rgb[i];
                    break;
                case OrbKey::lcolour:
                    for (int i = 0; i < 3; i++) o.low_colour[i] = rgb[i];
                    break;
                default: break;
            }
        }
        // cycle is derived and must follow a change to any of its four parts: the defaults give
        // 3.0 + 5.0 + 1.02 + 0.3 = 9.32. This and the report below also run for beads outside the
        // distance limits.
        o.cycle = o.hi + o.lo + o.out + o.in;
        if (key == OrbKey::info || par_verbose >= 2) {
            char line[300];
            snprintf(line, sizeof line,
                     "%d: i %.1f h %.1f o %.1f l %.1f c %.1f a %.1f, hc %.1f %.1f %.1f lc %.1f %.1f %.1f\n", b, o.in,
                     o.hi, o.out, o.lo, o.cycle, o.age, o.high_colour[0], o.high_colour[1], o.high_colour[2],
                     o.low_colour[0], o.low_colour[1], o.low_colour[2]);
            output_it(line);
        }
    }
}

void orbit_update() {
    const OrbitParameters& p = orbit_parameters;
    // st and tv are divisors below, so zero in either stops the update before the beads are
    // touched.
    if (p.st == 0 || p.tv == 0 || number_of_beads != 2) return;
    par_location_dirty = 1;
    par_dirty = 1;
    // Bead 1 makes one turn in st clock units: with st 10, a time 2.5 after start gives a quarter
    // turn. The angle comes from the total time elapsed, so skipped frames add no drift.
    const double angle = (elapsed_T() - p.start) / p.st * 2 * M_PI;
    // Bead 0 turns te / tv times as fast: with te 12 and tv 6 it goes round twice for each turn of
    // bead 1.
    const double a = (p.te / p.tv) * angle;
    // Both beads circle the origin in the plane z = 0, with radii sr * rv and sr * re.
    location[0][0] = p.sr * p.rv * cos(a);
    location[0][1] = p.sr * p.rv * sin(a);
    location[0][2] = 0;
    location[1][0] = p.sr * p.re * cos(angle);
    location[1][1] = p.sr * p.re * sin(angle);
    location[1][2] = 0;
}

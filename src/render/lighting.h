// lighting.h — the program's copy of the GL lights (colours, position, on or off), the light model,
// and the `light` and `glop` commands.
#pragma once

// one light
struct LightSource {
    float ambient[4];   // R G B A
    float diffuse[4];   // R G B A, the light's colour
    float specular[4];  // R G B A
    float position[4];  // x y z w (w 0 for a directional light)
    int on;             // non-zero while switched on
};

// one record for every GL light, made at the first initialisation
extern LightSource* light_table;
// number of records: the library's maximum number of lights
extern int max_lights;
// the light the property words of `light` change
extern int defined_light;
// 1 when the preference file asks for two-sided lighting
extern int twosided_preference;

// every light to its default, light 0 on, the light model's two-sided switch from the preference
void initialize_lighting();
// switches light i on (non-zero) or off; on again hands changed colours over
void turn_on_light(int i, int on);
// every light that is on: diffuse grey of its mean / brightened by d, clamped 0 .. 1
void unsaturate_lights();
void brighten_lights(double d);
// prints light i as `light` command lines
void show_light_info(int i);
// "local", "infinite", "twosided", "onesided"
void set_lighting_model(const char* word);
// the body of `light`
void set_lighting_properties(const char* word, const char* word2, int i2, int i3, double d2, double d3, double d4,
                             double d5, int npar);
// the body of `glop`
void set_opengl_option(const char* option, const char* word, int, int i2, double, double, int npar);
// does nothing; the drawing-mode bit 0x8000 calls it
void draw_lights();
// lighting on, texturing off (doing_textures false), fog off
void reset_lighting_and_texturing();

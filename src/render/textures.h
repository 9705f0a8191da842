// textures.h — the one texture the knot's surface can carry (a checkerboard, an image file, a grab of
// the view window, or the image painted with `teximage`), its modes and the per-component repeats;
// and the texture maker other drawings use for textures of their own.
#pragma once

#include <memory>
#include <string>
#include <vector>

// the graphics library's numbers for the pixel formats and the texture environment modes
constexpr int texture_format_rgb = 0x1907, texture_format_rgba = 0x1908;
constexpr int texture_apply_decal = 0x2101, texture_apply_modulate = 0x2100, texture_apply_blend = 0x0BE2,
              texture_apply_replace = 0x1E01;

// the texture image waiting to be bound (none once bound), its size (128 x 128 at start) and whether
// it has an alpha channel (only an image from a PAM file)
extern std::unique_ptr<unsigned char[]> texture_image;
extern int texture_width, texture_height;
extern bool texture_has_alpha;
// the texture object in use (0 none)
extern unsigned texture_id;
// 2 normal (coordinates from the quad corners), 4 object-linear, 8 eye-linear, 16 environment (start)
extern int texture_mode;
// the texture environment mode (modulate at start)
extern int texture_apply_mode;
// the repeats given to set_uv_inc whenever the normal mode is applied (0, 0 at start)
extern int texture_remembered_u, texture_remembered_v;

// the image painted row by row with `teximage`: RGB, row r at offset 3 x width x r
struct TextureImage {
    std::string name = "not set";
    int width = 0, height = 0;
    std::vector<unsigned char> pixels;
    bool painted = false;
};
extern TextureImage painted_texture;

// a checkerboard of 8 x 8 squares as the texture image: width x height with npar 3, width x width
// with npar 2, else 128 x 128; 1, or 0 after the absurd-size notice
int make_checkerboard(int width, int height, int npar);
// reads the image file into the texture image by its extension (.pix, .pam, else a PPM, ".ppm" added
// when missing); 1 when an image was read
int load_texture_image(const char* name);
// hands the texture image to the graphics library as a new texture object and frees the image
void rebind_texture();
// applies the application mode and the texture mode
void texture_set_modes();
// chooses the texture mode or the application mode by name; 1, or 0 after a complaint
int set_texture_mode(const char* word);
int set_texture_apply_mode(const char* word);
// the texture repeats of every component: u around (-1 par_nseg, 0 four), v along (-1 beads x
// par_ncur, 0 from the component's length so that the squares stay about square)
void set_uv_inc(int u, int v, int n);
// a new texture object of the byte image (format texture_format_rgb or _rgba), clamped and mipmapped,
// for other drawings' own textures; the texture of the knot is left as it is
unsigned generate_texture_from_buffer(const unsigned char* pixels, int width, int height,
                                      int format = texture_format_rgb);
// gives the painted image a new zeroed buffer of that size
void resize_texture_image(TextureImage& image, int width, int height);

// texture test quads: one quad width x height texels wide with texel coordinates, scaled so that its
// larger side spans 10 units centred on the origin ("!texture is too small" below 1); or, on a cleared
// frame in the view transformation, the square from (-10, -10) to (10, 10) with coordinates 0 .. 1
void draw_textured_square(int width, int height);
void draw_textured_square();

// registers teximage and texture
void DISPATCH_texture();

// textures.cpp — the knot's texture, the `texture` and `teximage` commands.
#include "render/textures.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "render/pix.h"
#include "foundation/files.h"
#include "foundation/colours.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/keywords.h"
#include "foundation/parameters.h"
#include "foundation/registry.h"
#include "foundation/run_flags.h"
#include "invariants/geometry.h"
#include "model/arrays.h"
#include "render/frame.h"
#include "render/images.h"
#include "render/materials.h"
#include "graphics/graphics.h"
#include "graphics/window_records.h"

// Makes, loads and uploads the texture put on the knot, and keeps a second image that is painted
// row by row. Each source leaves its pixels in texture_image together with the width, height and
// alpha flag; rebind_texture then uploads them, applies the modes and frees the buffer, so
// texture_image is non-null only between the two steps. The `texture' command goes through
// define_texture; `teximage' edits painted_texture, and its `apply' copies that into
// texture_image. The view window has to be selected before an upload.
std::unique_ptr<unsigned char[]> texture_image;
int texture_width = 128, texture_height = 128;
bool texture_has_alpha = false;
unsigned texture_id = 0;
int texture_mode = 16;
int texture_apply_mode = texture_apply_modulate;
int texture_remembered_u = 0, texture_remembered_v = 0;
TextureImage painted_texture;

namespace {
constexpr int largest_texture_side = 8192;

bool ends_with_ignoring_case(const char* name, const char* ending) {
    const size_t n = strlen(name), e = strlen(ending);
    if (n < e) return false;
    // Compares from the end's first letter on, so `knot.PPM' matches `.ppm'. The casts matter:
    // tolower is undefined for negative characters.
    for (size_t k = 0; k < e; k++)
        if (tolower(static_cast<unsigned char>(name[n - e + k])) != tolower(static_cast<unsigned char>(ending[k])))
            return false;
    return true;
}

// the packed pixels as 4 bytes each, red first, whatever the host's byte order
std::unique_ptr<unsigned char[]> unpack_rgba(const uint32_t* pixels, int width, int height) {
    const size_t n = static_cast<size_t>(width) * static_cast<size_t>(height);
    std::unique_ptr<unsigned char[]> bytes(new unsigned char[4 * n]);
    for (size_t k = 0; k < n; k++) {
        // The shift brings one channel to the low 8 bits and the cast drops the bits above it.
        bytes[4 * k] = static_cast<unsigned char>(pixels[k] >> red_shift);
        bytes[4 * k + 1] = static_cast<unsigned char>(pixels[k] >> green_shift);
        bytes[4 * k + 2] = static_cast<unsigned char>(pixels[k] >> blue_shift);
        bytes[4 * k + 3] = static_cast<unsigned char>(pixels[k] >> alpha_shift);
    }
    return bytes;
}

void post_redisplay() {
    select_view_window();
    graphics().post_redisplay();
}

// binds a freshly made or loaded image; the settings alone change nothing to bind
void bind() {
    if (texture_image) rebind_texture();
    post_redisplay();
    par_dirty = 1;
}

bool will_save_ppm = false;

// The keywords are tried before the file names, so a file whose name matches a keyword is not
// loaded by `texture NAME'. ints[1] belongs to words[2], the first value after the keyword.
void define_texture(char words[][command_word_size], int* ints, double* reals, unsigned char*, int npar) {
    if (!doing_graphics) return;
    select_view_window();
    const char* w = words[1];
    if (scom(w, "checker")) {
        if (make_checkerboard(ints[1], ints[2], npar)) bind();
    } else if (scom(w, "view")) {
        int width = 0, height = 0;
        std::unique_ptr<unsigned char[]> grab = grab_view_window(&width, &height, false);
        // Without a grab the function leaves the previous texture and settings as they were.
        if (!grab) return;
        texture_image = std::move(grab);
        texture_width = width;
        texture_height = height;
        texture_has_alpha = false;
        rebind_texture();
        post_redisplay();
        par_dirty = 1;
    } else if (scom(w, "off")) {
        doing_textures = false;
        post_redisplay();
    } else if (scom(w, "on")) {
        doing_textures = true;
        post_redisplay();
    } else if (scom(w, "reset")) {
        // Puts the two modes back to their starting values. The uploaded texture keeps its
        // texture_id until the next upload deletes it.
        texture_image.reset();
        texture_mode = 16;
        texture_apply_mode = texture_apply_modulate;
        doing_textures = false;
        post_redisplay();
    } else if (scom(w, "write")) {
        will_save_ppm = !will_save_ppm;
        output_it(will_save_ppm ? "Will save PPM file.\n" : "Will not save PPM file.\n");
    } else if (scom(w, "appmode")) {
        if (set_texture_apply_mode(words[2])) bind();
    } else if (scom(w, "mode")) {
        if (set_texture_mode(words[2])) bind();
    } else if (scom(w, "repeat")) {
        // Remembered as well as applied, because texture_set_modes sends them again whenever mode
        // 2 is set up.
        texture_remembered_u = ints[1];
        texture_remembered_v = ints[2];
        set_uv_inc(texture_remembered_u, texture_remembered_v, 2);
        bind();
    } else if (scom(w, "alpha")) {
        // load_texture_image hands this value to load_pam, so an image already uploaded is not
        // converted again.
        texture_alpha = reals[1];
        bind();
    } else if (npar == 2) {
        // The mode is set first, so that the upload uses it; it stays set even when the image
        // cannot be loaded.
        if (!set_texture_mode(words[1])) return;
        if (load_texture_image(words[2])) bind();
    } else if (npar == 1) {
        if (load_texture_image(words[1])) bind();
    } else {
        complain("!inappropriate use of `texture' command!");
    }
}

// a colour specification as bytes; false when it names no colour
bool colour_bytes(char* spec, int rgb[3]) { return get_colour_by_name(spec, &rgb[0], &rgb[1], &rgb[2]) != 0; }

int clamp_byte(int v) { return v < 0 ? 0 : v > 255 ? 255 : v; }

void paint_rows(int first, int last, const int rgb[3]) {
    TextureImage& t = painted_texture;
    // The rows may come in either order. If either end is outside the image nothing is painted,
    // and the message names the low end if it is negative, otherwise the high one.
    const int lo = first < last ? first : last, hi = first < last ? last : first;
    if (lo < 0 || hi >= t.height) {
        complain("!a bad value found (%d) for row number", lo < 0 ? lo : hi);
        return;
    }
    if (par_verbose >= 3) {
        snprintf(output_buffer, sizeof output_buffer, "setting row %d to %d to colour (%d, %d, %d)\n", lo, hi, rgb[0],
                 rgb[1], rgb[2]);
        output_it(output_buffer);
    }
    for (int r = lo; r <= hi; r++) {
        // Rows are stored without padding, 3 bytes a pixel: in an image 10 wide, row 2 starts at
        // byte 60.
        unsigned char* row = t.pixels.data() + 3 * static_cast<size_t>(t.width) * static_cast<size_t>(r);
        for (int x = 0; x < t.width; x++)
            for (int k = 0; k < 3; k++) row[3 * x + k] = static_cast<unsigned char>(rgb[k]);
    }
    t.painted = true;
}

void write_painted_image() {
    const TextureImage& t = painted_texture;
    // written in the working folder, whatever the write list says; the one write gate still decides
    if (writing_refused("writing `a.ppm'")) return;
    bool refused = false;
    FILE* f = open_for_replacing("a.ppm", "wb", &refused);
    if (!f) {
        // A refused write is kept apart from a failed open; only the failed open is reported here.
        if (!refused) complain("!can't open file `%s'", "a.ppm");
        return;
    }
    fprintf(f, "P6\n%d %d\n255\n", t.width, t.height);
    fwrite(t.pixels.data(), 1, t.pixels.size(), f);
    close_file(f);
}

void textureImage(char words[][command_word_size], int* ints, double*, unsigned char*, int npar) {
    const char* w = words[1];
    TextureImage& t = painted_texture;
    if (strcmp(w, "new") == 0) {
        if (npar != 3) return;
        // Multiplied as long long because the product of two ints can overflow: 100000 by 100000
        // is 10000000000. An area of exactly 10000000 passes. Two negative sides give a positive
        // area, but the tests against 5 catch them.
        const long long area = static_cast<long long>(ints[1]) * ints[2];
        if (area > 10000000 || ints[1] < 5 || ints[2] < 5) {
            complain("!one or more bad values!");
            return;
        }
        t.name = "texi";
        resize_texture_image(t, ints[1], ints[2]);
        if (par_verbose >= 3) {
            snprintf(output_buffer, sizeof output_buffer, "`%s' texture image set to size %dx%d\n", t.name.c_str(),
                     t.width, t.height);
            output_it(output_buffer);
        }
    } else if (strcmp(w, "row") == 0) {
        int rgb[3];
        // npar counts the word `row' too. The forms are: 3, a row and a colour name; 4, two rows
        // and a name; 5, a row and three numbers; 6, two rows and three numbers. Numbers are
        // clamped to 0 to 255, so 300 becomes 255.
        switch (npar) {
        case 3:
            if (colour_bytes(words[3], rgb)) paint_rows(ints[1], ints[1], rgb);
            break;
        case 4:
            if (colour_bytes(words[4], rgb)) paint_rows(ints[1], ints[2], rgb);
            break;
        case 5: {
            const int c[3] = {clamp_byte(ints[2]), clamp_byte(ints[3]), clamp_byte(ints[4])};
            paint_rows(ints[1], ints[1], c);
            break;
        }
        case 6: {
            const int c[3] = {clamp_byte(ints[3]), clamp_byte(ints[4]), clamp_byte(ints[5])};
            paint_rows(ints[1], ints[2], c);
            break;
        }
        default: break;
        }
    } else if (strcmp(w, "apply") == 0) {
        if (!t.painted || !doing_graphics) return;
        // A copy is handed over because rebind_texture frees texture_image after the upload; the
        // painted image stays and can be edited and applied again.
        texture_image.reset(new unsigned char[t.pixels.size()]);
        memcpy(texture_image.get(), t.pixels.data(), t.pixels.size());
        texture_width = t.width;
        texture_height = t.height;
        texture_has_alpha = false;
        // Set before the upload, since rebind_texture ends by applying the current mode.
        texture_mode = 2;
        select_view_window();
        rebind_texture();
        // Comes after rebind_texture, which has just applied the previous repeats. The picture now
        // goes once round and once along each component, and the remembered values keep it so when
        // the mode is applied again.
        texture_remembered_u = texture_remembered_v = 1;
        set_uv_inc(1, 1, 2);
        par_dirty = 1;
    } else if (strcmp(w, "write") == 0) {
        write_painted_image();
    }
}

// the painted image lives until the end of the run
void destroy_painted_texture() {
    TextureImage& t = painted_texture;
    if (par_verbose >= 3) {
        snprintf(output_buffer, sizeof output_buffer, "texture image `%s' of size %dx%d destroyed\n", t.name.c_str(),
                 t.width, t.height);
        output_it(output_buffer);
        printf("destroying %s", t.name.c_str());
        fflush(stdout);
    }
    // clear alone keeps the vector's capacity; shrink_to_fit asks for the memory to be given back.
    t.pixels.clear();
    t.pixels.shrink_to_fit();
}
}  // namespace

// Leaves a new image for the caller to upload and returns 1, or returns 0 with no image waiting.
// npar counts the keyword: 3 gives width and height, 2 one side for a square, anything else 128 by
// 128.
int make_checkerboard(int width, int height, int npar) {
    texture_image.reset();
    int w = 128, h = 128;
    if (npar == 3) w = width, h = height;
    else if (npar == 2) w = h = width;
    if (w < 1 || w > largest_texture_side || h < 1 || h > largest_texture_side) {
        complain("Values of %d for width and/or %d for height are absurd.", w, h);
        return 0;
    }
    if (par_verbose) {
        snprintf(output_buffer, sizeof output_buffer, "Making a checkerboard texture of size %dx%d pixels.\n", w, h);
        output_it(output_buffer);
    }
    texture_image.reset(new unsigned char[3 * static_cast<size_t>(w) * static_cast<size_t>(h)]);
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++) {
            // Bit 3 of x and y alternates every 8 pixels, and the square is white where the two
            // bits differ: (8, 0) gives 255, (8, 8) gives 0. An image of 8 by 8 or less is all
            // black.
            const unsigned char v = ((x ^ y) & 8) ? 255 : 0;
            unsigned char* p =
                texture_image.get() + 3 * (static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x));
            p[0] = p[1] = p[2] = v;
        }
    texture_width = w;
    texture_height = h;
    texture_has_alpha = false;
    return 1;
}

// Chooses the reader by the name's ending, whatever its case. Any name without a known ending gets
// `.ppm' added, so `knot' reads `knot.ppm'. The old pixels are dropped first; on failure 0 is
// returned and the former width and height stay.
int load_texture_image(const char* name) {
    texture_has_alpha = false;
    texture_image.reset();
    int w = 0, h = 0;
    if (ends_with_ignoring_case(name, ".pix")) {
        texture_image = load_pix(name, &w, &h);
    } else if (ends_with_ignoring_case(name, ".pam")) {
        texture_has_alpha = true;
        // These pixels arrive packed in 32-bit words and are spread into 4 bytes each, to match
        // the rgba format that texture_has_alpha selects at the upload.
        std::unique_ptr<uint32_t[]> packed = load_pam(name, &w, &h, texture_alpha);
        if (packed) texture_image = unpack_rgba(packed.get(), w, h);
    } else {
        std::string file = name;
        if (!ends_with_ignoring_case(name, ".ppm")) file += ".ppm";
        texture_image = load_pnm(file.c_str(), &w, &h);
    }
    if (!texture_image) return 0;
    texture_width = w;
    texture_height = h;
    return 1;
}

void rebind_texture() {
    if (!texture_image) {
        complain("!Attempt to bind null texture!");
        return;
    }
    GraphicsServices& g = graphics();
    // The previous texture is deleted before the new one is made, so repeated uploads do not pile
    // up textures.
    g.delete_texture(texture_id);
    texture_id = 0;
    printf("%d %d\n", texture_width, texture_height);
    fflush(stdout);
    texture_id = g.make_texture(texture_image.get(), texture_width, texture_height,
                                texture_has_alpha ? texture_format_rgba : texture_format_rgb);
    g.bind_texture(texture_id);
    // Runs after the binding, because in OpenGL the wrap setting belongs to the texture that is
    // bound.
    texture_set_modes();
    // The pixels are given up once uploaded. A second call without a new image therefore ends in
    // the complaint above, which is why bind tests the pointer first.
    texture_image.reset();
}

void texture_set_modes() {
    GraphicsServices& g = graphics();
    g.texture_environment(texture_apply_mode);
    switch (texture_mode) {
    case 2:
        // Only mode 2 uses the repeats stored in the components, so only here are they computed
        // again.
        g.texture_generation(0);
        set_uv_inc(texture_remembered_u, texture_remembered_v, 2);
        g.texture_wrap(true);
        break;
    case 4: g.texture_generation(1); break;
    case 8:
        g.texture_generation(2);
        g.texture_wrap(true);
        break;
    case 16: g.texture_generation(3); break;
    default: break;
    }
}

int set_texture_mode(const char* word) {
    struct Mode {
        const char* name;
        int mode;
    };
    // The mode numbers are those texture_set_modes switches on; a new mode needs an entry in both
    // places. An unknown word leaves the current mode unchanged.
    static const Mode modes[] = {{"environment", 16}, {"normal", 2}, {"eye", 8}, {"object", 4}};
    for (const Mode& m : modes)
        if (scom(word, m.name)) {
            texture_mode = m.mode;
            texture_set_modes();
            return 1;
        }
    complain("!unknown texture mode `%s'", word);
    complain("choose from: environment normal eye object");
    return 0;
}

int set_texture_apply_mode(const char* word) {
    struct Mode {
        const char* name;
        int mode;
    };
    static const Mode modes[] = {{"decal", texture_apply_decal},
                                 {"modulate", texture_apply_modulate},
                                 {"blend", texture_apply_blend},
                                 {"replace", texture_apply_replace}};
    for (const Mode& m : modes)
        if (scom(word, m.name)) {
            // Stored as well as sent, so that texture_set_modes can send it again after the next
            // upload.
            texture_apply_mode = m.mode;
            graphics().texture_environment(m.mode);
            return 1;
        }
    complain("!unknown texture application mode `%s'", word);
    complain("choose from: decal modulate blend replace");
    return 0;
}

void set_uv_inc(int u, int v, int) {
    if (number_of_components <= 0) return;
    // The special values differ for the two directions. For u, -1 means par_nseg and 0 means 4;
    // for v, -1 means the number of beads times par_ncur and 0 means a count worked out from each
    // component's length.
    const double u_repeat = u == -1 ? par_nseg : u == 0 ? 4 : u;
    const double v_value = v == -1 ? static_cast<double>(number_of_beads) * par_ncur : v;
    for (int c = 0; c < number_of_components; c++) {
        FilamentC& f = links[c];
        f.u_repeat = u_repeat;
        if (v_value != 0) {
            f.v_repeat = v_value;
        } else {
            const double length = compute_length_along_curve(0, c, nullptr, nullptr, nullptr);
            // Gives the pattern the same scale along the tube as around it: the length over the
            // circumference, times the repeats around. With length 100, radius 0.5 and u_repeat 4
            // this is 31.83 * 4 = 127.3, rounded to 127. A whole number lets the pattern meet
            // itself where a closed component ends.
            f.v_repeat = std::round(length / (2 * M_PI * par_radius_cylinder) * u_repeat);
        }
        if (par_debug_mode) {
            snprintf(output_buffer, sizeof output_buffer, "Component #%d: u_repeat = %f, v_repeat = %f\n", c,
                     f.u_repeat, f.v_repeat);
            output_it(output_buffer);
        }
    }
}

unsigned generate_texture_from_buffer(const unsigned char* pixels, int width, int height, int format) {
    return graphics().make_texture(pixels, width, height, format);
}

void resize_texture_image(TextureImage& image, int width, int height) {
    image.width = width;
    image.height = height;
    // The old pixels are lost and all start as black. Clearing the painted flag means that `apply'
    // does nothing until a row has been painted.
    image.pixels.assign(3 * static_cast<size_t>(width) * static_cast<size_t>(height), 0);
    image.painted = false;
}

void draw_textured_square(int width, int height) {
    const int larger = width > height ? width : height;
    if (larger < 1) {
        complain("!texture is too small");
        return;
    }
    GraphicsServices& g = graphics();
    g.push_matrix();
    // Scales the longer side to 10 units: 200 by 100 texels gives s = 0.05 and a rectangle of 10
    // by 5. The translation is written after the scale but acts on the corners first, so it is in
    // texels.
    const double s = 10.0 / larger;
    g.scale(s, s, s);
    g.translate(-width / 2.0, -height / 2.0, 0);
    // corners and texture coordinates both in texels
    const double w = width, h = height;
    const double corners[4][2] = {{0, 0}, {w, 0}, {w, h}, {0, h}};
    g.begin_primitive(0);
    for (const auto& c : corners) {
        const double v[3] = {c[0], c[1], 0};
        g.tex_coord(c);
        g.vertex(v);
    }
    g.end_primitive();
    g.pop_matrix();
}

void draw_textured_square() {
    GraphicsServices& g = graphics();
    g.clear(clear_colour_bit | clear_depth_bit);
    g.push_matrix();
    apply_view_transformation();
    const double corners[4][2] = {{-10, -10}, {10, -10}, {10, 10}, {-10, 10}};
    g.begin_primitive(0);
    for (const auto& c : corners) {
        // Maps the square's -10 to 10 onto texture coordinates 0 to 1, where the overload with a
        // size uses texels.
        const double uv[2] = {(c[0] + 10) / 20, (c[1] + 10) / 20};
        const double v[3] = {c[0], c[1], 0};
        g.tex_coord(uv);
        g.vertex(v);
    }
    g.end_primitive();
    g.pop_matrix();
}

void DISPATCH_texture() {
    commandDispatch::addCallback("teximage", textureImage);
    commandDispatch::addCallback("texture", define_texture);
    static bool destroy_registered = false;
    // Registered once however often this function runs. If atexit fails, the flag stays false and
    // the next call tries again.
    if (!destroy_registered) destroy_registered = std::atexit(destroy_painted_texture) == 0;
}

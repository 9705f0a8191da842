// graphics.h — the window-system and GL services the program calls, behind one interface.
// The core holds only this interface and its headless stand-in, which does nothing; the program
// installs the real one (graphics/graphics_gl.h) before start-up. Tests install their own.
#pragma once

// display-mode bits, numbered as the window system numbers them
constexpr unsigned display_mode_double = 2;
constexpr unsigned display_mode_accum = 4;
constexpr unsigned display_mode_depth = 16;
constexpr unsigned display_mode_stencil = 32;
constexpr unsigned display_mode_stereo = 256;

// buffer bits for clear
constexpr unsigned clear_colour_bit = 1;
constexpr unsigned clear_depth_bit = 2;
constexpr unsigned clear_accum_bit = 4;
// the operations of the accumulation buffer
constexpr int accum_accumulate = 0, accum_multiply = 1, accum_return = 2, accum_load = 3;

// the GL capabilities the program switches
enum class GLCapability {
    normalize,
    cull_face,
    depth_test,
    lighting,
    light0,
    scissor_test,
    dither,
    blend,
    clip_plane0,
    texture_2d
};

// what the GL implementation reports about itself, for `GLinfo`
struct GLInfoReport {
    const char* version = "";
    const char* vendor = "";
    const char* renderer = "";
    const char* extensions = "";
    double point_sizes[2] = {0, 0};
    double point_granularity = 0;
    double line_widths[2] = {0, 0};
    double line_granularity = 0;
    int colour_bits[4] = {0, 0, 0, 0};        // red, green, blue, alpha
    int depth_bits = 0;
    int stencil_bits = 0;
    int accumulation_bits[4] = {0, 0, 0, 0};  // red, green, blue, alpha
    int max_texture_size = 0;
    int max_lights = 0;
    int aux_buffers = 0;
};

// position and size of a window
struct WindowGeometry {
    int x = 0, y = 0, width = 0, height = 0;
};

// the window system's bitmap fonts, in the order of the console font table
enum class BitmapFont { times_10, times_24, helvetica_10, helvetica_12, helvetica_18, fixed_8x13, fixed_9x15 };

// the frame of one screen of the desktop, in pixels
struct ScreenFrame {
    int x = 0, y = 0, width = 0, height = 0;
};

// modifier bits of a key or button event
constexpr int modifier_shift = 1, modifier_control = 2, modifier_alt = 4;

#include <vector>

// Every operation of the stand-in does nothing and answers "nothing there"; window ids it hands out
// are 0. The callbacks are plain functions: the window system holds no closures.
class GraphicsServices {
public:
    virtual ~GraphicsServices() = default;

    // true for the stand-in: no window can be opened, the program runs without graphics
    virtual bool headless() const { return true; }

    // --- window system
    // opens the connection to the display and initialises the window system; false when there is none
    virtual bool open_display(int* /*argc*/, char** /*argv*/) { return false; }
    // whether the display offers a visual for this display mode
    virtual bool display_mode_possible(unsigned /*mode*/) { return false; }
    // the display mode of windows created from now on
    virtual void init_display_mode(unsigned /*mode*/) {}
    // position and size of the next top-level window
    virtual void init_window_geometry(int /*x*/, int /*y*/, int /*width*/, int /*height*/) {}
    // a top-level window with this title, made current; returns its id
    virtual int create_window(const char* /*title*/) { return 0; }
    // makes the window current
    virtual void set_window(int /*id*/) {}
    // the current window's id (0 when none)
    virtual int current_window() { return 0; }
    virtual void set_window_title(const char* /*title*/) {}
    // position and size of the current window
    virtual WindowGeometry window_geometry() { return {}; }
    virtual int screen_width() { return 0; }
    virtual int screen_height() { return 0; }
    // moves and resizes the current window
    virtual void position_window(int /*x*/, int /*y*/) {}
    virtual void reshape_window(int /*width*/, int /*height*/) {}
    // resizes the current window at once, not when the event loop next runs: waits (a second at most) for
    // the window system to give it that size, calls its reshape callback with the size it then has and
    // returns its geometry (the stand-in has no window to resize: its geometry)
    virtual WindowGeometry resize_window_now(int /*width*/, int /*height*/) { return window_geometry(); }
    // a sub-window of parent at x, y, made current; returns its id
    virtual int create_sub_window(int /*parent*/, int /*x*/, int /*y*/, int /*width*/, int /*height*/) { return 0; }
    // destroys a window; iconifies, raises or lowers the current one
    virtual void destroy_window(int /*id*/) {}
    virtual void iconify_window() {}
    virtual void pop_window() {}
    virtual void push_window() {}
    // makes the current window cover the screen
    virtual void full_screen() {}
    // milliseconds since the display was opened (0 without one)
    virtual int elapsed_milliseconds() { return 0; }
    // the modifier keys held during the event being delivered (modifier_shift, ...)
    virtual int modifiers() { return 0; }
    // called when the user closes the current window through the window manager
    virtual void set_close_callback(void (*)()) {}
    // the screens of the desktop, in the platform's order (none from the stand-in)
    virtual std::vector<ScreenFrame> screens() { return {}; }
    // --- pop-up menus: a new menu with its callback becomes current; entries go into the current one
    virtual int create_menu(void (*)(int)) { return 0; }
    virtual void set_menu(int /*id*/) {}
    virtual void add_menu_entry(const char* /*label*/, int /*value*/) {}
    virtual void add_sub_menu(const char* /*label*/, int /*menu*/) {}
    // attaches the current menu to the right button of the current window
    virtual void attach_menu_right_button() {}
    // asks for the current window to be drawn again
    virtual void post_redisplay() {}
    virtual void swap_buffers() {}
    // the mouse cursor of the current window, in the window system's numbering
    virtual void set_cursor_shape(int /*shape*/) {}
    // the current window's callbacks; null removes one (the display callback then draws nothing)
    virtual void set_display_callback(void (*)()) {}
    virtual void set_reshape_callback(void (*)(int, int)) {}
    virtual void set_keyboard_callback(void (*)(unsigned char, int, int)) {}
    virtual void set_keyboard_up_callback(void (*)(unsigned char, int, int)) {}
    virtual void set_special_callback(void (*)(int, int, int)) {}
    virtual void set_special_up_callback(void (*)(int, int, int)) {}
    virtual void set_mouse_callback(void (*)(int, int, int, int)) {}
    virtual void set_motion_callback(void (*)(int, int)) {}
    virtual void set_passive_motion_callback(void (*)(int, int)) {}
    virtual void ignore_key_repeat(int /*ignore*/) {}
    // the program-wide idle callback; null removes it
    virtual void set_idle_callback(void (*)()) {}
    // calls callback(value) once, milliseconds from now
    virtual void add_timer(unsigned /*milliseconds*/, void (*)(int), int /*value*/) {}
    // runs the event loop; returns only when it has nothing left to serve
    virtual void main_loop() {}
    // serves the window system's pending events and work once (a reshape asked for takes effect), for a
    // program that reads its commands without the event loop
    virtual void process_events() {}
    // destroys every window and closes the display; nothing may follow but the process end
    virtual void close_display() {}

    // --- GL state of the current window
    virtual GLInfoReport gl_info() { return {}; }
    // the current projection and model-view matrices, column order (identity from the stand-in)
    virtual void gl_matrices(double projection[16], double modelview[16]) {
        for (int k = 0; k < 16; k++) projection[k] = modelview[k] = (k % 5 == 0) ? 1.0 : 0.0;
    }
    virtual void clear_colour(float /*r*/, float /*g*/, float /*b*/, float /*a*/) {}
    // clears the buffers named by clear_colour_bit / clear_depth_bit
    virtual void clear(unsigned /*bits*/) {}
    virtual void viewport(int /*x*/, int /*y*/, int /*width*/, int /*height*/) {}
    virtual void enable(GLCapability, bool /*on*/) {}
    // whether a capability is switched on (false from the stand-in)
    virtual bool is_enabled(GLCapability) { return false; }
    // the box of the scissor test
    virtual void scissor_box(int /*x*/, int /*y*/, int /*width*/, int /*height*/) {}
    virtual void finish() {}
    virtual void flush() {}
    // the first double of the GL state named (the library's constant); 0 from the stand-in
    virtual double gl_double(int /*name*/) { return 0; }
    // the pending GL error code (0 for none), its text into text
    virtual int gl_error(char* text, int size) {
        if (size > 0) text[0] = 0;
        return 0;
    }
    // loads a perspective projection and returns to the model-view matrix
    virtual void perspective(double /*fovy*/, double /*aspect*/, double /*near*/, double /*far*/) {}
    // loads the model-view matrix with the look from eye to centre with up
    virtual void look_at(const double /*eye*/[3], const double /*centre*/[3], const double /*up*/[3]) {}
    virtual void push_matrix() {}
    virtual void pop_matrix() {}
    virtual void translate(double /*x*/, double /*y*/, double /*z*/) {}
    // multiplies the model-view matrix by m (column order)
    virtual void multiply_matrix(const double /*m*/[16]) {}
    virtual void scale(double /*x*/, double /*y*/, double /*z*/) {}
    // --- the view, the emission slots, materials and lights
    // loads m (column order) into the projection matrix (projection true) or the model-view matrix; the
    // model-view matrix is the current one afterwards
    virtual void load_matrix(bool /*projection*/, const double /*m*/[16]) {}
    // the current model-view matrix, the projection matrix and the viewport (identity and 0 0 1 1 here)
    virtual void read_modelview(double m[16]) {
        for (int k = 0; k < 16; k++) m[k] = (k % 5 == 0) ? 1.0 : 0.0;
    }
    virtual void read_projection(double m[16]) {
        for (int k = 0; k < 16; k++) m[k] = (k % 5 == 0) ? 1.0 : 0.0;
    }
    virtual void read_viewport(int v[4]) {
        v[0] = v[1] = 0;
        v[2] = v[3] = 1;
    }
    // one primitive of the emission slots: 0 quads, 1 polygon, 2 line strip, 3 line loop
    virtual void begin_primitive(int /*kind*/) {}
    virtual void end_primitive() {}
    virtual void normal(const double /*n*/[3]) {}
    virtual void vertex(const double /*v*/[3]) {}
    // the material colour follows the current colour
    virtual void colour_material(bool /*on*/) {}
    // compiles a material into display list *list (generated when 0): ambient, diffuse, specular and
    // emission (R G B A) and shininess, for the front faces or both
    virtual void define_material(unsigned* /*list*/, bool /*both_faces*/, const float /*ambient*/[4],
                                 const float /*diffuse*/[4], const float /*specular*/[4],
                                 const float /*emission*/[4], float /*shininess*/) {}
    virtual void call_list(unsigned /*list*/) {}
    // blending factors and depth function, as the graphics library numbers them
    virtual void blend_function(int /*source*/, int /*destination*/) {}
    virtual void depth_function(int /*function*/) {}
    virtual void shade_model(bool /*flat*/) {}
    // polygon mode of both faces: 0 points, 1 lines, 2 filled
    virtual void polygon_mode(int /*mode*/) {}
    // the faces culling removes: the front faces (true) or the back ones
    virtual void cull_face_side(bool /*front*/) {}
    // the number of lights the library offers
    virtual int max_lights() { return 0; }
    // hands the colours and position of light i over
    virtual void set_light(int /*i*/, const float /*diffuse*/[4], const float /*position*/[4],
                           const float /*ambient*/[4], const float /*specular*/[4]) {}
    virtual void enable_light(int /*i*/, bool /*on*/) {}
    // the light-model switches; -1 leaves one as it is
    virtual void light_model(int /*local_viewer*/, int /*two_sided*/) {}

    // --- flat drawing: an orthographic projection (the model-view matrix current again), colour,
    // filled and outlined rectangles, bitmap text at a raster position
    virtual void ortho_projection(double /*left*/, double /*right*/, double /*bottom*/, double /*top*/,
                                  double /*near*/, double /*far*/) {}
    virtual void colour(float /*r*/, float /*g*/, float /*b*/, float /*a*/) {}
    virtual void fill_rectangle(double /*x0*/, double /*y0*/, double /*x1*/, double /*y1*/) {}
    virtual void outline_rectangle(double /*x0*/, double /*y0*/, double /*x1*/, double /*y1*/) {}
    virtual void raster_position(double /*x*/, double /*y*/, double /*z*/) {}
    virtual void bitmap_character(BitmapFont, int /*character*/) {}
    // width in pixels of a character in the font (0 from the stand-in)
    virtual int bitmap_width(BitmapFont, int /*character*/) { return 0; }
    // a text in the stroke font at the model-view origin (one unit a stroke unit)
    virtual void stroke_text(const char* /*text*/) {}
    // the current raster position in window coordinates (x, y, depth); false when there is none
    virtual bool raster_window_position(double /*out*/[3]) { return false; }
    // saves and restores the current colour and raster position
    virtual void push_current_attributes() {}
    virtual void pop_attributes() {}

    // --- the knot drawing: solids of the bead list, compiled into display list *list (generated when
    // 0) and called later with call_list; triangles and points; the line width
    virtual void compile_sphere(unsigned* /*list*/, int /*slices*/, int /*stacks*/) {}
    virtual void compile_cube(unsigned* /*list*/, double /*side*/) {}
    // one primitive beyond begin_primitive's: 0 triangles, 1 points
    virtual void begin_more_primitive(int /*kind*/) {}
    virtual void line_width(double /*width*/) {}
    virtual void point_size(double /*size*/) {}
    // fog: on or off, mode 0 linear, 1 exp, 2 exp2, density, start, end and colour
    virtual void fog(bool /*on*/, int /*mode*/, double /*density*/, double /*start*/, double /*end*/,
                     const float /*colour*/[4]) {}
    // draw into the back buffer (true) or the front buffer
    virtual void draw_buffer(bool /*back*/) {}
    // draw into an eye's back buffer of a stereo visual: 0 back-left, 1 back-right, -1 both again
    virtual void draw_eye_buffer(int /*eye*/) {}

    // --- display lists of any drawing, the window system's cone, and the polygon tessellator
    // starts compiling display list *list (generated when 0): what is drawn until end_list goes into it
    virtual void begin_list(unsigned* /*list*/) {}
    virtual void end_list() {}
    // a solid cone with its base of the radius in the plane z = 0 and its apex on +z at the height
    virtual void solid_cone(double /*base*/, double /*height*/, int /*slices*/, int /*stacks*/) {}
    // the tessellator's callback for a vertex it makes where edges cross: coords in, the new vertex's
    // data (which must outlive the polygon) through out
    using TessCombine = void (*)(double coords[3], void* data[4], float weights[4], void** out);
    // a tessellator that fills with the winding rule (the library's constant) in triangles, each
    // vertex handed back to the GL as given; an opaque handle, null from the stand-in
    virtual void* tess_create(double /*winding_rule*/, TessCombine) { return nullptr; }
    virtual void tess_delete(void* /*tess*/) {}
    // one polygon of contours seen along the normal; the vertices must live until tess_end_polygon
    virtual void tess_begin_polygon(void* /*tess*/, const double /*normal*/[3]) {}
    virtual void tess_begin_contour(void* /*tess*/) {}
    virtual void tess_vertex(void* /*tess*/, double* /*v*/) {}
    virtual void tess_end_contour(void* /*tess*/) {}
    // emits the filled triangles
    virtual void tess_end_polygon(void* /*tess*/) {}

    // --- textures and images
    // a new 2-D texture object from width x height unsigned bytes in the pixel format (the graphics
    // library's RGB or RGBA enum), unpack alignment 1, clamped, linear, mipmapped to internal format
    // RGBA; bound afterwards; returns its id (0 from the stand-in)
    virtual unsigned make_texture(const unsigned char* /*pixels*/, int /*width*/, int /*height*/, int /*format*/) {
        return 0;
    }
    virtual void delete_texture(unsigned /*id*/) {}
    virtual void bind_texture(unsigned /*id*/) {}
    // the texture environment mode, as the graphics library numbers it (decal, modulate, blend, replace)
    virtual void texture_environment(int /*mode*/) {}
    // texture-coordinate generation of s and t: 0 off, 1 object-linear, 2 eye-linear, 3 sphere map
    virtual void texture_generation(int /*mode*/) {}
    // wrapping of s and t of the bound texture: repeat, or clamp
    virtual void texture_wrap(bool /*repeat*/) {}
    // the texture coordinate of the next vertex
    virtual void tex_coord(const double /*uv*/[2]) {}
    // which colour channels are written
    virtual void colour_mask(bool /*red*/, bool /*green*/, bool /*blue*/, bool /*alpha*/) {}
    // reads width x height pixels from the lower-left corner of the back (true) or front buffer into out,
    // 4 bytes a pixel (RGBA) or 3 (RGB), rows bottom to top, pack alignment 1; false when nothing was read
    virtual bool read_pixels(int /*width*/, int /*height*/, bool /*back*/, bool /*rgba*/, unsigned char* /*out*/) {
        return false;
    }
    // reads the depth buffer of width x height pixels from the lower-left corner as floats 0 to 1
    virtual bool read_depth(int /*width*/, int /*height*/, float* /*out*/) { return false; }
    // draws width x height RGBA pixels (rows bottom to top) with their lower-left corner at window
    // position x, y and window depth depth; no depth test, texture, fog or light acts on them
    virtual void draw_window_image(int /*x*/, int /*y*/, double /*depth*/, int /*width*/, int /*height*/,
                                   const unsigned char* /*rgba*/) {}
    // the graphics library's accumulation buffer: its clear colour, and an operation (accum_*) by value
    virtual void clear_accum_colour(float /*r*/, float /*g*/, float /*b*/, float /*a*/) {}
    virtual void accum(int /*operation*/, float /*value*/) {}
    // makes the back buffer the one pixels are read from
    virtual void read_back_buffer() {}
    // draws one row of width RGBA unsigned-byte pixels at the current raster position
    virtual void draw_pixel_row(int /*width*/, const unsigned char* /*rgba*/) {}
    // copies the picture of the back buffer into the front buffer (width x height from the lower left)
    virtual void copy_back_to_front(int /*width*/, int /*height*/) {}
    // pushes and pops the projection and the model-view matrices together (the model-view current after)
    virtual void push_both_matrices() {}
    virtual void pop_both_matrices() {}

    // --- the portals of the control panel: all GL attributes saved (restored by pop_attributes), and the
    // projection matrix pushed and popped, the model-view matrix current afterwards
    virtual void push_all_attributes() {}
    virtual void push_projection() {}
    virtual void pop_projection() {}

    // --- the specials and overlays of the view window (scene/specials_gl.cpp)
    // separate lines, two vertices each, ended by end_primitive
    virtual void begin_lines() {}
    // saves the lighting attribute, or the current, line and lighting attributes (restored by pop_attributes)
    virtual void push_lighting_attribute() {}
    virtual void push_overlay_attributes() {}
    // clip plane 0 keeps a x + b y + c z + d >= 0, taken through the current model-view matrix
    virtual void clip_plane(const double /*equation*/[4]) {}
    // the window system's sphere about the origin, filled or as wire
    virtual void sphere(double /*radius*/, int /*slices*/, int /*stacks*/, bool /*solid*/) {}
    // antialiasing of lines (lines true) or points, on or off
    virtual void smoothing(bool /*lines*/, bool /*on*/) {}
    // --- the lattice sites: count points (x y z each) in one colour, lighting off while they are drawn
    virtual void draw_points(const float* /*xyz*/, int /*count*/, const float /*rgb*/[3]) {}
    // --- the proximity map: its n by n cells as an RGB image (rows bottom to top) in texture id (a new one
    // when 0), sampled without smoothing; returns the texture, or 0 (id freed) when the image cannot be one
    virtual unsigned load_cell_image(unsigned /*id*/, const unsigned char* /*rgb*/, int /*n*/) { return 0; }
    // the texture over the square (0, 0) .. (n, n), unlit, without depth test
    virtual void draw_cell_image(unsigned /*id*/, int /*n*/) {}
    // count filled quads from arrays, four x y corners (8 floats) and four RGB colours (12 bytes) a quad,
    // unlit, untextured, without depth test
    virtual void draw_coloured_quads(const float* /*xy*/, const unsigned char* /*rgb*/, int /*count*/) {}
};


// the services in force: the headless stand-in until one is installed
GraphicsServices& graphics();
// installs services (not owned; they must outlive their use); null puts the stand-in back
void install_graphics(GraphicsServices* services);
// a model point to window coordinates through the matrices and viewport in force (x, y from the bottom
// left, depth 0 to 1)
void project_to_window(const double p[3], double out[3]);

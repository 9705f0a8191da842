// graphics_gl.h — the window-system and GL services on freeglut, Mesa's GL and GLU, and X.
// Part of nodarium_gl: the program installs it before start-up; graphical tests install it or a subclass.
#pragma once

#include "graphics/graphics.h"

// Carries out the graphics services on a real display, through freeglut, OpenGL, GLU and X. Code
// such as the line, text and window-record functions holds a GraphicsServices reference from
// graphics() and calls through the virtual methods, so it does not name this class. Much of the
// state is kept by GLUT and GL between calls: the current window, the matrix and attribute stacks,
// the current colour and the raster position. Order therefore matters: the display is opened and a
// window created before GL is used, and a window is made current before anything is drawn in it or
// asked of it.
class GlutGraphics : public GraphicsServices {
public:
    bool headless() const override { return false; }

    bool open_display(int* argc, char** argv) override;
    bool display_mode_possible(unsigned mode) override;
    void init_display_mode(unsigned mode) override;
    void init_window_geometry(int x, int y, int width, int height) override;
    int create_window(const char* title) override;
    // Calls without a window argument, such as post_redisplay, set_cursor_shape and
    // window_geometry, act on the window made current here. Code that switches to another window
    // must switch back, as refreshWindow does by ending with select_view_window.
    void set_window(int id) override;
    int current_window() override;
    void set_window_title(const char* title) override;
    WindowGeometry window_geometry() override;
    int screen_width() override;
    int screen_height() override;
    void position_window(int x, int y) override;
    void reshape_window(int width, int height) override;
    // settle_view_window_size uses this inside the event loop, where it serves no events. A plain
    // glutReshapeWindow request takes effect only when events are processed later.
    WindowGeometry resize_window_now(int width, int height) override;
    // GLUT merges several posts for one window into a single display callback, so posting after
    // each small change is cheap.
    void post_redisplay() override;
    void swap_buffers() override;
    void set_cursor_shape(int shape) override;
    // The callback is a bare function pointer with no user data, so it has to find its state in
    // globals. GLUT ties a display callback to the window current at registration, so create or
    // select the window first.
    void set_display_callback(void (*f)()) override;
    void set_reshape_callback(void (*f)(int, int)) override;
    void set_keyboard_callback(void (*f)(unsigned char, int, int)) override;
    void set_keyboard_up_callback(void (*f)(unsigned char, int, int)) override;
    void set_special_callback(void (*f)(int, int, int)) override;
    void set_special_up_callback(void (*f)(int, int, int)) override;
    // GLUT counts mouse y downward from the top of the window while GL counts upward;
    // get_line_thru_window_pos therefore uses height minus y.
    void set_mouse_callback(void (*f)(int, int, int, int)) override;
    void set_motion_callback(void (*f)(int, int)) override;
    void set_passive_motion_callback(void (*f)(int, int)) override;
    void ignore_key_repeat(int ignore) override;
    void set_idle_callback(void (*f)()) override;
    // A GLUT timer fires once, so a callback that should repeat has to add itself again.
    void add_timer(unsigned milliseconds, void (*f)(int), int value) override;
    void main_loop() override;
    // Lets callbacks run without entering main_loop. A callback may change the current window, so
    // settle_view_window_size selects the view window again after each call.
    void process_events() override;
    void close_display() override;

    GLInfoReport gl_info() override;
    void gl_matrices(double projection[16], double modelview[16]) override;
    void clear_colour(float r, float g, float b, float a) override;
    void clear(unsigned bits) override;
    void viewport(int x, int y, int width, int height) override;
    void enable(GLCapability capability, bool on) override;
    bool is_enabled(GLCapability capability) override;
    void scissor_box(int x, int y, int width, int height) override;
    // glFinish returns only when GL has completed the earlier commands, whereas glFlush merely
    // makes sure they get started. graphics_flush relies on the first.
    void finish() override;
    void flush() override;
    double gl_double(int name) override;
    int gl_error(char* text, int size) override;
    // GLU takes fovy in degrees and needs near_plane above zero.
    void perspective(double fovy, double aspect, double near_plane, double far_plane) override;
    void look_at(const double eye[3], const double centre[3], const double up[3]) override;
    // Each push needs its pop_matrix, or the caller's transform is lost and the limited stack
    // fills up. draw_prop_stroke_text shows the pattern.
    void push_matrix() override;
    void pop_matrix() override;
    void translate(double x, double y, double z) override;
    void multiply_matrix(const double m[16]) override;
    void scale(double x, double y, double z) override;
    void load_matrix(bool projection, const double m[16]) override;
    void read_modelview(double m[16]) override;
    void read_projection(double m[16]) override;
    void read_viewport(int v[4]) override;
    // The number is GL's own primitive code: lines.cpp passes 2 for a strip and 3 for a loop.
    // Between this and end_primitive GL accepts vertices, normals and colours, but no matrix
    // changes.
    void begin_primitive(int kind) override;
    void end_primitive() override;
    void normal(const double n[3]) override;
    void vertex(const double v[3]) override;
    void colour_material(bool on) override;
    // The list number goes in by address, unlike in call_list, so the definition can store a
    // number for the caller to replay.
    void define_material(unsigned* list, bool both_faces, const float ambient[4], const float diffuse[4],
                         const float specular[4], const float emission[4], float shininess) override;
    void call_list(unsigned list) override;
    void blend_function(int source, int destination) override;
    void depth_function(int function) override;
    void shade_model(bool flat) override;
    void polygon_mode(int mode) override;
    int max_lights() override;
    // GL transforms a light's position by the modelview matrix in force at the call. Set before
    // look_at, a light stays with the viewer; set after it, the light stays with the scene.
    void set_light(int i, const float diffuse[4], const float position[4], const float ambient[4],
                   const float specular[4]) override;
    void enable_light(int i, bool on) override;
    void light_model(int local_viewer, int two_sided) override;

    int create_sub_window(int parent, int x, int y, int width, int height) override;
    void destroy_window(int id) override;
    void iconify_window() override;
    void pop_window() override;
    void push_window() override;
    void full_screen() override;
    int elapsed_milliseconds() override;
    int modifiers() override;
    void set_close_callback(void (*f)()) override;
    std::vector<ScreenFrame> screens() override;
    int create_menu(void (*f)(int)) override;
    void set_menu(int id) override;
    void add_menu_entry(const char* label, int value) override;
    void add_sub_menu(const char* label, int menu) override;
    void attach_menu_right_button() override;
    void ortho_projection(double left, double right, double bottom, double top, double near_plane,
                          double far_plane) override;
    void colour(float r, float g, float b, float a) override;
    void fill_rectangle(double x0, double y0, double x1, double y1) override;
    void outline_rectangle(double x0, double y0, double x1, double y1) override;
    // GL takes the current colour into the raster position, so set the colour first. If the point
    // is clipped, the bitmap text that follows is not drawn.
    void raster_position(double x, double y, double z) override;
    void bitmap_character(BitmapFont font, int character) override;
    int bitmap_width(BitmapFont font, int character) override;
    void stroke_text(const char* text) override;
    bool raster_window_position(double out[3]) override;
    // This and the other attribute pushes share GL's one attribute stack, so pop_attributes undoes
    // the latest push, whichever kind it was.
    void push_current_attributes() override;
    void push_all_attributes() override;
    void push_projection() override;
    void pop_projection() override;
    void pop_attributes() override;
    void compile_sphere(unsigned* list, int slices, int stacks) override;
    void compile_cube(unsigned* list, double side) override;
    void begin_more_primitive(int kind) override;
    void line_width(double width) override;
    void point_size(double size) override;
    // in lattice/lattice_sites_gl.cpp
    void draw_points(const float* xyz, int count, const float rgb[3]) override;
    unsigned load_cell_image(unsigned id, const unsigned char* rgb, int n) override;
    void draw_cell_image(unsigned id, int n) override;
    void draw_coloured_quads(const float* xy, const unsigned char* rgb, int count) override;
    void fog(bool on, int mode, double density, double start, double end, const float colour[4]) override;
    void draw_buffer(bool back) override;
    void draw_eye_buffer(int eye) override;
    void cull_face_side(bool front) override;
    // render/arrows_gl.cpp
    void begin_list(unsigned* list) override;
    void end_list() override;
    void solid_cone(double base, double height, int slices, int stacks) override;
    // render/filled_polygon_gl.cpp
    void* tess_create(double winding_rule, TessCombine combine) override;
    void tess_delete(void* tess) override;
    void tess_begin_polygon(void* tess, const double normal[3]) override;
    void tess_begin_contour(void* tess) override;
    // GLU keeps the pointer until the polygon ends, so each vertex needs storage of its own that
    // lives until tess_end_polygon. One buffer reused in a loop would give wrong points.
    void tess_vertex(void* tess, double* v) override;
    void tess_end_contour(void* tess) override;
    void tess_end_polygon(void* tess) override;
    // textures and images (render/textures, render/images)
    unsigned make_texture(const unsigned char* pixels, int width, int height, int format) override;
    void delete_texture(unsigned id) override;
    void bind_texture(unsigned id) override;
    void texture_environment(int mode) override;
    void texture_generation(int mode) override;
    void texture_wrap(bool repeat) override;
    void tex_coord(const double uv[2]) override;
    void colour_mask(bool red, bool green, bool blue, bool alpha) override;
    bool read_pixels(int width, int height, bool back, bool rgba, unsigned char* out) override;
    bool read_depth(int width, int height, float* out) override;
    void draw_window_image(int x, int y, double depth, int width, int height, const unsigned char* rgba) override;
    void clear_accum_colour(float r, float g, float b, float a) override;
    void accum(int operation, float value) override;
    void read_back_buffer() override;
    void draw_pixel_row(int width, const unsigned char* rgba) override;
    void copy_back_to_front(int width, int height) override;
    void push_both_matrices() override;
    void pop_both_matrices() override;
    // scene/specials_gl.cpp
    void begin_lines() override;
    void push_lighting_attribute() override;
    void push_overlay_attributes() override;
    // GL fixes the plane with the modelview matrix of the moment, so later matrix changes do not
    // move it.
    void clip_plane(const double equation[4]) override;
    void sphere(double radius, int slices, int stacks, bool solid) override;
    void smoothing(bool lines, bool on) override;

private:
    bool display_open = false;
};

// the one instance the program installs
GlutGraphics& glut_graphics();

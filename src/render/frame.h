// frame.h — the frame of the view window: the GL state, and the redraw after a command changed the knot.
// Commands set par_dirty; the frame notices and redraws.
#pragma once

// called after every command: with graphics, while commands come from a file or standard input,
// posts a redisplay of the view window when something drawn changed
void check_if_redraw_needed();

// set during a graphics panic (a failed GL state); reset clears it
extern int currently_having_a_graphics_panic;

// compares the display parameters with the copy taken at the last check, sets par_dirty on a change,
// retakes the copy; returns par_dirty
int check_for_dirt();
// what the view window clears each frame (reset: 0, "zf", 4, 1 clears colour and depth)
void set_clear_function(int what, const char* word, int mode, int npar);
// 1 double buffering, 0 single
void set_buffering_mode(int mode);
// sets the GL clear colour from a packed colour when it differs from the last one set
void set_clear_colour_view_window(int packed);
// sets the GL clear colour from a packed colour (red in the low byte, alpha in the high byte)
void set_gl_clear_colour(int packed);
// the frame function: "reset" makes it the plain knot frame
void set_default_display_func(const char* word, int a, int b, int c, int npar);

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
// the GL implementation's report of the current window
GLInfoReport read_gl_info();
// the current GL projection and model-view matrices, column order
void read_gl_matrices(double projection[16], double modelview[16]);
// with n non-zero stores n as the screen width (height) override and returns 0; with n 0 returns the
// override, or the screen's own size while none is set (0 without graphics)
int Nodarium_screenWidth(int n);
int Nodarium_screenHeight(int n);

// draws one frame of the view window at once
void draw_everything();
// the frame function of the drawing style; draw_everything by default
extern void (*pfun_draw_everything)();

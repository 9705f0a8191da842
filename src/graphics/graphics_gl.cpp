// graphics_gl.cpp — the window-system and GL services on freeglut, GL, GLU and X.
#include "graphics/graphics_gl.h"

#include "graphics/screens_gl.h"

// glWindowPos (GL 1.4) is declared only with the prototypes switched on
#define GL_GLEXT_PROTOTYPES 1
#include <vector>
#include <GL/freeglut.h>
#include <GL/glu.h>
#include <GL/glx.h>
#include <X11/Xlib.h>

#include <unistd.h>

#include <csetjmp>
#include <cstdarg>
#include <cstdio>
#include <map>
#include <vector>

// The mode words callers pass go straight to glutInitDisplayMode, so these constants must stay bit
// for bit equal to GLUT's. A value that drifts apart stops the build here instead of opening a
// window with the wrong buffers.
static_assert(display_mode_double == GLUT_DOUBLE && display_mode_accum == GLUT_ACCUM &&
              display_mode_depth == GLUT_DEPTH && display_mode_stencil == GLUT_STENCIL &&
              display_mode_stereo == GLUT_STEREO);

namespace {
// freeglut refuses a null display callback; a window without one draws nothing
void draw_nothing() {}

// A busy X server refuses a new connection now and then (EAGAIN): connecting is tried again.
constexpr int connect_attempts = 40;
// In microseconds, so 50 ms. Forty failed tries in a row cost about two seconds before the display
// is given up.
constexpr useconds_t connect_pause = 50000;
// Valid only while the open_display call that filled it is still running, so that method removes
// the error handler before it returns, on success and on failure alike.
std::jmp_buf glut_init_failed;

// freeglut's report of a failed glutInit: back to the retry, instead of freeglut's exit
void glut_init_error(const char*, va_list) { std::longjmp(glut_init_failed, 1); }

// glGetString answers null when no context is current or the name is refused. The empty string
// stands in for it, so callers need no null check.
const char* gl_text(GLenum name) {
    const GLubyte* text = glGetString(name);
    return text ? reinterpret_cast<const char*>(text) : "";
}

// Keeps GL's own enums out of the interface: callers name a GLCapability and enable and is_enabled
// translate it through this one table. A new enumerator needs a case here too.
GLenum gl_capability(GLCapability capability) {
    switch (capability) {
    case GLCapability::normalize: return GL_NORMALIZE;
    case GLCapability::cull_face: return GL_CULL_FACE;
    case GLCapability::depth_test: return GL_DEPTH_TEST;
    case GLCapability::lighting: return GL_LIGHTING;
    case GLCapability::light0: return GL_LIGHT0;
    case GLCapability::scissor_test: return GL_SCISSOR_TEST;
    case GLCapability::dither: return GL_DITHER;
    case GLCapability::blend: return GL_BLEND;
    case GLCapability::clip_plane0: return GL_CLIP_PLANE0;
    case GLCapability::texture_2d: return GL_TEXTURE_2D;
    }
    // Reached only by a value outside the cases above, for example a cast integer. Such a value
    // acts as normalize.
    return GL_NORMALIZE;
}
}  // namespace

// Connects in two stages, each with its own retries: a plain X connection to learn whether the
// display answers, then glutInit, whose failure comes back through longjmp. False means that one
// of the stages used up its attempts, and display_open is then left as it was.
bool GlutGraphics::open_display(int* argc, char** argv) {
    // freeglut ends the process when it cannot reach the display: ask X first
    Display* display = nullptr;
    // The loop ends at the first connection that opens, so a display that answers at once costs no
    // pause. Null as the name means the display given by the DISPLAY variable.
    for (int attempt = 0; attempt < connect_attempts && !(display = XOpenDisplay(nullptr)); attempt++)
        usleep(connect_pause);
    if (!display) return false;
    // This connection was only a probe. glutInit opens its own, which can still be refused even
    // though this one succeeded, hence the second round of retries below.
    XCloseDisplay(display);
    // nothing with a destructor lives between here and the longjmp
    static volatile int failures = 0;
    // The counter is static and would otherwise carry the failures of an earlier call into this
    // one. It is also volatile, so its value is dependable after the longjmp.
    failures = 0;
    glutInitErrorFunc(glut_init_error);
    // setjmp gives 0 when first passed and control falls through to glutInit. A failure in there
    // lands here again with 1, is counted, waits, and then runs into the same glutInit call, so
    // the jump itself forms the retry loop.
    if (setjmp(glut_init_failed)) {
        failures = failures + 1;
        // Failures 1 to 39 each pause and try again; the fortieth returns false without another
        // pause.
        if (failures >= connect_attempts) {
            glutInitErrorFunc(nullptr);
            return false;
        }
        usleep(connect_pause);
    }
    glutInit(argc, argv);
    // The jump target dies with this function, so the handler must be gone before the return. A
    // later error report then gets freeglut's default treatment.
    glutInitErrorFunc(nullptr);
    // Set only once glutInit has returned. close_display and the fallback in screens rely on it to
    // know that freeglut may be called.
    display_open = true;
    // a window closed by the user must not end the program behind its back
    glutSetOption(GLUT_ACTION_ON_WINDOW_CLOSE, GLUT_ACTION_CONTINUE_EXECUTION);
    return true;
}

// GLUT can judge only the mode currently set for new windows, so asking replaces that mode. After
// a probe the caller must set the mode it wants with init_display_mode before it creates a window.
bool GlutGraphics::display_mode_possible(unsigned mode) {
    glutInitDisplayMode(mode);
    return glutGet(GLUT_DISPLAY_MODE_POSSIBLE) != 0;
}

void GlutGraphics::init_display_mode(unsigned mode) { glutInitDisplayMode(mode); }

// Applies to top-level windows created afterwards. Windows already open keep their place and size.
void GlutGraphics::init_window_geometry(int x, int y, int width, int height) {
    glutInitWindowPosition(x, y);
    glutInitWindowSize(width, height);
}

// A new window becomes GLUT's current one, so the display callback set next belongs to it. It is
// given at once because the event loop must not meet a window without one.
int GlutGraphics::create_window(const char* title) {
    const int id = glutCreateWindow(title);
    glutDisplayFunc(draw_nothing);
    return id;
}

void GlutGraphics::set_window(int id) {
    // Ids start at 1, so zero or a negative id means no window and is ignored. Skipping the window
    // that is already current saves a needless context switch.
    if (id > 0 && id != glutGetWindow()) glutSetWindow(id);
}

int GlutGraphics::current_window() { return glutGetWindow(); }

void GlutGraphics::set_window_title(const char* title) { glutSetWindowTitle(title); }

WindowGeometry GlutGraphics::window_geometry() {
    return {glutGet(GLUT_WINDOW_X), glutGet(GLUT_WINDOW_Y), glutGet(GLUT_WINDOW_WIDTH), glutGet(GLUT_WINDOW_HEIGHT)};
}

int GlutGraphics::screen_width() { return glutGet(GLUT_SCREEN_WIDTH); }
int GlutGraphics::screen_height() { return glutGet(GLUT_SCREEN_HEIGHT); }
void GlutGraphics::position_window(int x, int y) { glutPositionWindow(x, y); }
void GlutGraphics::reshape_window(int width, int height) { glutReshapeWindow(width, height); }
namespace {
// each window's reshape callback, by GLUT id, for a resize applied at once
std::map<int, void (*)(int, int)> reshape_callbacks;
}  // namespace

// freeglut resizes a window only when its loop next runs, and serving its events from inside a command
// would run every other callback there too. So the window system is asked directly and asked again
// until it reports the size (a window manager may take a moment, or refuse); the reshape callback then
// runs once here with the size the drawable really has, and again, with the same size, when freeglut
// sees the window's configure event.
WindowGeometry GlutGraphics::resize_window_now(int width, int height) {
    // freeglut is told as well as X, so its own record of the wanted size agrees with the direct
    // request below.
    glutReshapeWindow(width, height);
    Display* display = glXGetCurrentDisplay();
    const GLXDrawable drawable = glXGetCurrentDrawable();
    // Read before the change takes effect, so this holds the position and the old size. It is the
    // answer given by the early returns.
    WindowGeometry at = window_geometry();
    // Without a current GLX context there is no drawable to ask about, and X does not accept a
    // zero size. The unsigned casts below also depend on both numbers being positive.
    if (!display || !drawable || width <= 0 || height <= 0) return at;
    XResizeWindow(display, drawable, static_cast<unsigned>(width), static_cast<unsigned>(height));
    // Sends the request and waits until the server has handled it. False keeps the queued events,
    // which freeglut still has to read.
    XSync(display, False);
    unsigned w = 0, h = 0;
    // Up to 200 looks 5 ms apart, so about one second at the longest. If the size never matches,
    // the loop simply ends with w and h holding the last size reported.
    for (int k = 0; k < 200; k++) {
        Window root;
        int x, y;
        unsigned border, depth;
        if (!XGetGeometry(display, drawable, &root, &x, &y, &w, &h, &border, &depth)) return at;
        if (static_cast<int>(w) == width && static_cast<int>(h) == height) break;
        usleep(5000);
    }
    // The size measured, not the one requested. If 800 by 600 was asked for and the window manager
    // holds the window at 800 by 570, the callback and the caller both get 800 by 570.
    at.width = static_cast<int>(w);
    at.height = static_cast<int>(h);
    // Mesa's software renderer measures a drawable at a swap: one swap now (of the picture already shown)
    // and the next frame fills buffers of the new size
    glXSwapBuffers(display, drawable);
    glutPostRedisplay();
    // GLUT offers no way to read back a window's reshape callback, which is why
    // set_reshape_callback keeps a copy. An entry may hold null when the callback was taken away,
    // so both tests are needed.
    const auto callback = reshape_callbacks.find(glutGetWindow());
    if (callback != reshape_callbacks.end() && callback->second) callback->second(at.width, at.height);
    return at;
}
void GlutGraphics::post_redisplay() { glutPostRedisplay(); }
namespace {
// each window's size at its last swap, by GLUT id
std::map<int, std::pair<int, int>> swapped_sizes;
}  // namespace

// Mesa's software renderer takes a window's new size only after a swap: the first frame drawn after a
// resize can still fill buffers of the old size, showing a corner of the picture and black around it.
// A swap at a size other than the last one's asks for one more frame, which is drawn at the new size.
void GlutGraphics::swap_buffers() {
    // The swap comes first and the size is read after it, so the size recorded belongs to the
    // buffers just shown.
    glutSwapBuffers();
    const std::pair<int, int> size{glutGet(GLUT_WINDOW_WIDTH), glutGet(GLUT_WINDOW_HEIGHT)};
    // try_emplace inserts only when the window has no entry yet. A first swap at 640 by 480
    // records that size and returns; a swap at 800 by 600 then finds the old size, stores the new
    // one and posts a redraw; the swap of that redraw finds equal sizes and stops. Storing the new
    // size is what keeps this from redrawing for ever.
    const auto [at, first] = swapped_sizes.try_emplace(glutGetWindow(), size);
    if (first || at->second == size) return;
    at->second = size;
    glutPostRedisplay();
}
void GlutGraphics::set_cursor_shape(int shape) { glutSetCursor(shape); }
// Null means no drawing, and is replaced because freeglut does not accept a null display callback.
void GlutGraphics::set_display_callback(void (*f)()) { glutDisplayFunc(f ? f : draw_nothing); }
void GlutGraphics::set_reshape_callback(void (*f)(int, int)) {
    // Acts on the current window, as GLUT's callback setters do. The copy lets resize_window_now
    // call the same function directly.
    reshape_callbacks[glutGetWindow()] = f;
    glutReshapeFunc(f);
}
void GlutGraphics::set_keyboard_callback(void (*f)(unsigned char, int, int)) { glutKeyboardFunc(f); }
void GlutGraphics::set_keyboard_up_callback(void (*f)(unsigned char, int, int)) { glutKeyboardUpFunc(f); }
void GlutGraphics::set_special_callback(void (*f)(int, int, int)) { glutSpecialFunc(f); }
void GlutGraphics::set_special_up_callback(void (*f)(int, int, int)) { glutSpecialUpFunc(f); }
void GlutGraphics::set_mouse_callback(void (*f)(int, int, int, int)) { glutMouseFunc(f); }
void GlutGraphics::set_motion_callback(void (*f)(int, int)) { glutMotionFunc(f); }
void GlutGraphics::set_passive_motion_callback(void (*f)(int, int)) { glutPassiveMotionFunc(f); }
void GlutGraphics::ignore_key_repeat(int ignore) { glutIgnoreKeyRepeat(ignore); }
void GlutGraphics::set_idle_callback(void (*f)()) { glutIdleFunc(f); }
namespace {
// Timers reach the program through one trampoline, so that events served from inside a command
// (process_events) run no timed command line in the middle of it: a timer due then waits a moment.
struct TimerSlot {
    // GLUT hands a timer callback a single int. That int carries the slot's index, and the slot
    // holds the real callback with its own value.
    void (*f)(int);
    int value;
};
// Grows to the largest number of timers pending at once and never shrinks. Finished slots are
// reused through free_timer_slots, so the index held by a pending timer stays valid.
std::vector<TimerSlot> timer_slots;
std::vector<int> free_timer_slots;
// True only while process_events is inside glutMainLoopEvent. Timers that fire under main_loop
// find it false and run normally.
bool serving_events = false;

void timer_trampoline(int slot) {
    if (serving_events) {
        // The same slot is armed again with its contents untouched, so the timer is put off by 1
        // ms at a time and not lost.
        glutTimerFunc(1, timer_trampoline, slot);
        return;
    }
    // A copy, not a reference: the callback may call add_timer, which can overwrite this slot or
    // make the vector move its storage.
    const TimerSlot t = timer_slots[slot];
    // Released before the call, so a callback that re-arms itself gets the same slot back and a
    // repeating timer does not make the table grow.
    free_timer_slots.push_back(slot);
    t.f(t.value);
}
}  // namespace

// Stores the callback and its value in a slot, the last one freed if there is any, and arms GLUT
// with the slot's index. With slots 0 to 2 in use and none free, the next timer takes slot 3. The
// timer fires once; a repeating one must add itself again.
void GlutGraphics::add_timer(unsigned milliseconds, void (*f)(int), int value) {
    int slot;
    if (free_timer_slots.empty()) {
        slot = static_cast<int>(timer_slots.size());
        timer_slots.push_back({f, value});
    } else {
        slot = free_timer_slots.back();
        free_timer_slots.pop_back();
        timer_slots[slot] = {f, value};
    }
    glutTimerFunc(milliseconds, timer_trampoline, slot);
}
void GlutGraphics::main_loop() { glutMainLoop(); }
// Serves the events waiting now and returns, unlike main_loop. Input, display and other callbacks
// can therefore run inside this call; timers alone are held back by the flag.
void GlutGraphics::process_events() {
    serving_events = true;
    glutMainLoopEvent();
    serving_events = false;
}

// The windows' GL contexts are freed here rather than left to the process end.
namespace {
// the close callback of each window by id (one shared target sent every window's close to whichever
// was set last); glutExit destroys every window through them, which is no user's close
std::map<int, void (*)()> close_targets;
// Marks closes that the program itself causes, so that close_wrapper stays silent. destroy_window
// raises it for one call, close_display for good.
bool exiting = false;
// GLUT's close callback has no argument, so the window concerned is found as the current one and
// its own target is looked up.
void close_wrapper() {
    if (exiting) return;
    const auto it = close_targets.find(glutGetWindow());
    if (it != close_targets.end() && it->second) it->second();
}
}  // namespace

void GlutGraphics::close_display() {
    // Makes a second call, or one without a successful open_display, do nothing.
    if (!display_open) return;
    display_open = false;
    // Must be set before glutExit, which destroys the windows and would otherwise report each of
    // them as closed by the user.
    exiting = true;
    glutExit();
}

// Needs a current window, since every answer comes from its context. The bit depths are those of
// that window's buffers and may differ in a window created with another display mode.
GLInfoReport GlutGraphics::gl_info() {
    GLInfoReport info;
    info.version = gl_text(GL_VERSION);
    info.vendor = gl_text(GL_VENDOR);
    info.renderer = gl_text(GL_RENDERER);
    info.extensions = gl_text(GL_EXTENSIONS);
    // Zeroed first because a refused glGet leaves its target untouched.
    GLfloat pair[2] = {0, 0}, one = 0;
    glGetFloatv(GL_POINT_SIZE_RANGE, pair);
    info.point_sizes[0] = pair[0];
    info.point_sizes[1] = pair[1];
    glGetFloatv(GL_POINT_SIZE_GRANULARITY, &one);
    info.point_granularity = one;
    glGetFloatv(GL_LINE_WIDTH_RANGE, pair);
    info.line_widths[0] = pair[0];
    info.line_widths[1] = pair[1];
    glGetFloatv(GL_LINE_WIDTH_GRANULARITY, &one);
    info.line_granularity = one;
    const GLenum colour[4] = {GL_RED_BITS, GL_GREEN_BITS, GL_BLUE_BITS, GL_ALPHA_BITS};
    const GLenum accumulation[4] = {GL_ACCUM_RED_BITS, GL_ACCUM_GREEN_BITS, GL_ACCUM_BLUE_BITS, GL_ACCUM_ALPHA_BITS};
    for (int k = 0; k < 4; k++) {
        glGetIntegerv(colour[k], &info.colour_bits[k]);
        glGetIntegerv(accumulation[k], &info.accumulation_bits[k]);
    }
    glGetIntegerv(GL_DEPTH_BITS, &info.depth_bits);
    glGetIntegerv(GL_STENCIL_BITS, &info.stencil_bits);
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &info.max_texture_size);
    glGetIntegerv(GL_MAX_LIGHTS, &info.max_lights);
    glGetIntegerv(GL_AUX_BUFFERS, &info.aux_buffers);
    return info;
}

// Both arrays are filled in GL's column order, so the translation sits in elements 12 to 14. The
// read_modelview and read_projection methods use the same layout.
void GlutGraphics::gl_matrices(double projection[16], double modelview[16]) {
    glGetDoublev(GL_PROJECTION_MATRIX, projection);
    glGetDoublev(GL_MODELVIEW_MATRIX, modelview);
}

void GlutGraphics::clear_colour(float r, float g, float b, float a) { glClearColor(r, g, b, a); }

// Translates the interface's own bits into GL's. Colour and depth together clear both buffers in
// one glClear; bits not known here are dropped, and with none left no call is made.
void GlutGraphics::clear(unsigned bits) {
    GLbitfield mask = 0;
    if (bits & clear_colour_bit) mask |= GL_COLOR_BUFFER_BIT;
    if (bits & clear_depth_bit) mask |= GL_DEPTH_BUFFER_BIT;
    if (bits & clear_accum_bit) mask |= GL_ACCUM_BUFFER_BIT;
    if (mask) glClear(mask);
}

void GlutGraphics::viewport(int x, int y, int width, int height) { glViewport(x, y, width, height); }

void GlutGraphics::enable(GLCapability capability, bool on) {
    if (on) glEnable(gl_capability(capability));
    else glDisable(gl_capability(capability));
}

bool GlutGraphics::is_enabled(GLCapability capability) { return glIsEnabled(gl_capability(capability)) == GL_TRUE; }

void GlutGraphics::finish() { glFinish(); }
void GlutGraphics::flush() { glFlush(); }

double GlutGraphics::gl_double(int name) {
    // a matrix is the largest answer the library gives
    GLdouble values[16] = {0};
    // The name goes to GL as it is. A query may write several values, hence the array of 16, but
    // only the first is returned: asking for the viewport gives its x. A refused name gives 0.
    glGetDoublev(static_cast<GLenum>(name), values);
    return values[0];
}

// Takes one error from GL, which also clears it, so a second call reports the next one or 0. The
// text is cut to fit size and always ended; with size 0 or less it is not touched and may be null.
int GlutGraphics::gl_error(char* text, int size) {
    const GLenum error = glGetError();
    if (size > 0) {
        const GLubyte* words = error == GL_NO_ERROR ? nullptr : gluErrorString(error);
        snprintf(text, size, "%s", words ? reinterpret_cast<const char*>(words) : "");
    }
    return error == GL_NO_ERROR ? 0 : static_cast<int>(error);
}

// Replaces the projection instead of multiplying onto it, and leaves the modelview matrix
// selected. The other projection methods keep the same rule, and push_matrix, translate and scale
// depend on it because they act on whichever matrix is selected.
void GlutGraphics::perspective(double fovy, double aspect, double near_plane, double far_plane) {
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(fovy, aspect, near_plane, far_plane);
    glMatrixMode(GL_MODELVIEW);
}

void GlutGraphics::look_at(const double eye[3], const double centre[3], const double up[3]) {
    glMatrixMode(GL_MODELVIEW);
    // The view replaces the whole modelview matrix, so it must be set before the transforms that
    // place objects.
    glLoadIdentity();
    gluLookAt(eye[0], eye[1], eye[2], centre[0], centre[1], centre[2], up[0], up[1], up[2]);
}

void GlutGraphics::push_matrix() { glPushMatrix(); }
void GlutGraphics::pop_matrix() { glPopMatrix(); }
void GlutGraphics::translate(double x, double y, double z) { glTranslated(x, y, z); }
void GlutGraphics::multiply_matrix(const double m[16]) { glMultMatrixd(m); }
void GlutGraphics::scale(double x, double y, double z) { glScaled(x, y, z); }

// The one shared instance, built at the first call.
GlutGraphics& glut_graphics() {
    static GlutGraphics services;
    return services;
}

void GlutGraphics::load_matrix(bool projection, const double m[16]) {
    glMatrixMode(projection ? GL_PROJECTION : GL_MODELVIEW);
    glLoadMatrixd(m);
    glMatrixMode(GL_MODELVIEW);
}

void GlutGraphics::read_modelview(double m[16]) { glGetDoublev(GL_MODELVIEW_MATRIX, m); }
void GlutGraphics::read_projection(double m[16]) { glGetDoublev(GL_PROJECTION_MATRIX, m); }
void GlutGraphics::read_viewport(int v[4]) { glGetIntegerv(GL_VIEWPORT, v); }

void GlutGraphics::begin_primitive(int kind) {
    // Kinds 0 to 3 in this order; any other number draws quads. Between this and end_primitive GL
    // accepts little more than vertices and their attributes, such as normal, colour and
    // tex_coord.
    static const GLenum modes[4] = {GL_QUADS, GL_POLYGON, GL_LINE_STRIP, GL_LINE_LOOP};
    glBegin(modes[kind >= 0 && kind < 4 ? kind : 0]);
}
void GlutGraphics::end_primitive() { glEnd(); }
void GlutGraphics::normal(const double n[3]) { glNormal3dv(n); }
void GlutGraphics::vertex(const double v[3]) { glVertex3dv(v); }

void GlutGraphics::colour_material(bool on) {
    if (on) glEnable(GL_COLOR_MATERIAL);
    else glDisable(GL_COLOR_MATERIAL);
}

void GlutGraphics::define_material(unsigned* list, bool both_faces, const float ambient[4], const float diffuse[4],
                                   const float specular[4], const float emission[4], float shininess) {
    // Zero means that no list exists yet. Later calls keep the name and replace its contents, so
    // whoever stored the number gets the new material without being told.
    if (*list == 0) *list = glGenLists(1);
    const GLenum face = both_faces ? GL_FRONT_AND_BACK : GL_FRONT;
    // GL_COMPILE records the settings without applying them. They take effect when call_list runs
    // the list.
    glNewList(*list, GL_COMPILE);
    glMaterialfv(face, GL_AMBIENT, ambient);
    glMaterialfv(face, GL_DIFFUSE, diffuse);
    glMaterialfv(face, GL_SPECULAR, specular);
    glMaterialfv(face, GL_EMISSION, emission);
    glMaterialf(face, GL_SHININESS, shininess);
    glEndList();
}

void GlutGraphics::call_list(unsigned list) {
    // Zero is the value of a material or shape not yet compiled, and draws nothing.
    if (list) glCallList(list);
}

void GlutGraphics::blend_function(int source, int destination) {
    glBlendFunc(static_cast<GLenum>(source), static_cast<GLenum>(destination));
}
void GlutGraphics::depth_function(int function) { glDepthFunc(static_cast<GLenum>(function)); }
void GlutGraphics::shade_model(bool flat) { glShadeModel(flat ? GL_FLAT : GL_SMOOTH); }

void GlutGraphics::polygon_mode(int mode) {
    static const GLenum modes[3] = {GL_POINT, GL_LINE, GL_FILL};
    // Modes 0, 1 and 2 are points, lines and filled; any other number falls back to filled.
    glPolygonMode(GL_FRONT_AND_BACK, modes[mode >= 0 && mode < 3 ? mode : 2]);
}

int GlutGraphics::max_lights() {
    GLint n = 0;
    glGetIntegerv(GL_MAX_LIGHTS, &n);
    return n;
}

void GlutGraphics::set_light(int i, const float diffuse[4], const float position[4], const float ambient[4],
                             const float specular[4]) {
    const GLenum light = GL_LIGHT0 + i;
    glLightfv(light, GL_DIFFUSE, diffuse);
    // GL transforms the position by the modelview matrix in force at this moment and stores the
    // result. Called after look_at the light stays fixed in the scene; called with an identity
    // matrix it moves with the viewer.
    glLightfv(light, GL_POSITION, position);
    glLightfv(light, GL_AMBIENT, ambient);
    glLightfv(light, GL_SPECULAR, specular);
}

void GlutGraphics::enable_light(int i, bool on) {
    if (on) glEnable(GL_LIGHT0 + i);
    else glDisable(GL_LIGHT0 + i);
}

// A negative argument leaves that setting as it is, so one can be changed without knowing the
// other. Passing -1 and 1 turns on two-sided lighting only.
void GlutGraphics::light_model(int local_viewer, int two_sided) {
    if (local_viewer >= 0) glLightModeli(GL_LIGHT_MODEL_LOCAL_VIEWER, local_viewer);
    if (two_sided >= 0) glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, two_sided);
}

namespace {
// Turns the interface's font names into GLUT's font handles, for drawing and measuring alike, so
// that the width given by bitmap_width belongs to the font drawn.
void* glut_font(BitmapFont font) {
    switch (font) {
    case BitmapFont::times_10: return GLUT_BITMAP_TIMES_ROMAN_10;
    case BitmapFont::times_24: return GLUT_BITMAP_TIMES_ROMAN_24;
    case BitmapFont::helvetica_10: return GLUT_BITMAP_HELVETICA_10;
    case BitmapFont::helvetica_12: return GLUT_BITMAP_HELVETICA_12;
    case BitmapFont::helvetica_18: return GLUT_BITMAP_HELVETICA_18;
    case BitmapFont::fixed_8x13: return GLUT_BITMAP_8_BY_13;
    case BitmapFont::fixed_9x15: return GLUT_BITMAP_9_BY_15;
    }
    return GLUT_BITMAP_9_BY_15;
}
}  // namespace

int GlutGraphics::create_sub_window(int parent, int x, int y, int width, int height) {
    // The sub-window becomes the current window, as with create_window, so a caller that goes on
    // working with the parent must select it again.
    const int id = glutCreateSubWindow(parent, x, y, width, height);
    glutDisplayFunc(draw_nothing);
    return id;
}

void GlutGraphics::destroy_window(int id) {
    if (id <= 0) return;
    // The program's own destroying is no close by the user. freeglut destroys the window, and calls its
    // close callback, only when its loop next runs, by then perhaps after a new window of the same kind
    // has opened: the window's callback goes now.
    close_targets.erase(id);
    // The other records kept under this id go too, so no size or callback outlives its window.
    reshape_callbacks.erase(id);
    swapped_sizes.erase(id);
    // Saved and put back instead of simply cleared, so a destroy that happens while the display is
    // closing does not let close callbacks through again.
    const bool was = exiting;
    exiting = true;
    glutDestroyWindow(id);
    exiting = was;
}

void GlutGraphics::iconify_window() { glutIconifyWindow(); }
void GlutGraphics::pop_window() { glutPopWindow(); }
void GlutGraphics::push_window() { glutPushWindow(); }
void GlutGraphics::full_screen() { glutFullScreen(); }

int GlutGraphics::elapsed_milliseconds() { return glutGet(GLUT_ELAPSED_TIME); }

// Translates GLUT's modifier bits into the interface's own. GLUT knows the modifiers only while it
// handles a keyboard, special or mouse callback, so this is meant to be called from one.
int GlutGraphics::modifiers() {
    const int m = glutGetModifiers();
    return ((m & GLUT_ACTIVE_SHIFT) ? modifier_shift : 0) | ((m & GLUT_ACTIVE_CTRL) ? modifier_control : 0) |
           ((m & GLUT_ACTIVE_ALT) ? modifier_alt : 0);
}

void GlutGraphics::set_close_callback(void (*f)()) {
    // GLUT gets the shared wrapper and the map holds the real target. Null removes both.
    if (f) close_targets[glutGetWindow()] = f;
    else close_targets.erase(glutGetWindow());
    glutCloseFunc(f ? close_wrapper : nullptr);
}

std::vector<ScreenFrame> GlutGraphics::screens() {
    std::vector<ScreenFrame> list = desktop_screens();
    // With no list of monitors the whole X screen counts as one, placed at the origin. Before the
    // display is open glutGet may not be asked, and the list stays empty.
    if (list.empty() && display_open) list.push_back({0, 0, glutGet(GLUT_SCREEN_WIDTH), glutGet(GLUT_SCREEN_HEIGHT)});
    return list;
}

int GlutGraphics::create_menu(void (*f)(int)) { return glutCreateMenu(f); }
void GlutGraphics::set_menu(int id) {
    if (id > 0) glutSetMenu(id);
}
void GlutGraphics::add_menu_entry(const char* label, int value) { glutAddMenuEntry(label, value); }
void GlutGraphics::add_sub_menu(const char* label, int menu) { glutAddSubMenu(label, menu); }
void GlutGraphics::attach_menu_right_button() { glutAttachMenu(GLUT_RIGHT_BUTTON); }

// Sets up a flat drawing plane. It resets the modelview matrix as well, so a caller in the middle
// of a scene has to save both matrices first, for example with push_both_matrices.
void GlutGraphics::ortho_projection(double left, double right, double bottom, double top, double near_plane,
                                    double far_plane) {
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(left, right, bottom, top, near_plane, far_plane);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

void GlutGraphics::colour(float r, float g, float b, float a) { glColor4f(r, g, b, a); }

void GlutGraphics::fill_rectangle(double x0, double y0, double x1, double y1) {
    glBegin(GL_QUADS);
    glVertex2d(x0, y0);
    glVertex2d(x1, y0);
    glVertex2d(x1, y1);
    glVertex2d(x0, y1);
    glEnd();
}

void GlutGraphics::outline_rectangle(double x0, double y0, double x1, double y1) {
    glBegin(GL_LINE_LOOP);
    glVertex2d(x0, y0);
    glVertex2d(x1, y0);
    glVertex2d(x1, y1);
    glVertex2d(x0, y1);
    glEnd();
}

// The position passes through the current matrices like a vertex. If it falls outside the view
// volume it becomes invalid, and bitmap characters are not drawn until a valid one is set.
void GlutGraphics::raster_position(double x, double y, double z) {
    glRasterPos3f(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z));
}

void GlutGraphics::bitmap_character(BitmapFont font, int character) { glutBitmapCharacter(glut_font(font), character); }

int GlutGraphics::bitmap_width(BitmapFont font, int character) { return glutBitmapWidth(glut_font(font), character); }

void GlutGraphics::stroke_text(const char* text) {
    // The cast matters where char is signed: a byte such as 0xE9 would otherwise reach GLUT as a
    // negative number. Each character moves the modelview matrix on by its own width, so callers
    // push and pop the matrix around the text.
    for (const char* c = text; *c; c++) glutStrokeCharacter(GLUT_STROKE_ROMAN, static_cast<unsigned char>(*c));
}

void GlutGraphics::scissor_box(int x, int y, int width, int height) { glScissor(x, y, width, height); }

bool GlutGraphics::raster_window_position(double out[3]) {
    GLint valid = 0;
    glGetIntegerv(GL_CURRENT_RASTER_POSITION_VALID, &valid);
    // A clipped raster position has no meaningful window coordinates; out is then left untouched.
    if (!valid) return false;
    GLdouble position[4] = {0, 0, 0, 0};
    glGetDoublev(GL_CURRENT_RASTER_POSITION, position);
    out[0] = position[0];
    out[1] = position[1];
    out[2] = position[2];
    return true;
}

// This and push_all_attributes use the same GL stack, so each push needs its own pop_attributes,
// in reverse order.
void GlutGraphics::push_current_attributes() { glPushAttrib(GL_CURRENT_BIT); }
void GlutGraphics::pop_attributes() { glPopAttrib(); }
void GlutGraphics::push_all_attributes() { glPushAttrib(GL_ALL_ATTRIB_BITS); }
// Saves the projection alone and selects the modelview matrix again. GL guarantees a projection
// stack only two deep, so these pairs should not be nested in each other or in push_both_matrices.
void GlutGraphics::push_projection() {
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glMatrixMode(GL_MODELVIEW);
}
void GlutGraphics::pop_projection() {
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
}

void GlutGraphics::compile_sphere(unsigned* list, int slices, int stacks) {
    // As in define_material, a zero name is allocated once and later calls recompile under the
    // same number. The sphere has radius 1, so its size comes from the matrix in force when the
    // list is called.
    if (!*list) *list = glGenLists(1);
    glNewList(*list, GL_COMPILE);
    glutSolidSphere(1.0, slices, stacks);
    glEndList();
}

void GlutGraphics::compile_cube(unsigned* list, double side) {
    if (!*list) *list = glGenLists(1);
    glNewList(*list, GL_COMPILE);
    glutSolidCube(side);
    glEndList();
}

void GlutGraphics::begin_more_primitive(int kind) { glBegin(kind == 1 ? GL_POINTS : GL_TRIANGLES); }
void GlutGraphics::line_width(double width) { glLineWidth(static_cast<float>(width)); }
void GlutGraphics::point_size(double size) { glPointSize(static_cast<float>(size)); }

void GlutGraphics::fog(bool on, int mode, double density, double start, double end, const float colour[4]) {
    static const GLint modes[3] = {GL_LINEAR, GL_EXP, GL_EXP2};
    // Modes 0, 1 and 2 are linear, exponential and squared exponential; others count as linear.
    // Start and end matter only to the linear mode, density only to the other two. The settings
    // are stored even when the fog is being switched off.
    glFogi(GL_FOG_MODE, modes[mode >= 0 && mode < 3 ? mode : 0]);
    glFogf(GL_FOG_DENSITY, static_cast<float>(density));
    glFogf(GL_FOG_START, static_cast<float>(start));
    glFogf(GL_FOG_END, static_cast<float>(end));
    glFogfv(GL_FOG_COLOR, colour);
    if (on) glEnable(GL_FOG);
    else glDisable(GL_FOG);
}

void GlutGraphics::draw_buffer(bool back) { glDrawBuffer(back ? GL_BACK : GL_FRONT); }
void GlutGraphics::cull_face_side(bool front) { glCullFace(front ? GL_FRONT : GL_BACK); }
// Eye 0 draws to the left back buffer and 1 to the right, which need a stereo window. Any other
// value uses GL_BACK, which in a stereo window reaches both.
void GlutGraphics::draw_eye_buffer(int eye) { glDrawBuffer(eye == 0 ? GL_BACK_LEFT : eye == 1 ? GL_BACK_RIGHT : GL_BACK); }

unsigned GlutGraphics::make_texture(const unsigned char* pixels, int width, int height, int format) {
    // The rows are packed without padding. With GL's default alignment of 4, an RGB row 5 pixels
    // wide, 15 bytes, would be read as 16 and each following row would slip.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    // The minifying filter above reads mipmaps, and a texture lacking some of its levels does not
    // take part in drawing, so the whole chain is built here. GLU also scales the picture to sizes
    // the GL accepts. The new texture is left bound.
    gluBuild2DMipmaps(GL_TEXTURE_2D, GL_RGBA, width, height, static_cast<GLenum>(format), GL_UNSIGNED_BYTE, pixels);
    return id;
}

void GlutGraphics::delete_texture(unsigned id) {
    const GLuint name = id;
    if (name) glDeleteTextures(1, &name);
}

void GlutGraphics::bind_texture(unsigned id) { glBindTexture(GL_TEXTURE_2D, id); }

void GlutGraphics::texture_environment(int mode) { glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, mode); }

void GlutGraphics::texture_generation(int mode) {
    // Mode 0 turns generation off, so that tex_coord decides again. Modes 1, 2 and 3 select object
    // linear, eye linear and sphere map for both coordinates.
    if (mode == 0) {
        glDisable(GL_TEXTURE_GEN_S);
        glDisable(GL_TEXTURE_GEN_T);
        return;
    }
    const GLint modes[4] = {0, GL_OBJECT_LINEAR, GL_EYE_LINEAR, GL_SPHERE_MAP};
    glTexGeni(GL_S, GL_TEXTURE_GEN_MODE, modes[mode & 3]);
    glTexGeni(GL_T, GL_TEXTURE_GEN_MODE, modes[mode & 3]);
    glEnable(GL_TEXTURE_GEN_S);
    glEnable(GL_TEXTURE_GEN_T);
}

// The wrap mode belongs to the texture bound at the moment, not to GL as a whole, so bind_texture
// must come first. make_texture starts every texture clamped.
void GlutGraphics::texture_wrap(bool repeat) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, repeat ? GL_REPEAT : GL_CLAMP);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, repeat ? GL_REPEAT : GL_CLAMP);
}

void GlutGraphics::tex_coord(const double uv[2]) { glTexCoord2dv(uv); }

void GlutGraphics::colour_mask(bool red, bool green, bool blue, bool alpha) { glColorMask(red, green, blue, alpha); }

bool GlutGraphics::read_pixels(int width, int height, bool back, bool rgba, unsigned char* out) {
    // Rows are written without padding, so out needs width * height * 4 bytes for RGBA or * 3 for
    // RGB. The bottom row comes first, as GL counts from the lower left corner.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glFinish();
    glReadBuffer(back ? GL_BACK : GL_FRONT);
    glReadPixels(0, 0, width, height, rgba ? GL_RGBA : GL_RGB, GL_UNSIGNED_BYTE, out);
    return glGetError() == GL_NO_ERROR;
}

// Fills out with width * height floats from 0 at the near end of the depth range to 1 at the far
// end, bottom row first.
bool GlutGraphics::read_depth(int width, int height, float* out) {
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glFinish();
    glReadPixels(0, 0, width, height, GL_DEPTH_COMPONENT, GL_FLOAT, out);
    return glGetError() == GL_NO_ERROR;
}

void GlutGraphics::draw_window_image(int x, int y, double depth, int width, int height, const unsigned char* rgba) {
    // The enable bits bring back the five switches turned off below. The current bits bring back
    // the raster position, which glWindowPos moves.
    glPushAttrib(GL_ENABLE_BIT | GL_CURRENT_BIT);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_FOG);
    glDisable(GL_LIGHTING);
    glDisable(GL_BLEND);
    // Places the image in window pixels from the lower left corner, without the matrices or
    // clipping, so a corner outside the window still leaves the position valid.
    glWindowPos3d(x, y, depth);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glDrawPixels(width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    glPopAttrib();
}

void GlutGraphics::clear_accum_colour(float r, float g, float b, float a) { glClearAccum(r, g, b, a); }

void GlutGraphics::accum(int operation, float value) {
    static const GLenum operations[4] = {GL_ACCUM, GL_MULT, GL_RETURN, GL_LOAD};
    // Operations 0 to 3 are accumulate, multiply, return and load; any other number is ignored.
    // Averaging four frames, for instance, loads the first with 0.25, accumulates the other three
    // with 0.25 and returns with 1.
    if (operation >= 0 && operation < 4) glAccum(operations[operation], value);
}

void GlutGraphics::read_back_buffer() { glReadBuffer(GL_BACK); }

// Draws one row at the current raster position, which the caller sets beforehand with
// raster_position. The position does not move on, so each row needs its own.
void GlutGraphics::draw_pixel_row(int width, const unsigned char* rgba) {
    // the pixels are the picture itself: no depth, texture, fog or light acts on them (blending does)
    glPushAttrib(GL_ENABLE_BIT);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_FOG);
    glDisable(GL_LIGHTING);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glDrawPixels(width, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    glPopAttrib();
}

void GlutGraphics::copy_back_to_front(int width, int height) {
    // a plain colour copy: nothing of the scene's state may touch the fragments on the way
    glPushAttrib(GL_ENABLE_BIT | GL_COLOR_BUFFER_BIT | GL_PIXEL_MODE_BIT | GL_CURRENT_BIT);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_LIGHTING);
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_FOG);
    glDisable(GL_SCISSOR_TEST);
    // The scene's matrices are set aside because the raster position below has to be given in
    // plain pixels.
    push_both_matrices();
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, width, 0, height, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    // The read buffer is part of the pixel mode bits and the draw buffer of the colour buffer bits
    // saved above, so glPopAttrib puts both back.
    glReadBuffer(GL_BACK);
    glDrawBuffer(GL_FRONT);
    // Under the projection just set, (0, 0) is the lower left corner of the viewport, and a point
    // exactly on the edge still counts as inside, so the position is valid.
    glRasterPos2i(0, 0);
    glCopyPixels(0, 0, width, height, GL_COLOR);
    pop_both_matrices();
    glPopAttrib();
}

// Copies the top of both stacks and leaves the modelview matrix selected. Each call needs one
// pop_both_matrices, which selects the same matrix at its end.
void GlutGraphics::push_both_matrices() {
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
}

void GlutGraphics::pop_both_matrices() {
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
}

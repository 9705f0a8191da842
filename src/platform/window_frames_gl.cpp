// window_frames_gl.cpp — the window manager's frames and usable area, read from the X server on a
// connection of our own (the windowing library's event queue never sees the traffic). Managers that
// follow the desktop conventions publish both as properties; any manager can be measured through the
// window tree once it has put a window into its frame.
#include "platform/window_frames_gl.h"

#include <GL/freeglut.h>
#include <GL/glx.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <poll.h>

#include <chrono>

#include "platform/window_frames.h"

namespace {

Display* display() {
    static Display* d = XOpenDisplay(nullptr);
    return d;
}

Atom atom(const char* name) { return XInternAtom(display(), name, False); }

// a window can vanish between two requests: its error must not end the program
bool request_failed = false;
int note_error(Display*, XErrorEvent*) {
    request_failed = true;
    return 0;
}
struct ErrorsNoted {
    int (*before)(Display*, XErrorEvent*);
    ErrorsNoted() : before(XSetErrorHandler(note_error)) { request_failed = false; }
    ~ErrorsNoted() {
        XSync(display(), False);
        XSetErrorHandler(before);
    }
};

// up to `count` 32-bit items of a property (X hands them over as longs)
int long_property(Window w, Atom name, Atom type, long* values, int count) {
    Atom got = 0;
    int format = 0;
    unsigned long n = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display(), w, name, 0, count, False, type, &got, &format, &n, &after, &data) != Success ||
        !data)
        return 0;
    int k = 0;
    if (got == type && format == 32)
        for (; k < static_cast<int>(n) && k < count; k++) values[k] = reinterpret_cast<long*>(data)[k];
    XFree(data);
    return k;
}

bool manager_running() {
    Display* d = display();
    if (!d) return false;
    XWindowAttributes a;
    if (!XGetWindowAttributes(d, DefaultRootWindow(d), &a)) return false;
    return (a.all_event_masks & SubstructureRedirectMask) != 0;
}

// a manager that follows the desktop conventions names a window of its own on the root window
bool conventions_followed() {
    long check = 0;
    return display() && long_property(DefaultRootWindow(display()), atom("_NET_SUPPORTING_WM_CHECK"), XA_WINDOW, &check,
                                      1) == 1 && check != 0;
}

bool read_extents(Window w, FrameExtents* e) {
    long v[4];
    if (long_property(w, atom("_NET_FRAME_EXTENTS"), XA_CARDINAL, v, 4) != 4) return false;
    *e = {static_cast<int>(v[0]), static_cast<int>(v[1]), static_cast<int>(v[2]), static_cast<int>(v[3])};
    return true;
}

// asked once: a window of ours, never mapped, asks the manager what it would put around it
bool announced_extents(FrameExtents* extents) {
    static int known = -1;
    static FrameExtents answer;
    if (known < 0) {
        known = 0;
        Display* d = display();
        if (d && conventions_followed()) {
            ErrorsNoted noted;
            const Window root = DefaultRootWindow(d);
            const Window w = XCreateSimpleWindow(d, root, 0, 0, 1, 1, 0, 0, 0);
            XSelectInput(d, w, PropertyChangeMask);
            XEvent ask{};
            ask.xclient.type = ClientMessage;
            ask.xclient.window = w;
            ask.xclient.message_type = atom("_NET_REQUEST_FRAME_EXTENTS");
            ask.xclient.format = 32;
            XSendEvent(d, root, False, SubstructureRedirectMask | SubstructureNotifyMask, &ask);
            XFlush(d);
            // a manager that does not answer keeps the start waiting a second at most
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(1);
            const Atom extents_atom = atom("_NET_FRAME_EXTENTS");
            for (bool seen = false; !seen;) {
                while (XPending(d)) {
                    XEvent e;
                    XNextEvent(d, &e);
                    if (e.type == PropertyNotify && e.xproperty.window == w && e.xproperty.atom == extents_atom)
                        seen = true;
                }
                if (seen || read_extents(w, &answer)) break;
                const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                                      deadline - std::chrono::steady_clock::now()).count();
                if (left <= 0) break;
                pollfd fd = {ConnectionNumber(d), POLLIN, 0};
                poll(&fd, 1, static_cast<int>(left));
            }
            known = read_extents(w, &answer) ? 1 : 0;
            XDestroyWindow(d, w);
        }
    }
    if (known == 1) *extents = answer;
    return known == 1;
}

bool work_area(ScreenArea* area) {
    Display* d = display();
    if (!d) return false;
    const Window root = DefaultRootWindow(d);
    long desktop = 0;
    if (long_property(root, atom("_NET_CURRENT_DESKTOP"), XA_CARDINAL, &desktop, 1) != 1) desktop = 0;
    // one rectangle per desktop; 32 desktops are plenty
    long v[4 * 32];
    const int n = long_property(root, atom("_NET_WORKAREA"), XA_CARDINAL, v, 4 * 32);
    if (n < 4) return false;
    if (desktop < 0 || 4 * desktop + 4 > n) desktop = 0;
    const long* r = v + 4 * desktop;
    if (r[2] <= 0 || r[3] <= 0) return false;
    *area = {static_cast<int>(r[0]), static_cast<int>(r[1]), static_cast<int>(r[2]), static_cast<int>(r[3])};
    return true;
}

// the X window of a GLUT window: the drawable its context draws to
Window x_window_of(int id) {
    const int current = glutGetWindow();
    glutSetWindow(id);
    const Window w = glXGetCurrentDrawable();
    if (current > 0) glutSetWindow(current);
    return w;
}

bool measured_frame(int id, ScreenArea* frame, FrameExtents* extents) {
    Display* d = display();
    if (!d || id <= 0) return false;
    const Window client = x_window_of(id);
    if (!client) return false;
    // the library's requests about the window must reach the server before ours
    if (Display* own = glXGetCurrentDisplay()) XSync(own, False);
    ErrorsNoted noted;
    const Window root = DefaultRootWindow(d);
    // the frame is the client's ancestor just below the root
    Window top = client;
    for (int depth = 0; depth < 16; depth++) {
        Window r = 0, parent = 0, *children = nullptr;
        unsigned n = 0;
        if (!XQueryTree(d, top, &r, &parent, &children, &n)) return false;
        if (children) XFree(children);
        if (parent == root || parent == 0) break;
        top = parent;
    }
    if (top == client) return false;
    Window r = 0;
    int fx = 0, fy = 0;
    unsigned fw = 0, fh = 0, border = 0, depth = 0;
    if (!XGetGeometry(d, top, &r, &fx, &fy, &fw, &fh, &border, &depth)) return false;
    int cx = 0, cy = 0;
    Window child = 0;
    XWindowAttributes a;
    if (!XTranslateCoordinates(d, client, root, 0, 0, &cx, &cy, &child) || !XGetWindowAttributes(d, client, &a))
        return false;
    if (request_failed) return false;
    // the frame's own border lies outside its rectangle
    *frame = {fx, fy, static_cast<int>(fw + 2 * border), static_cast<int>(fh + 2 * border)};
    *extents = {cx - fx, fx + frame->width - cx - a.width, cy - fy, fy + frame->height - cy - a.height};
    return true;
}

}  // namespace

void install_window_frames_x() {
    window_frame_readers.manager_running = manager_running;
    window_frame_readers.announced_extents = announced_extents;
    window_frame_readers.work_area = work_area;
    window_frame_readers.measured_frame = measured_frame;
}

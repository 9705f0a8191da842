// clipboard_gl.cpp — reading the X CLIPBOARD selection on a connection of our own, so that the
// windowing library's event queue never sees the selection traffic.
#include "platform/clipboard_gl.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <poll.h>

#include <chrono>
#include <string>
#include <vector>

#include "platform/clipboard.h"

namespace {

using Clock = std::chrono::steady_clock;
// the owner gets this long, all transfers together
constexpr auto patience = std::chrono::seconds(1);

struct Connection {
    Display* display = nullptr;
    Window window = 0;
    Atom clipboard = 0, utf8 = 0, incr = 0, property = 0;
};

Connection& connection() {
    static Connection c = [] {
        Connection made;
        made.display = XOpenDisplay(nullptr);
        if (!made.display) return made;
        made.window = XCreateSimpleWindow(made.display, DefaultRootWindow(made.display), 0, 0, 1, 1, 0, 0, 0);
        XSelectInput(made.display, made.window, PropertyChangeMask);
        made.clipboard = XInternAtom(made.display, "CLIPBOARD", False);
        made.utf8 = XInternAtom(made.display, "UTF8_STRING", False);
        made.incr = XInternAtom(made.display, "INCR", False);
        made.property = XInternAtom(made.display, "NODARIUM_CLIPBOARD", False);
        return made;
    }();
    return c;
}

// waits for an event of our window that the test accepts; false when the deadline passed
template <class Accept>
bool wait_for(Connection& c, Clock::time_point deadline, XEvent& event, Accept accept) {
    for (;;) {
        while (XPending(c.display)) {
            XNextEvent(c.display, &event);
            if (accept(event)) return true;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) return false;
        pollfd fd = {ConnectionNumber(c.display), POLLIN, 0};
        poll(&fd, 1, static_cast<int>(left));
    }
}

// reads and deletes the property; its type and bytes
bool take_property(Connection& c, Atom& type, std::string& bytes) {
    bytes.clear();
    long offset = 0;
    for (;;) {
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        if (XGetWindowProperty(c.display, c.window, c.property, offset, 65536, False, AnyPropertyType, &type,
                               &format, &count, &after, &data) != Success)
            return false;
        if (data) {
            const size_t unit = format == 32 ? sizeof(long) : static_cast<size_t>(format / 8);
            bytes.append(reinterpret_cast<const char*>(data), count * unit);
            XFree(data);
        }
        if (after == 0) break;
        offset += static_cast<long>(count * (format / 8) / 4);
    }
    XDeleteProperty(c.display, c.window, c.property);
    XFlush(c.display);
    return true;
}

// one conversion of the selection to the target; false when the owner refused or did not answer
bool convert(Connection& c, Atom target, Clock::time_point deadline, std::string& text) {
    XConvertSelection(c.display, c.clipboard, target, c.property, c.window, CurrentTime);
    XFlush(c.display);
    XEvent event;
    if (!wait_for(c, deadline, event, [&](const XEvent& e) {
            return e.type == SelectionNotify && e.xselection.requestor == c.window;
        }))
        return false;
    if (event.xselection.property == None) return false;
    Atom type = 0;
    std::string bytes;
    if (!take_property(c, type, bytes)) return false;
    if (type != c.incr) {
        text = bytes;
        return true;
    }
    // an incremental transfer: each new value of the property is the next piece, an empty one the end
    text.clear();
    for (;;) {
        if (!wait_for(c, deadline, event, [&](const XEvent& e) {
                return e.type == PropertyNotify && e.xproperty.window == c.window && e.xproperty.atom == c.property &&
                       e.xproperty.state == PropertyNewValue;
            }))
            return false;
        if (!take_property(c, type, bytes)) return false;
        if (bytes.empty()) return true;
        text += bytes;
    }
}

std::vector<std::string> read_clipboard() {
    Connection& c = connection();
    if (!c.display) return {};
    if (XGetSelectionOwner(c.display, c.clipboard) == None) return {};
    const auto deadline = Clock::now() + patience;
    std::string text;
    if (convert(c, c.utf8, deadline, text) || convert(c, XA_STRING, deadline, text)) return {text};
    return {};
}

}  // namespace

void install_clipboard_x() { clipboard_reader = read_clipboard; }

// screens_gl.cpp — the screens of the X display.
#include "graphics/screens_gl.h"

#include <X11/Xlib.h>
#include <X11/extensions/Xinerama.h>

// Opens an X connection of its own, copies the origin and size of each screen into a list, and
// closes the connection again.
std::vector<ScreenFrame> desktop_screens() {
    std::vector<ScreenFrame> list;
    Display* display = XOpenDisplay(nullptr);
    if (!display) return list;
    int event_base = 0, error_base = 0;
    if (XineramaQueryExtension(display, &event_base, &error_base) && XineramaIsActive(display)) {
        int count = 0;
        XineramaScreenInfo* info = XineramaQueryScreens(display, &count);
        // The query can return null; the list then stays empty and the fallback below supplies the
        // default screen.
        for (int k = 0; info && k < count; k++)
            list.push_back({info[k].x_org, info[k].y_org, info[k].width, info[k].height});
        if (info) XFree(info);
    }
    if (list.empty()) {
        const int screen = DefaultScreen(display);
        list.push_back({0, 0, DisplayWidth(display, screen), DisplayHeight(display, screen)});
    }
    XCloseDisplay(display);
    return list;
}

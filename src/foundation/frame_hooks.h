// frame_hooks.h — what the floors above the drawing core put into the view window's frame. The frame
// runs each list at its fixed point, in the order the composition root filled it; an empty list
// draws nothing, so the drawing core stands alone in tests and headless runs.
#pragma once

using FrameHook = void (*)();

// a short ordered list of hooks; plain data, so it is ready before any constructor runs
struct FrameHookList {
    static constexpr int capacity = 8;
    FrameHook hooks[capacity] = {};
    int count = 0;
};

// before anything of a frame is drawn (the scripted parameter update)
extern FrameHookList frame_start_hooks;
// in knot space after the specials and viewport objects, before the scenery (the selection feedback)
extern FrameHookList frame_scene_overlay_hooks;
// in window space after the camera readouts (the text objects and buttons)
extern FrameHookList frame_window_overlay_hooks;

// appends the hook; false when the list is full
bool add_frame_hook(FrameHookList& list, FrameHook hook);
// calls every hook of the list in order
void run_frame_hooks(const FrameHookList& list);

// the script's drawing callback, installed by the scripting module: what 0, component -1 before the
// smooth tubes, then what 0 and the component before each one; null when there is none
extern void (*drawCallbackLua)(int what, int component);

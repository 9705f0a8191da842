// frame_hooks.h — what the floors above the drawing core put into the view window's frame. The frame
// runs each list at its fixed point, in the order the composition root filled it; an empty list
// draws nothing, so the drawing core stands alone in tests and headless runs.
#pragma once

#include "foundation/hook_list.h"

// before anything of a frame is drawn (the scripted parameter update)
extern HookList frame_start_hooks;
// in knot space after the specials and viewport objects, before the scenery (the selection feedback)
extern HookList frame_scene_overlay_hooks;
// in window space after the camera readouts (the text objects and buttons)
extern HookList frame_window_overlay_hooks;

// the script's drawing callback, installed by the scripting module: what 0, component -1 before the
// smooth tubes, then what 0 and the component before each one; null when there is none
extern void (*drawCallbackLua)(int what, int component);

// frame_hooks.cpp — the frame's hook lists.
#include "foundation/frame_hooks.h"

constinit HookList frame_start_hooks;
constinit HookList frame_scene_overlay_hooks;
constinit HookList frame_window_overlay_hooks;

void (*drawCallbackLua)(int, int) = nullptr;

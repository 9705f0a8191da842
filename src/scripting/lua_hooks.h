// lua_hooks.h — what scripts hook into: the mouse and keyboard of the program's windows (globals with
// fixed names in the current interpreter) and the relax, draw and resize callbacks (named freely).
#pragma once

#include <string>

// the input hook switches, set by mouseND and keyboardND
extern unsigned char luaPassiveOn, luaMotionOn, luaMouseOn, luaKeyboardOn;

// the relaxation step calls it with 0 before the forces and 1 after the move; null when no script hooks in
extern void (*relaxCallbackLua)(int phase);
// the view window's new width and height, from its reshape, resize_window and the end of full screen
extern void (*resizeCallbackLua)(int width, int height);
// the Lua globals the three adapters call
extern std::string relaxCallbackFunction, drawCallbackFunction, resizeCallbackFunction;
// (drawCallbackLua stands on the ground floor, foundation/frame_hooks.h)

// installs a passive-motion callback on the view window (null removes it); filled by the composition root
extern void (*install_view_passive_motion)(void (*callback)(int x, int y));

// the input hooks: true when the script's function returned a true value
bool lua_Mouse(int x, int y, int button, int state);
bool lua_MouseMotion(int x, int y);
void lua_MousePassiveMotion(int x, int y);
// an ordinary key, down 1 or 0
bool lua_Keyboard(unsigned char key, int down, int x, int y);
// a special key by its name, with its GLUT code
bool lua_Keyboard(const char* name, int code, int x, int y);

// the `lua` sub-commands "relax", "draw" and "resize": set the slot when the global function exists
void setRelaxCallback(const char* name);
void setDrawCallback(const char* name);
void setResizeCallback(const char* name);

// clears the switches and the three slots ("reset all")
void resetLua();

// the switches as mouseND and keyboardND set them: an empty action turns the handling off;
// false after "!unknown action `…'"
bool set_mouse_handling(const char* action);
bool set_keyboard_handling(const char* action);

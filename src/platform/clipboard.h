// clipboard.h — the desktop's clipboard (the X CLIPBOARD selection): pasting runs its lines as commands.
#pragma once

#include <string>
#include <vector>

// reads the clipboard's text items (X holds one); installed by the windowing side of the program
// (platform/clipboard_gl.h), null in headless builds and tests, where the clipboard is empty
extern std::vector<std::string> (*clipboard_reader)();

// ctrl-V (source 2 from the Command Window, 1 from the control panel; not used): every piece of the
// clipboard's text between line breaks is printed as "<n>: <piece>" on standard output, numbered on
// across items, and run as a command line without history; an empty clipboard does nothing
void clipboard_paste(int source);
// ctrl-C and ctrl-X in the Command Window: nothing is copied
void clipboard_copy(int source);

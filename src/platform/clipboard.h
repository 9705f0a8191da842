// clipboard.h — the desktop's clipboard (the X CLIPBOARD selection).
#pragma once

#include <string>

// the clipboard's text; empty until the selection is read (nothing reads it yet)
std::string clipboard_paste();

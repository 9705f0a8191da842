// clipboard.cpp — the clipboard.
#include "platform/clipboard.h"

std::string clipboard_paste() { return {}; }

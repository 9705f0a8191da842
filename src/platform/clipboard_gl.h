// clipboard_gl.h — the X reader of the CLIPBOARD selection behind clipboard_paste.
#pragma once

// installs the reader: a second X connection of our own asks the selection's owner for its text
void install_clipboard_x();

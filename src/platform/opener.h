// opener.h — hands a web address or a local file to the desktop's opener program ("xdg-open").
// The text goes to the opener as one element of an argument vector, never through a shell.
#pragma once

// the program run as the opener: $NODARIUM_OPENER when set (the tests put a fake there), else "xdg-open"
const char* opener_program();
// runs the opener on the address and waits for it; 0 when it ran and succeeded, else -1 after a
// complaint; in secure mode it starts nothing and complains
int open_address(const char* address);
// the same for a local file; a name that begins with '-' is passed as "./-…" so it cannot be an option.
// xdg-open has no "open in the text editor" option: the file's own default application shows it.
int open_local_file(const char* file);

// set by `www nowarn` and `guipref WWW`; written back at exit
extern bool www_no_warning;
// body of `www`: one word an address (or "nowarn"); two words a local file ("demos:" FILE in the
// home folder's demos)
void www(const char* first, const char* second, int npar);

// number_locale.h — numbers are written and read with the C conventions (a point before the fraction, no
// grouping) in every thread of the program, whatever the process locale has been set to: by LC_ALL in the
// environment, or by a script's os.setlocale. A saved knot, a table or a parameter shown reads back the same.
#pragma once

// the C locale for the calling thread, from now on (printf, strtod, Lua's own conversions all follow it);
// the main thread is set before main, each worker thread as it starts
void use_c_numbers_in_this_thread();

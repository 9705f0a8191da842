// input_wait.h — other sources of input (the session bus, …) served on the main thread while the
// program waits for its next line.
#pragma once

#include <cstdio>

// adds a descriptor whose handler runs whenever it is readable; a second add of the fd replaces it
void add_input_source(int fd, void (*ready)());
void remove_input_source(int fd);
// runs the handler of every source that is readable now, without waiting
void poll_input_sources();
// waits until the stream has bytes (or its end) to read, serving the other sources meanwhile; returns
// at once while no other source exists
void wait_for_stream(FILE* stream);

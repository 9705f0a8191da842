// plot.cpp — the value plot.
#include "scene/plot.h"

// No plot can be switched on yet.
void plot_init() {}

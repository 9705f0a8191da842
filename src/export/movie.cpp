// movie.cpp — movies.
#include "export/movie.h"

// No movie can be recorded yet, so none plays and none is named.
void movieInit() {}

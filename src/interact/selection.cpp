// selection.cpp — the selection.
#include "interact/selection.h"

// Nothing can be selected without the view window, so there is no selection to clear yet.
void reset_selections() {}

// editing.cpp — the editing mode.
#include "interact/editing.h"

int edit_show_stuff = 15;
int edit_auto_set_to_BnS = 1;

// exhibit.cpp — the exhibit mode.
#include "workbench/exhibit.h"

int exhibit_auto_start = 0;


// No exhibit runs yet, so nothing interrupts it.
void check_for_exhibit_interrupt() {}

bool cursor_in_zone(int, int, int, int) { return false; }

void get_cursor_position(int* x, int* y) {
    *x = 0;
    *y = 0;
}

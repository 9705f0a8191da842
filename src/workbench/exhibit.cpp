// exhibit.cpp — the exhibit mode's cursor operations.
#include "workbench/exhibit.h"

#include "foundation/console.h"

// Stands in for pointer tracking with constant answers and empty hooks, leaving two console
// printers as the only visible output.
int exhibit_auto_start = 0;
bool exhibit_fullscreen_suppressed = false;

void check_for_exhibit_interrupt() {}

bool cursor_in_zone(int, int, int, int) { return false; }

// Both pointers are written unconditionally, so neither may be null.
void get_cursor_position(int* x, int* y) {
    *x = 0;
    *y = 0;
}

void memorize_cursor_position() {}

int has_cursor_moved_absolute() { return 0; }

void test_cursor_position() {
    int x = 0, y = 0;
    get_cursor_position(&x, &y);
    print_formatted("%d %d\n", x, y);
}

void trivalent(const char* text) { output_it("trivalent: %s!\n", text); }

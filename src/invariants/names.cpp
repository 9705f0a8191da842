// names.cpp — knot, component and knot-table names.
#include "invariants/names.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/keywords.h"
#include "foundation/parameters.h"
#include "foundation/print_formats.h"
#include "foundation/registry.h"
#include "foundation/text_helpers.h"
#include "model/arrays.h"
#include "model/component_selection.h"
#include "model/knot_name.h"

// Keeps the knot-table name as a flag plus three shared numbers, and clears the free-text name.
// The numbers mean something only while the flag is 1, since clearing leaves them unchanged.
int knot_is_named = 0;
char eps_letter = 'a';

bool is_single_integer_format(const char* format) { return single_bounded_conversion(format, "diouxX"); }

void name_the_knot_old(int number, int a, int b, int npar) {
    switch (npar) {
    case 0:
        knot_is_named = 0;
        break;
    case 2:
        // The meaning of a depends on the count: alone it is the subscript, but with b it is the
        // superscript and b the subscript.
        knot_is_named = 1;
        par_name_number = number;
        par_name_subs = a;
        par_name_sups = 0;
        break;
    case 3:
        knot_is_named = 1;
        par_name_number = number;
        par_name_sups = a;
        par_name_subs = b;
        break;
    default:
        knot_is_named = 0;
        complain("illegal number (%d) of parameters", npar);
        break;
    }
}

void reset_knot_name() {
    free(knot_name);
    // Clearing the pointer lets a second reset run harmlessly, as free accepts null.
    knot_name = nullptr;
}

// io.cpp — knot files and the usage printer.
#include "files/io.h"

#include <cstring>
#include <string>

#include "command/console.h"
#include "command/parameters.h"
#include "command/registry.h"
#include "invariants/names.h"
#include "model/arrays.h"
#include "render/component_colours.h"

int rational_knot_value[2] = {0, 0};
int reset_par_iteration_value = 0;
int rmasses_set_to_1 = 1;

void usage(const char* text) {
    const char* blanks = " \n\r\t\f\v";
    const char* begin = text + strspn(text, blanks);
    const char* end = begin + strlen(begin);
    while (end > begin && strchr(blanks, end[-1])) end--;
    // a usage text may be longer than one output_it call takes
    output_long_text(std::string(begin, end) + "\n");
}

void autocolour_it() {
    if (number_of_components <= 0) return;
    par_hue_incr = number_of_components == 1 ? 180.0 : 360.0 / number_of_components;
    set_component_colours(0);
    par_dirty = 1;
}

namespace {
void nload(char words[][260], int* ints, double*, unsigned char*, int npar) {
    load_and_name_and_output_eps(ints[0], ints[1], ints[2], words[1], npar);
}
}  // namespace

void DISPATCH_io() {
    commandDispatch::addCallback("name", name);
    commandDispatch::addCallback("nload", nload);
}

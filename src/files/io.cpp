// io.cpp — knot files and the usage printer.
#include "files/io.h"

#include <cstring>
#include <string>

#include "command/console.h"
#include "command/parameters.h"
#include "model/arrays.h"
#include "model/dictionary.h"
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

// The editing options come with the knot files; listing is what a user needs first.
void meta(char[][260], int*, double*, unsigned char*, int npar) {
    if (npar == 0) metasClassic.list("", false);
}

// parameter_commands.cpp — `param`, `init` and the "-par" start option.
#include "command/parameter_commands.h"

#include <cstdio>

#include "command/arguments.h"
#include "foundation/console.h"
#include "foundation/parameters.h"
#include "foundation/registry.h"

void set_parameter_from_start_option(const char* name, const char* value) {
    // typed like a command argument: fractions, on/off words and escape words are values too
    char word[command_word_size];
    snprintf(word, sizeof word, "%s", value ? value : "");
    long_dummy = 0;
    real_dummy = 0.0;
    decode_parameter(word, long_dummy, real_dummy);
    set_parameter(name, long_dummy, real_dummy);
    if (par_verbose) {
        snprintf(comment, sizeof comment, "\nSetting %s to %s\n", name ? name : "", value ? value : "");
        output_it(comment);
    }
}

void param_command(char words[][command_word_size], int*, double*, unsigned char*, int npar) {
    if (npar == 0) {
        new_lines_as_tabs = 1;
        check_parameter("", "", 0, real_dummy);
        new_lines_as_tabs = 0;
        return;
    }
    // words past the last argument may hold an earlier command's text
    check_parameter(words[1], npar >= 2 ? words[2] : "", npar, real_dummy);
}

void init_command(char[][command_word_size], int*, double*, unsigned char*, int) {
    initialize_parameters();
}

void DISPATCH_parameters() {
    commandDispatch::addCallback("param,parameters,par", param_command);
    commandDispatch::addCallback("init,initialize", init_command);
}

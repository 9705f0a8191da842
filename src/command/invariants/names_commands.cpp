// names_commands.cpp — `name` over the knot's and the components' names, and `nload`.
#include "command/invariants/names_commands.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "command/arguments.h"
#include "export/postscript.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/keywords.h"
#include "foundation/line_runner.h"
#include "foundation/parameters.h"
#include "foundation/text_helpers.h"
#include "invariants/names.h"
#include "model/arrays.h"
#include "model/component_selection.h"
#include "model/knot_name.h"
#include "panels/control_panel.h"

namespace {

// the decoder's typing decides what may serve as a component name: a number or an on/off word
// would be read as a value where a component name is expected
bool types_as_word(const char* text) {
    // The copy is zero-filled and cut one short of its size, so the decoder gets a terminated
    // buffer of its own; a longer text is judged by its first command_word_size - 1 characters.
    char word[command_word_size] = {};
    memcpy(word, text, std::min(strlen(text), sizeof word - 1));
    int i = 0;
    double r = 0;
    return decode_parameter(word, i, r) == PAR_WORD;
}

// The precision in %.260s keeps the whole message inside the 400 bytes, so the advice at its end
// survives however long the name is.
void refuse_not_alphabetic(const char* text) {
    char message[400];
    snprintf(message, sizeof message, "!name `%.260s' is not alphabetic, please choose another name", text);
    complain(message);
}

// The index is not checked here, so callers must pass one below number_of_components. A text
// longer than the name field is cut to fit and still terminated.
void set_component_name(int c, const char* text) {
    const size_t length = std::min(strlen(text), sizeof links[c].name - 1);
    memcpy(links[c].name, text, length);
    links[c].name[length] = '\0';
}

void show_names() {
    if (knot_name)
        output_long_text(std::string(knot_name) + "\n");
    else
        output_it("knot is not named\n");
    char line[64];
    for (int c = 0; c < number_of_components; c++) {
        // An empty name field means unnamed. Such components are left out, so the printed numbers
        // can have gaps: with 0 and 2 named, the lines begin with 0 and 2.
        if (!links[c].name[0]) continue;
        snprintf(line, sizeof line, "%d: %s\n", c, links[c].name);
        output_it(line);
    }
}

void reset_names() {
    // This is the one-argument overload, which sets the knot's own name, not the three-argument
    // worker of the command.
    name_the_knot(nullptr);
    for (int c = 0; c < number_of_components; c++) links[c].name[0] = '\0';
}

// "\n" typed as two characters stands for a line break in a knot name
std::string with_line_breaks(const char* text) {
    std::string out;
    for (const char* s = text; *s; s++) {
        // At the last character s[1] is the terminator, so a lone trailing backslash is copied as
        // it stands. The extra s++ steps over the n, which would otherwise be copied too.
        if (s[0] == '\\' && s[1] == 'n') {
            out += '\n';
            s++;
        } else {
            out += *s;
        }
    }
    return out;
}

// The number, the length and the reserved names are tested before anything is stored, and so is
// the typing of a new name, so a refused request leaves the old name in place.
void name_one_component(const char* number_word, const char* text) {
    const int c = atoi(number_word);
    if (c < 0 || c >= number_of_components) {
        complain("!bad value (%d) for component number", c);
        return;
    }
    char message[360];
    const int length = static_cast<int>(strlen(text));
    if (length > component_name_limit) {
        snprintf(message, sizeof message, "!name `%s' is too long (%d), maximum length is %d", text, length,
                 component_name_limit);
        complain(message);
        return;
    }
    if (!component_by_name(text, nullptr)) {
        snprintf(message, sizeof message, "!name `%s' is reserved, please choose another name", text);
        complain(message);
        return;
    }
    // "." is the way to remove a name, so it is taken before the typing test
    if (strcmp(text, ".") == 0) {
        links[c].name[0] = '\0';
    } else {
        if (!types_as_word(text)) {
            refuse_not_alphabetic(text);
            return;
        }
        set_component_name(c, text);
        snprintf(message, sizeof message, "component #%d named `%s'\n", c, links[c].name);
        output_it(message);
    }
    // Both a removal and a new name arrive here; the refusals have returned earlier and cause no
    // redraw or panel update.
    par_dirty = 1;
    updateBBFeatureSets();
}

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
// the prefix has been checked to hold exactly one integer conversion
void format_with_one_integer(char* out, size_t size, const char* format, int value) {
    snprintf(out, size, format, value);
}
#pragma GCC diagnostic pop

// A prefix without a percent sign gets %d added: K becomes K%d, and three components are named K0,
// K1 and K2.
void name_components_from_prefix(const char* prefix) {
    std::string format = prefix;
    if (!strchr(prefix, '%')) format += "%d";
    // The typed text is about to serve as a printf format with one int behind it, so a second
    // conversion or a %s would read an argument that was not passed.
    if (!is_single_integer_format(format.c_str())) {
        complain("!prefix `%s' must hold exactly one integer conversion such as %%d", prefix);
        return;
    }
    char generated[command_word_size];
    char message[360];
    for (int c = 0; c < number_of_components; c++) {
        format_with_one_integer(generated, sizeof generated, format.c_str(), c);
        // The cut comes before the typing test, so the test sees the name as it has been
        // shortened.
        generated[generated_name_limit] = '\0';
        if (!types_as_word(generated)) {
            refuse_not_alphabetic(generated);
            return;
        }
        set_component_name(c, generated);
        snprintf(message, sizeof message, "component #%d named `%s'\n", c, links[c].name);
        output_it(message);
    }
    updateBBFeatureSets();
    par_dirty = 1;
}

}  // namespace

void name_the_knot(const char* word1, const char* word2, int npar) {
    if (number_of_components == 0) return;
    switch (npar) {
    case 0:
        show_names();
        return;
    case 1:
        // These words are taken as orders, so a knot cannot be given one of them as its name
        // through this command.
        if (scom(word1, "reset") || scom(word1, "init"))
            reset_names();
        else
            name_the_knot(with_line_breaks(word1).c_str());
        return;
    case 2:
        // The second word is tested first, so `name 0 auto` prints the usage and does not name
        // component 0.
        if (strcmp(word2, "auto") == 0) {
            output_it("Usage:\n");
            output_it("name auto PREFIX\n");
            output_it("where PREFIX can be a simple string, or a string with printf-style format\n");
        } else if (strcmp(word1, "auto") == 0) {
            name_components_from_prefix(word2);
        } else {
            name_one_component(word1, word2);
        }
        return;
    default:
        output_it("usage:\n");
        output_it("name KNOT-NAME\n");
        output_it("name COMPONENT-NUMBER COMPONENT-NAME\n");
        return;
    }
}

void name(char words[][command_word_size], int*, double*, unsigned char*, int npar) { name_the_knot(words[1], words[2], npar); }

void load_and_name_and_output_eps(int number, int a, int b, const char* word, int npar) {
    if (scom(word, "new")) {
        eps_letter = 'a';
        return;
    }
    complain("!command has been removed");
    char line[] = "twfix";
    run_line(line);
    name_the_knot_old(number, a, b, npar);
    // The letter alone is the file name, and it moves on only after the write: the first call
    // after `new` uses a, the next one b.
    char file_name[2] = {eps_letter, '\0'};
    char empty[1] = "";
    output_knot_as_PostScript(file_name, empty, empty, 0.0, 1);
    eps_letter++;
}


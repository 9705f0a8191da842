// tangle_templates.h — where a tangle expression puts its tangles: the numerator closure of one tangle,
// the cube of six, and tangle templates (a link with tangle holders saved under a calculator letter,
// whose holders the calculator fills with as many tangles).
#pragma once

#include <string>
#include <vector>

#include "model/tangle_holders.h"
#include "tangles/tangle_model.h"

// one installed template
struct TangleTemplate {
    TangleTemplate* next = nullptr;
    TangleTemplate* prev = nullptr;
    int nhold = 0;
    std::vector<TangleHolder> holders;        // the link's holders at installation
    int nbeads = 0;
    std::vector<double> positions;            // nbeads x 3
    int ncomps = 0;
    std::vector<int> comp_first, comp_last, comp_closed;
    std::vector<Bead*> bead_refs;             // scratch of a fill: the calculator bead of each template bead
    char command_letter = 't';
};

extern TangleTemplate* first_tangletemplate;
extern TangleTemplate* last_tangletemplate;

// text appended to template file names ("" none)
extern char template_suffix[64];
// loads a knot file as the current knot (the file reader, installed by the root); 1 on success
extern int (*tangle_template_loader)(const char* file);

// the calculator characters templates may not take
extern const char* reserved_tangle_commands;
bool is_reserved_tangle_command(char c);

// installs the current link with its holders under the first letter of name ("t" when empty);
// the new template, or null after a complaint
TangleTemplate* install_tangle_template(const char* name);
// loads the template file of a basic-polyhedron letter and installs it; null when none
TangleTemplate* install_template_from_file(char c);
// the installed template of letter c; with load set, else the one its file gives
TangleTemplate* check_if_installed_tangle_command(bool load, char c);
// the file name of letter c's template and its holder count ("" and 0 when the basic polyhedra know no
// such letter)
std::string template_file_name(char c, int* nholders);
// the solver's weights on the two-holder template "s"; false after a complaint
bool tangle_template_set_masses();
// drops every template (tests)
void free_all_tangle_templates();

// the numerator closure: two arcs over the top and bottom join NW to NE and SW to SE; false after a
// complaint
bool put_tangle_in_1star_polyhedron(Tangle* tangle);
// the top six tangles on the faces of a cube, their ends joined along its edges; false when fewer
bool put_tangles_in_cube();
// the top nhold tangles into the template's holders, joined by its link; false after a complaint
bool put_tangles_in_template(TangleTemplate* t);

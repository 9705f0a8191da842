// version.cpp — version, banner and prompt.
#include "shell/version.h"

#include "foundation/console.h"
#include "foundation/parameters.h"
#include "foundation/complain.h"

// Holds the console prompt as its own copy of the text and prints the start-up banner through
// output_it.
std::string program_prompt;

void set_program_prompt(const char* text, int n) {
    // A refused call leaves the previous prompt in place.
    if (n < 1) {
        complain("!needs an argument");
        return;
    }
    program_prompt = text;
}

void print_banner() {
    if (!par_verbose) return;
    output_it("\n\nNodarium: the Nodarium developers (built " __DATE__ ")\n");
    output_it("Knots and links in three dimensions. Type a command word and \"?\" for its help.\n");
}

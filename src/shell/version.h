// version.h — the program's identity (version and build numbers, banner) and the console prompt.
// The prompt precedes every line read from standard input.
#pragma once

#include <string>

// the program's build number; the home folder's versions file is named for it
constexpr int nodarium_build_number = 5145;

// the console prompt, "Nodarium> " after start-up
extern std::string program_prompt;

// sets the prompt to a copy of text; with n below 1 complains "!needs an argument"
void set_program_prompt(const char* text, int n);
// the start-up banner, printed while par_verbose is set
void print_banner();

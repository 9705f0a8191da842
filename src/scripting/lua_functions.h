// lua_functions.h — the script functions every interpreter gets: the C functions through which a script
// runs command lines, captures their output and reads the program's state.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct lua_State;

// registers the nineteen script functions as globals, in their fixed order
void register_script_functions(lua_State* L);

// the text with "ARGk" replaced by replacements[k - 1], the highest k first (so ARG12 goes before ARG1)
std::string replace_script_arguments(std::string text, const std::vector<std::string>& replacements);
// the same in place, spending work (a unit for each byte read or written); false, with the text part done,
// when the next step would spend more than is left
bool replace_script_arguments_within(std::string& text, const std::vector<std::string>& replacements,
                                     uint64_t& work);
// the Lua value paramND gives for the third word of a `param` line: "on"/"true", "off"/"false",
// a word holding "." a number, any other an integer
void push_parameter_word(lua_State* L, const std::string& word);
// the regular expression dirND makes of a wildcard pattern
std::string wildcard_regex(const std::string& pattern);
// the names of the script functions, in their order of registration
extern const char* const script_function_names[20];

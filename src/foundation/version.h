// version.h — the program's identity (version and build numbers, processor, operating system, build
// date and machine, banner) and the console prompt that precedes every line read.
#pragma once

#include <string>
#include <unordered_map>

// the program's build number; the home folder's versions file is named for it
constexpr int nodarium_build_number = 5145;
// the version number, printed with three decimals by `version`
constexpr float nodarium_version_number = 1.022f;

// the console prompt, "Nodarium> " after start-up ("Nodarium-shm> " in shared-memory mode)
extern std::string program_prompt;
// the one-letter operating-system identifier, "l" on Linux; set by init_Nodarium_OS_ID
extern char nodarium_os_id[2];
// the processor the program was compiled for
extern const char* cpuType;
// host name -> label of the computers the program is built on
extern std::unordered_map<std::string, std::string> buildMachineLookup;

// sets the prompt to a copy of text; with n below 1 complains "!needs an argument"
void set_program_prompt(const char* text, int n);
// sets the operating-system identifier
void init_Nodarium_OS_ID();
// copies cpuType into dst (at least 32 bytes)
void cpuArchitecture(char* dst);
// the label of the computer the program was built on, "an unknown computer!" when it is not known
std::string buildMachine();
// the compile time, as "Wednesday, 2026 October 21, 08:45:06 UTC"
const char* build_date_text();
// prints the build date text without a newline
void print_the_date_and_time();
// sets the OS identifier; with par_verbose prints the banner: maker, build date and the maker's lines
void print_banner();

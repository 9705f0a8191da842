// preferences.h — the user's preferences folder ".Nodarium", the scripts read from it at start-up and
// the GUI preferences written back at exit; and the small admin commands www, require, guipref, age.
#pragma once

#include "foundation/registry.h"

#include <cstdio>

// set by `www nowarn` and `guipref WWW`; written back at exit
extern bool www_no_warning;

// the program's age counts from this moment: 1992-05-29 20:25:11 UTC, in seconds since 1970
constexpr long nodarium_birth_time = 707171111;
// the address of the tutorial pages `YouTube` opens
extern const char* tutorial_site;

// makes sure "$HOME/.Nodarium" exists (created for the owner only); 1 when it does, the path in comment
int open_preferences_folder();
// the start-up step: finds the preferences folder and runs its "pref.nds"; with graphics it also
// queues the window layout, the control-panel memo and the GUI preferences
void read_user_preferences();
// the exit step: rewrites "guipref.nds"; only a run with graphics, which read the file, writes it
void write_gui_pref_file();
// body of `guipref`: "zoo" N, "edit" A B, "Vexilon" WORD values, "WWW"; anything else is ignored
void set_guipref(const char* option, const char* word, int* ints, double* reals, int npar);
// a new heap copy (free() it) in which every blank, '#' and '%' is "#" and two hex digits
char* escape_spaces(const char* text);
// body of `www`: one word an address (or "nowarn"); two words a local file ("demos:" FILE in the
// home folder's demos)
void www(const char* first, const char* second, int npar);
// opens the tutorial page of that name on the tutorial site
void YouTube(const char* name);
// 0 opens the page "basic-sketching"; other numbers do nothing
void YouTube(int which);
// the requirements of `require`, read left to right; false when one does not hold (its "ifnot"
// line has run then)
bool require_check(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar);
// prints the program's age, computed from the birth date text with the system's date parser
void getNodariumAge_obsolete_but_still_neat();

// handler of `age`: "I am … old!"; with an argument also the seconds and the minutes to a round age
void age_command(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar);
// handler of `www`
void www(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar);
// handler of `require`: its result becomes the command's return code, so a failure stops a script
void require(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar);
// handler of `guipref`
void guipref(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar);
// handler of `hostname`: prints the host name or "not set"
void check_hostname(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar);
// handler of `pid`: prints the process number
void pid(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar);
// handler of "Screen", "view:", "cpanel:" and "command:": accepted and ignored
void just_ignore_this(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar);
// registers "age", "www", "require", "guipref", "hostname", "pid" and "Screen,view:,cpanel:,command:"
void DISPATCH_admin();

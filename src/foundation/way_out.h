// way_out.h — the program's two ways out. ExitNodarium is the orderly one: the composition root
// installs the steps that close links, the log and the windows and write the preferences; until then it
// only flushes. abandon_start_up ends a start-up that cannot go on.
#pragma once

// the orderly shut-down's steps (links, log file, GUI preferences, panel memo, display), or null
extern void (*orderly_exit_steps)();

// the orderly shut-down: runs orderly_exit_steps, flushes every stream and ends with status 0
[[noreturn]] void ExitNodarium(int);

// ends a start-up that cannot go on (no home folder, versions that do not fit) with status 1;
// closes the log file and writes no preferences
[[noreturn]] void abandon_start_up();

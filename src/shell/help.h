// help.h — the help texts and the help window.
// Only the key hand-off flag reset clears stands so far.
#pragma once

// the help window passes the next special key on to the view window
extern bool help_handoff_special_key;

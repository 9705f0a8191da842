// preferences.h — the user's preferences folder ".Nodarium" and the scripts read from it at start-up.
// Only finding (or making) the folder and running its "pref.nds" stand so far.
#pragma once

// the user's preferences folder, "$HOME/.Nodarium", once it exists or was made; null otherwise
extern char* preferences_folder;

// makes sure "$HOME/.Nodarium" exists (created for the owner only); 1 when it does, the path in comment
int open_preferences_folder();
// the start-up step: finds the preferences folder and runs its "pref.nds" when there is one
void read_user_preferences();

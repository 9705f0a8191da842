// knot_name.h — the current knot's free-text name, which snapshots, files and constructions carry.
#pragma once

// the current knot's name, possibly holding newlines; null when the knot is not named
extern char* knot_name;

// the knot's name becomes a copy of the text (absent for null)
void name_the_knot(const char* name);

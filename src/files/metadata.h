// metadata.h — the current knot's name/value metadata pairs (kept in metasClassic).
// Every new or loaded knot starts with an empty set.
#pragma once

// removes every pair of the current knot's metadata
void resetMetas();

// knot_metadata.h — what is known of the current knot besides its geometry: its name/value metadata pairs
// (kept in metasClassic), the file it was last loaded from and the fraction of the rational knot it was
// built from. Every new or loaded knot starts with an empty set of pairs.
#pragma once

// numerator and denominator of the rational knot the loaded knot was built from (0, 0 when none)
extern int rational_knot_value[2];
// the name of the last knot file loaded (heap text), null before any load
extern char* last_file_loaded;

// removes every pair of the current knot's metadata
void resetMetas();
// true when there is at least one pair
bool meta_has_name_values_pairs();
// the metadata is emptied by every reset from its first use by the `meta` command or a dated save on
void metas_join_reset();
// adds or replaces one pair of the current knot's metadata
void add_meta_name_value(const char* name, const char* value);
// the same with the number as "%f" text
void add_meta_name_value(const char* name, double value);
// adds "CreationDate" (now, in UTC), "Creator" (the user, when known) and "Hostname" (when known)
void add_creation_date_meta();
void add_creator_meta();
void add_hostname_meta();

// metadata.h — the current knot's name/value metadata pairs (kept in metasClassic): the `meta`
// command and the META sections of the native file. Every new or loaded knot starts with an empty set.
#pragma once

#include <cstdio>

// removes every pair of the current knot's metadata
void resetMetas();
// true when there is at least one pair
bool meta_has_name_values_pairs();
// writes one META section per pair in list order: tag, length 4 + a + b, a, the name, the value; 1
int save_META_section(FILE* f);
// reads one META section (the stream just after the tag) and adds its pair; 0 after a complaint
int handle_META_section(FILE* f);
// the metadata is emptied by every reset from its first use by the `meta` command or a dated save on
void metas_join_reset();
// adds "CreationDate" (now, in UTC), "Creator" (the user, when known) and "Hostname" (when known)
void add_creation_date_meta();
void add_creator_meta();
void add_hostname_meta();

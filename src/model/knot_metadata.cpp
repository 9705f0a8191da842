// knot_metadata.cpp — the current knot's metadata pairs and provenance.
#include "model/knot_metadata.h"

#include "foundation/common_utilities.h"
#include "foundation/run_flags.h"
#include "foundation/text_helpers.h"
#include "model/dictionary.h"

// Adds to, tests and empties the one shared dictionary metasClassic, which Knot also reads and
// writes when it converts from and to the arrays.
int rational_knot_value[2] = {0, 0};
char* last_file_loaded = nullptr;

void resetMetas() { metasClassic.clear(); }

bool meta_has_name_values_pairs() { return !metasClassic.empty(); }

// Registers resetMetas as a reset callback, so the pairs are emptied along with the other reset
// state.
void metas_join_reset() { CommonUtilities::addResetCallback(resetMetas); }

void add_meta_name_value(const char* name, const char* value) { metasClassic.addPair(name, value); }

void add_meta_name_value(const char* name, double value) { metasClassic.addPair(name, value); }

void add_creation_date_meta() {
    char date[64];
    UTC(date, sizeof date);
    metasClassic.addPair("CreationDate", date);
}

// A null user adds no pair.
void add_creator_meta() {
    if (user) metasClassic.addPair("Creator", user);
}

// An empty hostname is skipped, so no Hostname pair with a blank value appears.
void add_hostname_meta() {
    if (hostname[0]) metasClassic.addPair("Hostname", hostname);
}

// txt.cpp — the txt objects.
#include "panels/txt.h"

#include "foundation/common_utilities.h"

// No txt objects exist yet, so there is nothing ephemeral to delete.
void txtDeleteEphemeral() {}

void txt_init() {}

namespace {
// ephemeral txt objects describe the knot they were made for
const bool new_knot_registered = (CommonUtilities::addNewKnotCallback(txtDeleteEphemeral), true);
}  // namespace

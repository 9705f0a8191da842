// txt.cpp — the txt objects.
#include "panels/txt.h"

#include "foundation/common_utilities.h"

// No txt objects exist yet, so there is nothing ephemeral to delete.
void txtDeleteEphemeral() {}

void txt_init() {}

// The crossing labels come with the txt objects; until then the option stays off and labels draw nothing.
bool txt_dowker_show_xings = false;
void txt_dowker(bool) {}
void txt_dowker(double, double, int, double, int) {}
void txt_dowker(int, int, int) {}

namespace {
// ephemeral txt objects describe the knot they were made for
const bool new_knot_registered = (CommonUtilities::addNewKnotCallback(txtDeleteEphemeral), true);
}  // namespace

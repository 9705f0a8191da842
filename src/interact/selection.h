// selection.h — selecting beads and components in the view window.
// Only the reset of the selection stands so far.
#pragma once

// clears the selection (type 0, id -1, no selected component, scale 1.0) and the selection callback
void reset_selections();

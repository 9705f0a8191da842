// txt.h — the txt objects: labels and buttons drawn over the view window.
// Only the clean-up at a new knot stands so far.
#pragma once

// deletes every txt object marked ephemeral (called when a new knot is set up)
void txtDeleteEphemeral();
// frees every txt object and resets the txt defaults
void txt_init();

// sound.cpp — sound sources.
#include "scripting/sound.h"

int openal_playing = 0;

// No sound sources exist yet.
void update_soundsource_positions() {}

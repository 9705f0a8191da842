// sound.h — sound sources that travel with beads.
#pragma once

// 1 while sound sources play
extern int openal_playing;
// moves the sound sources with their beads
void update_soundsource_positions();

// movie.h — movies: sequences of frames recorded under names and played back.
// Only the reset of playback stands so far.
#pragma once

// stops movie playback and empties the named movies
void movieInit();

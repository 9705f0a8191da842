// movie_commands.h — `movie` and `anout` over export/movie.h.
#pragma once

// registers movie and anout
void DISPATCH_movie();

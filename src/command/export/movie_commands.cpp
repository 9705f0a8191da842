// movie_commands.cpp — the commands of DISPATCH_movie: `movie`, recording and playing movies of knot
// frames (nothing without graphics), and `anout`, the stick animation of the current knot.
#include "command/export/movie_commands.h"

#include <cstring>
#include <string>

#include "export/movie.h"
#include "foundation/complain.h"
#include "foundation/registry.h"
#include "foundation/run_flags.h"

namespace {
using Words = char[][command_word_size];

// the words from index first on, joined by blanks (the at-end command line)
std::string rest_of_line(Words words, int first, int npar) {
    std::string line;
    for (int k = first; k <= npar; k++) line += (k > first ? " " : "") + std::string(words[k]);
    return line;
}

void movieCommand(Words words, int* ints, double* reals, unsigned char*, int npar) {
    if (!doing_graphics) return;
    const char* w = words[1];
    const std::string name = npar >= 2 ? words[2] : "";
    if (strcmp(w, "load") == 0) loadMovie(words[2], words[3], npar);
    else if (strcmp(w, "set") == 0) setCurrentMovie(name);
    else if (strcmp(w, "show") == 0) showFrame(npar >= 2 ? ints[1] : 0);
    else if (strcmp(w, "play") == 0) play(name, false);
    else if (strcmp(w, "rplay") == 0) play(name, true);
    else if (strcmp(w, "list") == 0) listMovies(false);
    else if (strcmp(w, "clist") == 0) listMovies(true);
    // the end command runs when the movie ends, long after the line from outside that set it
    else if (strcmp(w, "atend") == 0 && npar >= 3 && refused_by_gate("movie atend", "set movie commands")) return;
    else if (strcmp(w, "atend") == 0) setAtEndCommand(name, rest_of_line(words, 3, npar));
    else if (strcmp(w, "time") == 0) setTime(name, reals[2], 't');
    else if (strcmp(w, "ftime") == 0) setTime(name, reals[2], 'f');
    else if (strcmp(w, "tween") == 0) setTween(name, reals[2] != 0);
    else if (strcmp(w, "init") == 0) movieInit();
    else if (strcmp(w, "stop") == 0) stopMovie();
    else if (strcmp(w, "new") == 0) newMovie(words[2], ints[3], npar, reals[2]);
    else if (strcmp(w, "add") == 0) addToCurrentMovie();
    else if (strcmp(w, "save") == 0) saveMovie(words[2], npar >= 3 ? words[3] : "");
    else complain("!unknown option `%s'", w);
}

void anout_command(Words words, int*, double*, unsigned char*, int npar) { output_as_anim(words[1], npar); }
}  // namespace

void DISPATCH_movie() {
    commandDispatch::addCallback("movie", movieCommand);
    commandDispatch::addCallback("anout", anout_command);
}

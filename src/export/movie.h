// movie.h — movies: named sequences of knot frames kept in memory, recorded from the current knot or
// read from a file of knot files end to end, played in the view window (forwards, backwards, or
// tweened) by the idle callback; and the stick animation (".anim") of the current knot.
#pragma once

#include <cstdio>
#include <list>
#include <map>
#include <string>

#include "model/knot.h"

class Movie {
public:
    std::list<Knot> frames;
    std::list<Knot>::iterator current, next;
    std::list<Knot>::reverse_iterator backward;
    std::string atEnd;
    double time = 5.0;
    bool tween = false;
    std::string name;

    // "first:largest" of the frames' knot ids, or "too few frames"
    std::string ID() const;
    // stops playback and runs the at-end command
    void end();
};

// the movies by name
extern std::map<std::string, Movie> movie;
// the movie the subcommands act on, or null
extern Movie* currentMovie;
// the name of the playing movie, empty when none
extern std::string currentlyPlaying;

// stops movie playback and empties the named movies
void movieInit();
// removes the idle callback and clears currentlyPlaying; the at-end command does not run
void stopMovie();
bool setCurrentMovie(const std::string& name);
void loadMovie(const char* file, const char* name, int npar);
void showFrame(int n);
void addToCurrentMovie();
void saveMovie(const char* file, const std::string& name);
void setAtEndCommand(const std::string& name, const std::string& command);
void setTime(const std::string& name, double value, char kind);
void setTween(const std::string& name, bool on);
void newMovie(const char* name, int tween, int npar, double time);
void listMovies(bool compact);
void play(const std::string& name, bool backwards);

// the current knot as a stick animation into name (".anim" appended); "test" without a word
void output_as_anim(const char* name, int npar);
// the stick animation of the current knot to an open stream; stops at the interrupt once a file's drawing
// began (drawing_file_begins)
void write_anim(FILE* out);

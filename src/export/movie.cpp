// movie.cpp — movies of knot frames and stick animations.
#include "export/movie.h"

#include <cmath>
#include <cstring>

#include "export/drawn_file.h"
#include "files/native_bknot.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/files.h"
#include "foundation/line_runner.h"
#include "foundation/parameters.h"
#include "foundation/run_flags.h"
#include "foundation/text_helpers.h"
#include "graphics/graphics.h"
#include "graphics/window_records.h"
#include "model/arrays.h"
#include "render/frame_options.h"

// Keeps named sequences of knot frames and plays them from the window's idle callback; a separate
// part writes the knot as a chain of nested sticks. The map owns the movies, currentMovie points
// into it, and currentlyPlaying names the one being played or is empty. play sets the iterators
// and the timing and installs one of three idle functions, which shows frames as time passes and
// calls Movie::end after the last. Because those iterators point into a movie's frames, replacing
// or extending the movie being played is refused. The stick writer uses the bead arrays directly
// and shares none of this state.
std::map<std::string, Movie> movie;
// Map entries stay at their address when others are added, so this pointer holds until the map is
// cleared; movieInit then sets it to null.
Movie* currentMovie = nullptr;
std::string currentlyPlaying;

namespace {
Knot tweenKnot;
// The time of the last frame change and the time per frame, on the clock of elapsed_T.
double last_frame_T = 0, frame_interval = 0;
int unnamed_movies = 0;

// Without a window there is no idle loop to call f, so nothing is installed.
void install_idle(void (*f)()) {
    if (view_window_ready()) graphics().set_idle_callback(f);
}

// the frame into the arrays, drawn at once
void show(const Knot& k) {
    k.copyToClassic();
    par_dirty = 1;
    set_display_option("t", 0, 0, 1);
}

// Looks the movie up by name on each call, so an idle function gets null, and stops, when nothing
// is playing or the entry is gone.
Movie* playing() {
    auto it = movie.find(currentlyPlaying);
    return currentlyPlaying.empty() || it == movie.end() ? nullptr : &it->second;
}

// Called before a movie's frames are replaced or extended, which would disturb the iterators that
// playback holds.
bool refuse_playing(const std::string& name) {
    if (!currentlyPlaying.empty() && name == currentlyPlaying) {
        complain("!a movie named `%s' is currently playing", name.c_str());
        return true;
    }
    return false;
}

void playForward() {
    Movie* m = playing();
    if (!m) return stopMovie();
    const double now = elapsed_T();
    // The idle callback runs far more often than frames are due; calls that come too early do
    // nothing.
    if (now - last_frame_T < frame_interval) return;
    show(*m->current);
    ++m->current;
    last_frame_T = now;
    // The last frame has been shown by now. end comes last because the command it runs may start
    // or change movies, after which m should not be used.
    if (m->current == m->frames.end()) m->end();
}

void playBackward() {
    Movie* m = playing();
    if (!m) return stopMovie();
    const double now = elapsed_T();
    if (now - last_frame_T < frame_interval) return;
    show(*m->backward);
    // backward is a reverse iterator, so stepping it forward moves to the earlier frame.
    ++m->backward;
    last_frame_T = now;
    if (m->backward == m->frames.rend()) m->end();
}

void playForwardTween() {
    Movie* m = playing();
    if (!m) return stopMovie();
    const double now = elapsed_T();
    // The time since the current pair of frames began.
    double dt = now - last_frame_T;
    // Moves on by one pair however late the call is, so a slow display lengthens the movie and
    // skips no pair.
    if (dt >= frame_interval) {
        ++m->current;
        ++m->next;
        last_frame_T = now;
        // n frames make n - 1 pairs: 5 frames with a time of 10 take 2 seconds a pair and run for
        // about 8.
        if (m->next == m->frames.end()) return m->end();
        dt = 0;
    }
    // The position between the two frames: 0.125 seconds into a pair lasting 0.5 gives 0.25. play
    // refuses an interval of zero, so the division is valid.
    const double p = dt / frame_interval;
    // dt is below the interval here, so this catches a clock that has gone backwards.
    if (p < 0 || p > 1) {
        snprintf(comment, sizeof comment, "bad p of %.2f  %d-->%d\n", p, m->current->id, m->next->id);
        output_it(comment);
        return;
    }
    // Each in-between knot is built from an empty one, so nothing is left over from the previous
    // step.
    tweenKnot = Knot();
    if (tweenKnot.tween(*m->current, *m->next, p)) {
        show(tweenKnot);
    } else {
        complain("!tween failure!!\n");
        m->end();
    }
}
}  // namespace

// Gives the first frame's id and the largest id, which need not be the last frame's: ids 3, 7, 5
// give 3:7.
std::string Movie::ID() const {
    if (frames.size() < 2) return "too few frames";
    int largest = frames.front().id;
    for (const Knot& k : frames) largest = std::max(largest, k.id);
    return std::to_string(frames.front().id) + ":" + std::to_string(largest);
}

void Movie::end() {
    // The command is copied and playback stopped before it runs, so it can start a movie, even
    // this one, without being stopped again here.
    const std::string line = atEnd;
    stopMovie();
    if (!line.empty()) {
        std::string text = line;
        // run_line takes a writable, zero-terminated buffer, so the string is copied into one.
        std::vector<char> buffer(text.begin(), text.end());
        buffer.push_back(0);
        run_line(buffer.data());
    }
}

void stopMovie() {
    // The callback is removed only if a movie was playing; otherwise the idle slot is left as it
    // is.
    if (!currentlyPlaying.empty()) install_idle(nullptr);
    currentlyPlaying.clear();
}

void movieInit() {
    // Playback stops before the map is cleared, since its iterators point into the frames about to
    // be destroyed.
    stopMovie();
    movie.clear();
    currentMovie = nullptr;
    tweenKnot = Knot();
    unnamed_movies = 0;
}

bool setCurrentMovie(const std::string& name) {
    if (movie.empty()) {
        output_it("no movies loaded\n");
        return false;
    }
    if (name.empty()) {
        // An empty name selects the first movie in name order, not the one that is current.
        currentMovie = &movie.begin()->second;
        return true;
    }
    auto it = movie.find(name);
    if (it == movie.end()) {
        complain("!movie `%s' not found", name.c_str());
        return false;
    }
    currentMovie = &it->second;
    return true;
}

void loadMovie(const char* file, const char* name, int npar) {
    FILE* f = nullptr;
    if (!open_file(file, "rb", &f)) return;
    output_it("loading movie %s\n", file);
    Movie m;
    for (;;) {
        Knot k;
        // Reads frames until one cannot be read, which is also how the end of the file is noticed.
        if (!loadKnotFromFile(f, &k)) break;
        m.frames.push_back(std::move(k));
    }
    fclose(f);
    if (m.frames.size() < 2) {
        complain("!movie `%s' needs at least two frames", file);
        return;
    }
    // Without an explicit name each load goes to the same entry, so a second load replaces the
    // first.
    m.name = npar == 3 ? name : "movie";
    // the report names the movie as it is stored, as later `movie' commands call it
    snprintf(comment, sizeof comment, "movie `%s' read with %d frames\n", m.name.c_str(),
             static_cast<int>(m.frames.size()));
    output_it(comment);
    if (refuse_playing(m.name)) return;
    // the map keeps its entries in place: a replaced current movie stays current under its name
    const std::string key = m.name;
    movie[key] = std::move(m);
}

void showFrame(int n) {
    if (!currentMovie) {
        output_it("no current movie\n");
        return;
    }
    if (n < 1 || n > static_cast<int>(currentMovie->frames.size())) {
        complain("!invalid frame number %d", n);
        return;
    }
    auto it = currentMovie->frames.begin();
    // Frames are numbered from 1 for the user, so frame 1 needs no step.
    std::advance(it, n - 1);
    it->copyToClassic();
    // Marks the picture as out of date; unlike show, this does not draw at once.
    par_dirty = 1;
}

void addToCurrentMovie() {
    if (!currentMovie) {
        output_it("no current movie\n");
        return;
    }
    if (number_of_components <= 0) {
        complain("!nothing to add");
        return;
    }
    if (refuse_playing(currentMovie->name)) return;
    Knot k;
    k.copyFromClassic();
    currentMovie->frames.push_back(std::move(k));
}

void saveMovie(const char* file, const std::string& name) {
    if (!setCurrentMovie(name)) return;
    FILE* f = nullptr;
    if (!open_file(file, "w", &f)) return;
    // The frames follow one another in a single file, in playing order.
    for (Knot& k : currentMovie->frames) saveBKnotToFile(f, &k, NDCompFloat);
    fclose(f);
}

void setAtEndCommand(const std::string& name, const std::string& command) {
    if (!setCurrentMovie(name)) return;
    currentMovie->atEnd = command;
    if (par_verbose >= 2) output_it("set atend to `%s'\n", command.c_str());
}

void setTime(const std::string& name, double value, char kind) {
    if (!setCurrentMovie(name)) return;
    const double n = static_cast<double>(currentMovie->frames.size());
    // Kind f gives the time per frame, anything else the total, and the total is what is stored:
    // 0.5 per frame with 20 frames stores 10.
    currentMovie->time = kind == 'f' ? value * n : value;
    snprintf(comment, sizeof comment, "time set to %.1fs (frame time %.1fs)\n", currentMovie->time,
             currentMovie->time / n);
    output_it(comment);
}

void setTween(const std::string& name, bool on) {
    if (setCurrentMovie(name)) currentMovie->tween = on;
}

void newMovie(const char* name, int tween, int npar, double time) {
    Movie m;
    if (npar >= 2 && name && name[0]) {
        m.name = name;
    } else {
        // Unnamed movies become m0, m1 and so on; movieInit starts the numbers again.
        m.name = "m" + std::to_string(unnamed_movies++);
    }
    if (npar >= 3) m.time = time;
    if (npar >= 4) m.tween = tween != 0;
    if (refuse_playing(m.name)) return;
    // The name is copied first because m is moved from before setCurrentMovie needs it.
    const std::string key = m.name;
    movie[key] = std::move(m);
    setCurrentMovie(key);
}

void listMovies(bool compact) {
    if (compact) {
        std::string names;
        for (const auto& [name, m] : movie) names += (names.empty() ? "" : " ") + name;
        output_it("%s\n", movie.empty() ? "none" : names.c_str());
        return;
    }
    for (const auto& [name, m] : movie) {
        snprintf(comment, sizeof comment, "%s:   %s  %lu  %d  %.1f\n", name.c_str(), m.ID().c_str(),
                 static_cast<unsigned long>(m.frames.size()), m.tween ? 1 : 0, m.time);
        output_it(comment);
    }
}

void play(const std::string& name, bool backwards) {
    if (!setCurrentMovie(name)) return;
    Movie* m = currentMovie;
    if (m->frames.size() < 2) {
        complain("!movie needs at least 2 frames");
        return;
    }
    // Fixed when playback starts, so a later setTime takes effect at the next play. A time of 10
    // with 20 frames gives 0.5 seconds each.
    frame_interval = m->time / static_cast<double>(m->frames.size());
    // Puts the last change far in the past, so the first idle call shows a frame at once.
    last_frame_T = elapsed_T() - 999999.99;
    // Backward play takes precedence over the tween setting and shows whole frames.
    if (backwards) {
        currentlyPlaying = m->name;
        m->backward = m->frames.rbegin();
        install_idle(playBackward);
    } else if (!m->tween) {
        currentlyPlaying = m->name;
        m->current = m->frames.begin();
        install_idle(playForward);
    } else {
        // Tweening divides by the interval; the two plain modes merely compare with it, so they
        // accept zero.
        if (frame_interval <= 0) {
            complain("!bad value of %f for seconds per frame!", frame_interval);
            return;
        }
        currentlyPlaying = m->name;
        tweenKnot = Knot();
        m->current = m->frames.begin();
        m->next = std::next(m->current);
        // Replaces the time set above, so the first pair starts near position 0 and is not
        // skipped.
        last_frame_T = elapsed_T();
        install_idle(playForwardTween);
    }
}

// ---- the stick animation

namespace {
double dot(const double a[3], const double b[3]) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
void cross(const double a[3], const double b[3], double out[3]) {
    out[0] = a[1] * b[2] - a[2] * b[1];
    out[1] = a[2] * b[0] - a[0] * b[2];
    out[2] = a[0] * b[1] - a[1] * b[0];
}

// one stick from bead to its successor in the parent frame X, Y, Z with origin P; the stick's frame
// and the far end in it become the next stick's parent and origin
void output_bead_as_anim(FILE* out, int bead, int component, double frame[3][3], double origin[3]) {
    const double* colour = links[component].colour;
    fprintf(out, "begin\nstick %f %f %f\n%f %f %f\n", colour[0], colour[1], colour[2], origin[0], origin[1],
            origin[2]);
    const double* a = location[bead];
    const double* b = location[next_bead[bead]];
    const double d[3] = {b[0] - a[0], b[1] - a[1], b[2] - a[2]};
    const double length = sqrt(dot(d, d));
    // Two beads at the same place give no direction; the stick then points along z.
    double w[3] = {0, 0, 1}, u[3], v[3];
    if (length > 0)
        for (int k = 0; k < 3; k++) w[k] = d[k] / length;
    const double z[3] = {0, 0, 1}, x[3] = {1, 0, 0};
    // u must be perpendicular to w. Crossing with z nearly vanishes when w lies within about 1.3
    // degrees of the z axis, so x is used there: w = (0, 0, 1) gives u = (0, 1, 0) and v = (-1, 0,
    // 0).
    cross(w, w[2] * w[2] > 2000 * (w[0] * w[0] + w[1] * w[1]) ? x : z, u);
    const double ul = sqrt(dot(u, u));
    if (ul > 0)
        for (double& c : u) c /= ul;
    cross(w, u, v);
    const double* axes[3] = {u, v, w};
    // Writes the stick's axes in terms of the parent's, so frame must still hold the parent's axes
    // and is overwritten only afterwards.
    for (int k = 0; k < 3; k++)
        fprintf(out, "%f %f %f%s", dot(axes[k], frame[0]), dot(axes[k], frame[1]), dot(axes[k], frame[2]),
                k < 2 ? " " : "\n");
    fprintf(out, "1 1 1\n");
    for (int k = 0; k < 3; k++) {
        frame[0][k] = u[k];
        frame[1][k] = v[k];
        frame[2][k] = w[k];
    }
    // The far end as seen in the stick's own frame. As w runs along d, a stick of length 2 gives
    // (0, 0, 2), apart from rounding.
    origin[0] = dot(d, u);
    origin[1] = dot(d, v);
    origin[2] = dot(d, w);
}
}  // namespace

void write_anim(FILE* out) {
    fprintf(out, "1\n");
    // With several components an empty node at the origin holds them side by side; a single one
    // needs no such parent.
    const bool group = number_of_components >= 2;
    if (group) fprintf(out, "begin\nempty 0 0 0\n0 0 0\n1 0 0 0 1 0 0 0 1\n1 1 1\n");
    for (int c = 0; c < number_of_components; c++) {
        const FilamentC& f = links[c];
        // Each component starts again from the world axes and its own first bead, independent of
        // the chain before it.
        double frame[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
        double origin[3] = {location[f.first][0], location[f.first][1], location[f.first][2]};
        // A closed component has a stick from its last bead back to the first, an open one does
        // not: 5 beads give 5 sticks or 4.
        const int last = f.closed ? f.last : f.last - 1;
        int sticks = 0;
        for (int bead = f.first; bead <= last && !drawing_file_stopped(); bead++, sticks++)
            output_bead_as_anim(out, bead, c, frame, origin);
        // Each stick was left open so that the next became its child. Ending as many as were begun
        // keeps the nesting balanced even after an early stop.
        for (int k = 0; k < sticks; k++) fprintf(out, "end\n");
    }
    if (group) fprintf(out, "end\n");
}

void output_as_anim(const char* name, int npar) {
    std::string file = npar >= 1 ? name : "test";
    if (!ends_in(".anim", file.c_str())) file += ".anim";
    FILE* f = nullptr;
    if (!open_file(file.c_str(), "w", &f)) return;
    // Comes before write_anim, whose loop asks drawing_file_stopped at each bead.
    drawing_file_begins();
    write_anim(f);
    if (!close_drawn_file(f, file.c_str())) return;
    output_it("Data written to file `%s'.\n", file.c_str());
}

// saving.cpp — saving knots.
#include "files/saving.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "construct/graph.h"
#include "construct/transform.h"
#include "model/internal_knots.h"
#include "files/loading.h"
#include "files/native_file.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/files.h"
#include "foundation/keywords.h"
#include "foundation/parameters.h"
#include "foundation/print_formats.h"
#include "foundation/random.h"
#include "foundation/registry.h"
#include "foundation/run_flags.h"
#include "foundation/text_helpers.h"
#include "foundation/vectors.h"
#include "invariants/names.h"
#include "model/knot_name.h"
#include "lattice/cube.h"
#include "lattice/newsud.h"
#include "model/arrays.h"
#include "model/knot_metadata.h"
#include "workbench/celtic.h"

// Turns a save request into a file name and a format, then writes the knot held in the global
// arrays. new_save_link_to_file resolves the name's special forms and picks the format; it hands
// that format to save_link_to_file through par_save_format, which it restores afterwards.
// save_link_to_file expands further forms, checks the bead limits and passes a writer (plain text,
// NEWSUD or native) to write_atomically. A successful write there is recorded in last_file_saved
// and in the ring of recent names. saveDated builds a name and re-enters through
// new_save_link_to_file, while graph mode branches off to old_save_link_to_file.
char ascii_coord_format[12] = "%.15g";
// One-shot request to append: save_link_to_file clears it just before writing, so a failed write
// uses it up, while a save turned away earlier leaves it set.
int append_save = 0;
int output_newsud_coordinates_use_new = 1;
char* last_file_saved = nullptr;
double timer_last_time_saved = 0;

namespace {

constexpr char random_name_characters[] = "1234567890poiuytrewqasdfghjklmnbvcxz";

// the ring of the ten most recent names saved
std::string ring[10];
// The slot the next name goes into, so the newest name sits one slot before it, modulo ten.
int ring_index = 0;

// automatic names
std::string auto_format = "%d.k";
int auto_index = 0;

// dated names
std::string date_prefix;
// Number of the next dated name: 0 gives "a", 25 gives "z", 26 gives "aa" and 28 gives "ac".
int date_index = 0;
std::string last_dated = "__not_set";

// the format words in their order of testing, each with its number
struct FormatWord {
    const char* word;
    int format;
};
// The search stops at the first word that matches, so the order matters when an entry is added.
// Several words may share one number.
constexpr FormatWord format_words[] = {
    {"float", 0},   {"LOCF", 0},    {"short", 1},     {"LOCS", 1},  {"char", 2},     {"LOCC", 2},   {"LOCI", 4},
    {"ascii", 3},   {"raw", 3},     {"txt", 3},       {"int", 6},   {"iraw", 6},     {"oascii", 16}, {"oraw", 16},
    {"ming", 5},    {"double", 14}, {"LOCD", 14},     {"trace", 10}, {"newsud", 18}, {"html", 12},  {"oneline", 17},
    {"vect", 19},   {"basepair", 22}, {"eobj", 20},   {"cube", 21}, {"clk", 21},     {"qhull", 100}};

// Decides which writer save_link_to_file uses: a number listed here goes to
// output_ascii_coordinates, 18 goes to the NEWSUD writer and what is left goes to the native
// writer. A new text format must be added here as well as in output_ascii_coordinates, or it is
// written as a native file.
bool is_text_format(int f) {
    switch (f) {
        case 3: case 5: case 6: case 10: case 12: case 13: case 15: case 16: case 17: case 19: case 20: case 22:
        case 100:
            return true;
        default:
            return false;
    }
}

// Empty when there is no component, which can happen because save_link_to_file lets a drawing with
// Celtic cells through without one.
const char* knot_or_link() { return number_of_components == 1 ? "knot" : number_of_components > 1 ? "link" : ""; }

void say(const std::string& text) { output_long_text(text); }

// ascii_coord_format is used as the format string itself, so it must hold exactly one conversion
// that takes a double. Text beyond 63 characters is cut.
std::string coordinate(double x) {
    char buffer[64];
    snprintf(buffer, sizeof buffer, ascii_coord_format, x);
    return buffer;
}

void put_line(FILE* f, const std::string& s) { fwrite(s.data(), 1, s.size(), f); }

std::string three(int b, const char* between) {
    return coordinate(location[b][0]) + between + coordinate(location[b][1]) + between + coordinate(location[b][2]);
}

// fills a checked one-integer format
std::string fill_integer_format(const std::string& format, int value) {
    char buffer[command_word_size + 64];
    snprintf(buffer, sizeof buffer, format.c_str(), value);
    return buffer;
}

// The file the write lists would open for name, found the way open_file finds one, without touching it:
// 1 found (into path), 0 nowhere writable, -1 refused because it exists and noclobber is set. An existing
// file counts when it can be written, whether or not its folder can take new files.
int resolve_write_path(const char* name, std::string& path) {
    std::vector<std::string> candidates;
    // The temporary folder, when set, is tried ahead of the write path, so a usable file there
    // wins.
    if (temporary_path) candidates.push_back(std::string(temporary_path) + "/" + name);
    if (name[0] == '/') {
        candidates.push_back(name);
    } else {
        for (const PathEntry* e = first_write_path_entry; e; e = e->next)
            candidates.push_back(e->folder == "." ? std::string(name) : e->folder + "/" + name);
        // Without any write path entry the name is taken as it stands, relative to the current
        // folder.
        if (!first_write_path_entry) candidates.push_back(name);
    }
    for (const std::string& c : candidates) {
        struct stat st;
        const bool exists = stat(c.c_str(), &st) == 0;
        if (exists && S_ISDIR(st.st_mode)) continue;
        // An existing file needs write permission itself; a new one needs a folder that can be
        // both written and searched. A candidate that fails is passed over and the next one tried.
        if (exists ? access(c.c_str(), W_OK) != 0 : access(folder_of(c).c_str(), W_OK | X_OK) != 0) continue;
        // The first usable candidate settles the matter: if it exists under noclobber the save is
        // refused, without looking for a free name in a later folder. Appends are refused as well,
        // because this function is not told of them.
        if (exists && par_noclobber) {
            snprintf(output_buffer, sizeof output_buffer, "file `%s' already exists, ignoring save...\n", c.c_str());
            output_it(output_buffer);
            return -1;
        }
        path = c;
        return 1;
    }
    return 0;
}

// Writes the file name through open_for_replacing: a temporary beside it, renamed over it only when every
// write and the close succeeded; an append adds to the old file where it is. false (the old file untouched,
// no temporary left) otherwise. A symbolic link is followed, so that the link stays and its target is saved;
// a FIFO or a device is refused (a FIFO nobody reads would block for ever); a file with other hard links,
// or whose folder takes no temporary file, is written in place.
bool write_atomically(const char* name, bool append, const std::function<bool(FILE*)>& writer) {
    if (writing_refused("save")) return false;
    std::string path;
    const int found = resolve_write_path(name, path);
    if (found <= 0) {
        // Only the result 0 needs a complaint here, as resolve_write_path has already printed its
        // message when it returns -1.
        if (found == 0) complain("!can't open file `%s'", name);
        return false;
    }
    bool refused = false;
    FILE* f = open_for_replacing(path.c_str(), append ? "ab" : "wb", &refused);
    if (!f) {
        if (!refused) complain("!can't open file `%s'", name);
        return false;
    }
    // Asked while f is still open, because the stream may not be used after it is closed and the
    // answer decides how each later failure is handled.
    const bool in_place = !replacement_temporary(f);
    // a writer that refuses the knot has said why; a failed write is said here
    const bool written = writer(f);
    // Writers such as output_ascii_coordinates do not check their own writes. The stream keeps its
    // error flag, so one test after the last write catches an earlier failure, provided it comes
    // before the close.
    const bool failed = ferror(f) != 0;
    if (!written || failed) {
        // Written in place, the old contents may already be gone, so all that can be done is to
        // close the file and warn. With a temporary the old file is untouched and the temporary is
        // dropped.
        if (in_place) {
            fclose(f);
            complain("!writing `%s' in place failed: the file may be incomplete", name);
        } else {
            abandon_file(f);
            if (failed) complain("!`%s' not written", name);
        }
        return false;
    }
    // Buffered data may reach the disk only at the close, so a full disk can show up here after a
    // writer that seemed to succeed.
    if (fclose(f) != 0) {
        if (in_place) complain("!writing `%s' in place failed: the file may be incomplete", name);
        return false;
    }
    return true;
}

// Called only after a successful write, with the name as requested and not the path it was
// resolved to. The name must not be last_file_saved itself, which is freed before the copy is
// made; save_link_to_file passes its own string, so "*s" works.
void remember_saved(const char* name) {
    timer_last_time_saved = elapsed_T();
    free(last_file_saved);
    last_file_saved = strdup(name);
    ring[ring_index] = name;
    ring_index = (ring_index + 1) % 10;
}

// the automatic-name forms: 1 when the command was only a setting (or refused), 0 when name was replaced
int autogenerate_filename(std::string& name, const char* word, int npar) {
    if (npar == 1) {
        if (name == "*++") {
            auto_index++;
        } else if (name == "*--") {
            auto_index--;
        } else if (name == "*f" || name == "*f++") {
            // The name is filled in before the index moves: at index 4 "*f++" saves to "4.k" and
            // announces "5.k", while "*f" saves to "4.k" and announces it again. The step comes
            // before the write, so a failed save still uses up its number.
            const bool step = name == "*f++";
            name = fill_integer_format(auto_format, auto_index);
            if (step) auto_index++;
            say("next save will be to file `" + fill_integer_format(auto_format, auto_index) + "'\n");
            return 0;
        } else if (name != "*f?") {
            complain("!unknown option");
            return 1;
        }
    } else if (npar == 2) {
        if (name == "*f") {
            // Checked when it is set, because later calls pass auto_format to snprintf without
            // looking at it again.
            if (!is_single_integer_format(word)) {
                complain("!file name format `%s' must hold exactly one integer conversion such as %%d", word);
                return 1;
            }
            auto_format = word;
        } else if (name == "*i") {
            // Text that does not start with a number sets the index to 0.
            auto_index = atoi(word);
            snprintf(output_buffer, sizeof output_buffer, "index set to %d\n", auto_index);
            output_it(output_buffer);
        } else {
            complain("!unknown option");
            return 1;
        }
    } else {
        complain("!bad usage of command");
        return 1;
    }
    say("next save will be to file `" + fill_integer_format(auto_format, auto_index) + "'\n");
    return 1;
}

}  // namespace

// n = 0 is the latest name and n = 9 the oldest kept; an unused slot gives an empty string. A
// remainder in C++ can be negative, hence the added ten: with ring_index 3 and n = 5, -3 becomes
// slot 7.
std::string lookbackFile(int n) { return ring[((ring_index - 1 - n) % 10 + 10) % 10]; }
std::string dated_prefix() { return date_prefix; }
std::string last_dated_name() { return last_dated; }

bool is_single_real_format(const char* text) { return single_bounded_conversion(text, "eEfFgG", true); }

// Returns 1 on success and 0 on failure. The newer way writes nothing unless the whole string was
// made and ends it with a newline, while the older one writes whatever it got and adds no newline.
int output_newsud_coordinates(FILE* f) {
    if (output_newsud_coordinates_use_new) {
        bool ok;
        const std::string s = NEWSUD(ok);
        if (!ok) return 0;
        put_line(f, s + "\n");
        return 1;
    }
    output_it("using old method\n");
    bool ok;
    const std::string s = NEWSUD(ok);
    // the old writer puts the letters out as it walks: a failure leaves what it had written
    put_line(f, s);
    return ok;
}

// Writes a header, then the beads of each component, then a trailer, with the format number
// choosing the form of each part. It returns false only for formats 5 and 17 with other than one
// component, before a byte is written; write errors are left for the caller to find on the stream.
bool output_ascii_coordinates(FILE* f, int format) {
    if ((format == 5 || format == 17) && number_of_components != 1) {
        complain("!must be a one component knot");
        return false;
    }
    char buffer[256];
    if (format == 100) {
        snprintf(buffer, sizeof buffer, "3\n%d\n", number_of_beads);
        put_line(f, buffer);
    } else if (format == 12) {
        put_line(f, "<html><head></head><body><pre>\n");
    } else if (format == 5) {
        snprintf(buffer, sizeof buffer, "{%d}\n", number_of_beads);
        put_line(f, buffer);
    } else if (format == 17) {
        snprintf(buffer, sizeof buffer, "%d  ", number_of_beads);
        put_line(f, buffer);
    } else if (format == 19) {
        snprintf(buffer, sizeof buffer, "VECT\n%d %d %d\n", number_of_components, number_of_beads,
                 number_of_components);
        put_line(f, buffer);
        std::string counts, ones;
        for (int c = 0; c < number_of_components; c++) {
            if (c) counts += " ", ones += " ";
            // A VECT file marks a closed polyline by a negative vertex count, so a closed
            // component with beads 0 to 9 gives -10. The row of ones gives each polyline one
            // colour, which is written after the coordinates.
            counts += (links[c].closed ? "-" : "") + std::to_string(links[c].last - links[c].first + 1);
            ones += "1";
        }
        put_line(f, counts + "\n" + ones + "\n");
    } else if (format == 20) {
        put_line(f, knot_name ? "# " + std::string(knot_name) + "\n" : std::string("# a knot\n"));
        put_line(f, std::to_string(number_of_beads) + "\n");
    } else if (format == 10) {
        // The count has to include the repeated first bead that ends each closed component: one
        // closed component of 5 beads announces 6 points and writes 6 lines.
        int closed = 0;
        for (int c = 0; c < number_of_components; c++) closed += links[c].closed != 0;
        put_line(f, std::to_string(number_of_beads + closed) + "\n");
    }
    for (int c = 0; c < number_of_components; c++) {
        const FilamentC& l = links[c];
        // The formats left out either mark a new component in another way, such as the leading 0
        // of format 10 or the component number of format 22, or have a layout without blank lines.
        const bool blank_between = format == 3 || format == 5 || format == 6 || format == 15 || format == 12 ||
                                   format == 13;
        if (c > 0 && blank_between) put_line(f, "\n");
        if (format == 16) {
            snprintf(buffer, sizeof buffer, "Component %d of %d %s\n", c, number_of_components,
                     l.closed ? "closed" : "open");
            put_line(f, buffer);
        }
        for (int b = l.first; b <= l.last; b++) {
            const double* p = location[b];
            switch (format) {
                case 5:
                    put_line(f, three(b, ",\t ") + "\n");
                    break;
                case 6:
                case 15:
                    // Rounds to whole numbers, so the result is faithful only for a knot already
                    // on the lattice. save_link_to_file calls translate_to_lattice beforehand for
                    // format 6 but not for 15.
                    snprintf(buffer, sizeof buffer, "%.0f %.0f %.0f\n", p[0], p[1], p[2]);
                    put_line(f, buffer);
                    break;
                case 12:
                    snprintf(buffer, sizeof buffer, "%f %f %f\n", p[0], p[1], p[2]);
                    put_line(f, buffer);
                    break;
                case 13:
                    snprintf(buffer, sizeof buffer, "%.0f & %.0f & %.0f\\\\\n", p[0], p[1], p[2]);
                    put_line(f, buffer);
                    break;
                case 17:
                    put_line(f, three(b, " ") + "  ");
                    break;
                case 10:
                    // The leading 0 starts a new curve and 1 continues it, which keeps separate
                    // components from being joined.
                    snprintf(buffer, sizeof buffer, "%d %f %f %f\n", b == l.first ? 0 : 1, p[0], p[1], p[2]);
                    put_line(f, buffer);
                    break;
                case 22:
                    snprintf(buffer, sizeof buffer, "a %d %f %f %f\n", c, p[0], p[1], p[2]);
                    put_line(f, buffer);
                    break;
                default:
                    put_line(f, three(b, " ") + "\n");
            }
        }
        if (format == 10 && l.closed) {
            const double* p = location[l.first];
            snprintf(buffer, sizeof buffer, "1 %f %f %f\n", p[0], p[1], p[2]);
            put_line(f, buffer);
        }
    }
    if (format == 12) put_line(f, "</pre></body></html>\n");
    if (format == 17) put_line(f, "\n");
    if (format == 19)
        for (int c = 0; c < number_of_components; c++) {
            snprintf(buffer, sizeof buffer, "%f %f %f 1\n", links[c].colour[0], links[c].colour[1],
                     links[c].colour[2]);
            put_line(f, buffer);
        }
    if (format == 20)
        for (int c = 0; c < number_of_components; c++) {
            // Lists the bead numbers of the component, counted from 0, with "l" for a closed
            // component and "s" for an open one. A closed component with beads 0 to 2 gives "l 0 1
            // 2".
            std::string line = links[c].closed ? "l" : "s";
            for (int b = links[c].first; b <= links[c].last; b++) line += " " + std::to_string(b);
            put_line(f, line + "\n");
        }
    return true;
}

// Saves in the format held in par_save_format; returns 1 when saved and 0 otherwise. The checks
// come before the file is opened, so a request turned away leaves an existing file alone.
int save_link_to_file(const char* given, int count) {
    // A name of fewer than ten characters starting with "/" is taken as a dated-name command and
    // not as a path. The result is 1 whatever saveDated did.
    if (given[0] == '/' && strlen(given) < 10) {
        saveDated(given);
        return 1;
    }
    if (par_graph_mode) return old_save_link_to_file(given, count);
    if (count < 1) {
        complain("!needs an argument (save)");
        return 0;
    }
    if (number_of_components < 1 && !celtic_drawing_cells) {
        complain("!nothing to save");
        return 0;
    }
    std::string name = given;
    if (name == "*" || name == "*l") {
        if (!last_file_loaded) {
            complain("!no last file loaded, not saving");
            return 0;
        }
        name = last_file_loaded;
    } else if (name == "*s") {
        if (!last_file_saved) {
            complain("!no last file saved, not saving");
            return 0;
        }
        name = last_file_saved;
    } else if (name == "*t") {
        // Elapsed time rounded to whole seconds, so 125 seconds gives the name "02m05s".
        const int seconds = static_cast<int>(std::lround(elapsed_T()));
        char text[32];
        snprintf(text, sizeof text, "%02dm%02ds", seconds / 60, seconds % 60);
        name = text;
    }
    // Each "?" gets its own random character. This runs after the "*" forms, so a name taken from
    // the last load or save is expanded too.
    for (char& ch : name)
        if (ch == '?') ch = random_name_characters[rand_integer(0, 36)];
    // Being outside the bead limits is not treated as an error: it is mentioned only when
    // par_verbose is set, but the caller still gets 0.
    if (number_of_beads > par_save_maximum_beads || number_of_beads < par_save_minimum_beads) {
        if (par_verbose) {
            snprintf(output_buffer, sizeof output_buffer, "number of beads (%d) outside of range [%d, %d], not saving\n",
                     number_of_beads, par_save_minimum_beads, par_save_maximum_beads);
            output_it(output_buffer);
        }
        return 0;
    }
    const int format = par_save_format;
    if (format == 11) {
        complain("sformat 11 is obsolete, use something like `save |tmp'");
        return 0;
    }
    if (name.size() >= 2) {
        // Only the first "\#" is replaced: "a\#.k" with 60 beads becomes "a60.k".
        const size_t at = name.find("\\#");
        if (at != std::string::npos) name.replace(at, 2, std::to_string(number_of_beads));
    }
    if (format == 12 && !ends_in(".html", name.c_str())) name += ".html";
    const bool append = append_save != 0;
    append_save = 0;
    // Must come before the writer runs, because the writer reads the coordinates straight from the
    // global arrays.
    if (format == 6 || format == 21) translate_to_lattice();

    bool ok;
    if (is_text_format(format)) {
        ok = write_atomically(name.c_str(), append, [&](FILE* f) { return output_ascii_coordinates(f, format); });
        if (!ok) return 0;
        remember_saved(name.c_str());
        if (par_verbose) say(std::string(knot_or_link()) + " saved to `" + name + "' as plain text\n");
    } else if (format == 18) {
        ok = write_atomically(name.c_str(), append, [](FILE* f) { return output_newsud_coordinates(f) == 1; });
        if (!ok) return 0;
        remember_saved(name.c_str());
        if (par_verbose) say(std::string(knot_or_link()) + " saved to `" + name + "' as NEWSUD\n");
    } else {
        ok = write_atomically(name.c_str(), append, [&](FILE* f) { return save_native_knot_file(f, format); });
        if (!ok) return 0;
        remember_saved(name.c_str());
        if (par_verbose) say(std::string(knot_or_link()) + " saved to `" + name + "'\n");
        if (par_verbose >= 2) {
            std::string line;
            for (int n = 0; n < 10; n++)
                if (!lookbackFile(n).empty()) line += std::to_string(n) + "|" + lookbackFile(n) + " ";
            say(line + "\n");
        }
    }
    return 1;
}

// Order matters here: the preferences folder and the "*" forms are settled first, then the "--"
// escape, internal storage, ".name" and "!", and only then is the format chosen from the finished
// name. Returns 0 when only a setting was changed.
int new_save_link_to_file(const char* given, const char* format_word, int value, bool value_is_integer, int npar) {
    if (npar < 1 || !given[0]) {
        usage(save_usage);
        return 0;
    }
    char resolved[command_word_size + 300];
    snprintf(resolved, sizeof resolved, "%s", given);
    if (resolved[0] == '&' && !convert_to_preferences_folder(resolved, sizeof resolved)) return 0;
    std::string name = resolved;
    // "*l", "*s", "*t" and a bare "*" are left for save_link_to_file. The length test also matters
    // because strchr would find the terminating null of "lst" if name[1] were null.
    if (name.size() >= 2 && name[0] == '*' && !strchr("lst", name[1])) {
        if (autogenerate_filename(name, format_word, npar)) return 0;
        npar = 1;
    }
    bool escaped = false;
    // One dash is removed and the internal store bypassed, so "--x" saves to a real file called
    // "-x".
    if (name.compare(0, 2, "--") == 0) {
        name.erase(0, 1);
        escaped = true;
    }
    // A leading "-", "\", "|" or single "." stores the knot internally under the rest of the name.
    // A name starting with ".." stays a file name, so that paths such as "../x" work.
    if (!escaped && internalEnabled && !name.empty() &&
        (name[0] == '-' || name[0] == '\\' || name[0] == '|' || (name[0] == '.' && name[1] != '.')) &&
        name != ".name")
        return saveInternally(name.substr(1), false);
    if (name == ".name") {
        if (!knot_name) {
            complain("!knot is not named");
            return 0;
        }
        name = std::string(knot_name) + ".k";
    }
    // Replaces every "!" by the bead count; the loop ends because the digits put in contain no
    // "!".
    for (size_t at; (at = name.find('!')) != std::string::npos;) name.replace(at, 1, std::to_string(number_of_beads));
    // Lowest priority first: the default format, then the name's ending, then the format word.
    // "a.txt" is therefore written as format 3, but as format 0 when the word "float" is given.
    int format = par_save_format;
    if (ends_in(".txt", name.c_str())) format = 3;
    if (ends_in(".vect", name.c_str())) format = 19;
    if (ends_in(".news", name.c_str()) || ends_in("newsud", name.c_str())) format = 18;
    if (npar >= 2) {
        // only a number is a format number: the decoder also types "t" and "o" (true, on) as integers
        const char c = format_word[0];
        if (value_is_integer && (isdigit(static_cast<unsigned char>(c)) || c == '-' || c == '+')) {
            format = value;
        } else {
            bool found = false;
            for (const FormatWord& w : format_words)
                if (scom_igcase(format_word, w.word)) {
                    format = w.format;
                    found = true;
                    break;
                }
            if (!found) {
                complain("!unknown option, nothing saved");
                return 0;
            }
        }
    }
    if (format != par_save_format && par_verbose >= 2) {
        snprintf(output_buffer, sizeof output_buffer,
                 "using save format %d instead of default specified by `sformat' (%d)\n", format, par_save_format);
        output_it(output_buffer);
    }
    // save_link_to_file takes no format argument and reads this global, so it is changed for the
    // one call. No return may be added between here and the restoring line, or the default format
    // would stay changed.
    const int kept = par_save_format;
    par_save_format = format;
    const int ok = save_link_to_file(name.c_str(), 1);
    par_save_format = kept;
    return ok;
}

int silent_new_save_link_to_file(const char* name, const char* format_word, int value, bool value_is_integer,
                                 int npar) {
    // The previous value is restored, not 0, so a caller that was already silent stays silent.
    const int kept = par_silent;
    par_silent = 1;
    const int ok = new_save_link_to_file(name, format_word, value, value_is_integer, npar);
    par_silent = kept;
    return ok;
}

// Handles "/?" (show the last dated name), "/." with a text (set the prefix), "/" with one or two
// lower-case letters (set the position) and "/" alone, the only form that saves.
void saveDated(const char* name) {
    const size_t n = strlen(name);
    if (strcmp(name, "/?") == 0) {
        say(last_dated + "\n");
        return;
    }
    if (n >= 3 && name[1] == '.') {
        date_prefix = name + 2;
        return;
    }
    if (n == 2 && islower(static_cast<unsigned char>(name[1]))) {
        // The letters given count as already used: "/c" sets 3, so the next save gets "d".
        date_index = name[1] - 96;
        return;
    }
    if (n == 3 && islower(static_cast<unsigned char>(name[1])) && islower(static_cast<unsigned char>(name[2]))) {
        // Continues the same count: "/ab" gives 26 + 2 = 28, which is written as "ac", and "/az"
        // gives 52, written as "ba".
        date_index = 26 * (name[1] - 96) + (name[2] - 96);
        return;
    }
    if (n != 1) {
        snprintf(output_buffer, sizeof output_buffer, "unknown usage `%s'\n", name);
        output_it(output_buffer);
        return;
    }
    // The date is taken once and kept, so later saves in the same run share the prefix even after
    // midnight, until "/." sets another.
    if (date_prefix.empty()) {
        const time_t now = time(nullptr);
        struct tm local;
        localtime_r(&now, &local);
        char text[32];
        strftime(text, sizeof text, "%e%b%y", &local);
        // %e pads a one-digit day with a space, which is dropped here so that the file name has
        // none.
        for (char* p = text; *p; p++)
            if (*p != ' ') date_prefix += static_cast<char>(tolower(static_cast<unsigned char>(*p)));
    }
    std::string letters;
    if (date_index >= -25 && date_index <= 25) {
        letters = std::string(1, static_cast<char>('a' + date_index));
    } else {
        // The first letter counts from 1 and the second from 0, hence the different offsets: 26
        // gives "aa" and 51 gives "az".
        letters += static_cast<char>(96 + date_index / 26);
        letters += static_cast<char>(97 + date_index % 26);
    }
    const int kept = par_noclobber;
    // Forced on so that a dated save does not replace a file from an earlier run that has the same
    // date and letter.
    par_noclobber = 1;
    // the file records when it was made, as "meta -date" does
    metas_join_reset();
    add_creation_date_meta();
    const std::string file = date_prefix + letters + ".k";
    new_save_link_to_file(file.c_str(), "", 0, false, 1);
    par_noclobber = kept;
    // Advances whatever the save returned, so a letter refused because its file exists is passed
    // over at the next "/". last_dated likewise holds the last name tried.
    date_index++;
    last_dated = date_prefix + letters;
}

// Writes a graph in graph mode and otherwise a raw binary dump of the arrays. It ignores
// append_save and does not call remember_saved, so "*s" and the list of recent names are
// unaffected.
int old_save_link_to_file(const char* given, int count) {
    if (count < 1 || !given[0]) {
        complain("!Needs an argument.");
        return 0;
    }
    std::string name = given;
    const char* percent = strchr(given, '%');
    // A "%" with something after it makes the name a format filled with par_iteration: "f%03d.k"
    // at iteration 7 gives "f007.k". A "%" at the very end is kept as an ordinary character.
    if (percent && percent[1]) {
        if (!is_single_integer_format(given)) {
            complain("!file name format `%s' must hold exactly one integer conversion such as %%d", given);
            return 0;
        }
        name = fill_integer_format(given, par_iteration);
    }
    if (par_graph_mode)
        return write_atomically(name.c_str(), false, [&](FILE* f) { return write_graph(f, name.c_str()); }) ? 1 : 0;
    const bool ok = write_atomically(name.c_str(), false, [](FILE* f) {
        if (par_sview) {
            // The optional view block comes first: an 8-byte tag, whose two nulls are part of it,
            // then 16 doubles. A reader has to test for the tag before taking the first bytes as
            // the component count.
            fwrite("View-M\0\0", 1, 8, f);
            fwrite(rotL, sizeof(double), 16, f);
        }
        // the machine's own order, as the dump has always been
        fwrite(&number_of_components, sizeof(int), 1, f);
        for (int c = 0; c < number_of_components; c++) {
            fwrite(&links[c].first, sizeof(int32_t), 1, f);
            fwrite(&links[c].last, sizeof(int32_t), 1, f);
        }
        // The bead count must precede the arrays, since it gives the length of all three. They
        // follow one whole array after another, not bead by bead: with 4-byte ints, one component
        // of 10 beads takes 4 + 8 + 4 + 40 + 40 + 240 = 336 bytes without the view.
        fwrite(&number_of_beads, sizeof(int), 1, f);
        const size_t n = static_cast<size_t>(number_of_beads);
        fwrite(prev_bead, sizeof(int), n, f);
        fwrite(next_bead, sizeof(int), n, f);
        fwrite(location, sizeof(double[3]), n, f);
        // Reports success regardless of the fwrite results, because write_atomically tests the
        // stream's error flag itself.
        return true;
    });
    if (!ok) return 0;
    if (par_sview) output_it("\nView matrix saved.\n\n");
    if (par_verbose) say(std::string(knot_or_link()) + " saved to `" + name + "'.\n");
    return 1;
}

// alexander.cpp — the bridges file and the Alexander polynomial by the outside program "ND-alex".
#include "invariants/alexander.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/files.h"
#include "foundation/keywords.h"
#include "foundation/parameters.h"
#include "invariants/crossings.h"
#include "invariants/data_recording.h"
#include "invariants/outside_helpers.h"
#include "model/arrays.h"

// Turns the diagram of a single closed knot into a text list of crossings and has the outside
// program ND-alex work on it. For a number, ND-alex's output is read back and its value returned;
// for the polynomial, its output is a script fed to Maple or Mathematica, whose marked lines are
// printed. The command function sorts its words into settings or a computation, and the settings
// live in the globals here, which later computations read. Writing values to a file and the
// knottedness test both go through the same computation at -1 or -2.
std::string maple_executable;
std::string mathm_executable;
bool alex_use_mathematica = false;
std::string alex_scratch_name;

namespace {
bool environment_read = false;

void read_environment_once() {
    // The environment is consulted at the first use only, and a location that is already set wins
    // over it.
    if (environment_read) return;
    environment_read = true;
    if (maple_executable.empty())
        if (const char* e = getenv("NODARIUM_MAPLE_LOCATION")) maple_executable = e;
    if (mathm_executable.empty())
        if (const char* e = getenv("NODARIUM_MATHEMATICA_LOCATION")) mathm_executable = e;
}

// next along a cylinder's chain (the chains are shared by the under and the over strand)
Xing* next_along(const Xing* x, int edge) { return x->over_edge == edge ? x->next_on_over : x->next_on_under; }

int next_bead(const FilamentC& f, int b) { return b == f.last ? f.first : b + 1; }

// the number of the first crossing passed under, going forward from X along its over strand
int over_arc_of(const Xing* x, const FilamentC& f, int beads) {
    int b = x->over_edge;
    // On the first edge the walk begins just after X, since under-crossings before X belong to an
    // earlier arc.
    const Xing* start = next_along(x, b);
    // One step more than there are beads: with 10 beads, step 0 covers the rest of X's over edge,
    // steps 1 to 9 the other edges, and step 10 the first edge again from its start, where an
    // under-crossing lying before X is found at last.
    for (int steps = 0; steps <= beads; steps++) {
        for (const Xing* y = start; y; y = next_along(y, b))
            if (y->under_edge == b) return y->id;
        b = next_bead(f, b);
        start = first_xing_this_edge[b];
    }
    return 0;
}

// the removal of the scratch files when they are temporary
struct TemporaryFiles {
    std::string a, b;
    bool keep = false;
    ~TemporaryFiles() {
        // Runs on every return from alexander_compute once the names are set, so the early returns
        // there need no cleanup of their own.
        if (keep) return;
        if (!a.empty()) remove(a.c_str());
        if (!b.empty()) remove(b.c_str());
    }
};

// prints the algebra system's result lines (those that begin with "Nodarium"), without that word; a
// result that ends in a comma is a list going on in the next result line, and is printed joined to it
void print_result_lines(FILE* in) {
    char line[350];
    std::string result;
    while (fgets(line, sizeof line, in)) {
        if (strncmp(line, "Nodarium", 8) != 0) continue;
        std::string text = line + 8;
        if (!text.empty() && text.back() == '\n') text.pop_back();
        const size_t last = text.find_last_not_of(" \t\r");
        result += text;
        // A trailing comma holds the text back. The lines "Nodarium {1," and "Nodarium 2}" are
        // printed together as " {1, 2}".
        if (last != std::string::npos && text[last] == ',') continue;
        output_long_text(result + "\n");
        result.clear();
    }
    // Input that ends in the middle of a list still gets its collected part printed.
    if (!result.empty()) output_long_text(result + "\n");
}

// the integer a result line begins with, at most 64 bits: overflowed set (value the nearest end of the
// range) when its digits go past them
bool leading_integer(const char* line, long long& value, bool& overflowed) {
    const char* p = line;
    while (*p == ' ' || *p == '\t') p++;
    // A sign counts only when a digit follows it. Without a number the function returns false and
    // leaves value and overflowed untouched.
    if (!(isdigit(static_cast<unsigned char>(*p)) || ((*p == '-' || *p == '+') && isdigit(static_cast<unsigned char>(p[1])))))
        return false;
    // strtoll sets errno on overflow but does not clear it on success, so an old ERANGE would
    // otherwise be taken for one.
    errno = 0;
    value = strtoll(p, nullptr, 10);
    overflowed = errno == ERANGE;
    return true;
}
}  // namespace

int new_calculate_bridges(const char* file, bool& trivial) {
    // Cleared before the checks, so a refusal cannot leave the caller with an old true.
    trivial = false;
    if (number_of_components != 1) {
        complain("!must be a proper knot");
        return 0;
    }
    if (!links[0].closed) {
        complain("not defined for open-ended knots");
        return 0;
    }
    if (!is_a_valid_link()) return 0;
    FILE* out = nullptr;
    if (!open_file(file, "w", &out) || !out) return 0;
    const int n = compute_xings();
    // A knot diagram with at most two crossings is always the unknot, so there is nothing to write
    // and the caller supplies the answer 1.
    if (n <= 2) {
        trivial = true;
        free_xings();
        fclose(out);
        return 1;
    }
    const FilamentC& f = links[0];
    const int beads = f.last - f.first + 1;
    int count = 0;
    // Numbers the crossings from 1 in the order the knot passes under them. Testing the under edge
    // counts each crossing once although it is in two chains. This needs a pass of its own,
    // because an over arc may end at a crossing further along.
    for (int b = f.first; b <= f.last; b++)
        for (Xing* x = first_xing_this_edge[b]; x; x = next_along(x, b))
            if (x->under_edge == b) x->id = ++count;
    // Each crossing found must have been met exactly once as an under-crossing; a different count
    // means that the chains and the total disagree.
    if (count != n) {
        complain("!This can't happen!");
        free_xings();
        fclose(out);
        return 0;
    }
    fprintf(out, "\n%d\n", n);
    // Line k describes crossing k: the arc passing over it, named by the under-crossing where that
    // arc ends, and the sign. For the three-crossing trefoil the arcs are 3, 1, 2.
    for (int b = f.first; b <= f.last; b++)
        for (Xing* x = first_xing_this_edge[b]; x; x = next_along(x, b))
            if (x->under_edge == b) fprintf(out, "%d %d\n", over_arc_of(x, f, beads), x->sign);
    fclose(out);
    free_xings();
    return 1;
}

// Checks the knot, writes the bridges file, runs ND-alex on it and then takes one of two paths: v
// non-zero reads a number back, v zero goes on to the algebra system. A return of 0 means failure;
// with v zero a return of 1 is a status and not a value.
long long alexander_compute(int v, bool* overflowed) {
    if (overflowed) *overflowed = false;
    read_environment_once();
    if (number_of_components != 1) {
        complain("!must be a proper knot");
        return 0;
    }
    if (!links[0].closed) {
        complain("not defined for open-ended knots");
        return 0;
    }
    const std::string& system = alex_use_mathematica ? mathm_executable : maple_executable;
    // Evaluating at a number needs ND-alex alone, so a missing algebra system is an obstacle only
    // when v is zero.
    if (v != 0) {
        if (par_verbose >= 2) print_formatted("computing absolute value of Alexander polynomial evaluated at %d\n", v);
    } else if (system.empty()) {
        complain(alex_use_mathematica ? "!Mathematica executable cannot be found." : "!Maple executable cannot be found.");
        // no panel has a button that sets the executable, so the hint names the command alone
        output_it(alex_use_mathematica ? "Use command `alex mathematica the-executable'.\n"
                                       : "Use command `alex maple the-executable'.\n");
        return 0;
    }
    TemporaryFiles files;
    // At debug mode 4 and above the script is produced but not passed to the algebra system.
    bool run_system = par_debug_mode < 4;
    if (!alex_scratch_name.empty()) {
        files.keep = true;
        files.a = alex_scratch_name + "-A.txt";
        files.b = alex_scratch_name + "-B.txt";
        // A leading star asks for the files without the algebra system. It is replaced in the
        // names, so "*k" gives "_k-A.txt" and "_k-B.txt".
        if (alex_scratch_name[0] == '*') {
            files.a[0] = files.b[0] = '_';
            run_system = false;
        }
    } else {
        char t[400];
        unique_file_name(t);
        files.a = std::string(t) + "A";
        files.b = std::string(t) + "B";
    }
    bool trivial = false;
    if (!new_calculate_bridges(files.a.c_str(), trivial)) return 0;
    long long result = 0;
    bool too_big = false;
    // The polynomial of the unknot is 1, whatever v is, so no outside program is started.
    if (trivial) {
        if (v == 0) {
            output_it(alex_use_mathematica ? " poly is {1}\n Det = 1\n" : " poly is [1]\n Det = 1\n");
            return 1;
        }
        output_it("1\n");
        result = 1;
    } else if (v != 0) {
        if (outside_programs_refused()) return 0;
        const std::string alex = find_on_execute_path("ND-alex");
        if (!alex.empty()) {
            if (run_outside_program({alex, "-numeric", std::to_string(v)}, files.a.c_str(), files.b.c_str()) == helper_stopped)
                return 0;
            FILE* in = open_regular_file(files.b.c_str(), "r");
            if (!in) complain("!can't open temporary file!");
            else {
                // a value has as many digits as it needs: it is read whole, and shown in pieces
                std::string line;
                // The pass that reads end of file still handles the collected text, so a last line
                // without a newline is not lost.
                for (int c = 0; c != EOF;) {
                    c = getc(in);
                    if (c != EOF) line += static_cast<char>(c);
                    if (line.empty() || (c != '\n' && c != EOF)) continue;
                    output_long_text(line);
                    long long value = 0;
                    bool big = false;
                    // Value and overflow flag are taken together, so the flag belongs to the
                    // number kept. If several lines begin with an integer, the last one counts.
                    if (leading_integer(line.c_str(), value, big)) result = value, too_big = big;
                    line.clear();
                }
                fclose(in);
            }
        }
    } else {
        if (outside_programs_refused()) return 0;
        const std::string alex = find_on_execute_path("ND-alex");
        if (alex.empty()) return 0;
        if (run_outside_program({alex, alex_use_mathematica ? "-mathm" : "-maple"}, files.a.c_str(), files.b.c_str()) ==
            helper_stopped)
            return 0;
        if (!run_system) {
            output_it(alex_use_mathematica ? "not calling Mathematica\n" : "not calling Maple\n");
        } else {
            if (par_debug_mode > 0) {
                printf("opening pipe with >> %s <<.\n", system.c_str());
                print_formatted("opening pipe with >> %s <<.\n", system.c_str());
            }
            // the script reaches the system on its standard input; its answer comes back through a file
            const std::string answer = files.b + "C";
            const int status = run_outside_program({system}, files.b.c_str(), answer.c_str());
            FILE* in = status < 0 ? nullptr : open_regular_file(answer.c_str(), "r");
            // A stopped run is passed over without the complaint that a missing answer file gets.
            if (status == helper_stopped) {
            } else if (!in) complain("!can't open pipe!");
            else {
                print_result_lines(in);
                fclose(in);
            }
            // The answer file is not covered by the TemporaryFiles object, so it is removed here,
            // even when the scratch files are kept.
            remove(answer.c_str());
        }
        result = 1;
    }
    if (!alex_scratch_name.empty() && par_verbose > 0)
        print_formatted("scratch files `%s' and `%s' created\n", files.a.c_str(), files.b.c_str());
    if (v != 0 && recording_data) {
        data_record_wide('D', result, too_big);
        data_record_wide('E', result, too_big);
    }
    if (overflowed) *overflowed = too_big;
    return result;
}

void set_maple_mathm(const char* w1, const char* w2, const char* w3, int npar) {
    read_environment_once();
    // The third letter tells the names apart: "maple" has p and "mathematica" has t. The first two
    // characters are tested first, so a shorter word is not read past its end and ends in the
    // complaint.
    const char third = w1[0] && w1[1] ? static_cast<char>(tolower(static_cast<unsigned char>(w1[2]))) : 0;
    if (third != 't' && third != 'p') {
        complain("!Unknown option, choose one of (maple mathematica).");
        return;
    }
    const bool mathm = third == 't';
    // A reference, so the assignment further down changes the global setting itself.
    std::string& exe = mathm ? mathm_executable : maple_executable;
    const char* name = mathm ? "Mathematica" : "Maple";
    if (npar <= 1) {
        if (exe.empty()) print_formatted("No %s executable location set.\n", name);
        else print_formatted("Current %s executable is `%s'.\n", name, exe.c_str());
        return;
    }
    if (npar == 3) {
        // A third word has to match "macos"; with any other the function returns and the setting
        // stays as it was.
        const bool macos = mathm ? strncmp(w3, "macos", strlen(w3)) == 0 && w3[0] : scom_igcase(w3, "macos");
        if (!macos) return;
    }
    exe = w2;
    if (par_verbose >= 1) print_formatted("Setting %s executable to `%s'.\n", name, exe.c_str());
}

int compute_alexander_polynomial(const char* w1, const char* w2, const char* w3, int value, char type, int npar) {
    const bool is_integer = type != 0;
    // Words are tried before numbers. Each recognised word returns 1, even when its handler
    // complained, so only a computation can report failure from here on.
    if (npar >= 1 && w1[0]) {
        if (scom_igcase(w1, "maple") || scom_igcase(w1, "mathematica")) {
            set_maple_mathm(w1, w2, w3, npar);
            return 1;
        }
        if (scom_igcase(w1, "use")) {
            if (scom_igcase(w2, "maple") && w2[0]) alex_use_mathematica = false;
            else if (scom_igcase(w2, "mathematica") && w2[0]) alex_use_mathematica = true;
            else complain("!Unknown option, choose one of:  maple  mathematica ");
            return 1;
        }
        if (scom_igcase(w1, "quote")) return 1;
        if (scom_igcase(w1, "id")) {
            // The count is lowered by one because the word "id" is used up, so the callee sees 0
            // when no file name was given.
            alexander_polynomial_write_values(w2, npar - 1);
            return 1;
        }
        if (scom_igcase(w1, "scratch")) {
            // Without a name the prefix is "_ND-alex", which makes the files "_ND-alex-A.txt" and
            // "_ND-alex-B.txt".
            alex_scratch_name = npar == 2 ? w2 : "_ND-alex";
            return 1;
        }
    }
    int v = 0;
    if (npar == 1 && is_integer) {
        v = value;
        // Zero stands for "compute the polynomial" in alexander_compute, so an explicit 0 has to
        // be refused here and not passed on.
        if (v == 0) {
            complain("!value should be non-zero");
            return 0;
        }
    }
    // Compared with 0 and not cast, since narrowing a 64-bit value to int could turn a valid
    // result into 0.
    return alexander_compute(v) != 0 ? 1 : 0;
}

void alexander_polynomial_write_values(const char* file, int npar) {
    if (npar < 1 || !file[0]) {
        complain("!needs a filename!");
        return;
    }
    // Saved and put back at the end, so any return added between the two must restore it as well.
    const int silent = par_silent;
    par_silent = 1;
    bool big1 = false, big2 = false;
    const long long d1 = alexander_compute(-1, &big1);
    const long long d2 = alexander_compute(-2, &big2);
    FILE* out = nullptr;
    if (open_file(file, "w", &out) && out) {
        const auto value = [](long long d, bool big) { return big ? std::string("overflow") : std::to_string(d); };
        // For the trefoil's polynomial t² − t + 1 the line reads "3 7 0" when no data is being
        // recorded.
        fprintf(out, "%s %s %d\n", value(d1, big1).c_str(), value(d2, big2).c_str(), recording_data ? 1 : 0);
        fclose(out);
    }
    par_silent = silent;
}

bool knotted() {
    // Remembered so that the failure below adds its own complaint only if the computation made
    // none.
    const int complaints = until_complaints;
    const long long d = alexander_compute(-1);
    // The determinant of a knot is odd, so 0 cannot be a real value and must mean failure.
    if (d == 0) {
        if (until_complaints == complaints) complain("!the Alexander computation failed: the knot is not known to be knotted");
        return false;
    }
    // A trefoil has 3 and counts as knotted. An overflowed value comes back as the largest integer
    // and also passes. Some knots share the value 1 with the unknot, so false does not prove that
    // the knot is trivial.
    return d != 1;
}

// homfly.cpp — the legacy road of the HOMFLY polynomial.
#include "invariants/homfly.h"

#include <gmp.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/files.h"
#include "foundation/keywords.h"
#include "foundation/parameters.h"
#include "foundation/run_flags.h"
#include "foundation/text_helpers.h"
#include "invariants/braid_axis.h"
#include "invariants/crossings.h"
#include "invariants/data_recording.h"
#include "invariants/outside_helpers.h"
#include "model/arrays.h"

bool homfly_legacy = false;
std::string homfly_executable = "homfly";
int homfly_output_format = 0;
bool homfly_use_local = false;
std::string homfly_savebad_prefix;
int homfly_savebad_count = 0;
bool (*homfly_save_knot)(const char* file) = nullptr;

namespace {
// the one saved set of `option push`
struct Saved {
    int projection = 4, projection2 = 2, format = 0;
} saved;

Xing* next_along(const Xing* x, int edge) { return x->over_edge == edge ? x->next_on_over : x->next_on_under; }

bool is_executable(const std::string& path) {
    struct stat info;
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && (info.st_mode & 0111);
}

// the program: "./NAME" from the working folder when local, else <resource>/linux/NAME, else the
// helpers folder along the execute path
std::string homfly_program() {
    if (homfly_use_local) return "./" + homfly_executable;
    if (nodarium_resource_directory) {
        std::string p = std::string(nodarium_resource_directory) + "/linux/" + homfly_executable;
        if (is_executable(p)) return p;
    }
    return find_on_execute_path(homfly_executable.c_str());
}
// the crossings the helper is given. A drawing that winds round an axis other than z (a closed braid's,
// wrapped round y) is read along it, where its diagram is a closed braid's, which the helper's
// closed-braid road takes; seen from the side it has many more Seifert circles than strands
int compute_homfly_xings() {
    if (xing_projection != 4) return compute_xings();
    std::vector<xing_finder::Range> comps;
    for (int c = 0; c < number_of_components; c++) comps.push_back({links[c].first, links[c].last, links[c].closed != 0});
    BraidAxis axis;
    // the helper's closed-braid road takes at most 7 strands; a wider braid is left as it is seen
    if (!find_braid_axis(comps.data(), number_of_components, location, axis) || axis.dir[2] == 1 || axis.strands > 7)
        return compute_xings();
    std::vector<double> kept(&location[0][0], &location[0][0] + 3 * static_cast<size_t>(number_of_beads));
    to_axis_frame(axis, location, number_of_beads);
    const int n = compute_xings();
    std::copy(kept.begin(), kept.end(), &location[0][0]);
    return n;
}

// the helper's crossing file and its answer as files in memory, closed at the end
struct HelperFilesInMemory {
    FILE* crossings = nullptr;
    int answer = -1;
    bool open() {
        const int c = memfd_create("homfly-crossings", MFD_CLOEXEC);
        if (c < 0) return false;
        crossings = fdopen(c, "w+");
        if (!crossings) close(c);
        answer = memfd_create("homfly-answer", MFD_CLOEXEC);
        return crossings && answer >= 0;
    }
    // the answer from its start, the caller's to close; null when it cannot be read
    FILE* read_answer() {
        FILE* f = lseek(answer, 0, SEEK_SET) == 0 ? fdopen(answer, "r") : nullptr;
        if (f) answer = -1;
        return f;
    }
    // a failed run keeps its crossing file, as a scratch file on disc would have been kept
    void keep() {
        char name[400];
        unique_file_name(name);
        FILE* out = nullptr;
        if (!crossings || fseek(crossings, 0, SEEK_SET) != 0 || !open_file(name, "w", &out) || !out) return;
        char buffer[8192];
        for (size_t got; (got = fread(buffer, 1, sizeof buffer, crossings)) > 0;) fwrite(buffer, 1, got, out);
        fclose(out);
    }
    ~HelperFilesInMemory() {
        if (crossings) fclose(crossings);
        if (answer >= 0) close(answer);
    }
};
}  // namespace

void write_homfly_crossing_file(FILE* out) {
    fprintf(out, "%d\n\n", number_of_components);
    for (int c = 0; c < number_of_components; c++) {
        int passages = 0;
        for (int b = links[c].first; b <= links[c].last; b++) passages += xings_this_cylinder[b];
        fprintf(out, "%d\n\n", passages);
        for (int b = links[c].first; b <= links[c].last; b++)
            for (const Xing* x = first_xing_this_edge[b]; x; x = next_along(x, b))
                fprintf(out, "%d %s", x->id, x->over_edge == b ? "1  " : "-1  ");
        fprintf(out, "\n\n");
    }
    for (const Xing* x = head_xing; x; x = x->next) fprintf(out, "%d %d\n", x->id, x->sign);
}

void homfly_legacy_compute(const char* file) {
    char temporary[400];
    const bool named = file && file[0];
    // a crossing file nobody sees (no name given, no debugging that shows or keeps it) and the answer
    // are files in memory, where the scratch file could be written
    HelperFilesInMemory memory;
    const bool in_memory = !named && !par_debug_mode && scratch_directory &&
                           may_write_file((std::string(scratch_directory) + "/ND").c_str()) && memory.open();
    if (!named && !in_memory) {
        unique_file_name(temporary);
        file = temporary;
    }
    FILE* out = memory.crossings;
    if (!in_memory && (!open_file(file, "w", &out) || !out)) {
        output_it("can't open temporary file `%s'\n", file);
        return;
    }
    const int n = compute_homfly_xings();
    if (recording_data) data_record('h', "!");
    write_homfly_crossing_file(out);
    if (in_memory ? fflush(out) != 0 || fseek(out, 0, SEEK_SET) != 0 : fclose(out) != 0) {
        free_xings();
        return;
    }

    std::vector<std::string> lines;
    const bool unknot = number_of_components <= 1 && n < 3;
    // circles apart from each other: the product formula, no program needed
    const bool unlink = number_of_components > 1 && n == 0;
    if (unknot) {
        if (par_debug_mode > 0) output_it("Knot is the unknot, not calling homfly calc.\n");
    } else if (unlink) {
        lines = {unlink_homfly_text(number_of_components) + "\n"};
    } else {
        if (outside_programs_refused()) {
            free_xings();
            return;
        }
        const std::string program = homfly_program();
        if (par_debug_mode > 0) {
            output_it("Trying command:\n");
            print_formatted("\"%s\" -stdin -quiet -nd < %s", program.c_str(), file);
            output_it("\n");
        }
        char answer[420] = "";
        if (!in_memory) snprintf(answer, sizeof answer, "%s.answer", file);
        const auto remove_answer = [&] {
            if (!in_memory) remove(answer);
        };
        // a crashed run leaves an empty answer: that is handled below as a failed run
        int status = -1, signal = 0;
        const std::vector<std::string> arguments = {program, "-stdin", "-quiet", "-nd"};
        if (program.empty()) {
        } else if (in_memory) {
            status = run_outside_program_on(arguments, fileno(memory.crossings), memory.answer, &signal, true);
        } else {
            status = run_outside_program(arguments, file, answer, &signal, true);
        }
        if (status == helper_stopped) {
            remove_answer();
            if (!named && !in_memory) remove_temporary_files(file);
            free_xings();
            return;
        }
        FILE* in = program.empty() ? nullptr : in_memory ? memory.read_answer() : open_regular_file(answer, "r");
        if (!in) {
            complain("!can't open pipe!");
            remove_answer();
            free_xings();
            return;
        }
        char line[3001] = "";
        const bool first = fgets(line, sizeof line, in) && strncmp(line, "The poly", 8) == 0;
        if (!first) {
            // a program that ended by itself with a reason: the reason first
            if (!signal && status > 0 && line[0] && line[0] != '\n') {
                line[strcspn(line, "\r\n")] = 0;
                complain("!%s", line);
            }
            fclose(in);
            remove_answer();
            if (in_memory) memory.keep();
            handle_homfly_crash(homfly_executable, status, signal);
            free_xings();
            return;
        }
        while (fgets(line, homfly_output_format == 0 ? 3001 : 102, in)) lines.push_back(line);
        fclose(in);
        remove_answer();
    }
    if (unknot) lines = {homfly_output_format == 2 ? "1" : "1\n"};
    if (homfly_output_format == 2) {
        std::string all = "@";
        for (std::string& l : lines) {
            std::vector<char> t(l.begin(), l.end());
            t.push_back(0);
            clobber_newlines(t.data());
            all += t.data();
        }
        output_long_text(all + "@\n");
    } else if (homfly_output_format == 1) {
        output_it("CForm [Factor [");
        for (const std::string& l : lines) output_long_text(l);
        output_it("]]\n");
    } else {
        for (const std::string& l : lines) {
            output_long_text(l);
            if (recording_data) {
                std::string r = l;
                while (!r.empty() && (r.back() == '\n' || r.back() == '\r')) r.pop_back();
                data_record('h', r.c_str());
            }
        }
    }
    if (named) output_it("crossing data written to file `%s'\n", file);
    else if (!in_memory) remove_temporary_files(file);
    free_xings();
}

void set_HOMFLY_output_option(const char* w, const char* w2, int n) {
    if (n < 1 || scom(w, "reset")) homfly_output_format = 0;
    else if (scom(w, "push")) saved = {xing_projection, xing_projection2, homfly_output_format};
    else if (scom(w, "pop")) {
        xing_projection = saved.projection;
        xing_projection2 = saved.projection2;
        homfly_output_format = saved.format;
    } else if (scom(w, "fixed")) {
    } else if (scom(w, "mathematica")) homfly_output_format = 1;
    else if (scom(w, "oneline")) homfly_output_format = 2;
    else if (scom(w, "local")) {
        homfly_use_local = !homfly_use_local;
        if (!homfly_use_local) output_it("not ");
        output_it("using `homfly' program from local directory (enter command again to toggle this option)\n");
    } else if (scom(w, "savebad")) {
        homfly_savebad_prefix = n >= 2 ? w2 : "";
        homfly_savebad_count = 0;
        if (homfly_savebad_prefix.empty()) output_it("not saving bad knots\n");
        else
            print_formatted("bad knots causing `homfly' to crash will be saved as `%s*.k'\n",
                            homfly_savebad_prefix.c_str());
    } else complain("!unknown option `%s' (1)", w);
}

void handle_homfly_crash(const std::string& program, int status, int signal) {
    char how[64];
    if (signal) snprintf(how, sizeof how, "ended by signal %d", signal);
    else snprintf(how, sizeof how, "exit status %d", status);
    char message[400];
    snprintf(message, sizeof message, "Auxilary program `%s' may have crashed (%s),                  remove core file?",
             program.c_str(), how);
    alert_box(message, "Yes", "No");
    output_it("You will probably want to remove the file `core'.\n");
    if (homfly_savebad_prefix.empty()) return;
    // the save routine gets the name as one word: a prefix holding ";" or blanks runs nothing more
    const std::string name = homfly_savebad_prefix + std::to_string(homfly_savebad_count) + ".k";
    if (homfly_save_knot) homfly_save_knot(name.c_str());
    homfly_savebad_count++;
}

std::string unlink_homfly_text(int components) {
    // (-1)^(c-1) M^(1-c) Σ_k C(c-1, k) L^(2k-(c-1)): by rising power of L, as the program's answers are
    std::string text;
    const int e = components - 1;
    mpz_t binomial;
    mpz_init(binomial);
    for (int k = 0; k <= e; k++) {
        mpz_bin_uiui(binomial, static_cast<unsigned long>(e), static_cast<unsigned long>(k));
        text += e % 2 ? " - " : (text.empty() ? "" : " + ");
        if (mpz_cmp_ui(binomial, 1) != 0 || e == 0) {
            char* digits = mpz_get_str(nullptr, 10, binomial);
            text += digits;
            void (*release)(void*, size_t) = nullptr;
            mp_get_memory_functions(nullptr, nullptr, &release);
            release(digits, strlen(digits) + 1);
        }
        if (e == 1) text += "M^-1";
        else if (e) text += "M^" + std::to_string(-e);
        const int l = 2 * k - e;
        if (l == 1) text += "L";
        else if (l) text += "L^" + std::to_string(l);
    }
    mpz_clear(binomial);
    return text;
}

void set_xing_projection(const char* word, int nwords) {
    if (!doing_graphics) {
        complain("only settable in graphics mode");
    } else if (nwords == 1) {
        int found = -1;
        for (int k = 0; k < 5; k++)
            if (strcmp(word, xing_projection_name(k)) == 0) found = k;
        if (found < 0) complain("!unknown option, choose from:  x  y  z  view ");
        else {
            xing_projection = 1 << found;
            xing_projection2 = found;
        }
    }
    output_it("current xing projection is: %s\n", xing_projection_name(xing_projection2));
}

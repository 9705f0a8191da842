// command_road_fuzzer.cpp — the command-road fuzz target: every input is a batch of command lines fed,
// as standard input would feed them, through the real decoder into the program's state, which is made
// fresh before each batch. Built with libFuzzer by `make fuzz`; the same two entry points are driven by
// fuzz_replay (replay_main.cpp) over the kept regression inputs in `make test`.
//
// What the target leaves out, because it belongs to the harness and not to the program under test:
// - commands that end the process (`exit force`, `panic`), die-upon-complaint and the end that the 42nd
//   non-ASCII line brings: a fuzz run cannot survive them, so `exit`, `quit` and `stop` only stop the
//   batch, `panic` does nothing and the two switches are held off (see never_die);
// - outside programs: the program runs in secure mode, which refuses them;
// - unbounded work the user asked for (an `until` that never holds, a repeat count of millions, a
//   script that reads itself): each batch has a quarter of a second of processor time, after which the
//   program's own interrupt (the flags a mild interrupt clears) winds its loops down. Work that
//   ignores the interrupt for ten seconds is what the fuzzer reports as a hang;
// - big knots: the arrays are held at 4000 beads (a bigger block is refused as memory that ran out,
//   which the program reports), so that the checks whose work grows with the square of the bead
//   count stay short;
// - the medial-axis tracer of `copy` (its options A and C): up to 1023 steps of 360 candidates, each
//   measured against the growing axis, seconds a component under the sanitizers, and it does not stop
//   for the interrupt; those two options do nothing here;
// - the terminal: standard input is empty and standard output is thrown away (the text is still made;
//   NODARIUM_FUZZ_SHOW set in the environment keeps it);
// - files outside the run's own folder (the batches' working folder and the stand-in home, both inside
//   it): foundation/files refuses to make, write or remove any file elsewhere, whatever name a line
//   gives (`save /x', `save ../../x', a link), and a `cd' or `pushd' that leaves the folder is taken
//   back. A developer's or a CI machine collects no files from a fuzz run.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

#include <csignal>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "command/decoder.h"
#include "command/home.h"
#include "command/preferences.h"
#include "command/scripts.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/files.h"
#include "foundation/parameters.h"
#include "foundation/random.h"
#include "foundation/registry.h"
#include "foundation/run_flags.h"
#include "foundation/text_helpers.h"
#include "model/arrays.h"
#include "model/filament_harness.h"
#include "foundation/version.h"

namespace {

// the run's own folder, the only one files may be written in; it holds the two below, and goes at the end
std::string run_folder;
// the folder the batches run in, emptied before each one, and the one the fuzzer was started in (its
// relative names of inputs and findings are read and written between the batches)
std::string work_folder;
std::string start_folder;
// the stand-in for the user's home folder
std::string home_folder;
// the search lists as start-up left them; entries a batch put in front are taken off again
PathEntry* start_read_list = nullptr;
PathEntry* start_write_list = nullptr;
PathEntry* start_exec_list = nullptr;

// processor time of one batch before it is interrupted
constexpr suseconds_t batch_microseconds = 250000;

// the program's mild interrupt: every reader of input, repeat and loop stops at its next step
void interrupt_the_batch(int) {
    main_looping = 0;
    reading_not_interrupted = 0;
}

void arm_the_interrupt(suseconds_t microseconds) {
    itimerval timer{};
    timer.it_value.tv_sec = microseconds / 1000000;
    timer.it_value.tv_usec = microseconds % 1000000;
    setitimer(ITIMER_PROF, &timer, nullptr);
}

// the largest array block, in elements, the harness lets the program have
constexpr size_t largest_block = 4005;

void* capped_calloc(size_t count, size_t size) { return count > largest_block ? nullptr : calloc(count, size); }

void stop_the_batch(char[][command_word_size], int*, double*, unsigned char*, int) { commandDispatch::returnCode = 0; }

void ignore(char[][command_word_size], int*, double*, unsigned char*, int) {}

// the registered `copy`, which the harness calls for every option but the two tracers
CommandHandler real_copy = nullptr;

void copy_without_tracing(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar) {
    if (words[1][0] == 'A' || words[1][0] == 'C') return;
    real_copy(words, ints, reals, types, npar);
}

// The die-upon-complaint switch is read after the observer has seen the complaint; so is the count of
// non-ASCII lines, whose 42nd ends the program (a loop that repeats such a line reaches it): it is held
// at 20, still past the 11 at which a script stops reading.
void never_die(const char*) {
    par_die_upon_complaint = 0;
    if (bad_input_lines > 20) bad_input_lines = 20;
}

void run(const char* text) {
    char line[input_line_size];
    snprintf(line, sizeof line, "%s", text);
    decode_line_nomemo(line);
}

// removes what a folder holds, all but the entry named keep, and leaves the folder
void remove_tree(const std::string& path, const char* keep = nullptr) {
    DIR* folder = opendir(path.c_str());
    if (!folder) return;
    while (const dirent* entry = readdir(folder)) {
        if (strcmp(entry->d_name, ".") == 0 || strcmp(entry->d_name, "..") == 0) continue;
        if (keep && strcmp(entry->d_name, keep) == 0) continue;
        const std::string inner = path + "/" + entry->d_name;
        struct stat status;
        if (lstat(inner.c_str(), &status) == 0 && S_ISDIR(status.st_mode)) {
            remove_tree(inner);
            rmdir(inner.c_str());
        } else {
            unlink(inner.c_str());
        }
    }
    closedir(folder);
}

void restore_list(PathEntry*& head, PathEntry* start) {
    while (head && head != start) {
        PathEntry* added = head;
        head = head->next;
        delete added;
    }
}

std::string make_folder(const char* pattern) {
    char name[64];
    snprintf(name, sizeof name, "%s", pattern);
    if (!mkdtemp(name)) {
        perror("mkdtemp");
        exit(1);
    }
    return name;
}

// at the end of the run its folder goes
void remove_folders() {
    if (run_folder.empty()) return;
    remove_tree(run_folder);
    rmdir(run_folder.c_str());
}

// Before each batch the run's folder holds the stand-in home and an empty working folder: whatever a
// batch left beside them (`save ../x') goes too.
void clear_run_folder() {
    remove_tree(run_folder, "home");
    mkdir(work_folder.c_str(), 0700);
}

// the registered `cd', `pushd' and `popd', which the harness calls and then takes back into the run's folder
CommandHandler real_cd = nullptr, real_pushd = nullptr, real_popd = nullptr;

bool inside_run_folder(const char* path) {
    char* real = realpath(path, nullptr);
    if (!real) return false;
    const std::string where = real;
    free(real);
    return where.compare(0, run_folder.size(), run_folder) == 0 &&
           (where.size() == run_folder.size() || where[run_folder.size()] == '/');
}

void change_folder_within(CommandHandler real, char words[][command_word_size], int* ints, double* reals,
                          unsigned char* types, int npar) {
    char before[4096];
    if (!getcwd(before, sizeof before)) snprintf(before, sizeof before, "%s", work_folder.c_str());
    real(words, ints, reals, types, npar);
    if (inside_run_folder(".")) return;
    complain("!`%s' lies outside the folder this run may write in", npar >= 1 ? words[1] : "");
    if (chdir(before) != 0 && chdir(work_folder.c_str()) != 0) exit(1);
}

void cd_within(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar) {
    change_folder_within(real_cd, words, ints, reals, types, npar);
}
void pushd_within(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar) {
    change_folder_within(real_pushd, words, ints, reals, types, npar);
}
void popd_within(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar) {
    change_folder_within(real_popd, words, ints, reals, types, npar);
}

// puts wrapper in place of the handler registered under word, keeping that handler in real
void wrap_handler(const char* word, CommandHandler& real, CommandHandler wrapper) {
    auto found = commandDispatch::callbacks.find(word);
    if (found == commandDispatch::callbacks.end()) return;
    real = found->second.handler;
    found->second.handler = wrapper;
}

// the named parameters and the registered command words, one dictionary entry a line
void print_dictionary(FILE* out) {
    for (const auto& [name, entry] : commandDispatch::callbacks) fprintf(out, "\"%s\"\n", name.c_str());
    for (const ParameterRow& row : parameter_table) fprintf(out, "\"%s = \"\n", row.keyword);
}

// a fresh state: files closed, every module reset, the knot gone, the working folder empty, one seed
void fresh_state() {
    main_looping = 1;
    reading_not_interrupted = 1;
    bad_input_lines = 0;
    par_die_upon_complaint = 0;
    run_securely = 1;
    run("record");
    run("data close");
    run("reset all");
    run("seed 1");
    // the `copy` command's work knots have no reset of their own, and `copy +` adds to them batch after batch
    workKnot = Knot();
    medialAxis = Filament();
    pointKnot = Knot();
    restore_list(first_path_entry, start_read_list);
    restore_list(first_write_path_entry, start_write_list);
    restore_list(first_exec_path_entry, start_exec_list);
    clear_run_folder();
    if (chdir(work_folder.c_str()) != 0) exit(1);
    commandDispatch::returnCode = 1;
}

}  // namespace

// The program's fatal paths end the process at once through _exit. Under the fuzzer that would lose the
// input, so they are turned into an abort, which the fuzzer reports with the stack and keeps.
extern "C" void _exit(int status) {
    fprintf(stderr, "the program ended itself through _exit(%d)\n", status);
    abort();
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    const char* dictionary = nullptr;
    for (int k = 1; k < *argc; k++)
        if (strncmp((*argv)[k], "--dictionary=", 13) == 0) dictionary = (*argv)[k] + 13;

    // the program's start-up, without the windows and the reading of standard input
    globalTimer.restart();
    commandDispatch::addDispatches();
    initialize_parameters();
    if (dictionary) {
        FILE* out = fopen(dictionary, "w");
        if (!out) return 1;
        print_dictionary(out);
        fclose(out);
        exit(0);
    }

    // the real path: the confinement compares real paths
    run_folder = make_folder("/tmp/nd-fuzz-XXXXXX");
    if (char* real = realpath(run_folder.c_str(), nullptr)) {
        run_folder = real;
        free(real);
    }
    work_folder = run_folder + "/work";
    home_folder = run_folder + "/home";
    if (mkdir(work_folder.c_str(), 0700) != 0 || mkdir(home_folder.c_str(), 0700) != 0) {
        perror("mkdir");
        exit(1);
    }
    atexit(remove_folders);
    confine_writes_to(run_folder);
    setenv("HOME", home_folder.c_str(), 1);
    setenv("NODARIUM_HOME", NODARIUM_SOURCE_RESOURCES, 1);
    setenv("TZ", "UTC", 1);
    char here[4096];
    if (!getcwd(here, sizeof here) || chdir(work_folder.c_str()) != 0) return 1;
    start_folder = here;
    // NODARIUM_FUZZ_SHOW keeps the program's output, to watch an input replayed
    const int quiet = open("/dev/null", O_RDWR);
    dup2(quiet, 0);
    if (!getenv("NODARIUM_FUZZ_SHOW")) dup2(quiet, 1);
    close(quiet);

    doing_graphics = 0;
    run_securely = 1;
    complaint_observer = never_die;
    struct sigaction interrupt {};
    interrupt.sa_handler = interrupt_the_batch;
    interrupt.sa_flags = SA_RESTART;
    sigaction(SIGPROF, &interrupt, nullptr);
    commandDispatch::addCallback("exit,quit,stop", stop_the_batch);
    commandDispatch::addCallback("panic,panick", ignore);
    wrap_handler("copy", real_copy, copy_without_tracing);
    wrap_handler("cd", real_cd, cd_within);
    wrap_handler("pushd", real_pushd, pushd_within);
    wrap_handler("popd", real_popd, popd_within);
    sRandSimple(1);
    set_program_prompt("Nodarium> ", 1);
    arrays_calloc = capped_calloc;
    allocate_beads(4000, 1);
    allocate_components(1022, 1);
    run("colour init");
    allocate_string(&user_home, home_folder.c_str());
    find_Nodarium_home();
    main_looping = 1;
    read_user_preferences();
    read_resource_file();
    start_read_list = first_path_entry;
    start_write_list = first_write_path_entry;
    start_exec_list = first_exec_path_entry;
    if (chdir(start_folder.c_str()) != 0) return 1;
    return 0;
}

// One batch: the lines of the input, each read as the standard-input reader reads it (whole; a line of more
// than input_line_size - 1 characters refused; a NUL ends the text), until a command stops the input.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fresh_state();
    arm_the_interrupt(batch_microseconds);
    // an empty input has no lines (and fmemopen takes no empty buffer)
    if (FILE* input = size ? fmemopen(const_cast<uint8_t*>(data), size, "r") : nullptr) {
        for (int got; main_looping && (got = read_input_line(input_line, input)) != 0;) {
            if (got > 0 && !decode_line(input_line)) break;
            par_die_upon_complaint = 0;
            bad_input_lines = 0;
        }
        fclose(input);
    }
    arm_the_interrupt(0);
    if (chdir(start_folder.c_str()) != 0) exit(1);
    return 0;
}

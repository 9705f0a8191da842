// startup.cpp — start-up and shut-down.
#include "shell/startup.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

#include "foundation/console.h"
#include "command/decoder.h"
#include "command/home.h"
#include "command/parameter_commands.h"
#include "foundation/keywords.h"
#include "foundation/parameters.h"
#include "command/preferences.h"
#include "foundation/registry.h"
#include "foundation/complain.h"
#include "foundation/files.h"
#include "foundation/random.h"
#include "foundation/text_helpers.h"
#include "model/arrays.h"
#include "scripting/speech.h"
#include "shell/version.h"

namespace {
// the message of `panic`, kept between calls
std::string panic_message = "some sort of error";

// the options that take no words of their own: every keyword the word abbreviates takes effect
void read_flag_option(const char* word) {
    if (scom(word, "-echo")) echo_command_line_flag = 1;
    if (scom(word, "-exhibit")) exhibit_mode = 1;
    if (scom(word, "-silent")) par_silent = 1;
    if (scom(word, "-supersilent")) super_silent = 1;
    if (scom(word, "-Dnop")) control_D_is_nop = 1;
    if (scom(word, "-nographics")) doing_graphics = 0;
    if (scom(word, "-dographics")) doing_graphics = 1;
    if (scom(word, "-duc")) par_die_upon_complaint = 1;
    if (scom(word, "-debug")) par_debug_mode = 1;
    if (scom(word, "-stdin")) read_from_stdin = 1;
    if (scom(word, "-log")) use_log_file = 1;
    if (scom(word, "-securely")) run_securely = 1;
}

void read_options(int argc, char** argv) {
    for (int k = 1; k < argc; k++) {
        const char* word = argv[k];
        const int following = argc - 1 - k;
        if (following >= 3 && scom(word, "-Tile")) {
            k += 3;  // the tiled root window comes with the windows
            continue;
        }
        if (following >= 2) {
            if (scom(word, "-par")) {
                set_parameter_from_start_option(argv[k + 1], argv[k + 2]);
                k += 2;
                continue;
            }
            if (scom(word, "-notify")) {
                k += 2;  // the notification names come with the notification layer
                continue;
            }
        }
        if (following >= 1 && (scom(word, "-font") || scom(word, "-fpath") || scom(word, "-folder") ||
                               scom(word, "-start"))) {
            k += 1;  // fonts, the start folder and the start line come with the windowed shell
            continue;
        }
        read_flag_option(word);
    }
}

void open_log_file() {
    FILE* log = nullptr;
    if (!open_file("NDput.log", "w", &log)) return;
    fp_log = log;
    char date[102];
    get_the_date(date, false);
    fprintf(fp_log, "%s Output: %s\n\n", "Nodarium", date);
}

// the host name cut at its first '.'; $HOSTNAME wins when it is set
void read_hostname() {
    char name[20] = "";
    if (gethostname(name, sizeof name) != 0) name[0] = 0;
    name[19] = 0;
    if (char* dot = strchr(name, '.')) *dot = 0;
    const char* variable = getenv("HOSTNAME");
    snprintf(hostname, sizeof hostname, "%s", variable ? variable : name);
}

// $HOME, and whether the working folder is one the user's files must not be written into
void read_user_situation() {
    const char* home = getenv("HOME");
    allocate_string(&user_home, home && home[0] ? home : nullptr);
    char folder[1100];
    if (!getcwd(folder, sizeof folder)) return;
    for (const char* forbidden : {"/", "/Applications", "/Applications/Utilities", "/Applications/Nodarium"})
        if (strcmp(folder, forbidden) == 0) prohibit_save_to_cwd = true;
}

void gflush(char[][command_word_size], int*, double*, unsigned char*, int) {}

void pzoo(char[][command_word_size], int*, double*, unsigned char*, int) {}
}  // namespace

int initND(int argc, char** argv) {
    globalTimer.restart();
    commandDispatch::addDispatches();
    read_hostname();
    user = getenv("USER");
    initialize_parameters();
    read_options(argc, argv);
    set_sRand_seed_to_clocktime(par_debug_mode);
    // The windows are not built yet: a run that asks for them reads standard input instead.
    if (doing_graphics) doing_graphics = 0;
    set_program_prompt("Nodarium> ", 1);
    allocate_beads(20000, 1);
    allocate_components(1022, 1);
    {
        char line[] = "colour init";  // the decoder writes into its line
        decode_line_nomemo(line);
    }

    read_user_situation();
    find_Nodarium_home();
    main_looping = 1;
    print_banner();
    if (use_log_file) open_log_file();
    read_user_preferences();
    {
        // the resource scripts run unseen: no drawing and no echo of their lines
        const int drawing = par_drawing, echoing = echo_command_line_flag;
        par_drawing = 0;
        echo_command_line_flag = 0;
        read_resource_file();
        par_drawing = drawing;
        echo_command_line_flag = echoing;
    }

    parse_input_lines();
    main_looping = 0;
    ExitNodarium(0);
}

void ExitNodarium(int) {
    if (par_verbose) {
        snprintf(output_buffer, sizeof output_buffer, "\n\nExiting %s\n\n", "Nodarium");
        output_it(output_buffer);
    }
    if (fp_log) {
        fclose(fp_log);
        fp_log = nullptr;
        fprintf(stderr, "\n\n *** Log file written to `NDput.log'\n\n");
    }
    write_gui_pref_file();
    fflush(nullptr);
    exit(0);
}

void abandon_start_up() {
    if (fp_log) {
        fclose(fp_log);
        fp_log = nullptr;
    }
    fflush(nullptr);
    exit(1);
}

void exit_quit_stop(char words[][command_word_size], int*, double*, unsigned char*, int npar) {
    if (npar == 1 && scom(words[1], "force")) {
        repeating_command_line = 0;
        main_looping = 0;
        ExitNodarium(0);
    }
    commandDispatch::returnCode = 0;
}

void panic(char words[][command_word_size], int*, double*, unsigned char*, int npar) {
    if (npar == 2 && strcmp(words[1], "-file") == 0) {
        snprintf(panickExitFilename, sizeof panickExitFilename, "%s", words[2]);
        return;
    }
    const bool message_only = npar >= 1 && strcmp(words[1], "-message") == 0;
    const int first = message_only ? 2 : 1;
    if (npar >= first) {
        panic_message.clear();
        for (int k = first; k <= npar; k++) panic_message += std::string(words[k]) + " ";
    }
    if (message_only) {
        output_long_text(panic_message + "\n");
        return;
    }
    par_silent = 0;
    // the message goes to the speech module as words, never back through the decoder as a line
    speak_words(panic_message.c_str());
    par_die_upon_complaint = 1;
    complain("!%s", panic_message.c_str());
}

void DISPATCH_initND() {
    commandDispatch::addCallback("exit,quit,stop", exit_quit_stop);
    commandDispatch::addCallback("panic,panick", panic);
    commandDispatch::addCallback("gflush", gflush);
    commandDispatch::addCallback("pzoo", pzoo);
}

// startup.cpp — start-up and shut-down.
#include "app/startup.h"

#include <unistd.h>

#include <cmath>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <string>

#include "command/decoder.h"
#include "foundation/line_runner.h"
#include "command/home.h"
#include "command/parameter_commands.h"
#include "command/preferences.h"
#include "dynamics/relax.h"
#include "export/postscript.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/files.h"
#include "foundation/keywords.h"
#include "foundation/parameters.h"
#include "foundation/random.h"
#include "foundation/registry.h"
#include "foundation/text_helpers.h"
#include "interact/sketching.h"
#include "model/arrays.h"
#include "panels/control_panel.h"
#include "render/arrows.h"
#include "render/draw.h"
#include "render/frame.h"
#include "render/view.h"
#include "scene/four_d.h"
#include "scene/specials.h"
#include "scene/stereo.h"
#include "scripting/links.h"
#include "scripting/midi.h"
#include "shell/events.h"
#include "graphics/graphics.h"
#include "shell/keyboard.h"
#include "shell/menus.h"
#include "shell/modes.h"
#include "foundation/version.h"
#include "shell/windows.h"
#include "workbench/field.h"

extern char** environ;

namespace {
void print(const char* format, const char* a, const char* b = "") {
    snprintf(output_buffer, sizeof output_buffer, format, a, b);
    output_it(output_buffer);
}

// the debug report of the windowed start: on the console and on standard error
void report(const char* format, const char* a = "", const char* b = "") {
    char text[2200];
    snprintf(text, sizeof text, format, a, b);
    output_long_text(text);
    fputs(text, stderr);
}

// the options that take no words of their own: every keyword the word abbreviates takes effect
void read_flag_option(const char* word, int argc, char** argv) {
    if (scom(word, "-stencil")) glut_display_mode |= display_mode_stencil;
    if (scom(word, "-accum")) {
        glut_display_mode |= display_mode_accum;
        output_it("enabling accumulation buffer\n");
    }
    if (scom(word, "-ortho")) {
        par_fovy = 5.0;
        par_viewing_distance = 102.2;
    }
    if (scom(word, "-keepdir")) keep_start_folder = 1;
    if (scom(word, "-echo")) echo_command_line_flag = 1;
    if (scom(word, "-nopanel")) use_control_panel = 0;
    if (scom(word, "-vjmode")) vj_mode = true;
    if (scom(word, "-nomonitor")) use_monitor_window = 0;
    if (scom(word, "-exhibit")) {
        use_control_panel = 0;
        use_monitor_window = 0;
        exhibit_mode = 1;
    }
    if (scom(word, "-shm")) shm_mode = 1;
    if (scom(word, "-args"))
        for (int k = 0; k < argc; k++) {
            snprintf(output_buffer, sizeof output_buffer, "%d: ", k);
            output_it(output_buffer);
            output_long_text(std::string(argv[k]) + "\n");
        }
    if (scom(word, "-securely")) run_securely = 1;
    if (scom(word, "-silent")) par_silent = 1;
    if (scom(word, "-supersilent")) super_silent = 1;
    if (scom(word, "-Dnop")) control_D_is_nop = 1;
    if (scom(word, "-nographics")) doing_graphics = 0;
    if (scom(word, "-dographics")) doing_graphics = 1;
    if (scom(word, "-duc")) par_die_upon_complaint = 1;
    if (scom(word, "-graphmode")) par_graph_mode = 1;
    if (scom(word, "-molmode")) par_graph_mode = 1;
    if (scom(word, "-debug")) par_debug_mode = 1;
    if (scom(word, "-stdin")) read_from_stdin = 1;
    if (scom(word, "-singlebuffer"))
        fprintf(stderr, "\n\n  *** Command line option `%s' is no longer supported, use `sbuff' command instead.\n\n",
                word);
    if (scom(word, "-sstereo")) {
        drawing_in_sstereo = 1;
        enable_view_subwindows = 1;
        allow_cpanel_in_view = 1;
    }
    if (scom(word, "-stereo")) {
        drawing_in_stereo = 1;
        glut_display_mode |= display_mode_stereo;
    }
    if (scom(word, "-root")) open_windows_in_a_root_window = 1;
    if (scom(word, "-noroot")) open_windows_in_a_root_window = 0;
    if (scom(word, "-log")) use_log_file = 1;
}

void open_log_file() {
    FILE* log = nullptr;
    // read while it grows: written where it is
    open_file_writes_in_place = 1;
    if (!open_file("NDput.log", "w", &log)) return;
    fp_log = log;
    // a line at a time, so that a test driver can wait for what the program has said
    setvbuf(fp_log, nullptr, _IOLBF, 0);
    char date[102];
    get_the_date(date, false);
    fprintf(fp_log, "%s Output: %s\n\n", "Nodarium", date);
}

// the host and domain names cut to 19 characters, the host name at its first '.'; $HOSTNAME wins
void read_host_and_domain_names() {
    char name[20] = "";
    if (gethostname(name, sizeof name) != 0) name[0] = 0;
    name[19] = 0;
    if (char* dot = strchr(name, '.')) *dot = 0;
    const char* variable = getenv("HOSTNAME");
    snprintf(hostname, sizeof hostname, "%s", variable ? variable : name);
    char domain[20] = "";
    if (getdomainname(domain, sizeof domain) != 0) domain[0] = 0;
    domain[19] = 0;
    snprintf(domainname, sizeof domainname, "%s", domain);
}

std::string current_folder() {
    char folder[4096];
    return getcwd(folder, sizeof folder) ? folder : "";
}

void change_folder(const std::string& folder) {
    const int failed = chdir(folder.c_str());
    if (par_debug_mode) report("after chdir (%s), cwd is %s\n", folder.c_str(), current_folder().c_str());
    (void)failed;  // a folder that cannot be entered leaves the earlier one
}

// whether the working folder is one the user's files must not be written into
void check_save_to_working_folder() {
    const std::string folder = current_folder();
    for (const char* forbidden : {"/", "/Applications", "/Applications/Utilities", "/Applications/Nodarium"})
        if (folder == forbidden) prohibit_save_to_cwd = true;
}

// the working-folder rules of a start with windows
void choose_working_folder(const std::string& initial_folder) {
    if (!exhibit_mode) {
        const char* home = getenv("HOME");
        change_folder(home ? std::string(home) + "/Desktop" : std::string("../../../"));
    } else {
        if (par_debug_mode) report(" *** Not changing directory to installation folder.\n");
        change_folder(macOS_start_directory ? macOS_start_directory : initial_folder);
    }
    if (keep_start_folder || macOS_start_from_command_line) {
        if (par_debug_mode) {
            report(macOS_start_from_command_line ? "Nodarium started from command line so "
                                                 : "Nodarium started by clicking on an icon of some kind\n");
            report("changing working directory back to initial directory `%s'\n", initial_folder.c_str());
        }
        change_folder(initial_folder);
    }
    if (start_folder) {
        if (par_debug_mode) report("attempting to chdir to start in folder %s\n", start_folder);
        change_folder(start_folder);
    }
}

// Asking freeglut for a visual the display lacks ends the process: such a bit is dropped, with a notice.
void drop_impossible_display_modes() {
    struct Bit {
        unsigned bit;
        const char* notice;
    };
    const Bit bits[] = {
        {display_mode_stereo, "the display has no stereo visual: the view window opens without it"},
        {display_mode_accum, "the display has no accumulation visual: the view window opens without it"},
        {display_mode_stencil, "the display has no stencil visual: the view window opens without it"},
    };
    const unsigned base = display_mode_double | display_mode_depth;
    for (const Bit& b : bits) {
        if (!(glut_display_mode & b.bit) || graphics().display_mode_possible(base | b.bit)) continue;
        glut_display_mode &= ~b.bit;
        if (b.bit == display_mode_stereo) drawing_in_stereo = 0;
        complain(b.notice);
    }
    if (!graphics().display_mode_possible(glut_display_mode)) glut_display_mode = base;
}


}  // namespace

void read_command_line_options(int argc, char** argv) {
    for (int k = 1; k < argc; k++) {
        const char* word = argv[k];
        const int following = argc - 1 - k;
        if (following >= 3 && scom(word, "-Tile")) {
            open_windows_in_a_root_window = 1;
            rootTileWindows = 1;
            rootTileWindows_ncols = atoi(argv[k + 1]);
            rootTileWindows_nrows = atoi(argv[k + 2]);
            rootTileWindows_tilenum = std::abs(atoi(argv[k + 3]));
            k += 3;
            continue;
        }
        if (following >= 2) {
            if (scom(word, "-par")) {
                // it prints the "Setting" line itself, after the parameter is set
                set_parameter_from_start_option(argv[k + 1], argv[k + 2]);
                k += 2;
                continue;
            }
            if (scom(word, "-notify")) {
                setNotifyNames(argv[k + 1], argv[k + 2]);
                k += 2;
                continue;
            }
        }
        if (following >= 1) {
            const char* value = argv[k + 1];
            if (scom(word, "-font")) {
                if (strlen(value) >= font_name_size) complain("font name too long (at most 31 characters)");
                else snprintf(font_name, sizeof font_name, "%s", value);
                k++;
                continue;
            }
            if (scom(word, "-fpath")) {
                allocate_string(&font_path, value);
                k++;
                continue;
            }
            if (scom(word, "-folder")) {
                allocate_string(&start_folder, value);
                k++;
                continue;
            }
            if (scom(word, "-start")) {
                allocate_string(&startCommand, value);
                k++;
                continue;
            }
        }
        read_flag_option(word, argc, argv);
    }
}

// the outside helper programs live in the folder `helpers` beside the program: the last entry of the
// execute path, so that folders the user names come first
void append_helpers_folder_to_execute_path() {
    char buffer[4096];
    const ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (n <= 0) return;
    std::string folder(buffer, static_cast<size_t>(n));
    const size_t slash = folder.rfind('/');
    if (slash == std::string::npos) return;
    folder = folder.substr(0, slash) + "/helpers";
    PathEntry** tail = &first_exec_path_entry;
    while (*tail) tail = &(*tail)->next;
    *tail = new PathEntry{folder, nullptr};
}

void allocate_beads_and_components() {
    allocate_beads(20000, 1);
    allocate_components(1022, 1);
    char line[] = "colour init";  // the decoder writes into its line
    run_line(line);
}

void close_everything() {
    if (exhibit_mode && !demo.empty()) write_demo_info(0);
    if (shm_mode) shm_ND_close(1);
    close_MIDI();
    tearDown_dumpOSC();
    if (par_verbose) {
        snprintf(output_buffer, sizeof output_buffer, "\n\nExiting %s\n\n", "Nodarium");
        output_it(output_buffer);
    }
    if (fp_log) {
        // a log cut short by a full disc or a file-size limit is not called written: a failed write
        // leaves the stream's error set, and the close reports the last buffered one
        FILE* log = fp_log;
        fp_log = nullptr;
        const bool written = !ferror(log);
        const bool closed = fclose(log) == 0;
        if (written && closed)
            fprintf(stderr, "\n\n *** Log file written to `NDput.log'\n\n");
        else
            fprintf(stderr, "\n\n *** `NDput.log' not written whole\n\n");
    }
    write_gui_pref_file();
    panel_save_settings(preferences_folder);
    fflush(nullptr);
    graphics().close_display();
}

int initND(int argc, char** argv) {
    globalTimer.restart();
    // a write past the file-size limit fails and is reported, instead of ending the program
    signal(SIGXFSZ, SIG_IGN);
    // the hang-up signal stops running work mildly instead of ending the program
    install_mild_interrupt_handler();
    commandDispatch::addDispatches();
    {
        const char* home = getenv("HOME");
        allocate_string(&user_home, home && home[0] ? home : nullptr);
    }
    read_host_and_domain_names();
    init_window_records();

    font_name[0] = 0;
    fscale = 1.0;
    init_view_window_texts();
    initialize_parameters();
    radius_cylinder_last_draw_smooth = par_radius_cylinder_fat;
    radius_cylinder_last_draw_cylinders = par_radius_cylinder_thin;
    max_par_nseg = 40;
    init_sketching_parameters();
    init_orientation_arrows();
    set_non_proportional_scaling(1, 1, 1, 3);
    {
        // the dynamics defaults are set quietly
        par_verbose = 0;
        initialize_dynamics();
        par_verbose = 1;
    }
    if (argv[0] && argv[0][0] && scom(argv[0], "graph")) par_graph_mode = 1;
    user = getenv("USER");
    knot_drawing_mode = 1;
    set_4d_display_options("axes", "x", "y", "z", "w", 5);
    init_3d_display_options(anaglyph_drawing);

    read_command_line_options(argc, argv);
    // a program built without the GL services runs without windows
    if (graphics().headless()) doing_graphics = 0;
    set_sRand_seed_to_clocktime(par_debug_mode);
    if (shm_mode) shm_ND_init();
    set_program_prompt(shm_mode ? "Nodarium-shm> " : "Nodarium> ", 1);
    if (par_debug_mode) {
        output_it(doing_graphics ? "Running with graphics.\n" : "Running without graphics.\n");
        snprintf(output_buffer, sizeof output_buffer, "Size of pointers is %d bits.\n",
                 static_cast<int>(sizeof(void*) * 8));
        output_it(output_buffer);
    }
    const std::string initial_folder = current_folder();
    default_par_back = par_back;
    init_Nodarium_OS_ID();
    if (par_debug_mode) {
        snprintf(output_buffer, sizeof output_buffer, "%s Version %.1f (build %d%s) for %s.\n", "Nodarium",
                 nodarium_version_number, nodarium_build_number, nodarium_os_id, "Linux");
        output_it(output_buffer);
    }
    set_4d_3d_projection_mode(0, "persp", 1);
    if (par_verbose && par_graph_mode) output_it("\nEntering graph mode. \n\n");
    if (par_verbose && run_securely) output_it("Nodarium running in secure mode, system calls are disabled.\n");
    allocate_beads_and_components();

    if (!doing_graphics) {
        set_clear_function(0, "n", 0, 1);
        set_buffering_mode(1);
        set_drawing_functions("nothing");
    } else {
        field_init();
        allocate_string(&macOS_start_directory, initial_folder.c_str());
        macOS_start_from_command_line = initial_folder != "/";
        if (par_debug_mode) report("before glutInit (), cwd is %s\n", initial_folder.c_str());
        // freeglut ends the process when the display cannot be reached: tell the user the way out instead
        const char* display = getenv("DISPLAY");
        if (!graphics().open_display(&argc, argv)) {
            print(" *** can't open the X display `%s': start with -nographics to run without windows\n",
                  display ? display : "");
            abandon_start_up();
        }
        if (par_debug_mode) report("after glutInit (), cwd is %s\n", current_folder().c_str());
        choose_working_folder(initial_folder);
        check_save_to_working_folder();
        if (par_debug_mode) report(" glutInitDisplayMode :");
        drop_impossible_display_modes();
        graphics().init_display_mode(glut_display_mode);
        if (par_debug_mode) report(" open_view_window :");
        open_view_window(0);
        // the view window's callbacks of the ordinary mode, before its GL state is set
        set_nodarium_mode(0);
        init_graphics();
    }
    if (!doing_graphics) check_save_to_working_folder();

    find_Nodarium_home();
    append_helpers_folder_to_execute_path();
    init_PostScript_options();
    main_looping = 1;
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
    print_banner();
    if (doing_graphics && !exhibit_mode) open_other_windows();
    setup_menus();
    if (use_log_file) open_log_file();
    if (doing_graphics) {
        // once the Command Window exists the banner shows there too
        print_banner();
        monitor_window_keyboard_function(1, 0, 0);
    }
    if (doing_graphics && !read_from_stdin) {
        check_for_dirt();
        par_dirty = 0;
        main_loop_entered = 1;
    }
    if (doing_graphics) {
        // the upgrade script outlives every priority cancel
        run_line("tfunc 1 <NDupgrade.nds 99999");
        // armed as it stands: formatted into a tfunc line, double quotes in it would cut it apart
        if (startCommand) arm_timer_function(0.123, startCommand, 0);
    }

    if (doing_graphics && !read_from_stdin) {
        if (par_debug_mode) report(" glutMainLoop ");
        graphics().main_loop();
    } else {
        parse_input_lines();
    }
    main_looping = 0;
    ExitNodarium(0);
}

// home.cpp — the home folder, the search lists and the resource scripts.
#include "command/home.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "command/decoder.h"
#include "command/preferences.h"
#include "command/scripts.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/files.h"
#include "foundation/keywords.h"
#include "foundation/parameters.h"
#include "foundation/registry.h"
#include "foundation/run_flags.h"
#include "foundation/strings.h"
#include "foundation/text_helpers.h"
#include "foundation/way_out.h"
#include "foundation/version.h"
#include "workbench/exhibit.h"

// Finds the home folder at the start, fills the read, write and execute lists from it and runs the
// resource scripts. find_Nodarium_home tries its candidates through guess_resource, which on a hit
// sets the home and resource folders and has the version numbers compared. Only then can
// find_nodarium_path build the lists, since its default folders hang on those two. The `path`
// command later changes the same lists through the same add functions. read_resource_file also
// needs the resource folder, and passes the lines of each script to the decoder.
int distribution_version = 0;

namespace {
// the platform's own sub-folder of the resource folder on the execute list
const char platform_folder[] = "linux";

bool folder_exists(const char* folder) {
    // Null counts as no folder. stat follows links, so a link to a folder is accepted.
    struct stat info;
    return folder && stat(folder, &info) == 0 && S_ISDIR(info.st_mode);
}

bool file_exists(const std::string& path) {
    struct stat info;
    return stat(path.c_str(), &info) == 0;
}

// the folder that holds the running program, or "" when the system does not say
std::string executable_folder() {
    std::vector<char> buffer(4096);
    const ssize_t n = readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
    if (n <= 0) return "";
    // readlink writes no terminator, so the string is made from the length it returned.
    std::string path(buffer.data(), static_cast<size_t>(n));
    const size_t slash = path.rfind('/');
    // "/opt/tools/bin/nodarium" gives "/opt/tools/bin".
    return slash == std::string::npos ? "" : path.substr(0, slash);
}

// Gives a reference to the head pointer itself, so that a caller can put entries in front of the
// list. For an unknown mode known becomes false and the reference is to a spare null pointer,
// which callers must leave alone.
PathEntry*& list_of_mode(const char* mode, bool& known) {
    static PathEntry* none = nullptr;
    known = true;
    // the mode is one letter: "rw" or "read" name no list
    switch (mode && mode[0] && !mode[1] ? mode[0] : 0) {
    case 'r': return first_path_entry;
    case 'w': return first_write_path_entry;
    case 'x': return first_exec_path_entry;
    default: known = false; return none;
    }
}

void list_folders(const PathEntry* entry, const char* indent) {
    for (; entry; entry = entry->next) output_long_text(indent + entry->folder + "\n");
}

// adds a folder (or '|'-separated folders) in front of a list, saying so when it was there already
void add_to_front(const char* folder, const char* mode) {
    // The search only decides about the message; the folder goes to the front in both cases.
    if (in_current_directory_path(folder, mode))
        output_long_text(std::string("Directory `") + folder + "' was already in the path, adding to front.\n");
    add_to_nodarium_path(folder, mode);
}

void write_user_resource_template(const char* folder) {
    char path[1100];
    // n is the length the whole path needs. From the buffer size on the path was cut, and no file
    // is better than one at a wrong place.
    const int n = snprintf(path, sizeof path, "%s/nodariumrc.nds", folder);
    if (n < 0 || static_cast<size_t>(n) >= sizeof path) return;
    // created exclusively: a file there that could not be read is still the user's, not ours to replace
    FILE* f = open_for_replacing(path, "wx");
    if (!f) return;
    char date[102];
    get_the_date(date, false);
    // Each doubled percent comes out as a single one, the comment sign of these scripts. The lines
    // that take effect are the alias .user-reset and `silent = false`.
    fprintf(f, "%% This is your User Nodarium Resource file `nodariumrc.nds'\n");
    fprintf(f, "%% created on %s\n", date);
    fprintf(f, "%% and located in the folder %s\n", folder);
    fprintf(f, "\n");
    fprintf(f, "%% Put any customizations to Nodarium defaults in here that you\n");
    fprintf(f, "%% want to apply to all Nodarium sessions.\n");
    fprintf(f, "\n");
    fprintf(f, "%% Note that this file is not altered in any way when you upgrade\n");
    fprintf(f, "%% to a newer version of Nodarium.\n");
    fprintf(f, "\n");
    fprintf(f, "%% USER CUSTOMIZATIONS\n");
    fprintf(f, "\n");
    fprintf(f, "%% RESET\n");
    fprintf(f, "%% The alias below is called after a `reset' or a `reset all' and is\n");
    fprintf(f, "%% initially set to the `noop' command, which does nothing (`no operation').\n");
    fprintf(f, "%% You can use this alias to customize Nodarium settings to your liking.\n");
    fprintf(f, "%% For example if you want to change the default colour you could do something like\n");
    fprintf(f, "%% alias .user-reset \"hstart = 77\"\n");
    fprintf(f, "\n");
    fprintf(f, "alias .user-reset \"noop\"\n");
    fprintf(f, "\n");
    fprintf(f, "%% Note that the alias can be to set a single parameter as in the above example\n");
    fprintf(f, "%% or it can run an arbitrary Nodarium or Lua script.\n");
    fprintf(f, "\n");
    fprintf(f, "%% IMAGES\n");
    fprintf(f, "%% Uncomment the following and change the paths to enable the pdfout command\n");
    fprintf(f, "%% and super-luxo PNG output with lximgout.\n");
    fprintf(f, "%%pdfout -path /Library/TeX/texbin/epspdf     %% path to a converter between EPS and PDF\n");
    fprintf(f, "%%lximgout -path /opt/local/bin/convert       %% path to convert program in ImageMagick\n");
    fprintf(f, "\n");
    fprintf(f, " \n");
    fprintf(f, "\n");
    fprintf(f, "silent = false\n");
    close_file(f);
}
}  // namespace

bool find_Nodarium_home() {
    const char* variable = getenv("NODARIUM_HOME");
    if (par_debug_mode) {
        printf(">>> find_Nodarium_home()\n");
        fflush(stdout);
        output_it("Looking for %s home directory.\n", "Nodarium");
        if (variable) output_long_text(std::string("NODARIUM_HOME environment variable set to `") + variable + "'.\n");
        else output_it("NODARIUM_HOME environment variable not set.\n");
    }

    const std::string beside = executable_folder();
    struct Candidate {
        std::string folder;
        const char* found;  // the debug trace naming the winner
    };
    // The order is the precedence: the environment variable, the folder beside the executable, the
    // source tree for a program in its build folder, then the two system folders.
    std::vector<Candidate> candidates;
    if (variable) candidates.push_back({variable, "*** found home at NODARIUM_HOME\n"});
    if (!beside.empty()) {
        // A program in /opt/tools/bin looks in /opt/tools/bin/../share/nodarium, that is
        // /opt/tools/share/nodarium, so an installed tree can be moved as a whole.
        candidates.push_back({beside + "/../share/nodarium", "*** found home beside the executable\n"});
        // a program run from its build tree uses the resources of the source tree it was built from
        if (file_exists(beside + "/CMakeCache.txt"))
            candidates.push_back({NODARIUM_SOURCE_RESOURCES, "*** found home in the source tree\n"});
    }
    candidates.push_back({"/usr/local/share/nodarium", "*** found home in /usr/local/share/nodarium\n"});
    candidates.push_back({"/usr/share/nodarium", "*** found home in /usr/share/nodarium\n"});

    bool found = false;
    for (const Candidate& candidate : candidates) {
        // This is more than a test: a hit sets nodarium_home and the resource folder, so the loop
        // must stop there or a later hit would replace them. A folder with unfitting version
        // numbers is a hit too and leads to abandon_start_up, not to the next candidate.
        if (!guess_resource(candidate.folder.c_str())) continue;
        if (par_debug_mode) printf("%s", candidate.found);
        found = true;
        break;
    }
    if (!found) {
        complain("!Can't find %s home, things will not work!", "Nodarium");
        printf("You might need to specify a NODARIUM_HOME environment variable,\n"
               "or install the %s distribution if you haven't already.\n",
               "Nodarium");
        printf("Rerun %s with the -debug flag to see where %s\nlooks for its home.\n", "Nodarium", "Nodarium");
        abandon_start_up();
    }
    if (par_debug_mode) printf("Found home: >%s<\nresource directory: >%s<\n", nodarium_home, nodarium_resource_directory);
    fflush(stdout);
    // Comes after the search, because without the folders set there it would fall back on "." and
    // "resource".
    find_nodarium_path();
    return true;
}

int guess_resource(const char* candidate) {
    if (!candidate) return 0;
    char suffix[16];
    // The build number is part of the file name: build 42 looks under /usr/share/nodarium for
    // resource/NDversions-42.txt, so a home that lacks the file for this build is passed over.
    snprintf(suffix, sizeof suffix, "-%d", nodarium_build_number);
    char versions[1100];
    int n = strcmp(candidate, ".") == 0
                ? snprintf(versions, sizeof versions, "resource%cNDversions%s.txt", '/', suffix)
                : snprintf(versions, sizeof versions, "%s%cresource%cNDversions%s.txt", candidate, '/', '/', suffix);
    if (n < 0 || static_cast<size_t>(n) >= sizeof versions) return 0;
    if (par_debug_mode) printf("\nTrying to find %s home at >%s<\nby looking for >%s<   ", "Nodarium", candidate, versions);
    FILE* f = open_regular_file(versions, "r");
    if (!f) {
        if (par_debug_mode) printf("Not there.\n");
        return 0;
    }
    if (par_debug_mode) printf("Got it!\n");
    fflush(stdout);
    // Set before the version check, whose complaint names the home that was found.
    allocate_string(&nodarium_home, candidate);
    char resource[1100];
    snprintf(resource, sizeof resource, "%s%cresource", candidate, '/');
    allocate_string(&nodarium_resource_directory, resource);
    const bool stop = distribution_or_Nodarium_out_of_date(f);
    fclose(f);
    if (stop) abandon_start_up();
    return 1;
}

bool distribution_or_Nodarium_out_of_date(FILE* versions) {
    int lowest_build = 0;
    // Two numbers are read: the distribution's own version and the lowest build it works with.
    // With "12 40" the start goes on when the program needs version 12 or lower and is build 40 or
    // higher; equal numbers pass. True tells the caller to stop.
    if (fscanf(versions, "%d %d", &distribution_version, &lowest_build) != 2) {
        output_it("\n **** Badly formed versions file!\n");
        return true;
    }
    if (distribution_version < needed_distribution_version) {
        output_it("\n **** Your Nodarium distribution is out of date, \n");
        snprintf(output_buffer, sizeof output_buffer, " **** your version is %d, Nodarium needs %d.\n",
                 distribution_version, needed_distribution_version);
        output_it(output_buffer);
        output_long_text(std::string("\n      Found Nodarium home at `") + (nodarium_home ? nodarium_home : "") +
                         "',\n      perhaps this is not the correct location?\n");
        output_it("      Try setting/unsetting the NODARIUM_HOME environment variable,\n"
                  "      or set it to the correct location.\n");
        output_it("      If you haven't updated your installation for a while, try\n");
        output_it("      downloading a new version from the download site.\n");
        return true;
    }
    if (lowest_build > nodarium_build_number) {
        output_it("\n **** Your Nodarium executable is out of date,\n");
        snprintf(output_buffer, sizeof output_buffer,
                 " **** your version is build #%d, the distribution needs at least build #%d.\n",
                 nodarium_build_number, lowest_build);
        output_it(output_buffer);
        return true;
    }
    return false;
}

void find_nodarium_path() {
    // When set, the variable replaces the four default folders of the home; it is not added to
    // them.
    const char* variable = getenv("NODARIUM_PATH");
    const char* home = nodarium_home ? nodarium_home : ".";
    std::string read_text;
    if (variable) {
        read_text = variable;
    } else {
        read_text = std::string(home) + "/basic|" + home + "/special|" + home + "/demos|" + home + "/utilities";
    }
    if (par_debug_mode) {
        printf("Found path: >.|%s<\n", read_text.c_str());
        fflush(stdout);
    }
    find_scratch_directory();
    add_to_nodarium_path(read_text.c_str(), "r");

    const std::string resource = nodarium_resource_directory ? nodarium_resource_directory : "resource";
    // Named first, the platform's folder stands ahead of the generic one, so its programs are
    // found first.
    add_to_nodarium_path((resource + "/" + platform_folder + "|" + resource + "/generic").c_str(), "x");
    // the system-wide and the user's plug-in and script folders, in the places this platform keeps them
    add_to_nodarium_path_if_exists("/usr/local/share/nodarium/plugins", "x");
    // Without a home folder these places are skipped, as a std::string must not be built from
    // null.
    if (user_home) {
        add_to_nodarium_path_if_exists((std::string(user_home) + "/.local/share/nodarium/plugins").c_str(), "x");
        add_to_nodarium_path_if_exists((std::string(user_home) + "/.local/share/nodarium").c_str(), "r");
    }

    std::string user_folder = ".";
    bool have_user_folder = true;
    // When saving to the current folder is prohibited, the Desktop folder takes its place. If the
    // user's home is unknown as well, nothing is added here, and the current folder does not slip
    // in.
    if (prohibit_save_to_cwd) {
        have_user_folder = user_home != nullptr;
        if (user_home) user_folder = std::string(user_home) + "/Desktop";
    }
    if (have_user_folder) {
        // Each addition goes to the front, so this folder, added last, comes ahead of the home's
        // and the plug-in folders on all three lists.
        add_to_nodarium_path(user_folder.c_str(), "w");
        add_to_nodarium_path(user_folder.c_str(), "r");
        add_to_nodarium_path(user_folder.c_str(), "x");
    }

    if (exhibit_auto_start) {
        // Needs the lists filled above. This line goes first because it puts the exhibit's folder
        // at the front of the read list, ahead of the line that names start-demo.nds.
        char first[] = "path NDHOME exhibits/VedeVuduri";
        decode_line_nomemo(first);
        char second[] = "tfunc 1 <start-demo.nds";
        decode_line_nomemo(second);
    }
}

void add_to_nodarium_path(const char* folders, const char* mode) {
    bool known = false;
    PathEntry*& head = list_of_mode(mode, known);
    // An unknown mode or a null text leaves the lists as they are, without a complaint.
    if (!known || !folders) return;
    // With "a|b" and a list that holds c, b is pushed first and then a, which gives a, b, c.
    const std::vector<std::string> pieces = explode("|", folders, true);
    // pushed from the last, so that the pieces keep their order ahead of the older entries
    for (auto piece = pieces.rbegin(); piece != pieces.rend(); ++piece) push_path_entry(head, piece->c_str());
}

void add_to_nodarium_path_if_exists(const char* folder, const char* mode) {
    if (folder_exists(folder)) add_to_nodarium_path(folder, mode);
}

int in_current_directory_path(const char* folder, const char* mode) {
    bool known = false;
    const PathEntry* entry = list_of_mode(mode, known);
    if (!known || !folder) return 0;
    // Folders are compared as plain text: "/tmp" and "/tmp/" count as two different ones.
    for (; entry; entry = entry->next)
        if (entry->folder == folder) return 1;
    return 0;
}

// The number of words picks the form: none shows the three lists, one is an option or a folder to
// read from, two are a key with its folder or a folder with the letter of its list. What fits no
// form ends at the usage line.
void set_directory_path(const char* first, const char* second, int npar) {
    if (npar == 0) {
        output_it("Current execute path:\n");
        list_folders(first_exec_path_entry, "   ");
        output_it("Current write path:\n");
        list_folders(first_write_path_entry, "   ");
        output_it("Current read path:\n");
        list_folders(first_path_entry, "   ");
        return;
    }
    if (npar == 1) {
        // Tested ahead of the one-letter options, which look at the first letter alone and would
        // call this an unknown `h`.
        if (strcmp(first, "-home") == 0) {
            output_long_text(std::string(nodarium_home ? nodarium_home : "") + "\n");
        } else if (first[0] == '-') {
            switch (first[1]) {
            case 'x':
            case 'X': list_folders(first_exec_path_entry, ""); break;
            case 'r': list_folders(first_path_entry, ""); break;
            case 'w': list_folders(first_write_path_entry, ""); break;
            default: {
                // a lone "-" has no letter: it shows as nothing between the quotes
                const char letter[2] = {first[1], 0};
                output_it("unknown option `%s'\n", letter);
            }
            }
        } else if (strcmp(first, "read") == 0) {
            // Unlike `-r`, which prints a line for each folder, this joins the read list into one
            // line: a and b come out as "a:b".
            std::string joined;
            for (const PathEntry* entry = first_path_entry; entry; entry = entry->next)
                joined += (entry == first_path_entry ? "" : ":") + entry->folder;
            output_long_text(joined + "\n");
        } else {
            add_to_front(first, "r");
        }
        return;
    }
    if (npar == 2) {
        // In these two forms the first word is a key and the second the folder, the reverse of the
        // general form below, so they are tested first. With the home at /usr/share/nodarium,
        // `path NDHOME demos` adds /usr/share/nodarium/demos for reading.
        if (scom(first, "NDHOME")) {
            add_to_front((std::string(nodarium_home ? nodarium_home : "") + "/" + second).c_str(), "r");
            return;
        }
        if (scom(first, "-temp")) {
            // Kept apart in temporary_path; none of the three lists changes.
            allocate_string(&temporary_path, second);
            if (par_verbose) output_long_text(std::string("adding location `") + second + "' temporarily\n");
            return;
        }
    }
    // Lines of more than two words get here too and are accepted when the second is one of the
    // three letters.
    if (strcmp(second, "r") == 0 || strcmp(second, "w") == 0 || strcmp(second, "x") == 0) {
        add_to_front(first, second);
        return;
    }
    complain("!usage: path DIRECTORY r|w|x");
}

void read_resource_file() {
    if (par_debug_mode) {
        printf("\nLooking for `nodariumrc.nds' files...\n");
        fflush(stdout);
    }
    // The order lets a later script override an earlier one: the installed defaults, then the
    // user's file, then the one in the current folder. A missing installed file only draws a
    // warning, and the other two are still tried.
    if (!read_resource_file_from_directory(nodarium_resource_directory, "nodariumrc.nds"))
        fprintf(stderr, "\n  *** `nodariumrc.nds' file not found!\n  *** Nodarium may not be properly installed.\n");
    // A first start only makes the user's file; it takes effect from the next start on.
    if (preferences_folder && !read_resource_file_from_directory(preferences_folder, "nodariumrc.nds"))
        write_user_resource_template(preferences_folder);
    // A file in the current folder is optional, so the result is not looked at.
    read_resource_file_from_directory(".", "nodariumrc.nds");
}

int read_resource_file_from_directory(const char* folder, const char* name) {
    if (!folder) return 0;
    char path[1100];
    const int n = snprintf(path, sizeof path, "%s%c%s", folder, '/', name);
    // A path that was cut could name some other file, so it counts as not found.
    if (n < 0 || static_cast<size_t>(n) >= sizeof path) return 0;
    if (par_debug_mode) printf("Looking for `%s' ... ", path);
    FILE* f = open_regular_file(path, "r");
    if (par_debug_mode) {
        if (f) printf("found.\nReading file `%s' from directory `%s'.\n", name, folder);
        else printf("not found.\n");
        fflush(stdout);
    }
    if (!f) return 0;
    // A script that is refused here was not entered: the file is closed, leave_script is not
    // called, and the caller gets the same 0 as for a missing file.
    if (!enter_script(path)) {
        fclose(f);
        return 0;
    }
    // a line buffer of its own, as the script reader keeps: the caller's line is still in use
    char line[input_line_size];
    read_from_file = 1;
    // 0 ends the loop, and a negative result passes over the line without decoding it. When
    // decode_script_line returns false the rest of the script is dropped, yet the file still
    // counts as read and 1 is returned.
    for (int got; (got = read_input_line(line, f)) != 0;)
        if (got > 0 && !decode_script_line(line)) break;
    read_from_file = 0;
    fclose(f);
    // Pairs with the enter_script above; a new way out between the two would have to call it as
    // well.
    leave_script();
    return 1;
}

void path_command(char words[][command_word_size], int*, double*, unsigned char*, int npar) {
    set_directory_path(words[1], words[2], npar);
}

void home_command(char[][command_word_size], int*, double*, unsigned char*, int) {
    output_long_text(std::string(nodarium_home ? nodarium_home : "") + "\n");
}

void DISPATCH_home() {
    commandDispatch::addCallback("path", path_command);
    commandDispatch::addCallback("home", home_command);
}

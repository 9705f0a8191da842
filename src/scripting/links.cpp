// links.cpp — the links to other processes.
#include "scripting/links.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <semaphore.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <deque>
#include <mutex>
#include <thread>

#include <poll.h>

#include <cerrno>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/files.h"
#include "foundation/line_runner.h"
#include "foundation/parameters.h"
#include "foundation/run_flags.h"
#include "graphics/graphics.h"
#include "graphics/window_records.h"
#include "model/arrays.h"
#include "platform/child_process.h"
#include "platform/input_wait.h"
#include "foundation/random.h"
#include "foundation/timer.h"
#include "render/frame.h"
#include "scripting/speech.h"
#include "render/materials.h"
#include "render/view_rotation.h"


// Connects this process to others in three ways. Commands and view state go over a notification
// bus through NotificationManager, OSC messages come from a dumpOSC child whose output lines
// OSCManager queues and runs, and a forked twin shares an anonymous memory map guarded by a
// semaphore. Incoming bus posts and OSC lines wake input sources that a 50 ms timer polls when
// there are graphics. The twin without graphics reads standard input and fills the map; the
// graphical twin empties it in shm_ND_read. shm_ND_init has to come first, as the other
// shared-memory calls do nothing without the map.
NotificationManager* notification_manager = nullptr;
int notify_verbose = 0;
int notify_listening = 0;
void (*links_update_window_info)() = nullptr;

namespace {

constexpr const char* command_notification = "NodariumNotification";
constexpr const char* send_notification = "NodariumSend";
// the room of a received command line, its end included
constexpr size_t buff_size = 335;

std::string startup_name, startup_partner;
bool startup_names_given = false;
int notify_count = 0;

// The input source stays registered after "notify listen off" has deleted the manager, so a late
// post can arrive with none there; the null test drops it.
void deliver(const std::string&, const NotificationInfo& info) {
    if (notification_manager) notification_manager->gumbytron(info);
}

// with windows, the bus and the OSC lines are looked at between events, every 50 ms
void poll_timer(int) {
    // Adding the timer again at each call is what keeps the polling going.
    poll_input_sources();
    graphics().add_timer(50, poll_timer, 0);
}
// Called by both the bus and the OSC start, but one timer chain is enough, so the flag lets it
// start once. Without graphics the flag stays unset, and a later call can still start it.
void start_poll_timer() {
    static bool started = false;
    if (started || !doing_graphics) return;
    started = true;
    graphics().add_timer(50, poll_timer, 0);
}

// Empty pieces are kept: "a;b" gives two lines, "a;" gives "a" and an empty one, and an empty text
// gives one empty line.
std::vector<std::string> split_at_semicolons(const char* text) {
    std::vector<std::string> lines;
    std::string line;
    for (const char* c = text; *c; c++) {
        if (*c == ';') {
            lines.push_back(line);
            line.clear();
        } else {
            line += *c;
        }
    }
    lines.push_back(line);
    return lines;
}

NotificationValue text_value(const std::string& s) {
    NotificationValue v;
    v.s = s;
    return v;
}

}  // namespace

// Only stores the names. The NotificationManager constructor reads them, so they have no effect on
// a manager that already exists. Null counts as an empty name.
void setNotifyNames(const char* mine, const char* partner) {
    print_formatted("\nsetNotifyNames: >%s< >%s<\n", mine ? mine : "", partner ? partner : "");
    startup_name = mine ? mine : "";
    startup_partner = partner ? partner : "";
    startup_names_given = true;
}

// Observes the common command name and, when names were given at startup, its own name as well,
// since a partner posts its state under that name. Without a bus it still gets a name but observes
// nothing.
NotificationManager::NotificationManager() {
    // Static because "notify listen" can delete the manager and a later notify builds another; the
    // bus descriptor must be added as an input source only once.
    static bool polling = false;
    centre = notifications_connect();
    if (centre) {
        notification_receiver = deliver;
        notification_observe(command_notification);
        observing.push_back(command_notification);
        if (!polling) {
            polling = true;
            add_input_source(notifications_fd(), notifications_dispatch);
            start_poll_timer();
        }
    } else {
        complain("!couldn't get default notification center!!");
    }
    myPID = static_cast<int>(getpid());
    char name[32];
    // The default name comes from the process id, for example ND4711, so two running instances
    // differ and gumbytron can tell its own posts from another's.
    snprintf(name, sizeof name, "ND%d", myPID);
    myName = name;
    if (notify_verbose) print_formatted("init: myName is %s\n", myName.c_str());
    if (startup_names_given && centre) {
        output_it("Here we go...\n");
        myName = startup_name;
        notification_observe(myName);
        observing.push_back(myName);
        otherName = startup_partner;
        print_formatted("%s listening to %s\n", myName.c_str(), otherName.c_str());
    }
}

NotificationManager::~NotificationManager() { stopListening(); }

// Undoes each notification_observe of the constructor. Clearing the list makes a second call, such
// as the destructor's, do nothing.
void NotificationManager::stopListening() {
    for (const std::string& name : observing) notification_unobserve(name);
    observing.clear();
}

// npar counts the words after "notify", so only "name X" (2) changes the name; "name" alone
// reports the present one.
void NotificationManager::setInstanceName(const char* name, int npar) {
    if (npar == 2) myName = name;
    print_formatted("name set to %s\n", myName.c_str());
}

// Takes the list by value because it appends two lines of its own, which the receiver runs after
// the caller's. The post reaches everyone who observes the common name; the Recipient entry, left
// out when recipient is null, is what makes the others ignore it in gumbytron.
void NotificationManager::broadcastCommands(std::vector<std::string> commands, const char* recipient) {
    commands.push_back("display t");
    commands.push_back("echo -f");
    if (notify_verbose) print_formatted("%s broadcasting...\n", myName.c_str());
    NotificationInfo info;
    info["PID"].kind = NotificationValue::number;
    info["PID"].i = myPID;
    info["Commands"].kind = NotificationValue::texts;
    info["Commands"].list = commands;
    info["Sender"] = text_value(myName);
    if (recipient) info["Recipient"] = text_value(recipient);
    if (par_verbose >= 3) printf("sending using %s\n", command_notification);
    notification_post(command_notification, info);
}

void NotificationManager::sendCommand(const char* text) { broadcastCommands(split_at_semicolons(text), nullptr); }

void NotificationManager::sendCommand(const char* text, const char* recipient) {
    broadcastCommands(split_at_semicolons(text), recipient);
}

// Turns the present drawing state into command lines, so a receiver that runs them takes over the
// same look. "panel draw" is put after the settings.
void NotificationManager::sendViewInfo() {
    // line has to hold the matrix text and its keyword: up to 1023 characters plus the 11 of
    // "viewmatrix " fit in 1100.
    char mode[64] = "", matrix[1024] = "", line[1100];
    knotDrawingMode(mode);
    viewMatrix(matrix, sizeof matrix);
    std::vector<std::string> lines;
    auto add = [&](const char* format, auto value) {
        snprintf(line, sizeof line, format, value);
        lines.push_back(line);
    };
    add("mode %s", mode);
    add("cradius = %f", par_cradius);
    add("sradius = %f", par_sradius);
    add("bradius = %f", par_bradius);
    add("vscale = %f", par_vscale);
    add("show set %d\n", special_mode);
    add("ccmode = %d\n", par_cylinder_colouring_mode);
    add("ncur = %d\n", par_ncur);
    add("nseg = %d\n", par_nseg);
    add("hstart = %f\n", par_hue_start);
    add("hincr = %f\n", par_hue_incr);
    add("viewmatrix %s", matrix);
    lines.push_back("panel draw");
    broadcastCommands(lines, nullptr);
}

// Answers an "@CWD" command. The folder goes out under the send name rather than the command name,
// with no Commands entry. If getcwd fails, for instance because the path does not fit 222 bytes,
// an empty text is sent.
void NotificationManager::sendCWD() {
    char folder[222] = "";
    if (!getcwd(folder, sizeof folder)) folder[0] = 0;
    NotificationInfo info;
    info["CWD"] = text_value(folder);
    notification_post(send_notification, info);
}

// Posts under the partner's own name instead of the common one, so it needs a partner from
// setNotifyNames and returns silently without one.
void NotificationManager::broadcastStateToOther(const char* state) {
    if (otherName.empty()) return;
    if (!centre) {
        complain("!there is no notification center!");
        return;
    }
    if (notify_verbose) print_formatted("state is `%s'\n", state);
    // Has to run before window_info[0] is read below, so that the position sent is the present
    // one.
    if (links_update_window_info) links_update_window_info();
    char text[64];
    NotificationInfo info;
    info["STATE"] = text_value(state);
    snprintf(text, sizeof text, "%d", number_of_beads);
    info["NBEADS"] = text_value(text);
    const WindowInfo& w = window_info[0];
    // The middle of the first window: x 100, y 50, width 640 and height 480 give "420,290".
    snprintf(text, sizeof text, "%.0f,%.0f", w.x + w.width / 2.0, w.y + w.height / 2.0);
    info["CLICKAT"] = text_value(text);
    notification_post(otherName, info);
}

void NotificationManager::sendFile(const char* filename) {
    FILE* f = nullptr;
    if (!open_file(filename, "r", &f)) return;
    std::vector<std::string> lines;
    // fgets takes at most 333 characters here, which keeps each piece under the receiver's limit
    // of buff_size. A longer line in the file is sent as several commands.
    char line[334];
    while (fgets(line, sizeof line, f)) lines.push_back(line);
    fclose(f);
    broadcastCommands(lines, nullptr);
}

// Filters a post before running its commands: it must not be our own, must come from the partner
// if one is set, and must name us if it names a recipient. The commands then run in the order they
// were sent.
void NotificationManager::gumbytron(const NotificationInfo& info) {
    if (!notify_listening) return;
    if (info.empty()) {
        complain("!info is nil!\n");
        return;
    }
    const auto sender = info.find("Sender");
    if (sender != info.end()) {
        if (notify_verbose) print_formatted("\ngot stuff from %s", sender->second.s.c_str());
        // The bus name is shared, so our own broadcasts can come back; without this test a
        // broadcast would run here too.
        if (sender->second.s == myName) {
            if (notify_verbose) output_it(", which is me, ignoring...\n");
            return;
        }
        if (notify_verbose) output_it(", not me\n");
    }
    // With a partner set, a post without a Sender is dropped as well, since it cannot be matched.
    if (!otherName.empty() && (sender == info.end() || sender->second.s != otherName)) return;
    const auto recipient = info.find("Recipient");
    if (recipient != info.end()) {
        if (recipient->second.s != myName) {
            if (notify_verbose) print_formatted("message intended for %s, so ignoring...\n", recipient->second.s.c_str());
            return;
        }
    } else if (notify_verbose) {
        output_it("no intended recipient found\n");
    }
    const auto commands = info.find("Commands");
    if (commands == info.end()) {
        complain("!couldn't find object for key `Commands'\n");
        return;
    }
    for (const std::string& command : commands->second.list) {
        // A request rather than a command line: it is answered with the folder and not passed to
        // run_line.
        if (command == "@CWD") {
            sendCWD();
            continue;
        }
        // Refused whole instead of being cut, as half a command could mean something else. The
        // longest that passes has 334 characters, which with its NUL fills buff exactly.
        if (command.size() >= buff_size) {
            complain("!received command too long");
            continue;
        }
        char buff[buff_size];
        snprintf(buff, sizeof buff, "%s", command.c_str());
        // shown as it came: decoding the echo line would run a ';' tail of it a second time
        if (par_verbose >= 2) output_it(std::string(">>>") + buff + "<<<\n");
        run_line(buff);
    }
}

// Turns the option and value form into the word list form. "on", "true" and "yes" become 1, other
// values go through atoi, so "off" gives 0 and "2" gives 2.
void notify(const char* option, const char* value, int npar) {
    std::vector<std::string> words;
    if (npar >= 1 && option) words.push_back(option);
    if (npar >= 2 && value) words.push_back(value);
    const bool yes = value && (!strcmp(value, "on") || !strcmp(value, "true") || !strcmp(value, "yes"));
    notify(words, yes ? 1 : value ? atoi(value) : 0);
}

// The first word selects an action; if it is none of the known ones, it is the recipient's name
// and the rest is the command. "notify ND4711 axes on" sends "axes on " to ND4711 only.
void notify(const std::vector<std::string>& words, int value) {
    notify_count++;
    if (notify_verbose) print_formatted("kount is %d\n", notify_count);
    // Built on first use, so any notify command connects to the bus, even one that only sends.
    if (!notification_manager) notification_manager = new NotificationManager;
    if (notify_verbose) print_formatted("notMan.myName is %s  %d\n", notification_manager->myName.c_str(), notify_count);
    NotificationManager& m = *notification_manager;
    const size_t n = words.size();
    auto usage = [] {
        output_it("usage: notify RECIPIENT COMMAND\n");
        output_it("       notify all COMMAND\n");
        output_it("       where COMMAND can be several words\n");
        output_it("       use `all' to notify all listeners\n");
    };
    if (n == 0) {
        usage();
        return;
    }
    const std::string& first = words[0];
    if (first == "listen") {
        if (n >= 2) notify_listening = value != 0;
        if (!notify_listening) output_it("not ");
        output_it("listening for notifications\n");
        // Turning listening off also drops the manager and what it observes. m refers to the
        // deleted object from here on and must not be used after this branch.
        if (!notify_listening) {
            delete notification_manager;
            notification_manager = nullptr;
        }
    } else if (first == "view") {
        m.sendViewInfo();
    } else if (first == "state") {
        m.broadcastStateToOther(n >= 2 ? words[1].c_str() : "");
    } else if (first == "file") {
        if (n != 2) output_it("usage: notify file FILENAME\n");
        else m.sendFile(words[1].c_str());
    } else if (first == "name") {
        m.setInstanceName(n >= 2 ? words[1].c_str() : "", static_cast<int>(n));
    } else if (first == "verbose") {
        notify_verbose = !notify_verbose;
        output_it(notify_verbose ? "on\n" : "off\n");
    } else if (n == 1) {
        usage();
    } else {
        std::string command;
        // The words are joined again with blanks, and sendCommand then splits at semicolons, so
        // one notify can carry several commands.
        for (size_t k = 1; k < n; k++) command += words[k] + " ";
        if (first == "send" || first == "all") m.sendCommand(command.c_str());
        else m.sendCommand(command.c_str(), first.c_str());
    }
}

// ---- OSC

OSCManager* osc_manager = nullptr;
int osc_port = 50002;
int osc_running = 0;
std::string osc_address = "127.0.0.1";

namespace {

int short_lines = 0;

// the receiver built beside the program, else the one in the resource folder
std::string receiver_path() {
    char exe[1024];
    // readlink writes no NUL, hence the one byte kept free and the end set by hand below.
    const ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
    if (n > 0) {
        exe[n] = 0;
        std::string beside(exe);
        // Keeps the path up to and including the last slash: "/opt/nd/nodarium" becomes
        // "/opt/nd/dumpOSC".
        beside = beside.substr(0, beside.rfind('/') + 1) + "dumpOSC";
        if (access(beside.c_str(), X_OK) == 0) return beside;
    }
    return std::string(nodarium_resource_directory ? nodarium_resource_directory : ".") + "/linux/dumpOSC";
}

std::string trimmed(const std::string& text) {
    const char* blanks = " \t\r\n\f\v";
    const size_t first = text.find_first_not_of(blanks);
    // A line of blanks only has no first character to cut from, and substr would throw on npos.
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

void serve_osc_lines() {
    if (osc_manager) osc_manager->serve_lines();
}

}  // namespace

// Whole lines only: a line that reaches the pipe in two pieces is still one command.
struct OSCManager::Reader {
    std::thread thread;
    std::mutex lock;
    // Filled by the reading thread and emptied by serve_lines, so it is touched only while lock is
    // held.
    std::deque<std::string> lines;
};

OSCManager::OSCManager() {
    pathToDumpOSC = receiver_path();
    printf("%s\n", pathToDumpOSC.c_str());
}

OSCManager::~OSCManager() { stopOSC(); }

// Ends a running receiver first, so starting twice replaces the child instead of leaving two on
// the port.
bool OSCManager::startOSCOnPort(int port) {
    stopOSC();
    OSCPort = port;
    printf("startOSCOnPort: %d\n", port);
    return startOSCTask();
}

// Starts the receiver with its output on pipe_fd, and a thread that cuts this output into lines.
// The thread runs no command itself: it queues lines and writes a byte to the wake pipe, which
// brings the main loop to serve_lines.
bool OSCManager::startOSCTask() {
    const pid_t child =
        start_program_with_output({pathToDumpOSC, std::to_string(OSCPort), "-address", osc_address}, &pipe_fd);
    if (child < 0) return false;
    if (pipe(wake) != 0) {
        // Without the wake pipe the lines could not be announced, so the child is ended and reaped
        // and its pipe closed, which leaves nothing behind for stopOSC.
        kill(child, SIGTERM);
        waitpid(child, nullptr, 0);
        close(pipe_fd);
        pipe_fd = -1;
        return false;
    }
    task = child;
    reader = new Reader;
    // The thread gets its own copies of the descriptors and the reader pointer, so it does not
    // read members that the main thread changes.
    const int from = pipe_fd, to = wake[1];
    Reader* r = reader;
    r->thread = std::thread([r, from, to] {
        // Holds the unfinished end of a chunk. If "/a\n/b" arrives and then "c\n", the lines are
        // "/a" and "/bc". What is still unfinished when the receiver ends is dropped.
        std::string pending;
        char chunk[4096];
        for (;;) {
            const ssize_t n = read(from, chunk, sizeof chunk);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;  // the receiver has ended: no more reads
            pending.append(chunk, static_cast<size_t>(n));
            size_t end;
            bool queued = false;
            while ((end = pending.find('\n')) != std::string::npos) {
                std::lock_guard<std::mutex> hold(r->lock);
                r->lines.push_back(pending.substr(0, end));
                pending.erase(0, end + 1);
                queued = true;
            }
            // One byte per chunk that held a whole line, written after the lines are queued, so
            // whoever wakes finds them there.
            if (queued && write(to, "x", 1) < 0) break;
        }
    });
    add_input_source(wake[0], serve_osc_lines);
    start_poll_timer();
    return true;
}

// Runs on the main loop's side. The wake pipe is emptied before the queue: a line queued after the
// emptying leaves a new byte and so another call, while the reverse order could lose that signal.
void OSCManager::serve_lines() {
    char drain[256];
    while (wake[0] >= 0) {
        // A zero timeout asks whether there is anything to read, so the read after it does not
        // block on an empty pipe.
        pollfd p{wake[0], POLLIN, 0};
        if (poll(&p, 1, 0) <= 0 || read(wake[0], drain, sizeof drain) <= 0) break;
    }
    for (;;) {
        std::string line;
        {
            // Tested again for each line, because the line just run may have led to stopOSC, which
            // deletes the reader.
            if (!reader) return;
            std::lock_guard<std::mutex> hold(reader->lock);
            if (reader->lines.empty()) return;
            line = reader->lines.front();
            reader->lines.pop_front();
        }
        // Run after the lock is released. A command that stops OSC joins the reading thread, and
        // that thread may need the same lock to finish.
        OSC_callback_3(trimmed(line).c_str());
    }
}

// The order matters: ending the child closes its end of the pipe, the thread's read then returns 0
// and the join can finish, and only after that may the reader and the descriptors go. Lines still
// queued are dropped. Returns false when no receiver runs.
bool OSCManager::stopOSC() {
    if (task < 0) return false;
    // our own child only, by its process id: other instances' receivers go on
    kill(task, SIGTERM);
    waitpid(task, nullptr, 0);
    task = -1;
    if (reader) {
        if (reader->thread.joinable()) reader->thread.join();
        delete reader;
        reader = nullptr;
    }
    // Done before the closing, so that the main loop does not watch a descriptor number the system
    // may give to something else.
    remove_input_source(wake[0]);
    for (int& fd : wake) {
        if (fd >= 0) close(fd);
        fd = -1;
    }
    if (pipe_fd >= 0) close(pipe_fd);
    pipe_fd = -1;
    printf("stopOSC: terminated task");
    fflush(stdout);
    return true;
}

void OSC_callback_3(const char* line) {
    // Lines of two characters or fewer are only counted, with a report at every 11111th, so a
    // stream of them does not flood the console. Longer ones are cut to 333 characters and run.
    if (strlen(line) > 2) {
        char buffer[334];
        snprintf(buffer, sizeof buffer, "%s", line);
        output_it(std::string("`") + buffer + "'\n");
        // any process that reaches the port sends these: they run as a knot file's own line does
        run_gated_line(buffer, "a line from the network");
    } else if (++short_lines % 11111 == 0) {
        print_formatted("short kount is %d\n", short_lines);
    }
}

void osc_command(const char* option, const char* value, int number, int npar) {
    if (!doing_graphics) return;
    if (!osc_manager) osc_manager = new OSCManager;
    // An option may be shortened, and the first match in the order below wins: "s" and "st" mean
    // start, "sto" means stop, "p" means path, "po" means port. An empty option matches nothing.
    const auto prefix = [option](const char* full) { return *option && !strncmp(option, full, strlen(option)); };
    if (npar < 1) return;
    if (prefix("start")) {
        if (!osc_manager->startOSCOnPort(osc_port)) {
            complain("!couldn't start OSC listener, try\n     osc path /PATH/TO/dumpOSC");
            print_formatted("current path is `%s'\n", osc_manager->pathToDumpOSC.c_str());
        } else {
            print_formatted("listening for OSC messages on port %d\n", osc_port);
            osc_running = 1;
        }
    } else if (prefix("stop")) {
        osc_manager->stopOSC();
        osc_running = 0;
    } else if (prefix("path")) {
        if (npar == 2) osc_manager->pathToDumpOSC = value;
    } else if (prefix("address")) {
        if (npar == 2) {
            in_addr parsed{};
            if (inet_pton(AF_INET, value, &parsed) != 1) {
                complain("!bad OSC address `%s'", value);
                return;
            }
            osc_address = value;
            if ((ntohl(parsed.s_addr) >> 24) != 127)
                print_formatted("OSC listens on %s from the next start: any host that reaches port %d may send "
                                "command lines\n", osc_address.c_str(), osc_port);
        }
        print_formatted("OSC address is %s\n", osc_address.c_str());
    } else if (prefix("port")) {
        if (npar == 2) {
            if (number < 2048) {
                complain("!bad value of %d for OSC port", number);
                return;
            }
            // Read at the next "osc start"; a running receiver stays on its port.
            osc_port = number;
        }
        print_formatted("OSC port is %d\n", osc_port);
    } else {
        complain("!unknown option `%s'", option);
    }
}

void tearDown_dumpOSC() {
    if (osc_manager && osc_running) osc_manager->stopOSC();
}

// ---- the shared-memory twin

int shmupdate_policy = 0;
void (*links_exit_program)(int) = nullptr;
int shm_min_interval_ms = 15;
int shm_frequency = 67;
int shm_reading = 0;

namespace {

constexpr size_t map_size = 1024;
// Indexes into the map seen as doubles, after the 12 parameter values at 0 to 11. Word 20 sits at
// byte 160, well below the first slot at 500. Either side sets the quit word; each status word is
// cleared by the side it is addressed to.
constexpr int quit_word = 20, status_to_parent = 21, status_to_child = 22;
// Byte offsets of five command slots of 100 bytes, the last ending at 1000 of 1024. A '/' in a
// slot's first byte means it is full, a 0 that it has been taken.
constexpr int slot_offsets[5] = {500, 600, 700, 800, 900};
constexpr int ring_size = 108;

// Drawn before the fork, so both twins hold the same values and know a signal by comparing for
// equality.
double quit_code = 0, status_code = 0;
sem_t* semaphore = nullptr;
unsigned char* shm_map = nullptr;
char slot_commands[5][108];
bool other_side_quit = false;
int read_count = 0;
// Far in the past, so the first shm_ND_read is not held back by the minimum interval.
int last_read_ms = -1000000;
int read_times[ring_size];
double last_info_T = 0;
bool is_parent = false;

double* doubles() { return reinterpret_cast<double*>(shm_map); }

// Holds the semaphore for a scope. It starts at 1 and is not recursive: a second Locked in the
// same process while one is held would wait forever, so nothing that may lock again can run inside
// the scope.
struct Locked {
    Locked() {
        // A signal can interrupt the wait without the semaphore being taken, so it is tried again.
        while (sem_wait(semaphore) != 0 && errno == EINTR) {
        }
    }
    ~Locked() { sem_post(semaphore); }
};

int now_ms() { return static_cast<int>(elapsed_T() * 1000.0); }

void speak_in_background(const char* voice, const char* text) {
    run_program({say_app, "-v", speech_voice(voice), text}, false);
}

// Sorts standard input into the map: a leading / | $ # or @ picks a command slot, "?" asks the
// child for a sign of life, and "par", "scale" and "cyl-rad" lines set numbers. The child's quit
// and status words are looked at after each line, since fgets blocks in between.
[[noreturn]] void parent_loop(pid_t child) {
    output_it("parent Nodarium (without graphics) reporting...\n");
    bool going = true;
    char line[108];
    while (going && fgets(line, 97, stdin)) {
        size_t n = strlen(line);
        if (n > 0 && line[n - 1] == '\n') line[--n] = 0;
        if (n > 0 && line[n - 1] == '\r') line[--n] = 0;
        int slot = -1, index = -1;
        double value = 0;
        switch (line[0]) {
        case '/': slot = 0; break;
        case '|': slot = 1; break;
        case '$': slot = 2; break;
        case '#': slot = 3; break;
        case '@': slot = 4; break;
        default: break;
        }
        // The reader looks for '/' in each slot, so the other marks are replaced: "#redraw" is
        // stored in slot 3 as "/redraw".
        if (slot > 0) line[0] = '/';
        if (line[0] == '?') {
            Locked hold;
            doubles()[status_to_child] = status_code;
        } else if (slot < 0 && !strncmp(line, "par", 3)) {
            // a "par" line without its digit names no parameter and is ignored
            if (isdigit(static_cast<unsigned char>(line[3])) && n >= 6) {
                // "par3 0.5" sets word 3 to 0.5: the digit is at position 3 and the number starts
                // at 5, after one separator. For "scale" and "cyl-rad" the number starts two
                // characters after the word.
                index = line[3] - '0';
                value = atof(line + 5);
            }
        } else if (slot < 0 && !strncmp(line, "scale", 5) && n >= 8) {
            index = 10;
            value = atof(line + 7);
        } else if (slot < 0 && !strncmp(line, "cyl-rad", 7) && n >= 10) {
            index = 11;
            value = atof(line + 9);
        }
        if (index >= 0) {
            Locked hold;
            doubles()[index] = value;
        }
        // A slot holds one line. If the child has not yet taken the last one, the new line
        // replaces it; lines in different slots do not disturb each other.
        if (slot >= 0) {
            Locked hold;
            // at most 96 characters were read: the line and its end fit the slot's 100 bytes
            memcpy(shm_map + slot_offsets[slot], line, std::min(strlen(line), size_t{99}) + 1);
            shm_map[slot_offsets[slot] + 99] = 0;
            // Still stored for the child, while this side stops reading. shm_ND_close then sets
            // the quit word as well.
            if (!strcmp(line, "/quit")) going = false;
        }
        bool speak = false;
        {
            Locked hold;
            if (doubles()[quit_word] == quit_code) {
                other_side_quit = true;
                going = false;
            }
            if (doubles()[status_to_parent] == status_code) {
                doubles()[status_to_parent] = 0;
                speak = true;
            }
        }
        // Started after the lock is released, so that launching a program does not keep the child
        // waiting for the map.
        if (speak) speak_in_background("Trinoids", "this is parent Nodarium");
    }
    // the end of the input: nothing more to post; watch for the child's quit until it ends
    while (going) {
        {
            Locked hold;
            if (doubles()[quit_word] == quit_code) {
                other_side_quit = true;
                break;
            }
        }
        // A child that ended without setting the quit word is noticed and reaped here. It counts
        // as having quit, so shm_ND_close does not notify it.
        if (waitpid(child, nullptr, WNOHANG) == child) {
            other_side_quit = true;
            break;
        }
        usleep(50000);
    }
    shm_ND_close(0);
    fflush(nullptr);
    // _exit skips exit handlers and static destructors, and does not flush stdio either, hence the
    // fflush before it.
    _exit(102);
}

}  // namespace

// Only the graphical side returns from here: the child, or this process itself when fork fails.
// The parent stays in parent_loop until it exits.
void shm_ND_init() {
    quit_code = rand_uniform();
    status_code = rand_uniform();
    printf("quit code is %f, status code is %f\n", quit_code, status_code);
    fflush(stdout);
    memset(slot_commands, 0, sizeof slot_commands);
    semaphore = sem_open("/NDsemshm", O_CREAT | O_EXCL, 0770, 1);
    if (semaphore == SEM_FAILED) {
        perror("In sem_open()");
        exit(1);
    }
    // The name is needed only for opening. Removing it at once leaves the semaphore usable for
    // both twins and lets another instance create its own in spite of O_EXCL.
    sem_unlink("/NDsemshm");
    // Shared and anonymous: no file or name stands behind it, and the twin gets it by the fork, so
    // it has to be mapped before that.
    void* map = mmap(nullptr, map_size, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (map == MAP_FAILED) {
        perror("In mmap()");
        exit(1);
    }
    shm_map = static_cast<unsigned char*>(map);
    print_formatted("Shared memory segment allocated correctly (%d bytes).\n", static_cast<int>(map_size));
    // Text still buffered at the fork would be copied into the child and printed twice.
    fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) {
        // no twin: this process goes on alone, as the graphical side
        perror("In fork()");
        return;
    }
    if (child == 0) {
        output_it("child Nodarium (with graphics) reporting...\n");
        return;
    }
    is_parent = true;
    parent_loop(child);
}

void shm_ND_write() {
    if (!shm_map) return;
    Locked hold;
    double* d = doubles();
    const double values[12] = {par_par0, par_par1, par_par2, par_par3, par_par4, par_par5,
                               par_par6, par_par7, par_par8, par_par9, par_vscale, par_radius_cylinder};
    // Words 0 to 9 are the parameters, 10 the scale and 11 the cylinder radius, the same places
    // that parent_loop fills.
    for (int k = 0; k < 12; k++) d[k] = values[k];
}

void shm_ND_status_other(int i) {
    if (!shm_map) return;
    Locked hold;
    doubles()[i] = status_code;
}

void shm_ND_notify_other() {
    if (!shm_map) return;
    Locked hold;
    doubles()[quit_word] = quit_code;
}

// The child's side: takes signals and commands out of the map under the lock, then acts on them
// without it. Returns the milliseconds used, or 0 when there is no map or the last read was less
// than shm_min_interval_ms ago.
int shm_ND_read() {
    if (!shm_map) return 0;
    const int start = now_ms();
    if (start - last_read_ms < shm_min_interval_ms) return 0;
    last_read_ms = start;
    read_count++;
    bool quit = false, status = false, taken[5] = {};
    {
        Locked hold;
        quit = doubles()[quit_word] == quit_code;
        if (quit) other_side_quit = true;
        status = doubles()[status_to_child] == status_code;
        // Cleared in the same locked step that saw it, so one "?" is answered once.
        if (status) doubles()[status_to_child] = 0;
        for (int k = 0; k < 5; k++) {
            char* slot = reinterpret_cast<char*>(shm_map + slot_offsets[k]);
            if (slot[0] != '/') continue;
            // Marks the slot empty for the next read; the command is copied from the character
            // after the mark.
            slot[0] = 0;
            snprintf(slot_commands[k], sizeof slot_commands[k], "%s", slot + 1);
            taken[k] = true;
        }
    }
    // Outside the lock, because a command such as "shm write" takes the semaphore itself and would
    // hang. The order is that of the slots, not of arrival.
    for (int k = 0; k < 5; k++)
        if (taken[k]) run_line(slot_commands[k]);
    // After the commands, so that lines posted just before the quit still run.
    if (quit && links_exit_program) links_exit_program(0);
    if (status) speak_in_background("Varidi", "this is child Nodarium");
    const int took = now_ms() - start;
    read_times[read_count % ring_size] = took;
    return took;
}

// Tells the other twin to quit unless that one quit first, then lets go of the semaphore. The null
// semaphore makes a second call do nothing. The child also prints its last read times.
void shm_ND_close(int is_child) {
    if (!shm_map || !semaphore) return;
    if (!other_side_quit) {
        printf(is_child ? "child Nodarium notifying parent Nodarium to quit" : "parent Nodarium notifying child Nodarium to quit");
        // The lock's scope ends with this block, so the semaphore is posted before it is closed
        // below.
        Locked hold;
        doubles()[quit_word] = quit_code;
    }
    sem_close(semaphore);
    semaphore = nullptr;
    if (!is_child) {
        printf("\n\nparent Nodarium closing...\n");
        fflush(stdout);
        return;
    }
    printf("\n\nchild Nodarium closing...\n");
    fflush(stdout);
    for (int t : read_times) printf("%d ", t);
    printf("\n");
    fflush(stdout);
}

// Runs lines until the input ends or one of them, such as "shm close", clears shm_reading. Drawing
// happens between lines, at most about 30 times a second, so a fast stream is not slowed by a
// frame per line. A line over 119 characters is run in pieces.
void read_lines_from_stdin() {
    double last_draw = elapsed_T();
    int count = 0;
    char line[121];
    while (shm_reading && fgets(line, 120, stdin)) {
        if (par_debug_mode) output_it(std::string(line) + "\n\t");
        run_line(line);
        if (elapsed_T() - last_draw > 0.033333 && pfun_draw_everything) {
            pfun_draw_everything();
            last_draw = elapsed_T();
        }
        count++;
    }
    print_formatted("%d messages\n", count);
}

void shm_command(const char* option, int value, int npar) {
    // Shortened options match in the order below: "p" already means "ppppopen", so the policy
    // needs at least "po".
    const auto prefix = [option](const char* full) { return *option && !strncmp(option, full, strlen(option)); };
    if (npar >= 1 && prefix("ppppopen")) {
        shm_reading = 1;
        read_lines_from_stdin();
    } else if (npar >= 1 && prefix("write")) {
        if (shm_mode) shm_ND_write();
    } else if (npar >= 1 && prefix("close")) {
        shm_reading = 0;
    } else if (npar >= 1 && prefix("update")) {
        if (shm_mode) shm_ND_read();
    } else if (npar >= 1 && prefix("policy")) {
        if (npar >= 2) shmupdate_policy = value;
        output_it("shared memory update policy: ");
        output_it("explicit ");
        if (shmupdate_policy & 1) output_it("draw ");
        output_it("\n");
    } else if (npar >= 1 && prefix("status")) {
        if (shm_mode) shm_ND_status_other(status_to_parent);
    } else if (npar >= 1 && prefix("frequency")) {
        if (npar >= 2) {
            if (value >= 1) {
                shm_frequency = value;
                // Rounded to whole milliseconds: 60 gives 17. Above 2000 the interval rounds to 0,
                // which is reported as not limited. A value below 1 removes the limit on purpose.
                shm_min_interval_ms = static_cast<int>(std::lround(1000.0 / value));
            } else {
                shm_min_interval_ms = 0;
            }
        }
        output_it("update frequency ");
        if (shm_min_interval_ms != 0) print_formatted("limited to approximately %dHz", shm_frequency);
        else output_it("not limited");
        print_formatted(" (minimum update interval %dms)\n", shm_min_interval_ms);
    } else if (npar >= 1 && prefix("info")) {
        const double now = elapsed_T();
        const double passed = now - last_info_T;
        // Guards the division below when no time has passed.
        if (passed <= 0) return;
        char period[100];
        get_time_period(period, passed);
        print_formatted("%d reads in %s (%.1f per second)\n", read_count, period, read_count / passed);
        last_info_T = now;
        // Each "info" covers the time since the one before: 330 reads in 10 seconds show as 33.0
        // per second, and the count starts again.
        read_count = 0;
    } else {
        complain("!unknown option `%s'", npar >= 1 ? option : "");
    }
}

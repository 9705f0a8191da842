// links.h — the links to other processes: the shared-memory pair, notifications between instances
// (over the session bus, platform/notifications.h) and the outside OSC dump program.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/notifications.h"

// the "-shm" start: creates the shared memory and forks; the child returns and runs the graphical program
void shm_ND_init();
// tells the partner process to quit (unless it has) and closes the shared memory; the child passes 1
void shm_ND_close(int is_child);
// the twelve mirrored parameters (par0..par9, vscale, the cylinder radius) into the map
void shm_ND_write();
// the child's look at the map: the posted command lines run in slot order; the milliseconds it took
int shm_ND_read();
// asks the other process to announce itself (double 21: the parent, 22: the child)
void shm_ND_status_other(int i);
// tells the other process to quit
void shm_ND_notify_other();
// runs command lines from standard input while `shm ppppopen` reading is on, up to the end of the input
void read_lines_from_stdin();
// `shm` OPTION [N]: "ppppopen", "write", "close", "update", "policy", "status", "frequency", "info"
void shm_command(const char* option, int value, int npar);
// the program's way out (the shell's ExitNodarium), taken when the parent has quit
extern void (*links_exit_program)(int);
// the update policy word, the minimum read interval (ms), the update frequency (Hz), the reading flag (the `-stdin` start flag is read_from_stdin)
extern int shmupdate_policy, shm_min_interval_ms, shm_frequency, shm_reading;
// the notification names of this instance and of its partner ("-notify")
void setNotifyNames(const char* mine, const char* partner);
// stops the outside OSC dump program when one runs
void tearDown_dumpOSC();

// the OSC link: the receiver program runs as a child; a reading thread queues its whole lines, which
// run as command lines on the main thread
class OSCManager {
public:
    OSCManager();
    ~OSCManager();
    bool startOSCOnPort(int port);
    bool stopOSC();
    bool startOSCTask();
    // the queued lines, on the main thread
    void serve_lines();

    int OSCPort = 50002;
    std::string pathToDumpOSC;

private:
    int task = -1;
    int pipe_fd = -1;
    int wake[2] = {-1, -1};
    struct Reader;
    Reader* reader = nullptr;
};
// the one OSC manager (none until the first `osc` with graphics), the port, the running flag
extern OSCManager* osc_manager;
extern int osc_port;
extern int osc_running;
// the address the receiver binds: the loopback address unless `osc address A` names another
extern std::string osc_address;
// a line of the receiver: echoed between ` and ' and run (more than 2 characters), else only counted
void OSC_callback_3(const char* line);
// `osc` OPTION [VALUE]: "start", "stop", "path" P, "port" [N], "address" [A]; nothing without graphics
void osc_command(const char* option, const char* value, int number, int npar);

// the notification manager: posts command lines to other instances and runs theirs
class NotificationManager {
public:
    NotificationManager();
    ~NotificationManager();
    // "name set to %s": with a count of 2 the name becomes this instance's
    void setInstanceName(const char* name, int npar);
    // the receiver of every observed notification
    void gumbytron(const std::map<std::string, NotificationValue>& info);
    void broadcastStateToOther(const char* state);
    void broadcastCommands(std::vector<std::string> commands, const char* recipient);
    void sendCommand(const char* text);
    void sendCommand(const char* text, const char* recipient);
    void sendViewInfo();
    void sendCWD();
    void sendFile(const char* filename);
    // removes the observations, so that a manager made later does not receive each message twice
    void stopListening();
    bool has_centre() const { return centre; }

    int myPID = 0;
    std::string myName;
    std::string otherName;  // empty: none

private:
    bool centre = false;
    std::vector<std::string> observing;
};

// the one manager (none until the first `notify`), the verbosity and listening flags
extern NotificationManager* notification_manager;
extern int notify_verbose;
extern int notify_listening;
// refreshes the window records before a state message (the shell's update_window_info)
extern void (*links_update_window_info)();
// the notification link: the words of `notify` after the command word, and the integer value of the
// second word (as the decoder typed it: "on" is 1)
void notify(const std::vector<std::string>& words, int value);
// the same from an option word and its value ("listen" "on", "name" NAME), npar words in all
void notify(const char* option, const char* value, int npar);

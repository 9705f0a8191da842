// child_process.cpp — outside programs from argument vectors.
#include "platform/child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/run_flags.h"

namespace {

// the children started without waiting, not collected yet
std::vector<pid_t> background;

bool refused() {
    if (!run_securely) return false;
    complain("!secure mode: no outside program is started");
    return true;
}

std::vector<char*> vector_of(std::vector<std::string>& words) {
    std::vector<char*> v;
    for (std::string& w : words) v.push_back(w.data());
    v.push_back(nullptr);
    return v;
}

// The watcher: a small process of ours that ends the process groups of our children once we end, however
// we end (the parent-death signal reaches direct children only, not what they start in turn). Each
// child leads its own group and hands the watcher its number before it runs its program; the watcher
// sees our end of the socket close when we end.
int watcher_socket = -1;
pid_t watcher = -1;

// the groups the watcher ends at most at once; a group whose processes have all ended is dropped
constexpr int watched_groups_limit = 4096;

// the watcher's life after the fork: system calls only, for the program may have had threads
[[noreturn]] void watch_groups(int from) {
    struct sigaction ignore = {};
    ignore.sa_handler = SIG_IGN;
    // the terminal's signals and our own hang-up are not for it
    for (int s : {SIGHUP, SIGINT, SIGQUIT, SIGPIPE, SIGTSTP, SIGTTIN, SIGTTOU}) sigaction(s, &ignore, nullptr);
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    setpgid(0, 0);
    // it holds no stream of ours open, so that readers of our output see its end when we end (it
    // writes nothing)
    const int null = open("/dev/null", O_RDONLY);
    if (null >= 0)
        for (int fd = 0; fd < 3; fd++) dup2(null, fd);
    if (dup2(from, 3) < 0) _exit(1);
    syscall(SYS_close_range, 4U, ~0U, 0U);
    pid_t groups[watched_groups_limit];
    int n = 0;
    while (true) {
        pollfd look = {3, POLLIN, 0};
        const int ready = poll(&look, 1, 1000);
        bool ended = false;
        if (ready > 0) {
            pid_t group = 0;
            const ssize_t got = recv(3, &group, sizeof group, 0);
            if (got == static_cast<ssize_t>(sizeof group) && group > 1) {
                if (n == watched_groups_limit) {
                    // the oldest goes: it is the likeliest to have ended
                    for (int k = 1; k < n; k++) groups[k - 1] = groups[k];
                    n--;
                }
                groups[n++] = group;
            } else if (got == 0 || (got < 0 && errno != EINTR && errno != EAGAIN)) {
                ended = true;
            }
        }
        if (ended) {
            for (int k = 0; k < n; k++) kill(-groups[k], SIGKILL);
            _exit(0);
        }
        // a group number can be another's only once the group has ended: dropped, it is never killed
        int kept = 0;
        for (int k = 0; k < n; k++)
            if (kill(-groups[k], 0) == 0 || errno != ESRCH) groups[kept++] = groups[k];
        n = kept;
    }
}

// starts the watcher unless it runs; our end of its socket, or -1 when it cannot run
int watcher_end() {
    if (watcher > 0) {
        int status;
        if (waitpid(watcher, &status, WNOHANG) == 0) return watcher_socket;
        close(watcher_socket);
        watcher_socket = -1;
        watcher = -1;
    }
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, ends) != 0) return -1;
    fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        close(ends[0]);
        watch_groups(ends[1]);
    }
    close(ends[1]);
    if (child < 0) {
        close(ends[0]);
        return -1;
    }
    watcher = child;
    watcher_socket = ends[0];
    return watcher_socket;
}

// Our standard input is a terminal of which we are the foreground: a helper we wait for gets it while it
// runs (it may read it or set its modes, which a group in the background may not), and we take it back.
struct TerminalLoan {
    bool lent = false;
    explicit TerminalLoan(pid_t group) {
        if (!isatty(0) || tcgetpgrp(0) != getpgrp()) return;
        lent = set_foreground(group);
        // it may have stopped on the terminal before it was lent
        if (lent) kill(-group, SIGCONT);
    }
    ~TerminalLoan() {
        if (lent) set_foreground(getpgrp());
    }
    // a process in the background may hand the terminal on only with SIGTTOU held off
    static bool set_foreground(pid_t group) {
        sigset_t ttou, kept;
        sigemptyset(&ttou);
        sigaddset(&ttou, SIGTTOU);
        sigprocmask(SIG_BLOCK, &ttou, &kept);
        const bool done = tcsetpgrp(0, group) == 0;
        sigprocmask(SIG_SETMASK, &kept, nullptr);
        return done;
    }
};

// kills a child's whole group (and the child itself, should it have left the group)
void kill_group(pid_t child) {
    kill(-child, SIGKILL);
    kill(child, SIGKILL);
}

// the file a program name stands for: itself when it holds a '/', else the first executable of that
// name along PATH; "" when there is none
std::string along_path(const std::string& name) {
    if (name.find('/') != std::string::npos) return name;
    const char* path = getenv("PATH");
    std::string folders = path && *path ? path : "/usr/local/bin:/usr/bin:/bin";
    size_t from = 0;
    while (from <= folders.size()) {
        size_t to = folders.find(':', from);
        if (to == std::string::npos) to = folders.size();
        std::string file = (to > from ? folders.substr(from, to - from) : std::string(".")) + "/" + name;
        struct stat st;
        if (stat(file.c_str(), &st) == 0 && S_ISREG(st.st_mode) && access(file.c_str(), X_OK) == 0) return file;
        from = to + 1;
    }
    return "";
}

// what was read of a helper's standard error: its status line, and the lines after it passed on
struct ErrorLines {
    std::string status, partial;
    bool have_status = false, status_shown = false;

    void take(const char* bytes, size_t n) {
        partial.append(bytes, n);
        size_t end;
        while ((end = partial.find('\n')) != std::string::npos) {
            line(partial.substr(0, end + 1));
            partial.erase(0, end + 1);
        }
    }
    void line(const std::string& l) {
        if (!have_status) {
            have_status = true;
            status = l;
            while (!status.empty() && (status.back() == '\n' || status.back() == '\r')) status.pop_back();
            return;
        }
        pass_on(l);
    }
    static void pass_on(const std::string& l) {
        fflush(stderr);
        for (size_t done = 0; done < l.size();) {
            const ssize_t w = write(2, l.data() + done, l.size() - done);
            if (w < 0 && errno == EINTR) continue;
            if (w <= 0) break;
            done += static_cast<size_t>(w);
        }
    }
    // reads what is there now; false at the end of the stream
    bool drain(int fd) {
        char buffer[4096];
        while (true) {
            const ssize_t n = read(fd, buffer, sizeof buffer);
            if (n > 0) {
                take(buffer, static_cast<size_t>(n));
                continue;
            }
            if (n < 0 && errno == EINTR) continue;
            return n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
        }
    }
};

// how long a waiting helper sleeps between looks at the child and at stop_requested()
constexpr int helper_poll_ms = 50;

// one stream of a child, as the child reads it: nothing in it needs our library's help
struct ChildStream {
    int fd;
    const char* path;  // null: a copy of from
    int flags;
    int from;
};
// what a starting child reads and, when it cannot run its program, writes back
struct ChildStart {
    const char* file = nullptr;
    char** argv = nullptr;
    const ChildStream* streams = nullptr;
    size_t stream_count = 0;
    int watch = -1;
    pid_t parent = 0;
    sigset_t mask;    // ours, put back in the child just before it runs its program
    // the child's errno when it could not run its program, written in our memory behind the compiler's back
    volatile int error = 0;
};

// The child's life until its program runs. It runs in our memory (vfork): it may only make system
// calls on what the plan holds, and writes nothing of ours but the plan's error. The death signal comes
// when the forking thread ends: helpers are started from the main one. A parent gone before the call
// leaves the child with another parent: it ends at once. The child leads its own group, which the
// watcher knows before the program runs: whatever the program starts in turn ends with us too.
[[noreturn]] __attribute__((no_sanitize("address", "undefined"))) void become_helper(ChildStart* plan) {
    int e = 0;
    if (prctl(PR_SET_PDEATHSIG, SIGKILL) != 0) e = errno;
    else if (getppid() != plan->parent) e = ESRCH;
    else if (setpgid(0, 0) != 0) e = errno;
    if (!e && plan->watch >= 0) {
        const pid_t self = getpid();
        send(plan->watch, &self, sizeof self, MSG_NOSIGNAL);
    }
    for (size_t k = 0; k < plan->stream_count && !e; k++) {
        const ChildStream& st = plan->streams[k];
        int fd = st.from;
        if (st.path) {
            fd = open(st.path, st.flags, 0666);
            if (fd < 0) {
                e = errno;
                break;
            }
        }
        if (fd != st.fd ? dup2(fd, st.fd) < 0 : fcntl(fd, F_SETFD, 0) < 0) e = errno;
        if (st.path && fd != st.fd) close(fd);
    }
    if (!e) {
        // our handlers are ours: a signal let in before the program runs is handled as the program's
        // would be (the ignored ones stay ignored, as they do across exec)
        struct sigaction plain = {}, was;
        plain.sa_handler = SIG_DFL;
        for (int s = 1; s < NSIG; s++)
            if (sigaction(s, nullptr, &was) == 0 && was.sa_handler != SIG_IGN && was.sa_handler != SIG_DFL)
                sigaction(s, &plain, nullptr);
        sigprocmask(SIG_SETMASK, &plan->mask, nullptr);
        execv(plan->file, plan->argv);
        e = errno;
    }
    plan->error = e ? e : ENOEXEC;
    _exit(127);
}

// starts the child on plan; its process id once it runs its program or has ended, or -1 (errno set)
__attribute__((no_sanitize("address", "undefined"))) pid_t spawn_child(ChildStart& plan) {
    const pid_t child = vfork();
    if (child == 0) become_helper(&plan);
    return child;
}

}  // namespace

pid_t start_helper(const std::vector<std::string>& argv, bool search, const std::vector<StreamSetup>& streams) {
    if (argv.empty() || argv[0].empty()) {
        errno = ENOENT;
        return -1;
    }
    // everything the child needs is made here: the child shares our memory until it runs its program
    const std::string file = search ? along_path(argv[0]) : argv[0];
    if (file.empty()) {
        errno = ENOENT;
        return -1;
    }
    std::vector<std::string> words = argv;
    std::vector<char*> v = vector_of(words);
    std::vector<ChildStream> joins;
    for (const StreamSetup& st : streams) joins.push_back({st.fd, st.path.empty() ? nullptr : st.path.c_str(), st.flags, st.from});
    fflush(nullptr);
    ChildStart plan;
    plan.file = file.c_str();
    plan.argv = v.data();
    plan.streams = joins.data();
    plan.stream_count = joins.size();
    plan.watch = watcher_end();
    plan.parent = getpid();
    // no handler of ours may run in the child while it borrows our memory: every signal waits until it
    // has put back our mask, and then finds the default handling
    sigset_t all;
    sigfillset(&all);
    pthread_sigmask(SIG_SETMASK, &all, &plan.mask);
    const pid_t child = spawn_child(plan);
    const int e = child < 0 ? errno : plan.error;
    pthread_sigmask(SIG_SETMASK, &plan.mask, nullptr);
    if (child < 0) {
        errno = e;
        return -1;
    }
    if (e) {
        int status;
        while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
        errno = e;
        return -1;
    }
    return child;
}

double helper_status_seconds() {
    static const double seconds = [] {
        const char* text = getenv("NODARIUM_STATUS_SECONDS");
        char* end = nullptr;
        const double v = text ? strtod(text, &end) : 0;
        return text && end != text && *end == 0 && v >= 0 ? v : 3.0;
    }();
    return seconds;
}

bool wait_for_helper(pid_t child, int& wait_status, const HelperWatch& watch) {
    const char* slash = strrchr(watch.name, '/');
    const char* name = slash ? slash + 1 : watch.name;
    const auto start = std::chrono::steady_clock::now();
    ErrorLines errors;
    bool error_open = watch.status_fd >= 0, progress_shown = false;
    if (error_open) fcntl(watch.status_fd, F_SETFL, fcntl(watch.status_fd, F_GETFL) | O_NONBLOCK);
    // readable when the child ends, so that a quick helper is not kept waiting for the next look
    const int ended = static_cast<int>(syscall(SYS_pidfd_open, child, 0));
    struct CloseAtEnd {
        int fd;
        ~CloseAtEnd() {
            if (fd >= 0) close(fd);
        }
    } close_ended{ended};
    const TerminalLoan terminal(child);
    while (true) {
        const pid_t done = waitpid(child, &wait_status, WNOHANG);
        if (done == child) break;
        if (done < 0 && errno != EINTR) {
            wait_status = -1;  // not ours to wait for (already collected)
            break;
        }
        if (stop_requested()) {
            if (error_open) errors.drain(watch.status_fd);
            kill_group(child);
            while (waitpid(child, &wait_status, 0) < 0 && errno == EINTR) {
            }
            complain("!`%s' stopped by the interrupt", name);
            // stopped before its status was due: the user still learns what it was doing (a road, a width)
            if (errors.have_status && !errors.status_shown) {
                char line[output_it_limit - 1];
                snprintf(line, sizeof line, "`%s' was working: %.300s\n", name, errors.status.c_str());
                output_notice(line);
            }
            return false;
        }
        if (error_open && !errors.drain(watch.status_fd)) error_open = false;
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (watch.status_fd >= 0 && !progress_shown && seconds >= helper_status_seconds()) {
            progress_shown = true;
            char line[output_it_limit - 1];
            if (errors.have_status) {
                errors.status_shown = true;
                snprintf(line, sizeof line, "`%s' is still working: %.300s\n", name, errors.status.c_str());
            } else {
                snprintf(line, sizeof line, "`%s' is still working\n", name);
            }
            output_notice(line);
        }
        pollfd looks[2];
        nfds_t n = 0;
        if (ended >= 0) looks[n++] = {ended, POLLIN, 0};
        if (error_open) looks[n++] = {watch.status_fd, POLLIN, 0};
        if (n)
            poll(looks, n, helper_poll_ms);
        else
            usleep(helper_poll_ms * 1000);
    }
    if (watch.status_fd >= 0) {
        // what it wrote last; a grandchild that kept the stream open is not waited for
        if (error_open) errors.drain(watch.status_fd);
        if (!errors.partial.empty()) errors.line(errors.partial + "\n");
        const bool failed = !WIFEXITED(wait_status) || WEXITSTATUS(wait_status) != 0;
        if (failed && errors.have_status && !errors.status_shown) ErrorLines::pass_on(errors.status + "\n");
    }
    return true;
}

int run_program(const std::vector<std::string>& argv, bool wait) {
    if (argv.empty() || refused()) return -1;
    reap_children();
    // one left running ends with us as a helper does
    const pid_t child = start_helper(argv, true);
    if (child < 0) {
        complain("!can't start `%s'", argv[0].c_str());
        return -1;
    }
    if (!wait) {
        background.push_back(child);
        return 0;
    }
    int status = 0;
    if (!wait_for_helper(child, status, {argv[0].c_str()})) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int run_program_quietly(const std::vector<std::string>& argv) {
    if (run_securely || argv.empty() || argv[0].empty()) return -1;
    const pid_t child = start_helper(argv, true);
    int status = 0;
    if (child < 0 || !wait_for_helper(child, status, {argv[0].c_str()})) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

pid_t start_program_with_output(const std::vector<std::string>& argv, int* out_fd) {
    if (argv.empty() || refused()) return -1;
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) return -1;
    // it reads for us alone: a helper, though not waited for here
    const pid_t child = start_helper(argv, true, {{1, "", 0, fds[1]}});
    close(fds[1]);
    if (child < 0) {
        close(fds[0]);
        complain("!can't start `%s'", argv[0].c_str());
        return -1;
    }
    *out_fd = fds[0];
    return child;
}

void reap_children() {
    int status;
    std::erase_if(background, [&](pid_t p) { return waitpid(p, &status, WNOHANG) != 0; });
}

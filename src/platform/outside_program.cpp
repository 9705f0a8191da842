// outside_program.cpp — outside programs run from the words of a command, never through a shell.
#include "platform/outside_program.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/parameters.h"
#include "foundation/run_flags.h"
#include "platform/child_process.h"

namespace {
// the words of a command line for mysystem: blanks split, quotes keep a word together
std::vector<std::string> split_command(const char* command, std::vector<bool>& quoted) {
    std::vector<std::string> words;
    std::string word;
    // in_word is kept apart from word being non-empty, so that "" still makes an (empty) argument
    // while a run of blanks makes none.
    bool in_word = false, was_quoted = false;
    char quote = 0;
    for (const char* p = command; *p; p++) {
        const char c = *p;
        if (quote) {
            // Only the same kind of quote closes; the other kind is ordinary text, so "it's" gives
            // it's.
            if (c == quote) quote = 0;
            else word += c;
        } else if (c == '"' || c == '\'') {
            quote = c;
            in_word = was_quoted = true;
        } else if (c == ' ' || c == '\t' || c == '\n') {
            if (in_word) {
                words.push_back(word);
                quoted.push_back(was_quoted);
            }
            word.clear();
            in_word = was_quoted = false;
        } else {
            word += c;
            in_word = true;
        }
    }
    if (in_word) {
        words.push_back(word);
        quoted.push_back(was_quoted);
    }
    return words;
}
}  // namespace

int mysystem(const char* command) {
    if (run_securely || !command) return -1;
    if (par_debug_mode) {
        output_it("-->");
        output_long_text(command);
        output_it("<--\n");
    }
    std::vector<bool> quoted;
    const std::vector<std::string> words = split_command(command, quoted);
    std::vector<std::string> arguments;
    std::vector<StreamSetup> streams;
    bool well_formed = true;
    for (size_t k = 0; k < words.size(); k++) {
        const std::string& w = words[k];
        // An operator must be a whole unquoted word: > followed by a blank redirects, while ">" in
        // quotes or >log written together goes to the program as an argument.
        const bool redirection = !quoted[k] && (w == "<" || w == ">" || w == ">>" || w == "2>");
        if (!quoted[k] && w == "2>&1") {
            streams.push_back({2, "", 0, 1});
        } else if (redirection) {
            // An operator without a file name leaves status at -1, so nothing is started and the
            // complaint below is made.
            if (k + 1 >= words.size()) {
                well_formed = false;
                break;
            }
            // Stepping k here keeps the file name out of the arguments, while w still refers to
            // the operator. For sort < in > out the arguments are just sort, with stream 0 read
            // from in and stream 1 written to out.
            const std::string& file = words[++k];
            if (w == "<") streams.push_back({0, file, O_RDONLY});
            else if (w == ">") streams.push_back({1, file, O_WRONLY | O_CREAT | O_TRUNC});
            else if (w == ">>") streams.push_back({1, file, O_WRONLY | O_CREAT | O_APPEND});
            else streams.push_back({2, file, O_WRONLY | O_CREAT | O_TRUNC});
        } else {
            arguments.push_back(w);
        }
    }
    // -1 cannot be mistaken for a program's own result, as WEXITSTATUS gives 0 to 255.
    int status = -1;
    if (well_formed && !arguments.empty()) {
        const pid_t child = start_helper(arguments, true, streams);
        int wait_status = 0;
        if (child >= 0) {
            if (!wait_for_helper(child, wait_status, {arguments[0].c_str()})) return -1;
            // killed by a signal counts as not run
            status = WIFEXITED(wait_status) ? WEXITSTATUS(wait_status) : -1;
        }
    }
    if (status == -1) {
        complain("!system() returned error code");
        return -1;
    }
    if (par_debug_mode) {
        snprintf(output_buffer, sizeof output_buffer, "system() returned %d\n", status);
        output_it(output_buffer);
    }
    return status;
}

namespace {
// the reading end of a helper's output as a stream whose reads stop at the interrupt: the stream then
// ends for its reader, and close() stops the helper
ssize_t read_until_stopped(void* cookie, char* buffer, size_t size) {
    // The cookie is the descriptor number itself carried in the pointer, so there is no memory
    // behind it to free.
    const int fd = static_cast<int>(reinterpret_cast<intptr_t>(cookie));
    while (true) {
        pollfd look = {fd, POLLIN, 0};
        // Waiting at most 50 ms at a time lets the interrupt be noticed even when the program
        // writes nothing.
        const int ready = poll(&look, 1, 50);
        if (ready > 0) {
            const ssize_t n = read(fd, buffer, size);
            if (n < 0 && errno == EINTR) continue;
            return n;
        }
        // A timeout or an interrupted poll falls through to the stop check; the 0 returned there
        // looks like end of file to stdio.
        if (ready < 0 && errno != EINTR) return -1;
        if (stop_requested()) return 0;
    }
}
int close_reading_end(void* cookie) { return ::close(static_cast<int>(reinterpret_cast<intptr_t>(cookie))); }
}  // namespace

bool ProgramPipe::start(const std::vector<std::string>& arguments) {
    close();
    if (arguments.empty()) return false;
    int ends[2];
    // Close-on-exec keeps stray copies of the write end out of other programs; a copy left open
    // would hold back end of file. Our own copy is closed right after the start for the same
    // reason.
    if (pipe2(ends, O_CLOEXEC) != 0) return false;
    const pid_t child = start_helper(arguments, false, {{1, "", 0, ends[1]}});
    ::close(ends[1]);
    if (child < 0) {
        ::close(ends[0]);
        return false;
    }
    child_ = child;
    name_ = arguments[0];
    const cookie_io_functions_t reads = {read_until_stopped, nullptr, nullptr, close_reading_end};
    stream_ = fopencookie(reinterpret_cast<void*>(static_cast<intptr_t>(ends[0])), "r", reads);
    if (!stream_) {
        ::close(ends[0]);
        close();
        return false;
    }
    return true;
}

int ProgramPipe::close() {
    // The reading end must go before the wait: a program still writing into a full pipe would
    // otherwise block and never end.
    if (stream_) fclose(stream_);
    stream_ = nullptr;
    if (child_ < 0) return -1;
    int wait_status = 0;
    const bool ended = wait_for_helper(child_, wait_status, {name_.c_str()});
    child_ = -1;
    // ended is tested first because wait_status starts at 0, which by itself would read as exit
    // status 0.
    return ended && WIFEXITED(wait_status) ? WEXITSTATUS(wait_status) : -1;
}

// input_wait.cpp — other sources of input served while waiting for a line.
#include "platform/input_wait.h"

#include <poll.h>

#include <cerrno>
#include <vector>

namespace {

struct Source {
    int fd;
    void (*ready)();
};
std::vector<Source> sources;

// bytes already read into the stream's buffer (glibc's FILE): a poll of the descriptor would not see them
bool buffered(FILE* stream) { return stream->_IO_read_ptr < stream->_IO_read_end; }

}  // namespace

void add_input_source(int fd, void (*ready)()) {
    remove_input_source(fd);
    sources.push_back({fd, ready});
}

void remove_input_source(int fd) { std::erase_if(sources, [fd](const Source& s) { return s.fd == fd; }); }

void poll_input_sources() {
    if (sources.empty()) return;
    std::vector<pollfd> fds;
    for (const Source& s : sources) fds.push_back({s.fd, POLLIN, 0});
    if (poll(fds.data(), fds.size(), 0) <= 0) return;
    const std::vector<Source> now = sources;  // a handler may add or remove sources
    for (size_t k = 0; k < fds.size(); k++)
        if (fds[k].revents & (POLLIN | POLLHUP | POLLERR)) now[k].ready();
}

void wait_for_stream(FILE* stream) {
    while (!sources.empty() && !buffered(stream) && !feof(stream)) {
        std::vector<pollfd> fds{{fileno(stream), POLLIN, 0}};
        for (const Source& s : sources) fds.push_back({s.fd, POLLIN, 0});
        if (poll(fds.data(), fds.size(), -1) < 0) {
            if (errno == EINTR) continue;
            return;
        }
        const std::vector<Source> now = sources;
        for (size_t k = 1; k < fds.size(); k++)
            if (fds[k].revents & (POLLIN | POLLHUP | POLLERR)) now[k - 1].ready();
        if (fds[0].revents) return;
    }
}

// dumposc.cpp — the OSC receiver: prints every Open Sound Control message that arrives on a UDP port
// (and on a local datagram socket) as one line of text on standard output, for nodarium's `osc`.
//
//   dumpOSC PORT [-showbytes] [-quiet]
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/select.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "scripting/dumposc/osc_packet.h"

namespace OpenSoundControl {

// Waits in select on a UDP socket, a local datagram socket and any registered devices, and hands
// each packet to ParseOSCPacket, which prints it. main opens the sockets, unless standard input
// already delivers a datagram, and drain then empties whichever socket is ready. The flags below
// link the parts: `replied` sends drain back to select, quit_requested ends the program through
// drain, and `interrupted` ends it from the main loop.
constexpr int buffer_size = 32768;
constexpr int max_polling_devices = 8;

bool show_bytes = false;
bool quiet = false;
bool quit_requested = false;
// This is the type that a signal handler may write while the main loop reads it.
volatile sig_atomic_t interrupted = 0;
bool replied = false;

// A further descriptor for the main loop to watch; the callback gets fd and arg each time fd is
// readable.
struct PollingDevice {
    int fd;
    void (*callback)(int fd, void* arg);
    void* arg;
};
PollingDevice polling_devices[max_polling_devices];
int polling_device_count = 0;

// Returns the index of the new entry, or -1 when all 8 places are taken.
int RegisterPollingDevice(int fd, void (*callback)(int, void*), void* arg) {
    if (polling_device_count >= max_polling_devices) return -1;
    polling_devices[polling_device_count] = {fd, callback, arg};
    return polling_device_count++;
}

void sgi_CleanExit() { quit_requested = true; }
bool sgi_HaveToQuit() { return quit_requested; }

// A packet parsed without a sender address can't be answered, and the result is then 0. Otherwise
// it is true only if sendto took the whole length; `replied` is set even when the sending fails.
int ClientReply(int length, const void* buffer, int socket, const sockaddr* address, socklen_t address_length) {
    if (!address) return 0;
    replied = true;
    return sendto(socket, buffer, static_cast<size_t>(length), 0, address, address_length) == length;
}

void PrintClientAddr(const sockaddr_in* a) {
    const unsigned char* b = reinterpret_cast<const unsigned char*>(&a->sin_addr);
    printf("Client address %p:\n", static_cast<const void*>(a));
    printf("  length %d, family %d, port %d\n", static_cast<int>(sizeof *a), a->sin_family, ntohs(a->sin_port));
    // The address is stored in network order, so its bytes in memory are already in the order of
    // the dotted form.
    printf("  address %02x%02x%02x%02x (%d.%d.%d.%d)\n", b[0], b[1], b[2], b[3], b[0], b[1], b[2], b[3]);
    printf("  zero:");
    for (unsigned char z : a->sin_zero) printf(" %d", z);
    printf("\n\n");
}

void show_packet_bytes(const char* buf, int n) {
    printf("%d byte message:\n", n);
    for (int i = 0; i < n; i++) {
        // Through a signed char a byte such as 0x80 would print as ffffff80 and give isprint a
        // negative value, which it does not allow.
        const unsigned char c = static_cast<unsigned char>(buf[i]);
        printf(" %x (%c)\t", c, isprint(c) ? c : '.');
        if (i % 4 == 3) printf("\n");
    }
    printf("\n");
}

void on_interrupt(int) { interrupted = 1; }

void usage() {
    fprintf(stderr, "Usage\n\tdumpOSC portno [-showbytes] [-quiet]\n\t(responds to udp and UNIX packets on that port no)\n");
    exit(1);
}

void banner(int port) {
    if (quiet) return;
    printf("dumpOSC version 1.0: Open Sound Control messages as text lines, Unix/UDP Port %d \n", port);
    printf("one line per message; bundles between \"[ time-tag\" and \"]\"\n");
    fflush(stdout);
}

// receives every packet waiting on the socket; false when the loop must end
bool drain(int fd, char* buf) {
    for (;;) {
        sockaddr_storage from{};
        socklen_t from_length = sizeof from;
        // A negative result normally means that the queue is empty, so it ends the draining and
        // not the program.
        const ssize_t n = recvfrom(fd, buf, buffer_size, 0, reinterpret_cast<sockaddr*>(&from), &from_length);
        if (n < 0) return true;
        replied = false;
        if (show_bytes) show_packet_bytes(buf, static_cast<int>(n));
        ParseOSCPacket(buf, static_cast<int>(n), reinterpret_cast<sockaddr*>(&from));
        if (sgi_HaveToQuit()) return false;
        // After a reply the main loop gets its turn. Packets still waiting keep the socket
        // readable, so the next select returns for them.
        if (replied) return true;
    }
}

}  // namespace OpenSoundControl

int main(int argc, char** argv) {
    using namespace OpenSoundControl;
    int port = -1;
    // the loopback address unless "-address A" names another: what arrives here runs as command lines
    in_addr listen_on{htonl(INADDR_LOOPBACK)};
    for (int k = 1; k < argc; k++) {
        if (!strcmp(argv[k], "-showbytes")) show_bytes = true;
        else if (!strcmp(argv[k], "-quiet") || !strcmp(argv[k], "-silent")) quiet = true;
        else if (!strcmp(argv[k], "-address") && k + 1 < argc) {
            if (inet_pton(AF_INET, argv[++k], &listen_on) != 1) usage();
        } else if (port != -1) usage();
        else port = atoi(argv[k]);
    }
    if (port <= 0) usage();
    static char buf[buffer_size];

    // started with a datagram socket as standard input
    const ssize_t first = recv(0, buf, buffer_size, MSG_DONTWAIT);
    int udp = -1, local = -1;
    if (first >= 0) {
        udp = 0;
        ParseOSCPacket(buf, static_cast<int>(first), nullptr);
        banner(-1);
    } else {
        udp = socket(AF_INET, SOCK_DGRAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr = listen_on;
        if ((ntohl(listen_on.s_addr) >> 24) != 127) {
            char shown[INET_ADDRSTRLEN] = "";
            inet_ntop(AF_INET, &listen_on, shown, sizeof shown);
            fprintf(stderr, "dumpOSC: listening on %s, not on the loopback address: any host that reaches port %d "
                            "may send messages\n", shown, port);
        }
        address.sin_port = htons(static_cast<uint16_t>(port));
        if (udp >= 0 && bind(udp, reinterpret_cast<sockaddr*>(&address), sizeof address) < 0) {
            perror("unable to  bind\n");
            close(udp);
            udp = -1;
        }
        // drain reads until recvfrom fails. On a blocking socket it would wait there for the next
        // packet and keep the other descriptors from being served.
        if (udp >= 0) fcntl(udp, F_SETFL, O_NONBLOCK);

        // the local socket lives in the user's runtime folder, not in the shared temporary folder
        const char* runtime = getenv("XDG_RUNTIME_DIR");
        const char* tmp = getenv("TMPDIR");
        // A variable that is set but empty counts as unset. With /run/user/1000 and port 7000 the
        // path is /run/user/1000/htm7000.
        const std::string folder = runtime && runtime[0] ? runtime : tmp && tmp[0] ? tmp : "/tmp";
        const std::string path = folder + "/htm" + std::to_string(port);
        local = socket(AF_UNIX, SOCK_DGRAM, 0);
        sockaddr_un un{};
        un.sun_family = AF_UNIX;
        // The strict comparison leaves room for the final zero. A longer path gives up the local
        // socket instead of binding a shortened name.
        if (local >= 0 && path.size() < sizeof un.sun_path) {
            snprintf(un.sun_path, sizeof un.sun_path, "%s", path.c_str());
            // The socket's file outlives the process that made it, and bind fails on a path that
            // exists.
            unlink(path.c_str());
            if (bind(local, reinterpret_cast<sockaddr*>(&un), sizeof un) < 0) {
                perror("unable to  bind\n");
                close(local);
                local = -1;
            }
        } else if (local >= 0) {
            close(local);
            local = -1;
        }
        if (local >= 0) fcntl(local, F_SETFL, O_NONBLOCK);
        banner(port);
        if (udp < 0) {
            perror("initudp");
            return 0;
        }
        // the local socket is a convenience: the receiver goes on without it
    }
    signal(SIGINT, on_interrupt);

    for (;;) {
        // select overwrites the set with the ready descriptors, so it is built anew on each turn.
        fd_set readable;
        FD_ZERO(&readable);
        int top = -1;
        auto watch = [&](int fd) {
            if (fd < 0) return;
            FD_SET(fd, &readable);
            if (fd > top) top = fd;
        };
        watch(udp);
        watch(local);
        for (int k = 0; k < polling_device_count; k++) watch(polling_devices[k].fd);
        if (select(top + 1, &readable, nullptr, nullptr, nullptr) < 0) {
            // A signal makes select fail with EINTR: SIGINT ends the program, and after another
            // signal the wait starts again.
            if (errno == EINTR && interrupted) return 0;
            if (errno == EINTR) continue;
            return -1;
        }
        for (int k = 0; k < polling_device_count; k++)
            if (FD_ISSET(polling_devices[k].fd, &readable)) polling_devices[k].callback(polling_devices[k].fd, polling_devices[k].arg);
        if (udp >= 0 && FD_ISSET(udp, &readable) && !drain(udp, buf)) return -1;
        if (local >= 0 && FD_ISSET(local, &readable) && !drain(local, buf)) return -1;
        // Catches a SIGINT that arrived while packets were being handled, outside select.
        if (interrupted) return 0;
    }
}

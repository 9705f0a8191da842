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

namespace OpenSoundControl {

constexpr int buffer_size = 32768;
constexpr int max_polling_devices = 8;

bool show_bytes = false;
bool quiet = false;
bool quit_requested = false;
volatile sig_atomic_t interrupted = 0;
bool replied = false;
const char* last_string_error = "";

struct PollingDevice {
    int fd;
    void (*callback)(int fd, void* arg);
    void* arg;
};
PollingDevice polling_devices[max_polling_devices];
int polling_device_count = 0;

int RegisterPollingDevice(int fd, void (*callback)(int, void*), void* arg) {
    if (polling_device_count >= max_polling_devices) return -1;
    polling_devices[polling_device_count] = {fd, callback, arg};
    return polling_device_count++;
}

void sgi_CleanExit() { quit_requested = true; }
bool sgi_HaveToQuit() { return quit_requested; }

__attribute__((format(printf, 1, 2))) void complain(const char* format, ...) {
    va_list args;
    va_start(args, format);
    fputs("*** ERROR: ", stderr);
    vfprintf(stderr, format, args);
    fputc('\n', stderr);
    va_end(args);
}

int32_t big_int(const char* p) {
    uint32_t v;
    memcpy(&v, p, 4);
    return static_cast<int32_t>(ntohl(v));
}

float big_float(const char* p) {
    const uint32_t v = static_cast<uint32_t>(big_int(p));
    float f;
    memcpy(&f, &v, 4);
    return f;
}

const char* DataAfterAlignedString(const char* string, const char* end) {
    if ((end - string) % 4 != 0) {
        fprintf(stderr, "Internal error: DataAfterAlignedString: bad boundary\n");
        return nullptr;
    }
    long i = 0;
    for (;; i++) {
        if (string + i >= end) {
            last_string_error = "DataAfterAlignedString: Unreasonably long string";
            return nullptr;
        }
        if (string[i] == 0) break;
    }
    for (i++; i % 4 != 0; i++) {
        if (string + i >= end) {
            last_string_error = "DataAfterAlignedString: Unreasonably long string";
            return nullptr;
        }
        if (string[i] != 0) {
            last_string_error = "DataAfterAlignedString: Incorrectly padded string.";
            return nullptr;
        }
    }
    return string + i;
}

bool IsNiceString(const char* string, const char* end) {
    if ((end - string) % 4 != 0) {
        fprintf(stderr, "Internal error: IsNiceString: bad boundary\n");
        return false;
    }
    long i = 0;
    for (; string + i < end && string[i] != 0; i++)
        if (!isprint(static_cast<unsigned char>(string[i]))) return false;
    if (string + i >= end) return false;
    for (i++; i % 4 != 0; i++)
        if (string + i >= end || string[i] != 0) return false;
    return true;
}

void printOSCArguments(const char* data, int length, bool skip_comma) {
    if (length < 4) return;
    const char* end = data + length;
    for (const char* p = data; p + 4 <= end;) {
        const int32_t i = big_int(p);
        const float f = big_float(p);
        if (i >= -1000 && i <= 1000000) {
            printf("%d ", i);
            p += 4;
        } else if (f >= -1000 && f <= 1000000 && (f <= 0 || f >= 0.000001f)) {
            printf("%f ", static_cast<double>(f));
            p += 4;
        } else if (IsNiceString(p, end)) {
            printf("\"%s\" ", (p == data && skip_comma) ? p + 1 : p);
            p = DataAfterAlignedString(p, end);
            if (!p) return;
        } else {
            uint32_t raw;
            memcpy(&raw, p, 4);  // the bytes in this machine's order
            printf("0x%x ", raw);
            p += 4;
        }
    }
}

void print_typed_arguments(const char* tags, const char* args, const char* end) {
    for (const char* t = tags + 1; *t; t++) {
        switch (*t) {
        case 'i': case 'r': case 'm': case 'c':
            if (args + 4 > end) return;
            printf("%d ", big_int(args));
            args += 4;
            break;
        case 'f':
            if (args + 4 > end) return;
            printf("%f ", static_cast<double>(big_float(args)));
            args += 4;
            break;
        case 'h': case 't':
            printf("[A 64-bit int] ");
            args += 8;
            break;
        case 'd':
            printf("[A 64-bit float] ");
            args += 8;
            break;
        case 's': case 'S':
            if (args >= end || !IsNiceString(args, end)) {
                printf("Type tag said this arg is a string but it's not!\n");
                return;
            }
            printf("\"%s\" ", args);
            args = DataAfterAlignedString(args, end);
            if (!args) return;
            break;
        case 'T': printf("[True] "); break;
        case 'F': printf("[False] "); break;
        case 'N': printf("[Nil]"); break;
        case 'I': printf("[Infinitum]"); break;
        default:
            printf("[Unrecognized type tag %c]", *t);
            return;
        }
    }
}

void ParseOSCPacket(const char* buf, int n, const sockaddr* client) {
    if (n % 4 != 0) {
        complain("SynthControl packet size (%d) not a multiple of 4 bytes: dropping", n);
        return;
    }
    if (n >= 8 && memcmp(buf, "#bundle", 8) == 0) {
        if (n < 16) {
            complain("Bundle message too small (%d bytes) for time tag", n);
            return;
        }
        printf("[ %x%08x\n", static_cast<unsigned>(big_int(buf + 8)), static_cast<unsigned>(big_int(buf + 12)));
        fflush(stdout);
        int i = 16;
        while (i < n) {
            const int size = i + 4 <= n ? big_int(buf + i) : 0;
            if (size % 4 != 0) {
                complain("Bad size count %d in bundle (not a multiple of 4)", size);
                return;
            }
            // a size of 0 or less would never reach the end of the bundle
            if (size <= 0 || size + i + 4 > n) {
                complain("Bad size count %d in bundle (only %d bytes left in entire bundle)", size, n - i - 4);
                return;
            }
            ParseOSCPacket(buf + i + 4, size, client);
            i += 4 + size;
        }
        printf("]\n");
        fflush(stdout);
        return;
    }
    const char* end = buf + n;
    const char* args = DataAfterAlignedString(buf, end);
    if (!args) {
        complain("Bad message name string: %s\nDropping entire message.\n", last_string_error);
        return;
    }
    printf("%s ", buf);
    const int left = static_cast<int>(end - args);
    if (left > 0) {
        if (args[0] != ',') {
            printOSCArguments(args, left, false);
        } else if (left > 1 && args[1] == ',') {
            printOSCArguments(args, left, true);
        } else if (!IsNiceString(args, end)) {
            printOSCArguments(args, left, false);
        } else {
            const char* data = DataAfterAlignedString(args, end);
            if (data) print_typed_arguments(args, data, end);
        }
    }
    printf("\n");
    fflush(stdout);
}

int ClientReply(int length, const void* buffer, int socket, const sockaddr* address, socklen_t address_length) {
    if (!address) return 0;
    replied = true;
    return sendto(socket, buffer, static_cast<size_t>(length), 0, address, address_length) == length;
}

void PrintClientAddr(const sockaddr_in* a) {
    const unsigned char* b = reinterpret_cast<const unsigned char*>(&a->sin_addr);
    printf("Client address %p:\n", static_cast<const void*>(a));
    printf("  length %d, family %d, port %d\n", static_cast<int>(sizeof *a), a->sin_family, ntohs(a->sin_port));
    printf("  address %02x%02x%02x%02x (%d.%d.%d.%d)\n", b[0], b[1], b[2], b[3], b[0], b[1], b[2], b[3]);
    printf("  zero:");
    for (unsigned char z : a->sin_zero) printf(" %d", z);
    printf("\n\n");
}

void show_packet_bytes(const char* buf, int n) {
    printf("%d byte message:\n", n);
    for (int i = 0; i < n; i++) {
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
        const ssize_t n = recvfrom(fd, buf, buffer_size, 0, reinterpret_cast<sockaddr*>(&from), &from_length);
        if (n < 0) return true;
        replied = false;
        if (show_bytes) show_packet_bytes(buf, static_cast<int>(n));
        ParseOSCPacket(buf, static_cast<int>(n), reinterpret_cast<sockaddr*>(&from));
        if (sgi_HaveToQuit()) return false;
        if (replied) return true;
    }
}

}  // namespace OpenSoundControl

int main(int argc, char** argv) {
    using namespace OpenSoundControl;
    int port = -1;
    for (int k = 1; k < argc; k++) {
        if (!strcmp(argv[k], "-showbytes")) show_bytes = true;
        else if (!strcmp(argv[k], "-quiet") || !strcmp(argv[k], "-silent")) quiet = true;
        else if (port != -1) usage();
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
        // every address: controllers on other machines send to this one
        udp = socket(AF_INET, SOCK_DGRAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_ANY);
        address.sin_port = htons(static_cast<uint16_t>(port));
        if (udp >= 0 && bind(udp, reinterpret_cast<sockaddr*>(&address), sizeof address) < 0) {
            perror("unable to  bind\n");
            close(udp);
            udp = -1;
        }
        if (udp >= 0) fcntl(udp, F_SETFL, O_NONBLOCK);

        // the local socket lives in the user's runtime folder, not in the shared temporary folder
        const char* runtime = getenv("XDG_RUNTIME_DIR");
        const char* tmp = getenv("TMPDIR");
        const std::string folder = runtime && runtime[0] ? runtime : tmp && tmp[0] ? tmp : "/tmp";
        const std::string path = folder + "/htm" + std::to_string(port);
        local = socket(AF_UNIX, SOCK_DGRAM, 0);
        sockaddr_un un{};
        un.sun_family = AF_UNIX;
        if (local >= 0 && path.size() < sizeof un.sun_path) {
            snprintf(un.sun_path, sizeof un.sun_path, "%s", path.c_str());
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
            if (errno == EINTR && interrupted) return 0;
            if (errno == EINTR) continue;
            return -1;
        }
        for (int k = 0; k < polling_device_count; k++)
            if (FD_ISSET(polling_devices[k].fd, &readable)) polling_devices[k].callback(polling_devices[k].fd, polling_devices[k].arg);
        if (udp >= 0 && FD_ISSET(udp, &readable) && !drain(udp, buf)) return -1;
        if (local >= 0 && FD_ISSET(local, &readable) && !drain(local, buf)) return -1;
        if (interrupted) return 0;
    }
}

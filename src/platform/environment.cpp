// environment.cpp — the environment report and the frame-sharing stand-in.
#include "platform/environment.h"

#include <sys/utsname.h>
#include <syslog.h>

#include <cstdio>
#include <cstring>

#include "foundation/complain.h"

// Logs the environment entry by entry, then reads the kernel release; frame sharing amounts to a
// single complaint.
extern char** environ;

void macOSEnviroment(int* major, int* minor) {
    *major = 0;
    *minor = 0;
    openlog("nodarium", LOG_PERROR, LOG_USER);
    for (char** e = environ; e && *e; e++) {
        const char* entry = *e;
        // Stops at the first '=' or at the end: "A=b=c" gives name A and value "b=c", and an entry
        // without '=' logs an empty value.
        const char* equals = entry + strcspn(entry, "=");
        const int name_length = static_cast<int>(equals - entry);
        syslog(LOG_NOTICE, "%.*s: %s\n", name_length, entry, *equals ? equals + 1 : "");
    }
    closelog();
    utsname u;
    if (uname(&u) != 0) return;
    int a = 0, b = 0;
    // "6.8.0-45" gives 6 and 8; unless both numbers parse, the zeros set at the start stay.
    if (sscanf(u.release, "%d.%d", &a, &b) == 2) {
        *major = a;
        *minor = b;
    }
}

void Syphon::startSyphon() { complain("!would start Syphon!"); }

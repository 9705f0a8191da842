// environment.h — the process environment and the running system's version, and the stand-in for
// frame sharing with other applications (not available on this platform).
#pragma once

// Writes every "NAME: VALUE" of the environment to the system log (also to standard error, so the
// lines show where no log daemon runs) and gives the running kernel's release as major.minor (both
// 0 when it cannot be had).
void macOSEnviroment(int* major, int* minor);

// frame sharing with other applications: only the stand-in exists
class Syphon {
public:
    // complains "!would start Syphon!"
    static void startSyphon();
};

// startup.cpp — start-up and shut-down.
#include "shell/startup.h"

#include <cmath>

#include "command/console.h"

int doing_graphics = 0;
int super_silent = 0;
int exhibit_mode = 0;
FILE* fp_log = nullptr;
Timer globalTimer;
char hostname[22] = "";

double elapsed_T() { return globalTimer.T(); }

unsigned elapsed_Tms() { return static_cast<unsigned>(std::lround(globalTimer.Tms())); }

// Until the command decoder stands, the program only introduces itself.
int initND(int, char**) {
    output_it("Nodarium 18 (build 5145) for Linux\n");
    return 0;
}

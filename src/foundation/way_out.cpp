// way_out.cpp — the orderly way out and the abandoned start-up.
#include "foundation/way_out.h"

#include <cstdio>
#include <cstdlib>

#include "foundation/console.h"

void (*orderly_exit_steps)() = nullptr;

void ExitNodarium(int) {
    if (orderly_exit_steps) orderly_exit_steps();
    fflush(nullptr);
    exit(0);
}

void abandon_start_up() {
    if (fp_log) {
        fclose(fp_log);
        fp_log = nullptr;
    }
    fflush(nullptr);
    exit(1);
}

// export_pattern.cpp — the shared steps of the exporters that draw through the writer styles.
#include "export/export_pattern.h"

#include <cctype>
#include <chrono>
#include <cstring>

#include "foundation/console.h"
#include "foundation/files.h"
#include "foundation/parameters.h"
#include "foundation/run_flags.h"
#include "foundation/text_helpers.h"
#include "render/twist.h"

// Helps the exporters around their writing: it readies the tube's twist, reports progress, settles
// file names and copies resource files into an open stream. The functions need no order among
// themselves. The state kept between calls is this total, which export_progress shows, and the
// time of its last display.
int total_number_of_things = 0;

bool fix_twist_if_smart(int flag) {
    if (!par_smart) return true;
    const int aligned = par_twist_for_Alias;
    output_it("Fixing the twist (set `smart = false' if you don't want this).\n");
    if (flag) par_twist_for_Alias = 1;
    StopLooks looks;
    const bool whole = fix_twist(0.0, 0, looks);
    // Put back after a stopped fix as well, so the alignment asked for by flag lasts for this one
    // call.
    par_twist_for_Alias = aligned;
    return whole;
}

void export_progress(int k, int step) {
    if (step < 1 || k % step) return;
    // each progress text redraws the Command Window: with a window, at most four a second
    if (doing_graphics) {
        using clock = std::chrono::steady_clock;
        static clock::time_point last;
        const clock::time_point now = clock::now();
        // Quad 0 skips the time limit, so a new export shows at once although last survives from
        // the one before.
        if (k > 0 && now - last < std::chrono::milliseconds(250)) return;
        last = now;
    }
    show_progress(k + 1, total_number_of_things);
}

bool has_suffix_igcase(const char* name, const char* suffix) {
    const size_t n = strlen(name), s = strlen(suffix);
    // Without this test n - s would wrap round, both being unsigned.
    if (s > n) return false;
    for (size_t i = 0; i < s; i++)
        if (tolower(static_cast<unsigned char>(name[n - s + i])) != tolower(static_cast<unsigned char>(suffix[i])))
            return false;
    return true;
}

void name_with_extension(char* out, size_t size, const char* name, const char* extension) {
    snprintf(out, size, "%s%s", name, has_suffix_igcase(name, extension) ? "" : extension);
}

bool copy_resource_bytes(const char* name, FILE* stream) {
    if (!nodarium_resource_directory) return false;
    char path[1024];
    snprintf(path, sizeof path, "%s/%s", nodarium_resource_directory, name);
    FILE* in = fopen(path, "rb");
    if (!in) return false;
    char piece[4096];
    for (size_t n; (n = fread(piece, 1, sizeof piece, in)) > 0;) fwrite(piece, 1, n, stream);
    fclose(in);
    return true;
}

// version.cpp — version, banner and prompt.
#include "foundation/version.h"

#include <cstdio>
#include <cstring>
#include <ctime>

#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/files.h"
#include "foundation/parameters.h"

#ifndef NODARIUM_BUILD_HOST
// Assembles the program's identity texts and passes them to the console. The banner sets the
// operating-system letter, then prints the compile time, which is formatted once into a static
// buffer and reused by later calls. The build machine's label comes from the host macro, tested by
// prefix first and then looked up in a table filled on first need.
#define NODARIUM_BUILD_HOST ""
#endif

std::string program_prompt;
char nodarium_os_id[2] = "";
#if defined(__x86_64__)
const char* cpuType = "x86_64";
#elif defined(__aarch64__)
const char* cpuType = "arm64";
#else
const char* cpuType = "unknown";
#endif
std::unordered_map<std::string, std::string> buildMachineLookup;

namespace {

void fill_build_machine_lookup() {
    if (!buildMachineLookup.empty()) return;
    buildMachineLookup.max_load_factor(1.0f);
    const char* pairs[9][2] = {
        {"knotbox", "the knot box"},           {"trefoil", "the trefoil workstation"},
        {"figure8", "the figure-eight laptop"}, {"borromean", "the Borromean server"},
        {"hopf", "the Hopf desktop"},          {"whitehead", "the Whitehead build machine"},
        {"cinquefoil", "the cinquefoil tower"}, {"unknot", "the spare machine"},
        {"localhost", "a machine without a name"},
    };
    for (const auto& pair : pairs) buildMachineLookup.emplace(pair[0], pair[1]);
}

// Formats into the shared output_buffer, so its earlier contents are lost and longer text is cut
// to its size.
void print(const char* format, const char* a, const char* b = "", const char* c = "") {
    snprintf(output_buffer, sizeof output_buffer, format, a, b, c);
    output_it(output_buffer);
}
}  // namespace

void set_program_prompt(const char* text, int n) {
    // Returning here leaves the old prompt in force and text unread.
    if (n < 1) {
        complain("!needs an argument");
        return;
    }
    program_prompt = text;
}

void init_Nodarium_OS_ID() { snprintf(nodarium_os_id, sizeof nodarium_os_id, "%s", "l"); }

void cpuArchitecture(char* dst) { snprintf(dst, 32, "%s", cpuType); }

std::string buildMachine() {
    const std::string host = NODARIUM_BUILD_HOST;
    // A search limited to position 0 is a prefix test: "ci-7" matches, "my-ci-7" does not.
    if (host.rfind("ci-", 0) == 0) return "a continuous-integration machine";
    if (host.rfind("build", 0) == 0) return "a build server";
    fill_build_machine_lookup();
    const auto found = buildMachineLookup.find(host);
    return found == buildMachineLookup.end() ? "an unknown computer!" : found->second;
}

// __DATE__ and __TIME__ are the compiler's local time; the zone is named as this run's local zone
// names that moment, which is the build's own zone whenever both run on one machine.
const char* build_date_text() {
    static char text[80] = "";
    if (text[0]) return text;
    static const char months[] = "JanFebMarAprMayJunJulAugSepOctNovDec";
    char month[4] = "";
    int day = 0, year = 0, hour = 0, minute = 0, second = 0;
    sscanf(__DATE__, "%3s %d %d", month, &day, &year);
    sscanf(__TIME__, "%d:%d:%d", &hour, &minute, &second);
    const char* at = strstr(months, month);
    struct tm when {};
    when.tm_year = year - 1900;
    // Each name takes three letters, so "Mar" at offset 6 gives 2, as tm_mon counts from 0.
    when.tm_mon = at ? static_cast<int>((at - months) / 3) : 0;
    when.tm_mday = day;
    when.tm_hour = hour;
    when.tm_min = minute;
    when.tm_sec = second;
    // A negative value lets mktime work out whether daylight saving applied at that moment.
    when.tm_isdst = -1;
    // Called for its side effect: it fills in the weekday and zone that strftime prints. Without
    // it every date would read Sunday.
    mktime(&when);
    strftime(text, sizeof text, "%A, %Y %B %d, %H:%M:%S %Z", &when);
    return text;
}

void print_the_date_and_time() { output_it(build_date_text()); }

void print_banner() {
    // Comes before the verbosity test so that a quiet run has the letter too.
    init_Nodarium_OS_ID();
    if (!par_verbose) return;
    print("\n\nNodarium: %s (%s)\n", "the Nodarium developers", build_date_text());
    output_it("Knots and links in three dimensions. Type a command word and \"?\" for its help.\n");
}

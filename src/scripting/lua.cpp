// lua.cpp — the embedded scripting language.
#include "scripting/lua.h"

#include <string>
#include <vector>

#include "foundation/complain.h"
#include "files/loading.h"
#include "foundation/console.h"

bool shouldCaptureOutput = false;
bool sendLineToLuaVM = false;

namespace {
// one capture: the lines closed so far and the line still being written
struct Capture {
    std::vector<std::string> lines;
    std::string pending;
};
std::vector<Capture> captures;
}

void captureOutput(const char* text) {
    if (captures.empty()) {
        // nothing can capture: stop routing output here first, or the complaint would come back to us
        shouldCaptureOutput = false;
        complain("!capturer is empty!!");
        return;
    }
    Capture& capture = captures.back();
    capture.pending += text;
    if (!capture.pending.empty() && capture.pending.back() == '\n') {
        capture.lines.push_back(capture.pending);
        capture.pending.clear();
    }
}

namespace {
// the console offers every visible text here first; only an active capture takes it
bool capture_console_text(const char* text) {
    if (!shouldCaptureOutput) return false;
    captureOutput(text);
    return true;
}
// installed as the program's image is loaded, so no start-up order can let output slip past a capture
const bool capture_installed = (console_capture = capture_console_text, true);
}  // namespace

// No interpreter exists until the scripting language is wired in.
void luaRunLine(const char*) {}

// The interpreter is not built into this program yet.
int load_yrda_file(const char*) {
    complain("!lua is not built yet");
    return 0;
}

namespace {
// the loader hands Yrda files to the scripting from the moment the program is loaded
const bool yrda_reader_installed = (yrda_file_reader = load_yrda_file, true);
}  // namespace

void (*relaxCallbackLua)(int) = nullptr;

int lua_Keyboard(const char*, int, int, int) { return 0; }

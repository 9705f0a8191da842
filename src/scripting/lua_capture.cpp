// lua_capture.cpp — output capture.
#include "scripting/lua_capture.h"

#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/line_runner.h"
#include "foundation/strings.h"

std::vector<CaptureRecord*> captureStack;
bool shouldCaptureOutput = false;
std::string lastCapture;
const char* const capture_white_space = " \t\n\r\f\v";

void open_capture(CaptureRecord* record) {
    captureStack.push_back(record);
    shouldCaptureOutput = true;
}

void close_capture() {
    if (captureStack.empty()) {
        complain("!nothing to pop!");
        return;
    }
    captureStack.pop_back();
    if (captureStack.empty()) shouldCaptureOutput = false;
}

void captureOutput(const char* text) {
    if (!text || !text[0]) return;
    if (captureStack.empty()) {
        // stop routing output here first, or the complaint would come back to us
        shouldCaptureOutput = false;
        complain("!capturer is empty!!");
        return;
    }
    CaptureRecord& record = *captureStack.back();
    record.pending += text;
    // only the text's last character closes a line
    if (record.pending.back() == '\n') {
        record.lines.push_back(record.pending);
        record.pending.clear();
    }
}

std::vector<std::string> capture_words(const std::string& line) {
    return explode(" ", lrtrim(line, capture_white_space), true);
}

std::string lua_captureND_internal(const std::string& text) {
    // the text becomes a Lua string literal, so captureND receives it exactly
    std::string literal;
    for (const char c : text) {
        if (c == '\\') literal += "\\\\";
        else if (c == '\'') literal += "\\'";
        else if (c == '\n') literal += "\\n";
        else if (c == '\r') literal += "\\r";
        else literal += c;
    }
    run_line(("lua . captureND ('" + literal + "')").c_str());
    return lastCapture;
}

namespace {
// the console offers every visible text here first; only an open capture takes it
bool capture_console_text(const char* text) {
    if (!shouldCaptureOutput) return false;
    captureOutput(text);
    return true;
}
// installed as the program's image is loaded, so no start-up order can let output slip past a capture
const bool capture_installed = (console_capture = capture_console_text, true);
}  // namespace

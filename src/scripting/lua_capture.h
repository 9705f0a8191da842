// lua_capture.h — output capture: while a capture is open, the console's texts are collected into lines
// that the script function which opened it turns into Lua values. Captures nest, innermost last.
#pragma once

#include <string>
#include <vector>

// the lines of one open capture
struct CaptureRecord {
    std::vector<std::string> lines;  // completed lines, each with its final newline
    std::string pending;             // output since the last completed line
};

// the open captures, innermost last
extern std::vector<CaptureRecord*> captureStack;
// true exactly while a capture is open
extern bool shouldCaptureOutput;
// the trimmed first line of the last captureND that returned a string
extern std::string lastCapture;

// pushes the record as the innermost capture
void open_capture(CaptureRecord* record);
// removes the innermost capture; "!nothing to pop!" with none
void close_capture();
// appends a console text to the innermost capture; a text ending in a newline completes a line
void captureOutput(const char* text);

// the white space the captures strip from the ends of a line
extern const char* const capture_white_space;
// the line without its end white space, split at single blanks with the empty words dropped
std::vector<std::string> capture_words(const std::string& line);

// runs captureND on the text in the current interpreter; the last plain capture's line (that of an
// earlier call when this command printed nothing)
std::string lua_captureND_internal(const std::string& text);

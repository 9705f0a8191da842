// lua.h — the embedded scripting language: interpreters, console mode and output capture.
#pragma once

// true while a script's output capture is active
extern bool shouldCaptureOutput;

// appends a text to the innermost active capture; complains when none is active
void captureOutput(const char* text);

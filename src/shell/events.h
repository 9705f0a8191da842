// events.h — timer functions, named timers and the `timer` stopwatch, key bindings and the demo loop.
// Command lines queued here run later from the main loop.
#pragma once

// the `timer` command's actions; "write" with a count other than 0 overwrites word (a 260-byte row)
// with the time since the stopwatch was last started, as a duration text
void timer_command(const char* option, char* word, const char* text, int count);

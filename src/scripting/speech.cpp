// speech.cpp — spoken messages.
#include "scripting/speech.h"

#include "foundation/line_runner.h"

// Speech is off until the speech program is wired in; nothing is spoken.
void speak_words(const char*) {}

// the fatal path's last words: speech goes to the background, then the message is spoken as it
// stands (it is only words, never decoded as a command line, so a ";" in it runs nothing)
void speak_fatal_message(const char* message) {
    char line[] = "say -bg";
    run_line(line);
    speak_words(message);
}

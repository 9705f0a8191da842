// speech.cpp — spoken messages.
#include "scripting/speech.h"

#include <cstring>
#include <string>

#include "foundation/line_runner.h"
#include "foundation/complain.h"
#include "foundation/registry.h"

// Speech is off until the speech program is wired in; nothing is spoken.
void speak_words(const char*) {}

void say(char words[][command_word_size], int*, double*, unsigned char*, int npar) {
    if (npar >= 1 && (!strcmp(words[1], "-bg") || !strcmp(words[1], "-on") || !strcmp(words[1], "-off") ||
                      !strcmp(words[1], "-voice")))
        return;  // the options only matter once speech is wired in
    std::string text;
    for (int k = 1; k <= npar; k++) {
        if (k > 1) text += ' ';
        text += words[k];
    }
    for (char& c : text)
        if (c == '_' || c == '`') c = ' ';
    speak_words(text.c_str());
}

namespace {
// the fatal path's last words: speech goes to the background, then the message is spoken as it
// stands (it is only words, never decoded as a command line, so a ";" in it runs nothing)
void speak_fatal_message(const char* message) {
    char line[] = "say -bg";
    run_line(line);
    speak_words(message);
}
}  // namespace

void DISPATCH_play() {
    commandDispatch::addCallback("say", say);
    fatal_exit_speech = speak_fatal_message;
}

// speech_commands.cpp — `say`: the words to speak, once speech is wired in.
#include "command/scripting/speech_commands.h"

#include <cstring>
#include <string>

#include "foundation/complain.h"
#include "foundation/registry.h"
#include "scripting/speech.h"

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

void DISPATCH_play() {
    commandDispatch::addCallback("say", say);
    fatal_exit_speech = speak_fatal_message;
}

// speech.cpp — spoken messages.
#include "scripting/speech.h"

#include <cstring>

#include "foundation/common_utilities.h"
#include "foundation/console.h"
#include "foundation/line_runner.h"
#include "foundation/parameters.h"
#include "platform/child_process.h"

std::string say_app = "espeak-ng";
std::string say_voice;
int say_stuff = 0;
int say_background = 0;

std::string speech_voice(const std::string& name) {
    static const struct {
        const char* ours;
        const char* program;
    } voices[] = {{"Trinoids", "en+robosoft"}, {"Varidi", "en+UniRobot"}, {"Pipe Organ", "en+croak"},
                  {"Good News", "en+f3"},     {"Bad News", "en+Demonic"}, {"Cellos", "en+m7"},
                  {"Bells", "en+klatt2"}};
    for (const auto& v : voices)
        if (name == v.ours) return v.program;
    return name;
}

std::vector<std::string> speech_arguments(const std::string& text) {
    std::vector<std::string> argv{say_app};
    if (!say_voice.empty()) {
        argv.push_back("-v");
        argv.push_back(speech_voice(say_voice));
    }
    argv.push_back(text);
    return argv;
}

void say(const char* text) {
    CommonUtilities::addResetCallback(say_init);
    const std::vector<std::string> argv = speech_arguments(text ? text : "");
    if (par_verbose >= 2 && !say_stuff) {
        std::string shown;
        for (const std::string& w : argv) shown += (shown.empty() ? "" : " ") + w;
        output_it(shown + "\n");
    }
    run_program(argv, !say_background);
}

void say_init() {
    say_stuff = 0;
    say_background = 0;
}

void speak_words(const char* words) {
    if (say_stuff) say(words);
}

// the fatal path's last words: speech goes to the background, then the message is spoken as it
// stands (it is only words, never decoded as a command line, so a ";" in it runs nothing)
void speak_fatal_message(const char* message) {
    char line[] = "say -bg";
    run_line(line);
    speak_words(message);
}

// speech.h — spoken messages through the system speech program (the `say` command).
#pragma once

#include <string>
#include <vector>

// the speech program (espeak-ng along PATH; "-ubo" makes it "sayubo")
extern std::string say_app;
// the voice as given (empty: the program's own), speech switched on, speech in the background
extern std::string say_voice;
extern int say_stuff;
extern int say_background;

// the speech program's voice for a voice name of ours; other names pass unchanged
std::string speech_voice(const std::string& name);
// the argument vector that speaks the text
std::vector<std::string> speech_arguments(const std::string& text);
// runs the speech program on the text (one argument, never through a shell), waiting for it unless
// in the background; at par_verbose 2 or more with speech off the command is only shown
void say(const char* text);
// speech off, background off
void say_init();
// speaks the words when speech is switched on; does nothing otherwise
void speak_words(const char* words);
// the fatal path's last words: speech goes to the background, then the message is spoken as it stands
void speak_fatal_message(const char* message);

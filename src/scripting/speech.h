// speech.h — spoken messages through the system speech program (the `say` command).
#pragma once

// speaks the words when speech is switched on; does nothing otherwise
void speak_words(const char* words);
// the fatal path's last words: speech goes to the background, then the message is spoken as it stands
void speak_fatal_message(const char* message);

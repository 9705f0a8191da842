// speech.h — spoken messages through the system speech program (the `say` command).
#pragma once

// speaks the words when speech is switched on; does nothing otherwise
void speak_words(const char* words);

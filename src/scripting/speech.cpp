// speech.cpp — spoken messages.
#include "scripting/speech.h"

// Speech is off until the speech program is wired in; nothing is spoken.
void speak_words(const char*) {}

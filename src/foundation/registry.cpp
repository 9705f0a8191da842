// registry.cpp — the command registry's table: registration, counts and the record of unknown words.
#include "foundation/registry.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "foundation/console.h"
#include "foundation/strings.h"

std::string lastButtonProcessed;

commandDispatch::NameMap<commandDispatch::Callback> commandDispatch::callbacks;
commandDispatch::NameMap<std::set<std::string>> commandDispatch::unknownCommands;
commandDispatch::NameMap<std::string> commandDispatch::helpInfo;
int commandDispatch::returnCode = 1;
int commandDispatch::registrationCount = 0;
bool commandDispatch::helpLoaded = false;


void commandDispatch::addCallback(const char* names, CommandHandler handler) {
    registrationCount++;
    for (const std::string& piece : explode(",", names, false))
        callbacks[piece] = Callback{piece, handler, names, 0};
}

void recordUnknown(const char* word) {
    if (word[0] == '~') return;
    if (commandDispatch::unknownCommands.size() >= 102) return;
    if (lastButtonProcessed.empty()) return;
    commandDispatch::unknownCommands[word].insert(lastButtonProcessed);
}

void commandDispatch::listCallbacks(char words[][command_word_size], int*, double*, unsigned char*, int npar) {
    const bool all = npar >= 1 && strcmp(words[1], "all") == 0;
    // listed by name, so that the listing reads the same in every run
    std::vector<const Callback*> listed;
    for (const auto& [name, entry] : callbacks)
        if (all || entry.kount != 0) listed.push_back(&entry);
    std::sort(listed.begin(), listed.end(), [](const Callback* a, const Callback* b) { return a->name < b->name; });
    for (const Callback* entry : listed)
        output_long_text(entry->name + " " + std::to_string(entry->kount) + " " + entry->names + "\n");
    output_long_text(std::to_string(registrationCount) + " commands (" + std::to_string(callbacks.size()) +
                     " with aliases)\n");
    if (unknownCommands.empty()) return;
    output_it("\nunknown commands:\n");
    for (const auto& [word, labels] : unknownCommands) {
        std::string line = word + ":";
        bool first = true;
        for (const std::string& label : labels) {
            line += first ? " " : ", ";
            line += label;
            first = false;
        }
        output_long_text(line + "\n");
    }
}

void commandDispatch::clearKounts(char[][command_word_size], int*, double*, unsigned char*, int) {
    for (auto& [name, entry] : callbacks) entry.kount = 0;
    unknownCommands.clear();
}

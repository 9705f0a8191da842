// registry.cpp — the command registry's table: registration, counts, the record of unknown words and the
// help texts of doc/Help.txt.
#include "foundation/registry.h"

#include <algorithm>
#include <cstring>
#include <sstream>
#include <vector>

#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/files.h"
#include "foundation/strings.h"

// Keeps the table that maps each command name to its handler, and reports on it. addCallback fills
// the table, one entry per alias; listCallbacks prints the use counts and the unknown words that
// recordUnknown has gathered under the label in lastButtonProcessed, and clearKounts resets both.
// Help texts are parsed from one file by a shared reader, either into the lasting helpInfo map or,
// for a single lookup, into a temporary one.
std::string lastButtonProcessed;

commandDispatch::NameMap<commandDispatch::Callback> commandDispatch::callbacks;
commandDispatch::NameMap<std::set<std::string>> commandDispatch::unknownCommands;
commandDispatch::NameMap<std::string> commandDispatch::helpInfo;
int commandDispatch::returnCode = 1;
int commandDispatch::registrationCount = 0;
bool commandDispatch::helpLoaded = false;
// Consulted only while a command is being registered, so it must be set before addCallback runs;
// entries made earlier keep a null rule.
const OutsideRule* (*commandDispatch::outsideRuleFor)(const char*) = nullptr;


void commandDispatch::addCallback(const char* names, CommandHandler handler) {
    registrationCount++;
    const std::vector<std::string> pieces = explode(",", names, false);
    // every name of the entry carries the mark of its primary name
    const OutsideRule* outside = outsideRuleFor && !pieces.empty() ? outsideRuleFor(pieces[0].c_str()) : nullptr;
    // Names "a,b" make two entries with the same handler and the full list, each with its own
    // count. Registering a name again replaces its entry and zeroes its count, yet
    // registrationCount still rises.
    for (const std::string& piece : pieces) callbacks[piece] = Callback{piece, handler, names, 0, outside};
}

void recordUnknown(const char* word) {
    if (word[0] == '~') return;
    // Tested before the insertion, so the map stops at 102 words. Once it is full, new labels for
    // words already recorded are dropped too.
    if (commandDispatch::unknownCommands.size() >= 102) return;
    if (lastButtonProcessed.empty()) return;
    commandDispatch::unknownCommands[word].insert(lastButtonProcessed);
}

void commandDispatch::listCallbacks(char words[][command_word_size], int*, double*, unsigned char*, int npar) {
    const bool all = npar >= 1 && strcmp(words[1], "all") == 0;
    // listed by name, so that the listing reads the same in every run
    std::vector<const Callback*> listed;
    // The pointers refer to entries inside the map, so nothing may be added to or removed from
    // callbacks until the listing is printed.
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

namespace {
// The test is needed because building a std::string from a null pointer is undefined; without a
// home directory the path is "/doc/Help.txt".
std::string help_file_path() { return std::string(nodarium_home ? nodarium_home : "") + "/doc/Help.txt"; }

// the entries of the help file's text into the map: pieces between "---" lines, each a key line and its text
void read_help_entries(const std::string& text, commandDispatch::NameMap<std::string>& entries) {
    for (const std::string& piece : explode("---\n", text, false)) {
        const size_t newline = piece.find('\n');
        std::string key, body;
        if (newline == std::string::npos) {
            key = piece;
            body = piece.empty() ? "" : piece.substr(0, piece.size() - 1);
        } else {
            key = piece.substr(0, newline);
            // A key line "foo" followed by indented text and blank lines yields that text with one
            // closing newline; a key with nothing after it yields just the newline.
            body = lrtrim(piece.substr(newline + 1), " \n\r\t\f\v") + "\n";
        }
        // A piece that starts with a blank line has no key and is skipped. When a key occurs
        // twice, the later text wins.
        if (!key.empty()) entries[key] = body;
    }
}
}  // namespace

void commandDispatch::loadHelp() {
    printf("loading help...\n");
    fflush(stdout);
    const std::string path = help_file_path();
    std::string whole;
    if (!read_regular_file(path.c_str(), whole)) {
        complain("can't open help file `%s'", path.c_str());
        return;
    }
    // Entries are merged into helpInfo, so keys absent from the file keep their earlier text.
    read_help_entries(whole, helpInfo);
}

bool command_help_text(const char* name, std::string* text) {
    std::string whole;
    // The file is read afresh on each call, so edits show at once and helpInfo stays untouched.
    // Failure is silent here, unlike in loadHelp, and leaves *text unwritten.
    if (!read_regular_file(help_file_path().c_str(), whole)) return false;
    commandDispatch::NameMap<std::string> entries;
    read_help_entries(whole, entries);
    std::string primary = name;
    const auto entry = commandDispatch::callbacks.find(std::string_view(name));
    // Help is filed under the first name of a command, so an alias is translated: with names
    // "a,b", asking for "b" looks up "a". An unregistered name is looked up as given, which still
    // finds entries that belong to no command.
    if (entry != commandDispatch::callbacks.end()) primary = explode(",", entry->second.names, false)[0];
    const auto help = entries.find(primary);
    if (help == entries.end()) return false;
    *text = help->second;
    return true;
}

// aliases.h — aliases: user-defined command words that stand for command lines with numbered placeholders.
// They are looked up before the command registry, for every command, and live in a small keyed text store.
#pragma once

#include "foundation/registry.h"

#include <string>
#include <unordered_map>
#include <utility>

// one stored value of a Tictionary
struct TictionaryEntry {
    std::string value;       // the stored text
    bool ephemeral = false;  // temporary: deleteEphemeral removes it

    TictionaryEntry() = default;
    explicit TictionaryEntry(std::string text) : value(std::move(text)) {}
    TictionaryEntry(std::string text, bool temporary) : value(std::move(text)), ephemeral(temporary) {}
};

// a hash map from a name (compared exactly) to a text, entries optionally ephemeral
class Tictionary {
public:
    // sets the entry of the name, replacing any entry of that name
    void addPair(const std::string& name, const std::string& value, bool ephemeral);
    // the same, not ephemeral
    void addPair(const std::string& name, const std::string& value);
    void addPair(const std::string& name, const char* value);
    // the value written with printf "%f"
    void addPair(const std::string& name, double value);
    // the value written in decimal
    void addPair(const std::string& name, int value);

    // the value text; a missing name gets a new empty entry and yields the empty text
    std::string valueForName(const std::string& name);
    // true when an entry of that name exists
    bool exists(const std::string& name) const;
    // removes every ephemeral entry
    void deleteEphemeral();
    // removes every entry whose name begins with prefix; an empty prefix removes nothing
    void deleteWithPrefix(const std::string& prefix);
    // prints the entries whose names begin with prefix (all for an empty prefix) and their count
    void list(const std::string& prefix) const;
    // removes every entry
    void clear() { entries.clear(); }
    // number of entries
    int size() const { return static_cast<int>(entries.size()); }
    // true when there is no entry
    bool empty() const { return entries.empty(); }
    // kept for the callers that ask; the table has no order to change or show
    void sort() {}
    void showmap() {}

private:
    std::unordered_map<std::string, TictionaryEntry> entries;
};

// the aliases of the program: name → command-line text; empty at start
extern Tictionary aliasTable;
// 1: every alias expansion is traced on standard output
extern int aliasDebug;

// lookUp true: the look-up of execute, true only when the command word was an alias and has been run;
// lookUp false: the body of the `alias` command (always false)
bool alias(bool lookUp, char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar);
// the handler of the command `alias`
void alias(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar);
// the alias text with "$0" … replaced by words[1] …, the highest placeholder first
std::string substitute_alias_arguments(const std::string& text, char words[][command_word_size], int npar);
// substitutes the arguments into the alias text and decodes the result; refuses past 64 nested expansions
void execute_alias(const std::string& text, char words[][command_word_size], int npar);
// removes the ephemeral aliases and switches the trace off (the parameter reset)
void resetAliases();
// removes every alias whose name begins with name
void deleteAlias(const std::string& name);
// replaces every "{" and "}" in the text by a double quote, in place
void aliasFixCurlyBraces(char* text);
// does nothing; no command word is registered for it
void macro(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar);
// registers "alias" and "meta"
void DISPATCH_meta();

// aliases.cpp — aliases and the Tictionary.
#include "command/aliases.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "command/decoder.h"
#include "command/files/metadata_commands.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/registry.h"
#include "foundation/run_flags.h"
#include "foundation/strings.h"

// Keeps user-defined command words in one hash table and runs them by text substitution. With
// lookUp true, alias finds the command word in the table and execute_alias puts the arguments into
// its text and hands the result to decode_line, which may meet further aliases and so come back
// here. With lookUp false, the same function lists or edits the table. The nesting depth and the
// overflow flag are shared by all running expansions, and only the outermost one resets the flag.
Tictionary aliasTable;
int aliasDebug = 0;

namespace {
// the built-in ".sketch-complete" alias has been added (once per run)
bool builtin_added = false;
// expansions running inside one another at this moment
int alias_depth = 0;
// set when the depth bound was hit: the rest of that runaway expansion is refused without further noise
bool alias_overflow = false;
// deeper expansions than this are refused
constexpr int max_alias_depth = 64;
}  // namespace

// Redefining a name replaces its ephemeral mark along with its text, so a temporary alias defined
// again without the mark survives deleteEphemeral.
void Tictionary::addPair(const std::string& name, const std::string& value, bool ephemeral) {
    entries[name] = TictionaryEntry(value, ephemeral);
}

void Tictionary::addPair(const std::string& name, const std::string& value) { addPair(name, value, false); }

void Tictionary::addPair(const std::string& name, const char* value) { addPair(name, std::string(value), false); }

void Tictionary::addPair(const std::string& name, double value) {
    // The longest "%f" output of a double has 309 digits before the point, so a sign, the point
    // and six decimals still fit.
    char text[400];
    snprintf(text, sizeof text, "%f", value);
    addPair(name, std::string(text), false);
}

void Tictionary::addPair(const std::string& name, int value) { addPair(name, std::to_string(value), false); }

// operator[] inserts what it does not find, hence no const; ask exists first, as alias does, or
// the lookup itself creates an alias with empty text.
std::string Tictionary::valueForName(const std::string& name) { return entries[name].value; }

bool Tictionary::exists(const std::string& name) const { return entries.find(name) != entries.end(); }

void Tictionary::deleteEphemeral() {
    std::erase_if(entries, [](const auto& entry) { return entry.second.ephemeral; });
}

void Tictionary::deleteWithPrefix(const std::string& prefix) {
    // Every name begins with the empty text, so without this test an empty prefix would wipe the
    // table.
    if (prefix.empty()) return;
    std::erase_if(entries, [&prefix](const auto& entry) { return startsWith(entry.first, prefix); });
}

void Tictionary::list(const std::string& prefix) const {
    std::string text;
    int count = 0;
    // The order of the lines is that of the hash map and can change when entries are added.
    for (const auto& [name, entry] : entries) {
        if (!prefix.empty() && !startsWith(name, prefix)) continue;
        text += name + " \"" + entry.value + "\"";
        if (entry.ephemeral) text += " (e)";
        text += "\n";
        count++;
    }
    text += plural(count, "alias") + "\n";
    output_it(text);
}

// words[0] is the alias itself, so "$0" stands for words[1]: with npar 2, "$1" becomes words[2]
// and then "$0" becomes words[1]. A "$2" in the text has no argument then and stays as written.
std::string substitute_alias_arguments(const std::string& text, char words[][command_word_size], int npar) {
    std::string result = text;
    // highest first, so that "$10" is replaced whole before "$1" could take its front
    for (int k = npar; k >= 1; k--) {
        char placeholder[16];
        snprintf(placeholder, sizeof placeholder, "$%d", k - 1);
        findAndReplaceAll(result, placeholder, words[k]);
    }
    return result;
}

void execute_alias(const std::string& text, char words[][command_word_size], int npar) {
    // An alias that calls itself twice would otherwise hit the bound, return one level and try its
    // second call there, doubling the work at each of the 64 levels.
    if (alias_overflow) return;
    // The depth is 0 for an outermost alias, so 64 expansions can be active and the 65th is
    // refused.
    if (alias_depth >= max_alias_depth) {
        alias_overflow = true;
        char message[400];
        snprintf(message, sizeof message, "!alias `%s' expands into itself more than %d times deep; not run", words[0],
                 max_alias_depth);
        complain(message);
        return;
    }
    if (aliasDebug == 1) {
        printf("%s\n npar is %d\n>>>>\n", text.c_str(), npar);
        fflush(stdout);
    }
    const std::string expanded = substitute_alias_arguments(text, words, npar);
    if (aliasDebug == 1) {
        printf("%s\n", expanded.c_str());
        fflush(stdout);
    }
    // the decoder writes into its line, and the words it was given are rewritten by the expansion
    std::vector<char> line(expanded.begin(), expanded.end());
    // decode_line receives a bare pointer, so the text needs its own terminating zero.
    line.push_back(0);
    alias_depth++;
    decode_line(line.data());
    alias_depth--;
    // Clearing the flag at an inner level would let the runaway expansion start again from there.
    if (alias_depth == 0) alias_overflow = false;
}

// Braces let a definition carry quotes inside its text: say {hi} is stored as say "hi".
void aliasFixCurlyBraces(char* text) {
    for (char* p = text; *p; p++)
        if (*p == '{' || *p == '}') *p = '"';
}

bool alias(bool lookUp, char words[][command_word_size], int* ints, double*, unsigned char*, int npar) {
    // Runs on the first call in either mode. After "-init" the built-in entry is not added again,
    // because the flag stays set.
    if (!builtin_added) {
        builtin_added = true;
        aliasTable.addPair(".sketch-complete", "nop", false);
    }
    if (lookUp) {
        if (!aliasTable.exists(words[0])) return false;
        // copied: the table may change while the expansion runs
        const std::string text = aliasTable.valueForName(words[0]);
        execute_alias(text, words, npar);
        return true;
    }

    // an alias outlives the line that defines it: one from outside would run later with the user's rights
    const bool changes = (npar == 1 && strcmp(words[1], "-init") == 0) || (npar == 3 && strcmp(words[1], "-e") == 0) ||
                         (npar == 2 && strcmp(words[1], "-debug") != 0);
    // Listing and "-debug" pass without the gate; a refusal leaves the table untouched.
    if (changes && refused_by_gate(words[0], "define aliases")) return false;

    if (npar == 0) {
        aliasTable.list("");
    } else if (strcmp(words[1], "-debug") == 0) {
        // ints counts from the first argument and words from the command, so ints[1] belongs to
        // words[2]. Without a value the state is only reported.
        if (npar == 2) aliasDebug = ints[1] != 0 ? 1 : 0;
        output_it("aliasDebug is ");
        output_it(aliasDebug ? "on\n" : "off\n");
    } else if (npar == 1) {
        if (strcmp(words[1], "-init") == 0) {
            aliasTable.clear();
        } else if (strcmp(words[1], "-sort") != 0 && strcmp(words[1], "-map") != 0) {
            // Any other single word is taken as a prefix to list; "-sort" and "-map" are accepted
            // and do nothing.
            aliasTable.list(words[1]);
        }
    } else if (npar == 3 && strcmp(words[1], "-e") == 0) {
        aliasFixCurlyBraces(words[3]);
        aliasTable.addPair(words[2], words[3], true);
    } else if (npar == 2 && strcmp(words[1], "-d") == 0) {
        // Has to come before the general two-argument case, which would define an alias named
        // "-d".
        aliasTable.deleteWithPrefix(words[2]);
    } else if (npar == 2) {
        aliasFixCurlyBraces(words[2]);
        // A leading "~" in the name makes the alias ephemeral, the short form of "-e".
        aliasTable.addPair(words[1], words[2], words[1][0] == '~');
    }
    return false;
}

void alias(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar) {
    alias(false, words, ints, reals, types, npar);
}

void resetAliases() {
    aliasTable.deleteEphemeral();
    aliasDebug = 0;
}

// The name acts as a prefix: deleting "ab" removes "abc" too.
void deleteAlias(const std::string& name) { aliasTable.deleteWithPrefix(name); }

void macro(char[][command_word_size], int*, double*, unsigned char*, int) {}

void DISPATCH_meta() {
    // The cast picks the void overload; the bare name alias is ambiguous between the two
    // functions.
    commandDispatch::addCallback("alias", static_cast<CommandHandler>(alias));
    commandDispatch::addCallback("meta", meta);
}

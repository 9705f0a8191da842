// registry.h — the command registry: every command is a named handler, looked up by its exact word;
// the registry keeps counts and help texts. Running a handler (with redirection and help) is the
// language's own business (command/execution), and the list of modules is the program's (app/modules).
#pragma once

#include <cstddef>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>

#include "foundation/word_size.h"

// words of one decoded command: the command word and at most 53 arguments
constexpr int command_word_limit = 54;

// the signature of every command handler: words[0] the command word, words[1..npar] the arguments,
// with ints, reals and types of argument k at index k - 1; valid only during the call
using CommandHandler = void (*)(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar);

// why a line from outside may not run a command with its words: the refusal names the first `named` words
// ("lua relax") and says what they would do; named 0 lets the command run
struct OutsideRefusal {
    int named = 0;
    const char* doing = nullptr;
};
// what a line from outside (a knot file's own command line, a line from the network) may do with one
// command; the rows stand in one table, command/outside_words.cpp
struct OutsideRule {
    const char* word;  // the command's primary registered name
    // null: decided by `doing` alone; otherwise decides by the words, as the handler will read them
    OutsideRefusal (*check)(char words[][command_word_size], int* ints, int npar);
    const char* doing;  // null: every form is safe; otherwise no form is, and this is what it would do
};

class commandDispatch {
public:
    // one registry entry
    struct Callback {
        std::string name;        // the single name of this entry
        CommandHandler handler;  // the function to call
        std::string names;       // the whole comma-separated list given at registration; first is primary
        int kount = 0;           // calls through this name since start-up or the last `cdclear`
        // the mark a line from outside is judged by, found when the word registers; null: refused from outside
        const OutsideRule* outside = nullptr;
    };
    // lets the maps be searched with a plain text, without building a string per command
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    template <class T>
    using NameMap = std::unordered_map<std::string, T, NameHash, std::equal_to<>>;

    // the registry, by exact (case-sensitive) name
    static NameMap<Callback> callbacks;
    // command words that named no command, with the labels of the buttons last pressed; at most 102
    static NameMap<std::set<std::string>> unknownCommands;
    // help texts by primary name, read from the help file at the first "?"
    static NameMap<std::string> helpInfo;
    // result of the command being run: 1 go on, 0 stop the current input
    static int returnCode;
    // number of addCallback calls so far
    static int registrationCount;
    // the help file has been read (or its reading tried)
    static bool helpLoaded;

    // registers the handler under each comma-separated name (an existing name gets the new entry)
    static void addCallback(const char* names, CommandHandler handler);
    // runs the handler registered for the name ("name ?" shows its help); false when there is none
    static bool executeCallback(const char* name, char words[][command_word_size], int* ints, double* reals,
                                unsigned char* types, int npar);
    // reads doc/Help.txt of the home folder into helpInfo
    static void loadHelp();
    // prints the help of a registered name and its other names
    static void showHelp(const char* name);
    // handler of `cdinfo`: the used (or, with "all", every) entries and the unknown words
    static void listCallbacks(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar);
    // handler of `cdclear`: zero every count and forget the unknown words
    static void clearKounts(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar);
    // registers every command of the program; called once at start-up
    static void addDispatches();
    // finds the mark of a primary name for addCallback; installed by the table of marks, which the gate uses
    static const OutsideRule* (*outsideRuleFor)(const char* primary);
};

// the help text that `NAME ?` shows for a command named by any of its names (its primary name's entry of the
// home folder's doc/Help.txt), read afresh and quietly; false when there is none
bool command_help_text(const char* name, std::string* text);

// files an unknown command word under the label of the last pressed panel button
void recordUnknown(const char* word);

// label of the control-panel button pressed most recently; empty until the first press
extern std::string lastButtonProcessed;

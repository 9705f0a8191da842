// memo.h — the typed-line memo: lines typed in the Command Window, recalled with "!".
// The Command Window records a line before decoding it; the decoder never records.
#pragma once

#include <deque>
#include <string>

// one remembered line
struct MemoLine {
    std::string line;  // the typed line, exactly as typed
    int count = 1;     // how many times in a row it was typed
};

// the remembered lines, oldest first; never emptied during a run
extern std::deque<MemoLine> memoLines;

// records a typed line: not "memo" itself nor a "!" recall; an immediate repeat only counts up
void memorizeLine(const char* line);
// re-runs a remembered line: "!!" the newest, "!prefix" the newest that begins with prefix;
// the word includes its leading '!'
void executeFromHistory(const char* word);

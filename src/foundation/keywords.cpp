// keywords.cpp — keyword matching by abbreviation.
#include "foundation/keywords.h"

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "foundation/console.h"
#include "foundation/run_flags.h"

// Matches words against keywords and cuts words and numbers out of a line. The matchers rest on
// one prefix test and differ in letter case, least length and whether a short match is reported.
// b_word must run before e_word for the same word, since it sets the quote flag that tells e_word
// where to stop; scop then takes an inclusive last column, one less than e_word returns.
unsigned char checkForBadAbbreviations = 0;
unsigned char quoted_word_flag = 0;

namespace {
char lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// the length of word when it is a leading part of keyword, else 0
size_t prefix_length(const char* word, const char* keyword, bool ignore_case) {
    if (!word || !keyword) return 0;
    const size_t l = strlen(word);
    const size_t k = strlen(keyword);
    if (l == 0 || l > k) return 0;
    for (size_t i = 0; i < l; i++) {
        if (ignore_case ? lower(word[i]) != lower(keyword[i]) : word[i] != keyword[i]) return 0;
    }
    return l;
}
}

int scom(const char* word, const char* keyword) {
    const size_t l = prefix_length(word, keyword, false);
    if (l == 0) return 0;
    if (checkForBadAbbreviations == 1) {
        const size_t k = strlen(keyword);
        // The match still counts: "kn" for "knot" goes to the report, while a three-letter keyword
        // written in full does not.
        if (l < 4 && l != k) scomPanic(word, static_cast<unsigned>(l), keyword, static_cast<unsigned>(k));
    }
    return 1;
}

int scomStrict(const char* word, const char* keyword) {
    // Set before the test because scomPanic returns at once while this is 0; it ends as 0 whatever
    // it was before.
    checkForBadAbbreviations = 1;
    const size_t l = prefix_length(word, keyword, false);
    if (l != 0) {
        const size_t k = strlen(keyword);
        if (l < 4 && l != k) scomPanic(word, static_cast<unsigned>(l), keyword, static_cast<unsigned>(k));
    }
    checkForBadAbbreviations = 0;
    return l != 0;
}

int scom_igcase(const char* word, const char* keyword) { return prefix_length(word, keyword, true) != 0; }

int scom_igcase(const char* word, const char* keyword, int min_length) {
    const size_t l = prefix_length(word, keyword, true);
    // A negative minimum counts as 0, since converted directly it would become a huge size and
    // nothing would match.
    return l != 0 && l >= static_cast<size_t>(min_length < 0 ? 0 : min_length);
}

void scomPanic(const char* word, unsigned word_length, const char* keyword, unsigned keyword_length) {
    if (elapsed_T() < 10.0) return;
    if (checkForBadAbbreviations == 0) return;
    // built as a string so that words of any length are reported whole
    std::string report = "\n\n\nlength of `";
    report += word ? word : "";
    report += "' (" + std::to_string(word_length) + ") is < 4, should match length of `";
    report += keyword ? keyword : "";
    report += "' (" + std::to_string(keyword_length) + ")\n\n";
    write_to_window(report.c_str());
}

// For a line of one blank and then "ab c" in quotes, column 0 gives 2, and e_word from there gives
// 6, the closing quote.
int b_word(const char* line, int c) {
    quoted_word_flag = 0;
    while (line[c] == ' ') c++;
    if (line[c] == '"') {
        quoted_word_flag = 1;
        return c + 1;
    }
    return c;
}

int e_word(const char* line, int c) {
    for (;; c++) {
        const char ch = line[c];
        // The end of the line stops even a quoted word whose closing quote is absent.
        if (ch == 0 || ch == '\n') return c;
        if (quoted_word_flag ? ch == '"' : ch == ' ') return c;
    }
}

// destination needs room for last - first + 2 characters, counting the NUL, and first must not lie
// beyond the source's NUL.
int scop(const char* source, char* destination, int first, int last) {
    if (first > last) {
        destination[0] = 0;
        return 0;
    }
    // never read past the end of the source, whatever columns the caller asks for
    const size_t n = strnlen(source + first, static_cast<size_t>(last - first) + 1);
    memcpy(destination, source + first, n);
    destination[n] = 0;
    return static_cast<int>(n);
}

// An x anywhere in the text selects hexadecimal, so 0x1f gives 31; a decimal text that starts with
// no number gives 0.
int my_atoi(const char* text) {
    // hexadecimal keeps its 32 bits (packed colours such as xffffffff); decimal saturates instead of overflowing
    if (const char* x = strchr(text, 'x'))
        return static_cast<int>(static_cast<uint32_t>(strtoul(x + 1, nullptr, 16)));
    const long value = strtol(text, nullptr, 10);
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

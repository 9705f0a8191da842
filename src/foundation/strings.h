// strings.h — free functions on byte texts and lists of texts: splitting, replacing, trimming, case,
// plurals, folder listings, whole-file reads, sorting, a weighted choice and console printers of lists.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// singular → plural for the words whose plural is not the word with "s" ("alias" → "aliases")
extern const std::unordered_map<std::string, std::string> irregularPlurals;

// the pieces of source between non-overlapping occurrences of delimiter, found left to right; the piece
// after the last occurrence is always kept; skipEmpty drops empty pieces; an empty delimiter gives none
std::vector<std::string> explode(const std::string& delimiter, const std::string& source, bool skipEmpty);
// the non-empty delimited words regrouped into chunks longer than maxLength (no limit when maxLength <= 0);
// each word keeps the delimiter after it except the very last one
std::vector<std::string> explodeM(const std::string& delimiter, const std::string& source, int maxLength);

// replaces every occurrence of search in text; replacements are not searched again; an empty search does nothing
void findAndReplaceAll(std::string& text, const std::string& search, const std::string& replacement);
// the pairwise replacements searches[i] → replacements[i], in order; the surplus of the longer list is ignored
void findAndReplaceAll(std::string& text, const std::vector<std::string>& searches,
                       const std::vector<std::string>& replacements);
// true when part occurs in text; an empty part counts as found
bool containsSubstring(const std::string& text, const std::string& part);
// true when text begins with prefix; an empty prefix never matches
bool startsWith(const std::string& text, const std::string& prefix);
// true when text ends with suffix; an empty suffix always matches
bool hasEnding(const std::string& text, const std::string& suffix);
// appends extension to name unless name already ends with it
void appendExtension(const std::string& extension, std::string& name);

// every byte through tolower
std::string lowerCase(std::string text);
// the first byte through toupper, all others through tolower
std::string camelCase(std::string text);
// text without the leading and trailing bytes that occur in characters
std::string lrtrim(const std::string& text, const std::string& characters);
// text without the leading bytes that occur in characters
std::string ltrim(const std::string& text, const std::string& characters);
// text without the trailing bytes that occur in characters
std::string rtrim(const std::string& text, const std::string& characters);

// "<count> <word>", the word in its plural unless count is 1
std::string plural(int count, const std::string& word);

// the non-folder entries of folder, unsorted; bare names for "."; empty when the folder cannot be read
std::vector<std::string> filesInDir(const std::string& folder);
// the whole text of folder/name, read through the caller's buffer of at least 200 bytes in pieces of at
// most 199; the empty text when the file cannot be opened
std::string fileContents(const std::string& folder, const std::string& name, char* buffer);

// sorts the list in place in ascending byte order (not stable)
void sort_lexicographically(std::vector<std::string>& list);
// the sorted copy of the list
std::vector<std::string> sort_lexicographically1(std::vector<std::string> list);

// one of the delimited items, chosen at random with probability proportional to its delimited weight
// (equal weights when weights is empty); on bad input one of the texts "bad data t", "bad data p",
// "non positive value" or "size mismatch <weights> != <items>" instead
std::string thingWithProbabilities(const std::string& items, std::string weights, const std::string& delimiter);
// the same, asking stopped() as it goes (at each piece of either text and every few thousand bytes
// compared), for callers whose texts may be long; it keeps no copy of a piece but the chosen one; false,
// with choice untouched, when it said stop
bool thingWithProbabilities(std::string_view items, std::string_view weights, std::string_view delimiter,
                            bool (*stopped)(), std::string& choice);

// console printers, every line through output_it
// the text line by line, with "\n" between the lines (not after the last)
void output(const std::string& text);
// each element between two bars, then one line end
void printV(const std::vector<std::string>& list);
// each element on its own line
void printVM(const std::vector<std::string>& list);
// "size = n", then each element with its index
void output_it(const std::vector<std::string>& list);

// self-test printers of the developer test command
// explode on built-in samples, camelCase on three words and explodeM on a polynomial text
void testExplode();
// the pieces of text split at blanks, with and without empty pieces
void testExplode(const std::string& text);
// the chunks of explodeM, or both texts on standard output when the chunks do not rejoin to the text
void testExplodeM(const std::string& delimiter, const std::string& text, int n);
// camelCase of text and a line end
void camel(const std::string& text);
// the files of the working folder and their count on standard output
void testfilesystem();

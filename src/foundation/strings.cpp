// strings.cpp — text and list utilities.
#include "foundation/strings.h"

#include <algorithm>
#include <charconv>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <sys/stat.h>

#include "foundation/console.h"
#include "foundation/files.h"
#include "foundation/random.h"

const std::unordered_map<std::string, std::string> irregularPlurals = {{"alias", "aliases"}};

std::vector<std::string> explode(const std::string& delimiter, const std::string& source, bool skipEmpty) {
    std::vector<std::string> pieces;
    if (delimiter.empty()) return pieces;
    const size_t n = source.size();
    const size_t d = delimiter.size();
    size_t start = 0;
    size_t i = 0;
    while (i < n) {
        if (i + d <= n && source.compare(i, d, delimiter) == 0) {
            if (!skipEmpty || i > start) pieces.push_back(source.substr(start, i - start));
            i += d;
            start = i;
        } else {
            i++;
        }
    }
    if (!skipEmpty || n > start) pieces.push_back(source.substr(start));
    return pieces;
}

std::vector<std::string> explodeM(const std::string& delimiter, const std::string& source, int maxLength) {
    const std::vector<std::string> words = explode(delimiter, source, true);
    const size_t limit = maxLength > 0 ? static_cast<size_t>(maxLength) : 1222333444u;
    std::vector<std::string> chunks;
    std::string chunk;
    for (size_t k = 0; k < words.size(); k++) {
        chunk += words[k];
        if (k + 1 < words.size()) chunk += delimiter;
        if (chunk.size() > limit) {
            chunks.push_back(chunk);
            chunk.clear();
        }
    }
    if (!chunk.empty()) chunks.push_back(chunk);
    return chunks;
}

void findAndReplaceAll(std::string& text, const std::string& search, const std::string& replacement) {
    // an empty search would match again at every position
    if (search.empty()) return;
    size_t position = text.find(search);
    while (position != std::string::npos) {
        text.replace(position, search.size(), replacement);
        position = text.find(search, position + replacement.size());
    }
}

void findAndReplaceAll(std::string& text, const std::vector<std::string>& searches,
                       const std::vector<std::string>& replacements) {
    const size_t n = std::min(searches.size(), replacements.size());
    for (size_t i = 0; i < n; i++) findAndReplaceAll(text, searches[i], replacements[i]);
}

bool containsSubstring(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

bool startsWith(const std::string& text, const std::string& prefix) {
    return !prefix.empty() && text.compare(0, prefix.size(), prefix) == 0;
}

bool hasEnding(const std::string& text, const std::string& suffix) {
    return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

void appendExtension(const std::string& extension, std::string& name) {
    if (!hasEnding(name, extension)) name += extension;
}

std::string lowerCase(std::string text) {
    for (char& c : text) c = static_cast<char>(tolower(static_cast<unsigned char>(c)));
    return text;
}

std::string camelCase(std::string text) {
    for (size_t i = 0; i < text.size(); i++) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        text[i] = static_cast<char>(i == 0 ? toupper(c) : tolower(c));
    }
    return text;
}

std::string lrtrim(const std::string& text, const std::string& characters) {
    const size_t first = text.find_first_not_of(characters);
    if (first == std::string::npos) return "";
    const size_t last = text.find_last_not_of(characters);
    return text.substr(first, last - first + 1);
}

std::string ltrim(const std::string& text, const std::string& characters) {
    const size_t first = text.find_first_not_of(characters);
    if (first == std::string::npos) return "";
    return text.substr(first);
}

std::string rtrim(const std::string& text, const std::string& characters) {
    const size_t last = text.find_last_not_of(characters);
    if (last == std::string::npos) return "";
    return text.substr(0, last + 1);
}

std::string plural(int count, const std::string& word) {
    const std::string number = std::to_string(count) + " ";
    if (count == 1) return number + word;
    const auto irregular = irregularPlurals.find(word);
    if (irregular != irregularPlurals.end()) return number + irregular->second;
    return number + word + "s";
}

std::vector<std::string> filesInDir(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code error;
    std::filesystem::directory_iterator entries(folder, error);
    // an unreadable or missing folder lists nothing
    if (error) return names;
    for (const auto& entry : entries) {
        std::string path = entry.path().string();
        std::replace(path.begin(), path.end(), '\\', '/');
        if (startsWith(path, "./.")) continue;
        struct stat info;
        if (stat(path.c_str(), &info) != 0 || S_ISDIR(info.st_mode)) continue;
        if (startsWith(path, "./") && path.size() >= 3) path.erase(0, 2);
        names.push_back(path);
    }
    return names;
}

std::string fileContents(const std::string& folder, const std::string& name, char* buffer) {
    std::string text;
    FILE* file = open_regular_file((folder + "/" + name).c_str(), "r");
    if (!file) return text;
    while (fgets(buffer, 200, file)) text += buffer;
    fclose(file);
    return text;
}

void sort_lexicographically(std::vector<std::string>& list) { std::sort(list.begin(), list.end()); }

std::vector<std::string> sort_lexicographically1(std::vector<std::string> list) {
    sort_lexicographically(list);
    return list;
}

namespace {

// the leading number of a word as atof reads it (decimal, or hexadecimal after "0x"), 0 when there is
// none; read in the C locale whatever the program's locale
double leading_real(std::string_view word) {
    const char* p = word.data();
    const char* last = p + word.size();
    while (p < last && isspace(static_cast<unsigned char>(*p))) p++;
    bool negative = false;
    if (p < last && (*p == '+' || *p == '-')) negative = *p++ == '-';
    // from_chars would take a second sign that atof refuses
    if (p < last && (*p == '+' || *p == '-')) return 0;
    std::chars_format format = std::chars_format::general;
    auto hex_digit = [&](const char* q) { return q < last && isxdigit(static_cast<unsigned char>(*q)); };
    if (last - p > 2 && p[0] == '0' && (p[1] == 'x' || p[1] == 'X') &&
        (hex_digit(p + 2) || (p[2] == '.' && hex_digit(p + 3)))) {
        p += 2;
        format = std::chars_format::hex;
    }
    double value = 0;
    if (std::from_chars(p, last, value, format).ec != std::errc()) return 0;
    return negative ? -value : value;
}

// Hands each non-empty piece of source between delimiters to each(piece), which returns false to end the
// walk early. Nothing is copied, so a text of millions of pieces costs no memory of its own. It asks
// stopped() at each piece but the last and for every 4 KiB of bytes compared with the delimiter (each place
// compares up to the delimiter's length); false when it said stop.
template <class Each>
bool for_each_piece(std::string_view delimiter, std::string_view source, bool (*stopped)(), Each each) {
    if (delimiter.empty()) return true;
    const size_t n = source.size();
    const size_t d = delimiter.size();
    size_t start = 0;
    size_t i = 0;
    size_t compared = 4096;  // so that it asks before it starts
    while (i < n) {
        if (compared >= 4096) {
            if (stopped()) return false;
            compared = 0;
        }
        compared += std::min(d, n - i);
        if (i + d <= n && source.compare(i, d, delimiter) == 0) {
            if (i > start) {
                if (stopped()) return false;
                if (!each(source.substr(start, i - start))) return true;
            }
            i += d;
            start = i;
        } else {
            i++;
        }
    }
    if (n > start) each(source.substr(start));
    return true;
}

bool never_stopped() { return false; }

}  // namespace

std::string thingWithProbabilities(const std::string& items, std::string weights, const std::string& delimiter) {
    std::string choice;
    thingWithProbabilities(items, std::string_view(weights), delimiter, never_stopped, choice);
    return choice;
}

// The texts are walked again for each question (how many items, the weights' sum, which one the draw
// falls on, that item's text) instead of being split into lists: the lists of a long text would be many
// times its size.
bool thingWithProbabilities(std::string_view items, std::string_view weights, std::string_view delimiter,
                            bool (*stopped)(), std::string& choice) {
    size_t count = 0;
    if (!for_each_piece(delimiter, items, stopped, [&](std::string_view) {
            count++;
            return true;
        })) return false;
    if (count == 0) {
        choice = "bad data t";
        return true;
    }
    // Without weights, each item weighs 1: the weights are the text of as many 1s as items. Its pieces are
    // those 1s unless the delimiter holds a 1 itself; only then is the text made (no longer than the items,
    // whose pieces are at least one byte apart).
    std::string equal;
    const bool all_ones = weights.empty() && delimiter.find('1') == std::string_view::npos;
    if (weights.empty() && !all_ones) {
        for (size_t k = 0; k < count; k++) {
            if (stopped()) return false;
            if (k > 0) equal += delimiter;
            equal += '1';
        }
        weights = equal;
    }
    size_t words = 0;
    bool non_positive = false;
    double sum = 0;
    if (all_ones) {
        words = count;
        sum = static_cast<double>(count);
    } else {
        const bool read = for_each_piece(delimiter, weights, stopped, [&](std::string_view word) {
            const double value = leading_real(word);
            words++;
            // the negated test also refuses a weight that is not a number at all
            if (!(value > 0)) {
                non_positive = true;
                return false;
            }
            sum += value;
            return true;
        });
        if (!read) return false;
    }
    if (words == 0) {
        choice = "bad data p";
        return true;
    }
    if (non_positive) {
        choice = "non positive value";
        return true;
    }
    if (words != count) {
        choice = "size mismatch ";
        choice += std::to_string(words);
        choice += " != ";
        choice += std::to_string(count);
        return true;
    }
    // the draw falls on the first item whose weight passes what is left of it; rounding can leave it just
    // above the last weight, which then takes it
    double r = rand_real(0, sum);
    size_t chosen = count - 1;
    if (all_ones) {
        // taking 1 off a draw below 2^53 is exact: the item is the draw's whole part
        chosen = std::min(static_cast<size_t>(r), count - 1);
    } else {
        size_t k = 0;
        const bool drawn = for_each_piece(delimiter, weights, stopped, [&](std::string_view word) {
            const double w = leading_real(word);
            if (w > r) {
                chosen = k;
                return false;
            }
            r -= w;
            k++;
            return true;
        });
        if (!drawn) return false;
    }
    size_t k = 0;
    const bool found = for_each_piece(delimiter, items, stopped, [&](std::string_view item) {
        if (k++ < chosen) return true;
        choice.assign(item);
        return false;
    });
    return found;
}

void output(const std::string& text) {
    const std::vector<std::string> lines = explode("\n", text, false);
    for (size_t i = 0; i < lines.size(); i++) {
        if (i > 0) output_it("\n");
        output_it(lines[i]);
    }
}

void printV(const std::vector<std::string>& list) {
    for (const std::string& element : list) output_it("|" + element + "|");
    output_it("\n");
}

void printVM(const std::vector<std::string>& list) {
    for (const std::string& element : list) output_it(element + "\n");
}

void output_it(const std::vector<std::string>& list) {
    output_it("size = " + std::to_string(list.size()) + "\n");
    for (size_t i = 0; i < list.size(); i++) output_it(std::to_string(i) + ": " + list[i] + "\n");
}

void testExplode() {
    testExplode("one two three");
    testExplode(" leading and trailing blanks ");
    testExplode("two  blanks   three");
    testExplode("single");
    testExplode("");
    camel("hELLO wORLD");
    camel("knot");
    camel("LINK");
    const std::string homfly =
        "-2*v^2 - v^4 + v^6 + z^2*v^-2 + 3*z^2 - 2*z^2*v^2 + z^2*v^4 + z^4*v^-2 - z^4 + z^4*v^2 - z^6";
    for (int n : {5, 10, 15, 20, 45, 45}) testExplodeM(" ", homfly, n);
}

void testExplode(const std::string& text) {
    output_it("explode \"" + text + "\"\n");
    printV(explode(" ", text, false));
    output_it("----------\n");
    printV(explode(" ", text, true));
}

void testExplodeM(const std::string& delimiter, const std::string& text, int n) {
    const std::vector<std::string> chunks = explodeM(delimiter, text, n);
    std::string joined;
    for (const std::string& chunk : chunks) joined += chunk;
    if (joined == text)
        printVM(chunks);
    else
        printf("%s\nNOT SAME as\n\n\n\n%s\n", text.c_str(), joined.c_str());
}

void camel(const std::string& text) { output_it(camelCase(text) + "\n"); }

void testfilesystem() {
    const std::vector<std::string> names = filesInDir(".");
    for (const std::string& name : names) printf("%s\n", name.c_str());
    printf("%s\n", plural(static_cast<int>(names.size()), "file").c_str());
}

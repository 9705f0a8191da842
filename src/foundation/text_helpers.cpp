// text_helpers.cpp — small text and flag helpers.
#include "foundation/text_helpers.h"

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

#include "foundation/console.h"
#include "foundation/keywords.h"

namespace {
// Maps plain ASCII letters alone, whatever the locale; a byte above 127 comes back unchanged, so
// accented letters match in ends_in only when their bytes are equal.
char lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool is_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// a zero-filled heap copy with the spare bytes owners rely on; nullptr when memory is exhausted
char* heap_copy(const char* text) {
    const size_t length = strlen(text);
    // Five characters take 5 + 1 + 101 = 107 bytes; the zeros from calloc end the text, since
    // memcpy brings no terminator along.
    char* copy = static_cast<char*>(calloc(length + 1 + heap_text_spare, 1));
    if (copy) memcpy(copy, text, length);
    return copy;
}

// Copy before freeing: the new text may be the owner's own (or part of it).
void replace_owned(char** owner, const char* text) {
    char* copy = text ? heap_copy(text) : nullptr;
    // The old text goes even when the copy could not be made, so exhausted memory leaves the owner
    // at nullptr, just as a missing text does.
    free(*owner);
    *owner = copy;
}
}

int set_boolean(bool* flag, const char* word, int value, int nwords, const char* label) {
    if (nwords >= 2 && word) {
        // "on" and "off" are compared whole: a lone "o" fits neither, reaches the letter test and
        // returns 0. A word like "1" or "-" passes all the name tests and takes value instead.
        if (scom(word, "toggle")) {
            *flag = !*flag;
        } else if (scom(word, "enabled") || strcmp(word, "on") == 0) {
            *flag = true;
        } else if (scom(word, "disabled") || strcmp(word, "off") == 0) {
            *flag = false;
        } else if (is_letter(word[0])) {
            return 0;  // the caller reports the unknown option
        } else {
            *flag = value != 0;
        }
    }
    output_it("%s is ", label ? label : "");
    output_it(*flag ? "on\n" : "off\n");
    return 1;
}

int set_boolean(int* flag, const char* word, int value, int nwords, const char* label) {
    bool b = *flag != 0;
    const int result = set_boolean(&b, word, value, nwords, label);
    // A mere report also writes the flag: an int of 5 counts as on and is stored back as 1.
    if (result) *flag = b ? 1 : 0;
    return result;
}

void allocate_string(char** owner, const char* text) {
    if (owner) replace_owned(owner, text);
}

void allocate_frame_string(char** owner, const char* text) {
    if (!owner) return;
    replace_owned(owner, (text && !scom(text, "none")) ? text : nullptr);
}

void show_frame_string(const char* text) {
    // frame texts are whole command lines and may pass output_it's limit
    output_long_text(text ? text : "<< none >>");
    output_it("\n");
}

int contains(const char* text, char c) {
    // strchr would find the terminating zero when asked for it, so a zero c is turned away first.
    if (!text || c == 0) return 0;
    return strchr(text, c) != nullptr;
}

int contains_period(const char* text) { return contains(text, '.'); }

int contains_collon(const char* text) { return contains(text, ':'); }

// Plain comparisons accept any int, negative ones included. Unlike isspace this leaves out form
// feed and vertical tab, and it counts backspace.
bool is_blank(int c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\b'; }

bool alldigits(const char* text) {
    // A missing text passes like an empty one, so a true result does not promise that there is a
    // number to read.
    if (!text) return true;
    for (; *text; text++)
        if (*text < '0' || *text > '9') return false;
    return true;
}

int ends_in(const char* suffix, const char* name) {
    const size_t s = suffix ? strlen(suffix) : 0;
    const size_t n = name ? strlen(name) : 0;
    // The order matters: an empty suffix matches even a missing name, and the length test then
    // rejects a missing name before tail is formed. For "report.TXT" and ".txt", tail is name + 6.
    if (s == 0) return 1;
    if (s > n) return 0;
    const char* tail = name + (n - s);
    for (size_t i = 0; i < s; i++)
        if (lower(tail[i]) != lower(suffix[i])) return 0;
    return 1;
}

int append_extension(const char* extension, char* name, size_t size) {
    if (!extension || !extension[0] || ends_in(extension, name)) return 1;
    const size_t n = strlen(name);
    const size_t e = strlen(extension);
    // The 1 is for the terminator: "a" with ".txt" needs 6 bytes, so a size of 6 passes and 5 is
    // refused before anything is written.
    if (n + e + 1 > size) return 0;
    memcpy(name + n, extension, e + 1);
    return 1;
}

int hasExtensionWithPeriod(const char* name) {
    const int n = name ? static_cast<int>(strlen(name)) : 0;
    if (n < 2) return 0;
    // the period may stand at most five from the end: an extension has one to four characters
    for (int i = n - 1; i >= 0 && i >= n - 5; i--) {
        printf("checking `%c' %d\n", name[i], i);
        if (name[i] == '.') {
            fflush(stdout);
            // The period nearest the end decides. In "file.html" it is found at index 4, the last
            // place examined, and gives 1; "name." and ".txt" both give 0.
            return i != n - 1 && i != 0;
        }
    }
    fflush(stdout);
    return 0;
}

void clobber_newlines(char* text) {
    if (!text) return;
    for (char* p = text; *p; p++) {
        if (*p != '\n') continue;
        // Only a line end right before the terminator is cut: "a\nb\n" becomes "a b", while
        // "a\n\n" keeps one trailing blank.
        if (p[1] == 0) {
            *p = 0;
            return;
        }
        *p = ' ';
    }
}

void get_SI(char* buffer, size_t size, int64_t n) {
    const double x = static_cast<double>(n);
    // The band is chosen from n before rounding, so 999999 prints as "1000k" and 9999999 as
    // "10.00M". Negative counts of any size stay in this first band.
    if (n <= 999999)
        snprintf(buffer, size, "%.0fk", x / 1000);
    else if (n <= 9999999)
        snprintf(buffer, size, "%.2fM", x / 1e6);
    else if (n <= 99999999)
        snprintf(buffer, size, "%.1fM", x / 1e6);
    else if (n <= 999999999)
        snprintf(buffer, size, "%.0fM", x / 1e6);
    else
        snprintf(buffer, size, "%.3fG", x / 1e9);
}

void show_progress(int i, int n) {
    if (n < 1) return;
    // The factor 100.0 makes the whole calculation floating point, so 1 of 3 gives 33 instead of 0
    // and a large i cannot overflow. Nothing caps the result when i exceeds n.
    output_it("- %.0f%% \t", 100.0 * i / n);
}

void UTC(char* buffer, size_t size) {
    const time_t now = time(nullptr);
    struct tm t;
    if (size == 0) return;
    if (!gmtime_r(&now, &t)) {
        buffer[0] = 0;
        return;
    }
    // struct tm counts years from 1900 and months from 0. The full text needs 24 bytes with its
    // end; snprintf cuts it to fit a smaller buffer.
    snprintf(buffer, size, "%d-%02d-%02d %02d:%02d:%02d UTC", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour,
             t.tm_min, t.tm_sec);
}

void get_the_date_old(char* buffer, size_t size) {
    if (size == 0) return;
    const time_t now = time(nullptr);
    struct tm t;
    const size_t limit = size < 102 ? size : 102;
    // strftime leaves the buffer undefined when the text does not fit
    if (!localtime_r(&now, &t) || strftime(buffer, limit, "%c %Z", &t) == 0) buffer[0] = 0;
}

void printenv(FILE*, const char* name) {
    if (!name) return;
    const char* value = getenv(name);
    // values can be of any length, beyond output_it's limit
    output_long_text(std::string(name) + (value ? std::string(" = ") + value + "\n" : std::string(" is not set\n")));
}

void do_nothing_function() {}

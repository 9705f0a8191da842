// decoder.cpp — the command-line decoder.
#include "command/decoder.h"

#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "command/arguments.h"
#include "command/execution.h"
#include "command/scripts.h"
#include "foundation/colours.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/keywords.h"
#include "foundation/parameters.h"
#include "foundation/registry.h"
#include "foundation/run_flags.h"
#include "scripting/lua.h"
#include "foundation/version.h"
#include "platform/input_wait.h"
#include "shell/events.h"

char command[command_word_limit][command_word_size];
int ipar[command_word_limit];
double rpar[command_word_limit];
unsigned char par_type[command_word_limit];
short par_begin[command_word_limit];
int npar = 0;

int bad_input_lines = 0;
int repeating_command_line = 0;
char input_line[input_line_size];

namespace {
constexpr int max_words = command_word_limit;
constexpr int longest_word = command_word_size - 2;

// halves away from zero, held inside the int range
int round_to_int(double x) {
    if (!(x == x)) return 0;
    if (x >= 2147483647.0) return 2147483647;
    if (x <= -2147483648.0) return -2147483647 - 1;
    return static_cast<int>(std::lround(x));
}

// the end of the word that starts at c (the column after its opening quote when quoted)
int word_end(const char* text, int c, bool quoted) {
    if (quoted) {
        while (text[c] && text[c] != '"' && text[c] != '\n') c++;
    } else {
        while (text[c] && text[c] != ' ' && text[c] != '\n') c++;
    }
    return c;
}

// copies the first word at or after column c (quoted or plain) into destination (command_word_size bytes);
// returns the column after the word and its closing quote
int copy_word(const char* text, int c, char* destination, bool* quoted) {
    while (text[c] == ' ') c++;
    const bool q = text[c] == '"';
    const int start = q ? c + 1 : c;
    const int end = word_end(text, start, q);
    int n = end - start;
    if (n > longest_word) n = longest_word;
    memcpy(destination, text + start, static_cast<size_t>(n));
    destination[n] = 0;
    if (quoted) *quoted = q;
    return (q && text[end] == '"') ? end + 1 : end;
}

// the line is an assignment at the returned column of its "=", or -1 when it is a command
int assignment_column(const char* text, int length) {
    if (length < 2) return -1;
    const int last = (length < 20 ? length : 20) - 1;
    int separators = 0;
    for (int c = 1; c <= last; c++) {
        const char before = text[c - 1];
        const char ch = text[c];
        if (before == ' ') {
            if (ch == '=') return c;
        } else if (ch == ' ' || ch == '=') {
            if (separators == 1) return -1;
            separators = 1;
            if (ch == '=') return c;
        }
    }
    return -1;
}

// "name = value" and the compound forms "name+=value" and kin
int assign_parameter(char* text, int length, int e) {
    char op = 0;
    if (e > 0 && strchr("+-*/", text[e - 1])) {
        op = text[e - 1];
        text[e - 1] = ' ';
    }
    if (length <= e + 1) {
        if (op) text[e - 1] = op;
        complain("error setting parameter");
        return 1;
    }
    text[e] = 0;
    copy_word(text, 0, command[0], nullptr);
    text[e] = '=';
    bool quoted = false;
    copy_word(text, e + 1, command[1], &quoted);
    quoted_word_flag = quoted;
    ipar[0] = 0;
    rpar[0] = 0.0;
    par_type[0] = decode_parameter(command[1], ipar[0], rpar[0]);

    if (op) {
        text[e - 1] = op;
        double current = 0.0;
        check_parameter(command[0], -1, current);
        double value = rpar[0];
        switch (op) {
        case '+': value = current + value; break;
        case '-': value = current - value; break;
        case '*': value = current * value; break;
        default:
            if (value == 0.0) {
                complain("!can't divide by zero");
                return 1;
            }
            value = current / value;
        }
        rpar[0] = value;
        ipar[0] = round_to_int(value);
    }
    const auto read_colour = [](char* word, unsigned* packed) {
        return get_colour_by_name(word, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                  packed) != 0;
    };
    // a colour that cannot be read leaves the old one (its reader has said why)
    const ParameterRow* row = find_parameter(command[0]);
    if (row && row->kind == ParKind::Colour) {
        unsigned packed = 0;
        if (!read_colour(command[1], &packed)) return 1;
        set_parameter(command[0], static_cast<int>(packed), packed);
        return 1;
    }
    set_parameter(command[0], ipar[0], rpar[0]);
    // a name that abbreviates another parameter as well as "background" sets both
    unsigned packed = 0;
    if (scom(command[0], "background") && read_colour(command[1], &packed)) par_back = static_cast<int>(packed);
    return 1;
}
}  // namespace

int strip_terminals(char* text) {
    int n = static_cast<int>(strlen(text));
    while (n > 0 && static_cast<signed char>(text[n - 1]) <= 13) text[--n] = 0;
    return n;
}

void fix_end_of_line(char* text) {
    for (char* p = text; *p; p++) {
        if (static_cast<signed char>(*p) <= 13) {
            *p = 0;
            return;
        }
    }
}

int decode_line(char* text) {
    bool split = false;
    for (;;) {
        if (sendLineToLuaVM) {
            luaRunLine(text);
            return 1;
        }
        int length = strip_terminals(text);

        if (length > 0) {
            const int n = length < 10 ? length : 10;
            for (int k = 0; k < n; k++) {
                if (static_cast<unsigned char>(text[k]) < 128) continue;
                if (text[0] == '%') return 1;
                complain("!Input line contains non-ascii characters.");
                printf("bad input line: %s\n", text);
                fflush(stdout);
                if (bad_input_lines++ >= 41) panic_exit("too many bad input lines");
                return 1;
            }
        }

        if (text[0] == '#') {
            execute_input_line_repeatedly(text);
            return 1;
        }
        if (text[0] == '<') {
            int c = 1;
            while (text[c] == ' ') c++;
            const bool q = text[c] == '"';
            const int start = q ? c + 1 : c;
            const int end = word_end(text, start, q);
            if (end - start > longest_word) {
                complain("!Error on command line!");
                return 1;
            }
            scop(text, command[0], start, end - 1);
            read_input_from_file(command[0]);
            return 1;
        }

        if (echo_command_line_flag) {
            output_long_text(text);
            output_it("\n");
        }
        if (text[0] == 0) return 1;

        // comments, and ";" outside double quotes
        bool inside_quotes = false;
        bool seen = false;
        char* rest = nullptr;
        for (char* p = text; *p; p++) {
            const char ch = *p;
            if (ch == '\n' || (ch == '%' && !inside_quotes)) {
                *p = 0;
                if (p == text) return 1;
                break;
            }
            if (ch == '"') {
                inside_quotes = !inside_quotes;
            } else if (ch == ';' && !inside_quotes) {
                *p = 0;
                if (par_debug_mode) output_long_text(std::string("Executing >") + text + "<\n");
                decode_line(text);
                *p = ';';
                rest = p + 1;
                if (par_debug_mode) output_long_text(std::string("Executing >") + rest + "<\n");
                break;
            }
            if (ch != ' ') seen = true;
        }
        if (rest) {
            text = rest;
            split = true;
            continue;
        }
        if (!seen) return 1;

        length = static_cast<int>(strlen(text));
        const int e = assignment_column(text, length);
        if (e >= 0) return assign_parameter(text, length, e);
        break;
    }

    // Clearing the first byte of each word empties it as well as clearing the whole record would.
    memset(ipar, 0, sizeof ipar);
    memset(rpar, 0, sizeof rpar);
    memset(par_type, 0, sizeof par_type);
    memset(par_begin, 0, sizeof par_begin);
    for (int k = 0; k < max_words; k++) command[k][0] = 0;

    const int length = static_cast<int>(strlen(text));
    int words = 0;
    bool last_quoted = false;
    int c = 0;
    do {
        while (text[c] == ' ') c++;
        const bool q = text[c] == '"';
        const int start = q ? c + 1 : c;
        const int end = word_end(text, start, q);
        if (words == max_words) {
            complain("!Tooo many arguments! Maximum is %d.", max_words - 1);
            return 1;
        }
        const int n = end - start;
        if (n > longest_word) {
            complain("!Error on command line!");
            return 1;
        }
        memcpy(command[words], text + start, static_cast<size_t>(n));
        command[words][n] = 0;
        par_begin[words] = static_cast<short>(start);
        words++;
        last_quoted = q;
        c = (q && text[end] == '"') ? end + 1 : end;
    } while (c < length);
    quoted_word_flag = last_quoted;
    if (words > 0 && command[words - 1][0] == 0) words--;
    npar = words - 1;

    for (int k = 1; k <= npar; k++) {
        const unsigned char type = decode_parameter(command[k], ipar[k - 1], rpar[k - 1]);
        par_type[k - 1] = type;
        if (command[k][0] == '\\') {
            if (type == PAR_REAL) snprintf(command[k], sizeof command[k], "%f", rpar[k - 1]);
            else if (type == PAR_INT) snprintf(command[k], sizeof command[k], "%d", ipar[k - 1]);
        }
    }

    const int result = execute(text, command, ipar, rpar, par_type, par_begin, npar);
    return split ? 1 : result;
}

int decode_line_nomemo(char* text) { return decode_line(text); }

// Lines handed down by the modules below the language reach this decoder from the moment the program
// (or a test) is loaded: nothing runs a line before static initialisation ends.
namespace {
const bool decoder_installed = (line_decoder = decode_line, true);
}  // namespace

int decode_line_silently(char* text) {
    const int kept = par_silent;
    par_silent = 1;
    const int result = decode_line(text);
    par_silent = kept;
    return result;
}

// Formats come from the program's own code; the formatting is bounded by the buffer.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
#pragma GCC diagnostic ignored "-Wformat-security"
int decode_line(const char* format, int value) {
    snprintf(comment, sizeof comment, format, value);
    return decode_line(comment);
}
#pragma GCC diagnostic pop

void execute_input_line_repeatedly(const char* text) {
    int count = 0;
    if (sscanf(text + 1, "%d", &count) != 1) count = 0;
    if (count > 10000000 && doing_graphics) {
        complain("Repeat count too large (%d), ignoring.", count);
        return;
    }
    if (count < 1) return;

    int c = 1;
    while (text[c] == ' ') c++;
    const bool q = text[c] == '"';
    int end = word_end(text, q ? c + 1 : c, q);
    if (text[end]) end++;
    const char* line = text + end;

    if (par_verbose > 1) {
        snprintf(output_buffer, sizeof output_buffer, "Repeating %d times: >%s<\n", count, line);
        output_long_text(output_buffer);
    }
    repeating_command_line = 1;
    // one scratch copy, refreshed before every repetition: the decoder writes into its text
    const size_t size = strlen(line) + 1;
    std::vector<char> scratch(size);
    for (int k = 0; k < count; k++) {
        memcpy(scratch.data(), line, size);
        decode_line(scratch.data());
        if (!main_looping || !repeating_command_line || stop_requested()) break;
    }
}

void get_line(char* buffer, FILE* stream, int prompt) {
    if (prompt) output_it(program_prompt.c_str());
    // a refused line leaves the buffer empty: nothing of it runs
    if (read_input_line(buffer, stream) != 0) return;
    // "-Dnop" is for a terminal, where Ctrl-D should not end the session; a pipe or a file that has
    // ended gives no further lines, so reading "nop" from it forever would only spin.
    if (control_D_is_nop && isatty(fileno(stream))) {
        clearerr(stream);
        snprintf(buffer, input_line_size, "nop");
    } else {
        snprintf(buffer, input_line_size, "stop");
    }
}

void parse_input_lines() {
    for (;;) {
        wait_for_stream(stdin);  // notifications and the like are served while no line has come
        get_line(input_line, stdin, 1);
        serve_mild_interrupt();
        if (!decode_line(input_line)) return;
    }
}

void reset_decoder() {
    bad_input_lines = 0;
}

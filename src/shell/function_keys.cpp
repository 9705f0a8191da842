// function_keys.cpp — the function-key bindings and the `func` command.
#include "shell/function_keys.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "foundation/line_runner.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/keywords.h"
#include "foundation/registry.h"
#include "foundation/run_flags.h"
#include "shell/modes.h"
#include "foundation/version.h"

// Keeps forty-eight key bindings in one flat table, lets the `func` command edit them and runs
// them as command lines. A key press is turned into a table index from its modifiers and key
// number; the stored text is then copied, echoed unless silent, and passed to run_line. `func`
// works on the same records to set, list, freeze, thaw or execute a binding, and it fills the
// table on first use if that has not happened yet.
FunctionKey fkeys[48];
int be_silent_when_processing = 0;

namespace {
bool fkeys_initialised = false;

// the bank offset of a bank word, or -1 when the word names no bank
int bank_offset(const char* word) {
    if (strcmp(word, "s") == 0) return 12;
    if (strcmp(word, "c") == 0) return 24;
    if (strcmp(word, "cs") == 0 || strcmp(word, "sc") == 0) return 36;
    return -1;
}

// Null means that the offset is not the start of a bank. print_function_defs tests for this first,
// because print_one builds a std::string from the label and that must not be given null.
const char* bank_label(int offset) {
    switch (offset) {
    case 0: return "";
    case 12: return "shift-";
    case 24: return "control-";
    case 36: return "control-shift-";
    default: return nullptr;
    }
}

void print_one(int offset, int key) {
    const FunctionKey& f = fkeys[offset + key - 1];
    if (!f.defined || !f.definition) return;
    std::string line = "Function key " + std::string(bank_label(offset)) + "F" + std::to_string(key) + ": " +
                       f.definition;
    if (f.frozen) line += " (frozen)";
    output_long_text(line + "\n");
}

void run_binding(int index) {
    const FunctionKey& f = fkeys[index];
    if (f.defined && f.definition) process_function_key_definition(f.definition);
}
}  // namespace

void process_function_key(int shift, int control, int key_index) {
    if (key_index < 0 || key_index > 11) return;
    // Shift adds 12 and control 24, so both together reach the fourth bank at 36: control-shift-F3
    // comes in as key index 2 and runs record 38.
    run_binding(key_index + (shift ? 12 : 0) + (control ? 24 : 0));
}

void process_function_key_definition(const char* text) {
    // a copy: the binding may redefine its own key while it runs
    std::vector<char> line(text, text + strlen(text) + 1);
    // Only the copy is changed; the stored binding keeps its colons and is listed with them.
    for (char& c : line)
        if (c == ':') c = ';';
    fps_count = 0;
    if (!be_silent_when_processing) {
        output_it("\n");
        output_long_text(line.data());
        output_it("\n");
    }
    run_line(line.data());
    if (!be_silent_when_processing) output_it(program_prompt.c_str());
}

void init_function_keys() {
    for (int k = 0; k < 48; k++) {
        FunctionKey& f = fkeys[k];
        if (fkeys_initialised && f.frozen) continue;
        // On the first pass the definitions are still null from static storage, which free
        // accepts. Later passes release the old text here, before the record is overwritten and
        // the pointer lost.
        free(f.definition);
        // The key number restarts in each bank: record 38 gets 38 % 12 + 1 = 3.
        f = FunctionKey{k % 12 + 1, nullptr, 0, 0};
    }
    fkeys_initialised = true;
}

void print_function_defs(int offset, int key, int mode) {
    if (!bank_label(offset)) {
        fprintf(stderr, "\n\n *** Can't happen!\n");
        exit(102);
    }
    if (mode == 1) {
        // A key outside 1 to 12 prints nothing, which also keeps print_one inside the table.
        if (key >= 1 && key <= 12) print_one(offset, key);
        return;
    }
    for (int k = 1; k <= 12; k++) print_one(offset, k);
}

void set_function_key(int first, int second, int third, char words[][command_word_size], int npar) {
    if (!doing_graphics) return;
    if (npar == 1 && strncmp(words[1], "sil", 3) == 0) {
        be_silent_when_processing = 1;
        return;
    }
    if (!fkeys_initialised) init_function_keys();
    if (npar == 1 && scom(words[1], "init")) {
        init_function_keys();
        return;
    }
    // The key number is the second word, or the third when a bank word comes between: `func exec s
    // 3` gives offset 12 and key 3, so record 14 runs. A key outside 1 to 12 is passed over
    // silently.
    if ((npar == 2 || npar == 3) && scom(words[1], "exec")) {
        int offset = 0, key = second;
        if (npar == 3) {
            offset = bank_offset(words[2]);
            key = third;
            if (offset < 0) {
                complain("!Unexpectedness.");
                return;
            }
        }
        if (key >= 1 && key <= 12) run_binding(offset + key - 1);
        return;
    }

    // A bank word moves the key number and the text one word along: `func cs 4 ...` takes its key
    // from the second word and its text from the third, and edits record 39.
    int offset = bank_offset(words[1]);
    int key = first, definition_start = 2;
    if (offset >= 0) {
        key = second;
        definition_start = 3;
    } else {
        offset = 0;
    }
    // No words are left for a definition, so this is a request to list: `func` shows the plain
    // bank, `func s` the shift bank, `func 5` and `func s 5` a single key.
    if (definition_start > npar) {
        if (npar == 0 || (npar == 1 && definition_start == 3))
            print_function_defs(offset, 0, 0);
        else
            print_function_defs(offset, key, 1);
        return;
    }
    if (key < 1 || key > 12) {
        complain("Abominable value %d is outside valid range from 1 to 12", key);
        return;
    }
    FunctionKey& f = fkeys[offset + key - 1];
    // Both freeze words are handled before the frozen test below; otherwise a frozen key could
    // never be thawed.
    if (scom(words[definition_start], "_freeze")) {
        f.frozen = 1;
        return;
    }
    if (scom(words[definition_start], "_thaw")) {
        f.frozen = 0;
        return;
    }
    if (f.frozen) {
        output_it("can't do that! function key is frozen.\n");
        return;
    }
    if (f.defined) {
        if (!f.definition) complain("!This can't happen!");
        free(f.definition);
        f.definition = nullptr;
    }
    // the binding runs at a key press, long after the line from outside that made it has ended
    if (refused_by_gate(words[0], "define function keys")) return;
    std::string definition;
    for (int k = definition_start; k <= npar; k++) {
        if (k > definition_start) definition += ' ';
        definition += words[k];
    }
    // Braces stand for double quotes in a binding, so {abc} is stored as "abc".
    for (char& c : definition)
        if (c == '{' || c == '}') c = '"';
    f.defined = 1;
    // strdup allocates with malloc, which matches the free calls that later release the text.
    f.definition = strdup(definition.c_str());
}

// Bindings and their frozen marks survive this; only the echo comes back.
void reset_function_keys() {
    be_silent_when_processing = 0;
}

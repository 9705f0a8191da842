// function_keys.h — the function keys F1 to F12 bound to command lines, for the plain key and with
// shift, control, and control and shift: four banks of twelve; the `func` command edits the bindings.
#pragma once

#include "foundation/registry.h"

// one binding
struct FunctionKey {
    int key;                  // key number 1 to 12 within its bank
    char* definition;         // the bound command line, owned by the record, or null
    int defined;              // 1 when a definition has been set
    unsigned char frozen;     // 1 when the binding may not be changed
};

// the bindings: index = bank offset (0 plain, 12 shift, 24 control, 36 control and shift) + key - 1
extern FunctionKey fkeys[48];
// 1 when a running binding is not echoed (and the prompt not printed again); 0 after `reset`
extern int be_silent_when_processing;

// runs the binding of key index 0 (F1) .. 11 (F12) in the bank the modifiers select; nothing when unbound
void process_function_key(int shift, int control, int key_index);
// runs one binding's text: ':' becomes ';', echoed unless silent, then the prompt again
void process_function_key_definition(const char* text);
// first call: every record empty with its key number; later calls empty every record that is not frozen
void init_function_keys();
// lists the bindings of a bank (mode 0: every defined key; mode 1: the one key, when defined)
void print_function_defs(int bank_offset, int key, int mode);
// the body of `func`: first, second, third the integer values of the first three argument words
void set_function_key(int first, int second, int third, char words[][command_word_size], int npar);

// the reset: the function keys speak while processing
void reset_function_keys();

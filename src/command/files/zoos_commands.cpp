// zoos_commands.cpp — the `zoo` command: its sub-commands, their usage lines and replies.
#include "command/files/zoos_commands.h"

#include <cstring>
#include <string>

#include "command/arguments.h"
#include "command/scripts.h"
#include "files/native_bknot.h"
#include "files/zoos.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "interact/zoo_grid.h"

// npar counts the argument words with the sub-command
void newzoo(char words[][command_word_size], int* ints, double*, unsigned char* types, int npar) {
    // The hook is set on the first `zoo` of the session, before any sub-command runs, so that
    // complaints of the native reader and writer already go through print_native_message.
    static bool hook_installed = false;
    if (!hook_installed) {
        nativeIO_complaint = print_native_message;
        hook_installed = true;
    }
    // Both point into the caller's words. word holds an argument only from npar 2 on, which is why
    // create, dir and set test the count before they use it.
    const char* sub = words[1];
    const char* word = words[2];
    if (npar == 0) {
        // the word alone shows the table: a random grid of its knots
        zoo_init(0, 0, 0, 0);
    } else if (strcmp(sub, "init") == 0) {
        zooInit();
    } else if (strcmp(sub, "test") == 0) {
        zoo_test();
    } else if (strcmp(sub, "stest") == 0) {
        read_input_from_file("75trefoils.nds");
    } else if (strcmp(sub, "list") == 0) {
        // npar includes the sub-command, so 2 means that one name follows; with any other count
        // null is passed in place of a name.
        zoo_list(npar == 2 ? words[2] : nullptr);
    } else if (strcmp(sub, "load") == 0) {
        // types and ints count from 0 where words count from 1, so index 1 there describes
        // words[2], the same argument as word.
        zoo_load_cell(word, types[1] == PAR_INT, ints[1]);
    } else if (strcmp(sub, "create") == 0) {
        if (npar != 2)
            output_it("Usage: zoo create CREATE-COMMAND\n");
        else
            zoo_add_create_command(word);
    } else if (strcmp(sub, "dir") == 0) {
        if (npar != 2)
            output_it("Usage: zoo dir DIRECTORY-PATH\n");
        else
            zoo_dir(word);
    } else if (strcmp(sub, "2sap") == 0) {
        if (npar < 2) output_it("Usage: zoo 2sap fileName zooName\n       zoo 2sap fileName\n");
    } else if (strcmp(sub, "sequence") == 0) {
        if (npar == 2 || npar == 3)
            output_it(std::string("Loaded `") + word + "' into zoo `" + (npar == 3 ? words[3] : word) + "'\n");
        else
            output_it("Usage: zoo sequence fileName zooName\n       zoo sequence fileName\n");
    } else if (strcmp(sub, "new") == 0) {
        new_zoo(npar == 2 ? word : nullptr);
    } else if (strcmp(sub, "add") == 0) {
        // Without a name, or with more than one word after `add`, the text "cell" is passed
        // instead.
        zoo_add_current_knot(npar == 2 ? word : "cell");
    } else if (strcmp(sub, "set") == 0) {
        if (npar != 2)
            output_it("Usage: zoo set ZOO-NAME\n");
        else
            set_current_zoo(word);
    } else if (strcmp(sub, "s") == 0) {
    } else if (strcmp(sub, "f") == 0) {
        load_through_builder(word);
    } else if (strcmp(sub, "movie") == 0) {
        // Tested ahead of the word count: when the current zoo has no cells, even a wrongly
        // written call ends here and gets no usage line.
        if (!current_zoo_has_cells()) return;
        if (npar != 2)
            output_it("Usage: zoo movie MOVIE-FILE\n");
        else
            zoo_movie(word);
    } else {
        complain("!unknown option `%s'", sub);
    }
}

void DISPATCH_newzoo() { commandDispatch::addCallback("zoo", newzoo); }

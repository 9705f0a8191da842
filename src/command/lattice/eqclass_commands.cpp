// eqclass_commands.cpp — `eqclass`: locate, expand, load, save and list classes of lattice conformations.
#include "command/lattice/eqclass_commands.h"

#include <cstdio>
#include <string>

#include "command/lattice/bfacf_commands.h"
#include "foundation/complain.h"
#include "foundation/files.h"
#include "foundation/console.h"
#include "foundation/keywords.h"
#include "foundation/line_runner.h"
#include "foundation/registry.h"
#include "lattice/canonical.h"
#include "lattice/eqclass.h"

namespace {

// true when a new class was made
bool locate(bool create) {
    std::string code;
    if (!bfacf_news(code, eqclass_achiral)) {
        complain("!nothing in BFACF engine");
        return false;
    }
    output_long_text(code + " is ");
    // A code that is already held ends here with false, even when create is set, so the caller can
    // tell a new class from a known one.
    if (const EqClass* c = eqclasses.locate(code)) {
        print_formatted("in eq class #%d\n", c->number);
        return false;
    }
    output_it("not found in any eq class\n");
    if (!create) return false;
    output_it("creating new eq class\n");
    // Numbering continues from the last class rather than from the count: after a last class
    // numbered 7 the new one is 8, and the first class of an empty collection is 0.
    const int number = eqclasses.classes.empty() ? 0 : eqclasses.classes.back().number + 1;
    eqclasses.add(eqclasses.add_class(number), code);
    return true;
}

// Grows one class by a walk in the engine. It starts from the class's first member, steps the
// engine again and again, and adds each resulting code not yet held. The walk ends once
// eqclass_same_limit steps in a row have brought nothing new.
void expand(size_t which) {
    if (which >= eqclasses.classes.size()) {
        complain("!null pointer");
        return;
    }
    if (eqclasses.classes[which].members.empty()) {
        complain("eq class has no knots, nothing to expand");
        return;
    }
    // The engine's present knot is replaced by the first member, so after `expand` the engine
    // holds wherever the walk ended.
    bfacf_load_news(eqclasses.classes[which].members.front());
    run_line("bfacf method move0");
    print_formatted("expanding with same limit of %d, bfacf steps of %d and achiral %s", eqclass_same_limit,
                    eqclass_bfacf_steps, eqclass_achiral ? "true\n" : "false\n");
    int countdown = eqclass_same_limit;
    // A limit of 0 means no walk: the settings are printed and no step is taken.
    if (countdown == 0) return;
    char line[64];
    snprintf(line, sizeof line, "bfacf step %d", eqclass_bfacf_steps);
    std::string code;
    for (;;) {
        run_line(line);
        // Without a code from the engine there is nothing to compare, so the walk ends and the
        // members found so far stay in the class.
        if (!bfacf_news(code, eqclass_achiral)) return;
        // Looked up by index in each round, so no reference into the vector is held while run_line
        // executes a command.
        EqClass& c = eqclasses.classes[which];
        // Only an unbroken run of known codes uses up the countdown. With a limit of 3, the
        // results known, known, new, known, known, known take it 3, 2, 1, back to 3, then 2, 1, 0,
        // and the walk stops at the sixth step.
        if (c.held.count(code)) {
            if (--countdown <= 0) return;
        } else {
            countdown = eqclass_same_limit;
            eqclasses.add(c, code);
        }
    }
}

void read_class(EqClass& c, FILE* fp) {
    char buffer[604];
    while (fgets(buffer, 601, fp)) {
        std::string code = buffer;
        // The code is the text before the first blank, so the line end that fgets keeps is cut
        // off, and so is anything written after a blank.
        const size_t blank = code.find_first_of(" \t\n\r\b");
        if (blank != std::string::npos) code.resize(blank);
        eqclasses.add(c, code);
    }
    print_formatted("eq class #%d of knot length %d and %d members\n", c.number, c.length,
                    static_cast<int>(c.members.size()));
}

void load(const std::string& folder) {
    // The old classes go before any file is opened, so a folder without "0.news" leaves the
    // collection empty.
    eqclasses.clear();
    // Remembered so that a later `eqclass save` without a folder writes back to the place the
    // classes came from.
    eqclass_folder = folder;
    int i = 0;
    for (;; i++) {
        const std::string path = folder + "/" + std::to_string(i) + ".news";
        // a FIFO or a device named like a class file would never end: only regular files are read
        FILE* fp = open_regular_file(path.c_str(), "r");
        // The first number without a readable file ends the load. With 0.news, 1.news and 3.news
        // present, classes 0 and 1 are read, 3.news is not reached, and i stops at 2, which is the
        // count printed below.
        if (!fp) break;
        read_class(eqclasses.add_class(i), fp);
        fclose(fp);
    }
    print_formatted("read %d equivalence classes from directory %s\n", i, folder.c_str());
}

void save(const std::string& folder) {
    if (eqclasses.classes.empty()) {
        complain("!nothing to save");
        return;
    }
    // Each class goes to a file named after its own number, one member per line, which is the form
    // read_class takes back.
    for (const EqClass& c : eqclasses.classes) {
        const std::string path = folder + "/" + std::to_string(c.number) + ".news";
        bool refused = false;
        FILE* fp = open_for_replacing(path.c_str(), "w", &refused);
        if (!fp) {
            // The complaint is made only for a failure that open_for_replacing did not mark as
            // refused; either way the save stops here, and files written earlier stay.
            if (!refused) complain("!can't open file %s for write", path.c_str());
            return;
        }
        for (const std::string& m : c.members) fprintf(fp, "%s\n", m.c_str());
        // A close that fails also stops the save, so the closing message appears only when every
        // class was written.
        if (!close_file(fp)) return;
    }
    print_formatted("%d equivalence classes saved to directory %s\n", static_cast<int>(eqclasses.classes.size()),
                    folder.c_str());
}

void list(bool with_members) {
    if (eqclasses.classes.empty()) {
        complain("!nothing to list");
        return;
    }
    for (const EqClass& c : eqclasses.classes) {
        print_formatted("eq class #%d (%d members of knot length %d):\n", c.number, static_cast<int>(c.members.size()),
                        c.length);
        if (with_members)
            for (const std::string& m : c.members) output_long_text(m + "\n");
    }
}

void eqclass(char words[][command_word_size], int* ints, double*, unsigned char*, int npar) {
    const char* o = npar >= 1 ? words[1] : "";
    if (scom(o, "init")) {
        eqclasses.clear();
    } else if (scom(o, "settings")) {
        // The three values change only when all of them are given, in the order same limit, steps,
        // achiral; with any other number of arguments the line just prints the present settings.
        if (npar == 4) {
            eqclass_same_limit = ints[1];
            eqclass_bfacf_steps = ints[2];
            eqclass_achiral = ints[3] != 0;
        }
        print_formatted("same limit is %d, bfacf steps is %d, achiral is %s", eqclass_same_limit, eqclass_bfacf_steps,
                        eqclass_achiral ? "true\n" : "false\n");
    } else if (scom(o, "load")) {
        load(npar >= 2 ? words[2] : "eqclass");
    } else if (scom(o, "save")) {
        // before any load the default folder is load's own
        save(npar >= 2 ? words[2] : eqclass_folder.empty() ? "eqclass" : eqclass_folder);
    } else if (scom(o, "expand")) {
        // Works on the last class. With no classes the index 0 is passed on, and expand turns it
        // down because it is not below the size.
        expand(eqclasses.classes.empty() ? 0 : eqclasses.classes.size() - 1);
    } else if (scom(o, "locate")) {
        locate(npar >= 2 && ints[1] != 0);
    } else if (scom(o, "locexp")) {
        // locate gives true only after making a class, and add_class put it last, so the last
        // index is the new class. A code already held is not expanded again.
        if (locate(true)) expand(eqclasses.classes.size() - 1);
    } else if (scom(o, "list")) {
        list(npar >= 2 && ints[1] != 0);
    } else if (scom(o, "total")) {
        print_formatted("%d knots total in %d eq classes\t\n", eqclasses.total(),
                        static_cast<int>(eqclasses.classes.size()));
    }
}

}  // namespace

void DISPATCH_eqclass() { commandDispatch::addCallback("eqclass", eqclass); }

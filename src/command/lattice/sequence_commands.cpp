// sequence_commands.cpp — `sequence`. The pairing of two knots into a link goes through the store's own
// lines ("save |Yrda", "load comb |Yrda"), so that it takes the road a typed command takes.
#include "command/lattice/sequence_commands.h"

#include "files/loading.h"
#include "files/native_file.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/keywords.h"
#include "foundation/line_runner.h"
#include "foundation/parameters.h"
#include "foundation/registry.h"
#include "lattice/sequence.h"
#include "model/arrays.h"
#include "render/draw.h"

namespace {

void pair_line() {
    if (par_verbose) print_formatted("2SAP #%d loaded with %d vertices\n", sequence_knot_number++, number_of_beads);
}

// Opens the sequence and, for the three formats listed, also calls bns. False means that the open
// failed, which lets the `2SAP` branch stop before it tries to pair anything.
bool open_and_show(const char* name) {
    if (!open_sequence(name)) return false;
    if (sequence_format == SequenceFormat::binary || sequence_format == SequenceFormat::text_lattice ||
        sequence_format == SequenceFormat::yrda)
        bns();
    return true;
}

void show_open_name() {
    if (!sequence_name.empty()) print_formatted("Sequence `%s' is open\n", sequence_name.c_str());
}

void sequence_command(char words[][command_word_size], int* ints, double*, unsigned char*, int npar) {
    const char* option = npar >= 1 ? words[1] : "";
    if (scom(option, "open")) {
        if (npar < 2) {
            show_open_name();
            return;
        }
        // Set before open_sequence is called, so the request is already in place while the file is
        // being opened.
        sequence_pairs_requested = 0;
        open_and_show(words[2]);
    } else if (scom_igcase(option, "2SAP")) {
        if (npar < 2) {
            show_open_name();
            return;
        }
        sequence_pairs_requested = 1;
        if (!open_and_show(words[2])) return;
        // The first knot of the pair is put aside, `sequence +` replaces it in the bead arrays
        // with the second, and the combining load then brings the first back beside it.
        run_line("save |Yrda");
        run_line("sequence +");
        run_line("load comb |Yrda");
        // Set only after the `sequence +` line above has run: with it already set, that branch
        // would read two knots and pair them itself.
        sequence_pairs = 1;
        pair_line();
    } else if (scom(option, "next") || scom(option, "+")) {
        // With no open file, no reader, or a sequence that has reached its end, the line does
        // nothing and the current knot stays.
        if (!sequence_fp || sequence_ended || !sequence_next) return;
        sequence_next();
        reset_stuff_for_new_knot();
        // The reader may have hit the end just now. Stopping here keeps an old knot from being
        // saved as the first half of a new pair.
        if (!sequence_pairs || sequence_ended) return;
        run_line("save |Yrda");
        sequence_next();
        reset_stuff_for_new_knot();
        run_line("load comb |Yrda");
        pair_line();
    } else if (scom(option, "close")) {
        close_sequence();
    } else if (scom(option, "write")) {
        if (npar < 2) {
            complain("!sequence write needs a file name");
            return;
        }
        open_write_sequence(words[2]);
    } else if (scom(option, "numv")) {
        if (npar >= 2) {
            if (ints[1] < 1) {
                complain("!number of vertices should be greater than 1");
                return;
            }
            set_sequence_max_vertices(ints[1]);
        }
        // A vertex takes three values, so a limit of 3000 values is reported as 1000 vertices.
        print_formatted("maximum number of vertices is about %d\n", sequence_max_values / 3);
    } else {
        complain("!unknown option `%s'", option);
    }
}

}  // namespace

// Reads one knot per call. It skips ahead to the next byte that can begin a native file, lets the
// native reader load from there, and marks the sequence as ended at the end of the file or on bad
// data, so that `next` goes no further.
bool sequence_next_Nodarium() {
    if (!sequence_fp) {
        complain("!no sequence open");
        return false;
    }
    preLoad();
    int c;
    // c is an int because getc's EOF must stay distinct from every byte value.
    while ((c = getc(sequence_fp)) != EOF && c != native_magic[0]) {
    }
    if (c == EOF) {
        output_it("end of sequence reached\n");
        sequence_ended = 1;
        return false;
    }
    // The byte found is the first of the magic, so it is pushed back and the native reader meets
    // the magic whole.
    ungetc(c, sequence_fp);
    // Both counts are cleared after the search, so reaching the end of the file above does not
    // empty the present knot here.
    number_of_beads = number_of_components = 0;
    if (!readNodariumNativeFormat(sequence_fp)) {
        complain("!some bad data seen!");
        sequence_ended = 1;
        return false;
    }
    print_formatted("Knot #%d loaded with %d vertices\n", sequence_knot_number++, number_of_beads);
    postLoad();
    return true;
}

void DISPATCH_sequence() {
    // The sequence engine gets the reader as a function pointer, so it can call it without
    // depending on this command code.
    sequence_read_native = sequence_next_Nodarium;
    commandDispatch::addCallback("sequence,sequ,seq", sequence_command);
}

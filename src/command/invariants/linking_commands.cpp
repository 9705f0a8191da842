// linking_commands.cpp — the linking-number and writhe commands.
#include "command/invariants/linking_commands.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/files.h"
#include "foundation/keywords.h"
#include "foundation/registry.h"
#include "invariants/crossings.h"
#include "invariants/data_recording.h"
#include "invariants/linking.h"
#include "model/arrays.h"

namespace {

// Prints linking numbers and writhe and, while recording is on, passes them to the data recorder.
// The linking table holds sums of crossing signs, twice the linking number for two different
// components, so `lnknum` halves them on output. The choice between the old and new method is a
// global that lasts from one command to the next. Both `lnknum` and `writhe` report the writhe
// through the same function.
void print_writhe(int w) {
    output_it("writhe is %d\n", w);
    if (recording_data) data_record('w', w);
}

// Closes the stream on every way out, which linking_numbers relies on for its early returns. It
// must not be copied, or both copies would close the same stream.
struct File {
    FILE* stream = nullptr;
    ~File() {
        if (stream) fclose(stream);
    }
};

// "method [new|old]", "A B" one pair, "?" every pair, a file name, or nothing: the whole table
void linking_numbers(int a, int b, const char* w1, const char* w2, int npar) {
    // Handled before any file is opened or the link checked, so the method can be chosen with
    // nothing loaded.
    if (scom(w1, "method")) {
        if (npar == 2) {
            if (scom(w2, "new")) use_new_linking_method = true;
            else if (scom(w2, "old")) use_new_linking_method = false;
            else {
                complain("!unknown option, choose one of: new   old");
                return;
            }
        }
        output_it("using %s", use_new_linking_method ? "new" : "old");
        output_it(" method to compute linking number\n");
        return;
    }
    File file;
    // `?` is left out because it asks for all pairs and is not a file name. If opening fails,
    // nothing is computed.
    if (npar == 1 && w1[0] != '?' && (!open_file(w1, "w", &file.stream) || !file.stream)) return;
    if (!is_a_valid_link()) return;
    const int n = number_of_components;
    if (npar >= 1) {
        // Once the pair is sorted, one test at each end covers both numbers. With four components,
        // `5 1` becomes 1 and 5, and 5 is refused.
        const int lo = std::min(a, b), hi = std::max(a, b);
        if (lo < 0) {
            complain("!no component with that number (%d)", lo);
            return;
        }
        if (hi >= n) {
            complain("!no component with that number (%d)", hi);
            return;
        }
        a = lo;
        b = hi;
    }
    const LinkingTable t = linking_table();
    char line[120];
    if (npar == 2) {
        // A sign sum of 4 gives linking number 2.
        snprintf(line, sizeof line, "linking number of #%d with #%d is %d\n", a, b, t.at(a, b) / 2);
        output_it(line);
    } else if (npar == 1 && w1[0] == '?') {
        for (int i = 0; i < n; i++)
            for (int j = i + 1; j < n; j++) {
                // Multiplying by 0.5 keeps a half that integer division would drop: an entry of 3
                // prints as 1.500000.
                snprintf(line, sizeof line, "%d, %d: %f\n", i, j, t.at(i, j) * 0.5);
                output_it(line);
            }
    } else {
        // Above 27 components the table is not shown, but the loop still runs for the totals and
        // the file.
        const bool show = n <= 27;
        if (show) {
            output_it("     ");
            for (int c = 0; c < n; c++) output_it("%5d", c);
            output_it("\n");
        }
        int signed_total = 0, unsigned_total = 0;
        for (int r = 0; r < n; r++) {
            if (show) {
                output_it("%4d:", r);
                // Five blanks match the width of %5d, so the upper triangle lines up under its
                // column heads.
                for (int c = 0; c < r; c++) output_it("     ");
            }
            for (int c = r; c < n; c++) {
                int v = t.at(r, c);
                // The diagonal entry is a component with itself: it is shown unhalved and stays
                // out of the totals and the file.
                if (c != r) {
                    // Two closed curves cross an even number of times in a projection, so their
                    // signs add up to an even number; an odd sum means the crossing data is wrong.
                    if (v % 2 != 0) {
                        complain("!bad data in xing info");
                        return;
                    }
                    v /= 2;
                    signed_total += v;
                    // Linking numbers 2 and -1 add up to 1 signed and 3 unsigned, so opposite
                    // links cancel in the first total alone.
                    unsigned_total += std::abs(v);
                    if (file.stream) fprintf(file.stream, "%d ", v);
                }
                if (show) output_it("%5d", v);
            }
            if (show) output_it("\n");
            if (file.stream) fprintf(file.stream, "\n");
        }
        snprintf(line, sizeof line, "total linking numbers are %d (signed) and %d (unsigned)\n", signed_total,
                 unsigned_total);
        output_it(line);
        lktwwr_hack_lk = unsigned_total;
        if (recording_data) {
            data_record('L', signed_total);
            data_record('U', unsigned_total);
            // The recorder gets the table's own sign sums, because the halving above was done on
            // the copy `v`.
            data_record('F', t.signs.data(), n);
        }
    }
    // the new method visits no pair of a component with itself, so it has no writhe to tell
    if (!use_new_linking_method) print_writhe(t.writhe);
}

void lnknum_command(char words[][command_word_size], int* ints, double*, unsigned char*, int npar) {
    linking_numbers(ints[0], ints[1], words[1], words[2], npar);
}
void writhe_command(char[][command_word_size], int*, double*, unsigned char*, int) {
    bool valid = false;
    const int w = diagram_writhe(&valid);
    // When no valid diagram was found, nothing is printed or recorded, so w is not mistaken for a
    // real writhe.
    if (valid) print_writhe(w);
}
void clwrithe_command(char[][command_word_size], int*, double*, unsigned char*, int) {
    output_it("clwrithe is being implemented...\n");
}
void signature_command(char[][command_word_size], int*, double*, unsigned char*, int) {
    complain("not implemented yet!!!");
}
}  // namespace

// The handlers are local to this file, so this registration is how the command registry gets to
// them.
void register_linking_commands() {
    commandDispatch::addCallback("lnknum,lnknumber,lnkn", lnknum_command);
    commandDispatch::addCallback("writhe", writhe_command);
    commandDispatch::addCallback("clwrithe", clwrithe_command);
    commandDispatch::addCallback("signature,sig,sign", signature_command);
}

// linking.cpp — linking numbers and writhe.
#include "invariants/linking.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/files.h"
#include "foundation/keywords.h"
#include "foundation/registry.h"
#include "invariants/crossings.h"
#include "invariants/data_recording.h"
#include "model/arrays.h"

bool use_new_linking_method = false;
int lktwwr_hack_lk = 0;
int lktwwr_hack_wr = 0;

namespace {

void print_writhe() {
    output_it("writhe is %d\n", writhe);
    if (recording_data) data_record('w', writhe);
}

// print clear: the writhe is wanted silently (reflect's W)
int writhe_only_form(int print) {
    xing_need_closed = false;
    const bool valid = is_a_valid_link();
    xing_need_closed = true;
    if (!valid) return 0;
    writhe = 0;
    compute_xings();
    free_xings();
    if (print) print_writhe();
    lktwwr_hack_wr = writhe;
    return writhe;
}

// the pair table of one computation; released on every way out
struct Table {
    std::vector<int> entries;
    explicit Table(int n) : entries(static_cast<size_t>(n) * static_cast<size_t>(n), 0) { lnknum = entries.data(); }
    ~Table() {
        lnknum = nullptr;
        fast_linking_number = false;
    }
};

struct File {
    FILE* stream = nullptr;
    ~File() {
        if (stream) fclose(stream);
    }
};

}  // namespace

int compute_linking_numbers_writhe(int print, int writhe_only, int a, int b, const char* w1, const char* w2, int npar) {
    if (writhe_only) return writhe_only_form(print);
    if (scom(w1, "method")) {
        if (npar == 2) {
            if (scom(w2, "new")) use_new_linking_method = true;
            else if (scom(w2, "old")) use_new_linking_method = false;
            else {
                complain("!unknown option, choose one of: new   old");
                return 0;
            }
        }
        output_it("using %s", use_new_linking_method ? "new" : "old");
        output_it(" method to compute linking number\n");
        return 0;
    }
    File file;
    if (npar == 1 && w1[0] != '?' && (!open_file(w1, "w", &file.stream) || !file.stream)) return 0;
    if (!is_a_valid_link()) return 0;
    const int n = number_of_components;
    Table table(n);
    if (npar >= 1) {
        const int lo = std::min(a, b), hi = std::max(a, b);
        if (lo < 0) {
            complain("!no component with that number (%d)", lo);
            return 0;
        }
        if (hi >= n) {
            complain("!no component with that number (%d)", hi);
            return 0;
        }
        a = lo;
        b = hi;
    }
    writhe = 0;
    if (use_new_linking_method) fast_linking_number = true;
    compute_xings();
    free_xings();
    const int* t = table.entries.data();
    char line[120];
    if (npar == 2) {
        snprintf(line, sizeof line, "linking number of #%d with #%d is %d\n", a, b, t[a * n + b] / 2);
        output_it(line);
    } else if (npar == 1 && w1[0] == '?') {
        for (int i = 0; i < n; i++)
            for (int j = i + 1; j < n; j++) {
                snprintf(line, sizeof line, "%d, %d: %f\n", i, j, t[i * n + j] * 0.5);
                output_it(line);
            }
    } else {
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
                for (int c = 0; c < r; c++) output_it("     ");
            }
            for (int c = r; c < n; c++) {
                int v = t[r * n + c];
                if (c != r) {
                    if (v % 2 != 0) {
                        complain("!bad data in xing info");
                        return 0;
                    }
                    v /= 2;
                    signed_total += v;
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
            data_record('F', t, n);
        }
    }
    if (!fast_linking_number) print_writhe();
    return writhe;
}

namespace {
void lnknum_command(char words[][command_word_size], int* ints, double*, unsigned char*, int npar) {
    compute_linking_numbers_writhe(1, 0, ints[0], ints[1], words[1], words[2], npar);
}
void writhe_command(char words[][command_word_size], int*, double*, unsigned char*, int npar) {
    compute_linking_numbers_writhe(1, 1, 0, 0, words[1], words[2], npar);
}
void clwrithe_command(char[][command_word_size], int*, double*, unsigned char*, int) {
    output_it("clwrithe is being implemented...\n");
}
void signature_command(char[][command_word_size], int*, double*, unsigned char*, int) {
    complain("not implemented yet!!!");
}
}  // namespace

void register_linking_commands() {
    commandDispatch::addCallback("lnknum,lnknumber,lnkn", lnknum_command);
    commandDispatch::addCallback("writhe", writhe_command);
    commandDispatch::addCallback("clwrithe", clwrithe_command);
    commandDispatch::addCallback("signature,sig,sign", signature_command);
}

// dowker.cpp — Dowker and extended Gauss codes, the bridge count, and the code record files.
#include "invariants/dowker.h"

#include <cmath>
#include <cstring>
#include <strings.h>
#include <string>
#include <vector>

#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/files.h"
#include "foundation/parameters.h"
#include "invariants/crossings.h"
#include "invariants/data_recording.h"
#include "model/arrays.h"

// Turns the crossings of the current link into text, as a Dowker or an extended Gauss code, and
// counts the bridges of the diagram on the way. compute_dowker_code does the work: it builds the
// crossing list, labels it in one walk along the beads, then walks again and hands each piece to
// Sinks, which copies it to every destination in use. The list lives only inside that call.
// Callers steer it through globals, setting a buffer or flag before the call and clearing it
// afterwards. dowker_record_open and dowker_record_close bracket a series of codes; the counters
// reset on opening feed the summary on closing.
int dt_convention = 1;
int dt_maxxings = dt_maxxings_unlimited;
int gauss_no_blank = 0;
int dt_calc = 0;
int dt_written = 0;
int bad_parity_sums = 0;
int bridge_number = 0;
char* dowker_code = nullptr;
char* xinginfo = nullptr;
bool dowker_quiet = false;
bool computing_dowker_code_for_bridge_number = false;
void (*dowker_crossing_labels)(const std::vector<CrossingLabel>& labels, const int* sums) = nullptr;
void (*dowker_keep_bad_knot)() = nullptr;
FILE* fp_dowker = nullptr;
FILE* fp_length = nullptr;
FILE* fp_orient = nullptr;
char dowker_record_dowker_file[300] = "";
char dowker_record_length_file[300] = "";
char dowker_record_orient_file[300] = "";

namespace {

// the chain link that follows x along edge
Xing* next_along(const Xing* x, int edge) { return x->over_edge == edge ? x->next_on_over : x->next_on_under; }


// The length test comes first so that name + n - 4 cannot point before the start of a short name.
// Case is ignored: "run.TXT" counts.
bool ends_with_txt(const char* name) {
    const size_t n = strlen(name);
    return n >= 4 && strcasecmp(name + n - 4, ".txt") == 0;
}

// Prefix "dowker_" and name "knot" give "dowker_knot.txt"; a name that already ends in .txt gets
// no second ending. Longer results are cut to size.
void with_txt(char* out, size_t size, const char* prefix, const char* name) {
    snprintf(out, size, "%s%s%s", prefix, name, ends_with_txt(name) ? "" : ".txt");
}

// where each piece of the code goes
struct Sinks {
    FILE* out = nullptr;  // the command's output file
    // Stays false until compute_dowker_code has emptied the recorder's 'd' text, since the pieces
    // are appended there.
    bool record_d = false;

    // The destinations are independent, so one piece may go to several of them.
    void text(const char* t) const {
        if (out) fputs(t, out);
        if (fp_dowker) fputs(t, fp_dowker);
        if (!dowker_quiet) output_it(t);
        if (dowker_code) {
            const size_t used = strlen(dowker_code);
            // Room for at least one character beside the terminating zero is needed; a piece that
            // does not fit whole is cut, and later ones are dropped.
            if (used + 1 < static_cast<size_t>(dowker_code_size))
                snprintf(dowker_code + used, static_cast<size_t>(dowker_code_size) - used, "%s", t);
        }
        if (record_d) data_record('d', t);
    }
};

// the labelling pass: running label over the whole link, crossing numbers at first visit
void label_crossings() {
    // Every crossing is met twice, once on each strand, so n crossings use up the labels 1 to 2n.
    // Labels run on from one component to the next.
    int label = 1, number = 0;
    for (int c = 0; c < number_of_components; c++)
        for (int b = links[c].first; b <= links[c].last; b++)
            for (Xing* x = first_xing_this_edge[b]; x; x = next_along(x, b)) {
                // Zero means not yet visited; the second visit keeps the number given at the
                // first.
                if (x->number == 0) x->number = ++number;
                // The sign of a label tells the strand: a crossing passed over at step 1 and under
                // at step 4 holds over_label 1 and under_label −4.
                if (x->over_edge == b) x->over_label = label;
                else x->under_label = -label;
                label++;
            }
}

// Takes the pointer by reference and clears it, so the caller cannot use the closed file. Refused
// codes pass announce false and get neither a line end nor a message.
void close_output(FILE*& out, const char* name, bool detail, bool announce) {
    if (!out) return;
    // With detail each crossing's data line has already ended the line.
    if (announce && !detail) fputs("\n", out);
    // Closing flushes the buffered text, so a failed write can still show here; the success
    // message waits for the result.
    const bool closed = fclose(out) == 0;
    out = nullptr;
    if (announce && closed) {
        snprintf(output_buffer, sizeof output_buffer, "%s code written to file `%s'\n", show_dt ? "Dowker" : "extended Gauss",
                 name);
        output_it(output_buffer);
    }
}

}  // namespace

// Once compute_xings has run, each way out must free the crossing list and close the output file.
// A code refused by the limit or the parity test adds nothing to the record files.
void compute_dowker_code(bool detail, bool pinfo, const char* name) {
    if (!is_a_valid_link()) return;
    Sinks sink;
    if (name && (!open_file(name, "w", &sink.out) || !sink.out)) return;
    if (sink.out && show_dt) {
        fprintf(sink.out, "%d %d\n", number_of_beads, number_of_components);
        if (pinfo) fprintf(sink.out, "a\n");  // no entangling password label is set
    }
    const int n = compute_xings();
    // Counted before the tests below, so dt_calc includes refused codes while dt_written does not.
    dt_calc++;
    if (n > dt_maxxings) {
        complain("!number of crossings (%d) exceeds maximum allowed (%d)", n, dt_maxxings);
        free_xings();
        close_output(sink.out, name, detail, false);
        return;
    }
    // With a text buffer attached, a code of this many crossings is skipped: the buffer stays as
    // it was and bridge_number keeps its earlier value. The record files still get their line end
    // and crossing count.
    if (!(n >= 989 && dowker_code)) {
        if (sink.out && show_dt)
            fprintf(sink.out, "found %d crossings using `%s' projection\n", n, xing_projection_name(xing_projection2));
        label_crossings();
        // On a closed curve the stretch between two visits to a crossing meets an even number of
        // others, so one label is odd and the other even. Labels 1 and −4 sum to −3, which passes;
        // 1 and −3 sum to −2, which is refused. Crossings between different components need not
        // obey this, so links are not tested.
        if (number_of_components == 1)
            for (const Xing* x = head_xing; x; x = x->next)
                if ((x->over_label + x->under_label) % 2 == 0) {
                    // From here x points into a freed list, so the loop must be left without
                    // touching it again.
                    free_xings();
                    bad_parity_sums++;
                    // the complaint is fatal then: the knot is kept for a look afterwards
                    if (par_die_upon_complaint && dowker_keep_bad_knot) dowker_keep_bad_knot();
                    complain("!xing had bad parity labelling");
                    close_output(sink.out, name, detail, false);
                    return;
                }
        if (dowker_crossing_labels) {
            std::vector<CrossingLabel> labels;
            int sums[3] = {0, 0, 0};  // total, local, nonlocal
            for (const Xing* x = head_xing; x; x = x->next) {
                int first = x->number, second = x->number;
                // The Dowker form shows the two strand labels, the Lk = Tw + Wr form a 1 or 0 for
                // local or not, and the plain Gauss form the crossing number on both sides.
                if (show_dt) {
                    first = x->under_label;
                    second = x->over_label;
                } else if (show_lktwwr) {
                    const int co = which_component(x->over_edge), cu = which_component(x->under_edge);
                    // Only crossings between different components enter this form's labels and
                    // sums.
                    if (co == cu) continue;
                    // Bead positions are counted from each component's own start to be comparable;
                    // the cyclic length is that of component 0.
                    const int r = is_local(x->over_edge - links[co].first, x->under_edge - links[cu].first,
                                           links[0].last - links[0].first + 1, 7)
                                      ? 1
                                      : 0;
                    first = second = r;
                    sums[0] += x->sign;
                    // Two local crossings of sign +1 and one nonlocal of sign −1 give the sums 1,
                    // 2 and −1.
                    sums[r ? 1 : 2] += x->sign;
                }
                labels.push_back({x->x, x->y, x->sign, x->angle, first, second});
            }
            dowker_crossing_labels(labels, !show_dt && show_lktwwr ? sums : nullptr);
        }
        sink.record_d = recording_data && !computing_dowker_code_for_bridge_number;
        // A text beginning with "!" empties the recorder's slot; without it the pieces would be
        // appended to the previous code.
        if (sink.record_d) data_record('d', "!");
        bridge_number = 0;
        // The dummy goes to the record file alone. Two components give "a1+b1+|a2+b2+".
        if (!show_dt && n == 0 && fp_dowker && number_of_components >= 1 && gauss_no_blank) {
            for (int k = 1; k <= number_of_components; k++) fprintf(fp_dowker, "%sa%d+b%d+", k > 1 ? "|" : "", k, k);
        } else {
            bool any = false, first_under = false, last_over = false;
            char piece[40];
            for (int c = 0; c < number_of_components; c++) {
                if (c > 0) sink.text("|");
                // The position restarts at 0 in each component, unlike the labels.
                int p = 0;
                for (int b = links[c].first; b <= links[c].last; b++)
                    for (const Xing* x = first_xing_this_edge[b]; x; x = next_along(x, b), p++) {
                        const bool over = x->over_edge == b;
                        const int partner = over ? x->under_label : x->over_label;
                        if (show_dt) {
                            // Each visit is written as the label of the other visit to the same
                            // crossing. A trefoil with pairs 1/4, 3/6 and 5/2, over at the odd
                            // steps, gives "-4 -6 -2 " for convention 1 and "4 6 2 " for −1.
                            const int v = dt_convention * partner;
                            if (!alphabetic_dt) snprintf(piece, sizeof piece, "%d ", v);
                            else if (std::abs(v) <= 51) {
                                // Halving maps 2 to 'a' and 4 to 'b'; a negative value takes the
                                // capital, so −6 gives 'C'.
                                const char ch = static_cast<char>(96 + std::abs(v) / 2);
                                snprintf(piece, sizeof piece, "%c", v < 0 ? ch - 32 : ch);
                            } else snprintf(piece, sizeof piece, "?");
                        } else {
                            snprintf(piece, sizeof piece, "%c%d%c", over ? 'a' : 'b', x->number, x->sign > 0 ? '+' : '-');
                        }
                        // A bridge is counted where an over passage is followed by an under
                        // passage. An alternating run of six visits starting with over counts 3.
                        if (any && last_over && !over) bridge_number++;
                        if (!any) first_under = !over;
                        any = true;
                        last_over = over;
                        // In the Dowker form every second visit suffices, because on a knot the
                        // skipped visit's label is the value written at its partner. The
                        // orientation sign is written under the same condition, to stay in step
                        // with the code.
                        if (!show_dt || detail || p % 2 == 0) {
                            sink.text(piece);
                            if (fp_orient) fprintf(fp_orient, "%d ", x->sign);
                        }
                        if (detail) {
                            snprintf(output_buffer, sizeof output_buffer, " %d  %d %d  %f %f  %f %f %f  %f\n", x->sign,
                                     x->under_edge, x->over_edge, x->under_pos, x->over_pos, x->x, x->y, x->z, x->angle);
                            if (sink.out) fputs(output_buffer, sink.out);
                            if (!dowker_quiet) output_it(output_buffer);
                        }
                    }
            }
            if (!dowker_quiet) output_it("\n");
            // The walk is cyclic: a final over run that meets an under passage at the start ends a
            // bridge too.
            if (any && last_over && first_under) bridge_number++;
            if (par_verbose >= 2 && !dowker_quiet) {
                snprintf(output_buffer, sizeof output_buffer, "Crossing number is %d   Bridge number is %d   (%s-projection)\n",
                         n, bridge_number, xing_projection_name(xing_projection2));
                output_it(output_buffer);
            }
            dt_written++;
            if (xinginfo) snprintf(xinginfo, xinginfo_size, "%d crossing%c   writhe %d", n, n == 1 ? ' ' : 's', writhe);
        }
    }
    if (fp_dowker) fputs("\n", fp_dowker);
    if (fp_orient) fputs("\n", fp_orient);
    if (fp_length) fprintf(fp_length, "%d ", n);
    close_output(sink.out, name, detail, true);
    free_xings();
}

namespace {
// "writing" or "wrote" with the three record files' names
void announce_three(const char* verb) {
    output_it(std::string(verb) + " dowker / length / orientation to files `" + dowker_record_dowker_file + "' / `" +
              dowker_record_length_file + "' / `" + dowker_record_orient_file + "'\n");
}

}  // namespace

// The window a − w to a + w may stick out at one end of the range and is then continued at the
// other. With n = 100 and w = 7, a = 98 accepts b from 91 up and b up to 5, so b = 3 is local.
bool is_local(int a, int b, int n, int w) {
    const int lo = a - w, hi = a + w;
    if (lo < 0) return b <= hi || b >= lo + n;
    if (hi >= n) return b >= lo || b <= hi - n;
    return lo <= b && b <= hi;
}

void dowker_record_close(bool complain_when_none) {
    if (complain_when_none && !fp_dowker && !fp_length && !fp_orient) complain("!no data file(s) opened");
    // Noted before closing, because the closing message depends on which files were open.
    const bool all = fp_dowker && fp_length && fp_orient;
    const bool code_only = fp_dowker && !fp_length && !fp_orient;
    if (fp_dowker) fclose(fp_dowker);
    if (fp_length) {
        fputs("\n", fp_length);
        fclose(fp_length);
    }
    if (fp_orient) fclose(fp_orient);
    if (all) {
        announce_three("wrote");
    } else if (code_only && !show_dt) {
        snprintf(output_buffer, sizeof output_buffer, "%s extended gauss codes to the file `%s'\n", "wrote",
                 dowker_record_dowker_file);
        output_it(output_buffer);
    }
    // The dt_calc test also keeps the percentage from dividing by zero. Two codes written of eight
    // calculated print 25.0%.
    if (dt_calc >= 1 && dt_maxxings != dt_maxxings_unlimited) {
        snprintf(output_buffer, sizeof output_buffer,
                 "DTC/ECG number of xings limit was %d, wrote %d of %d codes calculated (%.1f%%)\n", dt_maxxings,
                 dt_written, dt_calc, dt_written * 100.0 / dt_calc);
        output_it(output_buffer);
    }
    if (dt_calc > 0 && bad_parity_sums > 0) {
        snprintf(output_buffer, sizeof output_buffer, "%d of %d codes had bad parity sums (%.3f%%)\n", bad_parity_sums,
                 dt_calc, bad_parity_sums * 100.0 / dt_calc);
        output_it(output_buffer);
    }
    fp_dowker = fp_length = fp_orient = nullptr;
    bad_parity_sums = 0;
}

void dowker_record_open(const char* w2, const char* w3, const char* w4, int npar) {
    // Must precede the reset below: closing prints its summary from the old counters. It also
    // leaves all three pointers null, which the failure path relies on.
    dowker_record_close(false);
    dt_calc = dt_written = 0;
    if (show_dt) {
        if (npar >= 4) {
            with_txt(dowker_record_dowker_file, sizeof dowker_record_dowker_file, "", w2);
            with_txt(dowker_record_length_file, sizeof dowker_record_length_file, "", w3);
            with_txt(dowker_record_orient_file, sizeof dowker_record_orient_file, "", w4);
        } else {
            const char* base = npar <= 1 ? "knot" : w2;
            with_txt(dowker_record_dowker_file, sizeof dowker_record_dowker_file, "dowker_", base);
            with_txt(dowker_record_length_file, sizeof dowker_record_length_file, "crossings_", base);
            with_txt(dowker_record_orient_file, sizeof dowker_record_orient_file, "orient_", base);
        }
        // recordings, read while they grow: written where they are
        auto open_recording = [](const char* name, FILE** f) {
            open_file_writes_in_place = 1;
            return open_file(name, "w", f) && *f;
        };
        // The chain stops at the first failure, so files after it are never opened and their
        // pointers stay null.
        const bool ok = open_recording(dowker_record_dowker_file, &fp_dowker) &&
                        open_recording(dowker_record_length_file, &fp_length) &&
                        open_recording(dowker_record_orient_file, &fp_orient);
        if (!ok) {
            complain("!Couldn't open one or more output files");
            for (FILE** f : {&fp_dowker, &fp_length, &fp_orient})
                if (*f) {
                    fclose(*f);
                    *f = nullptr;
                }
            return;
        }
        announce_three("writing");
        return;
    }
    const char* name = npar <= 1 ? "gauss" : w2;
    const size_t n = strlen(name);
    const bool has_egc = n >= 4 && strcmp(name + n - 4, ".egc") == 0;
    snprintf(dowker_record_dowker_file, sizeof dowker_record_dowker_file, "%s%s", name,
             ends_with_txt(name) || has_egc ? "" : ".egc");
    // The Gauss form has one file; with the other two pointers null, dowker_record_close
    // recognises it.
    dowker_record_length_file[0] = dowker_record_orient_file[0] = 0;
    open_file_writes_in_place = 1;
    if (!open_file(dowker_record_dowker_file, "w", &fp_dowker) || !fp_dowker) {
        fp_dowker = nullptr;
        return;
    }
    snprintf(output_buffer, sizeof output_buffer, "%s extended gauss codes to the file `%s'\n", "writing",
             dowker_record_dowker_file);
    output_it(output_buffer);
}

// The buffer must be emptied first because pieces are appended to it, and detached afterwards so
// that later codes do not write into the caller's memory. info is written only when a code is
// completed.
void get_dowker_code2(char* text, char* info) {
    const int silent = par_silent;
    par_silent = 1;
    dowker_quiet = true;
    text[0] = 0;
    dowker_code = text;
    xinginfo = info;
    compute_dowker_code(false, false, nullptr);
    dowker_code = nullptr;
    xinginfo = nullptr;
    dowker_quiet = false;
    par_silent = silent;
    // The blank replaces the code in this form, but the pass has run and has already fed the label
    // hook, record files and counters.
    if (show_lktwwr) snprintf(text, dowker_code_size, " ");
}

// The console output remains, as dowker_quiet is not set. A refused code leaves text empty.
void get_dowker_code(char* text) {
    text[0] = 0;
    dowker_code = text;
    compute_dowker_code(false, false, nullptr);
    dowker_code = nullptr;
}

// Only the data recorder is held back; open record files still receive the code. If the code is
// refused, bridge_number is still that of an earlier one.
void compute_dowker_code_for_bridge_number() {
    computing_dowker_code_for_bridge_number = true;
    compute_dowker_code(false, false, nullptr);
    computing_dowker_code_for_bridge_number = false;
}

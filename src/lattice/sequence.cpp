// sequence.cpp — knot sequences.
#include "lattice/sequence.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "construct/construct.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/files.h"
#include "foundation/parameters.h"
#include "lattice/clk_model.h"
#include "lattice/cube.h"
#include "model/arrays.h"

// Opens files holding many knots and loads one knot at a time into the bead arrays. open_sequence
// looks at the head of the file, picks the matching reader from a table, stores it in
// sequence_next and runs it once for the first knot; later knots come from further calls through
// that pointer. The readers here share sequence_fp as their position in the file, fill location
// from an emptied state and register the beads with add_new_component. sequence_ended tells
// callers that the reading is over. The text lattice reader also needs sequence_values, which
// open_sequence allocates.
FILE* sequence_fp = nullptr;
std::string sequence_name;
SequenceFormat sequence_format = SequenceFormat::none;
bool (*sequence_next)() = nullptr;
unsigned char sequence_ended = 1;
int sequence_knot_number = 1;
unsigned char sequence_pairs = 0;
unsigned char sequence_pairs_requested = 0;
int* sequence_values = nullptr;
// Counts integers, not vertices: a line with a leading count and 19999 vertices takes 59998 of
// them.
int sequence_max_values = 60000;
FILE* fp_write_sequence = nullptr;
bool (*sequence_read_native)() = nullptr;

namespace {

void empty_arrays() { number_of_beads = number_of_components = 0; }

void knot_line(int vertices) {
    print_formatted("Knot #%d loaded with %d vertices\n", sequence_knot_number++, vertices);
}
// While either pair flag is set the knot is not announced, and since knot_line does the counting,
// sequence_knot_number stands still too.
void quiet_knot_line(int vertices) {
    if (!sequence_pairs && !sequence_pairs_requested) knot_line(vertices);
}

void end_reached() {
    sequence_ended = 1;
    output_it("end of sequence reached\n");
}

// True means there is nothing to read from, so a caller has to return at once.
bool no_sequence(const char* text) {
    if (sequence_fp) return false;
    complain(text);
    return true;
}

struct FormatLine {
    SequenceFormat format;
    bool (*reader)();
    const char* text;
};

// The table below is constant, while sequence_read_native can be set later; this wrapper looks the
// pointer up at each call and reports no knot while it is null.
bool native_reader() { return sequence_read_native ? sequence_read_native() : false; }

// Needs a row for each format that sequence_format_of can return, because open_sequence uses the
// row it finds without a null test.
const FormatLine format_lines[] = {
    {SequenceFormat::binary, sequence_next_binary, "binary cubic lattice sequence\n"},
    {SequenceFormat::native, native_reader, "Nodarium native file sequence\n"},
    {SequenceFormat::three_d, sequence_next_3d, "3D sequence\n"},
    {SequenceFormat::yrda, sequence_next_Yrda, "Yrda\n"},
    {SequenceFormat::short_path, sequence_next_short_path, "short path sequence\n"},
    {SequenceFormat::text_lattice, sequence_next_clk_text, "text cubic lattice sequence\n"},
};

}  // namespace

// The order of the tests decides. The native mark "Nodarium 1.0" itself contains a dot, so it must
// be tested before the dot that means 3-D, and binary data may hold a dot or colon by chance. Text
// with no mark at all falls through to text lattice.
SequenceFormat sequence_format_of(const char* head, size_t length) {
    if (length >= 4 && memcmp(head, "CUBE", 4) == 0) return SequenceFormat::binary;
    if (length >= 12 && memcmp(head, "Nodarium", 8) == 0 && memcmp(head + 8, " 1.0", 4) == 0)
        return SequenceFormat::native;
    // the 3-D and short path marks are looked for in the whole text read: the first 12 bytes can
    // hold a whole short line, and a 3-D file's first line holds only its count
    const char* end = head + length;
    if (std::find(head, end, '.') != end) return SequenceFormat::three_d;
    if (length >= 4 && memcmp(head, "Yrda", 4) == 0) return SequenceFormat::yrda;
    if (std::find(head, end, ':') != end) return SequenceFormat::short_path;
    return SequenceFormat::text_lattice;
}

// Only drops the buffer and records the new size; the next open_sequence allocates it. For n = 100
// the size is 322 values: 300 coordinates, the optional leading count and some slack.
void set_sequence_max_vertices(int n) {
    free(sequence_values);
    sequence_values = nullptr;
    sequence_max_values = 3 * n + 22;
}

bool open_sequence(const char* name) {
    if (sequence_fp) close_sequence();
    if (!sequence_values) {
        sequence_values = static_cast<int*>(calloc(static_cast<size_t>(sequence_max_values) + 4, sizeof(int)));
        if (!sequence_values) {
            complain("!couldn't get enough memory!");
            return false;
        }
    }
    FILE* f = nullptr;
    if (!open_file(name, "rb", &f) || !f) return false;
    // the first 12 bytes, then the rest of the line they end in
    std::string head;
    for (int c; head.size() < 12 && (c = getc(f)) != EOF;) head += static_cast<char>(c);
    // If the twelfth byte is a line end the line is already complete, and reading on would take in
    // the next one. A 3-D file starting "3", then "0.5 0 0", shows its dot within the first 12
    // bytes.
    if (head.size() == 12 && head.back() != '\n')
        for (int c; (c = getc(f)) != EOF && c != '\n';) head += static_cast<char>(c);
    sequence_fp = f;
    sequence_name = name;
    sequence_format = sequence_format_of(head.data(), head.size());
    const FormatLine* line = nullptr;
    for (const FormatLine& l : format_lines)
        if (l.format == sequence_format) line = &l;
    print_formatted("Sequence `%s' opened as ", name);
    output_it(line->text);
    sequence_next = line->reader;
    sequence_knot_number = 1;
    // Finding the format consumed the start of the file, which the reader needs again.
    rewind(f);
    if (sequence_format == SequenceFormat::yrda) {
        // the first line names the walks and holds no knot
        char skipped[104];
        if (!fgets(skipped, sizeof skipped, f)) skipped[0] = '\0';
    }
    // Must be cleared before the first read: the Yrda reader refuses to run while it is set, and a
    // reader may set it again. The result of that read is not tested, so an empty file still
    // opens, with sequence_ended set.
    sequence_ended = 0;
    sequence_next();
    // Comes after the load because it copies the new bead and component counts into par_nbeads and
    // par_ncomps.
    reset_stuff_for_new_knot();
    sequence_pairs = 0;
    return true;
}

// One call closes one file. An open write sequence goes first, and the sequence being read then
// stays open until another call.
void close_sequence() {
    if (fp_write_sequence) {
        fclose(fp_write_sequence);
        fp_write_sequence = nullptr;
        output_it("write sequence closed\n");
        return;
    }
    if (!sequence_fp) {
        complain("!no sequence opened");
        return;
    }
    sequence_ended = 1;
    fclose(sequence_fp);
    sequence_fp = nullptr;
    print_formatted("closing sequence `%s'\n", sequence_name.c_str());
    sequence_name.clear();
    sequence_format = SequenceFormat::none;
}

bool open_write_sequence(const char* name) {
    if (fp_write_sequence) fclose(fp_write_sequence);
    // Cleared before the new open so that the pointer cannot go on naming the file just closed.
    fp_write_sequence = nullptr;
    open_file_writes_in_place = 1;  // a recording, read while it grows
    return open_file(name, "wb", &fp_write_sequence) && fp_write_sequence;
}

// --- the readers ---

bool sequence_next_binary() {
    if (no_sequence("!no sequence open")) return false;
    // read aside first: at the end of the data the knot shown stays
    static std::unique_ptr<double[][3]> points;
    static int room = 0;
    // The buffer is kept between calls and replaced only when the bead capacity has grown past it.
    if (room < max_number_beads) {
        points.reset(new double[max_number_beads][3]);
        room = max_number_beads;
    }
    int n = 0;
    // Any failure of input_CUBE, not just the end of the file, is taken as the end of the
    // sequence.
    if (max_number_beads < 1 || !input_CUBE(&n, sequence_fp, points.get(), max_number_beads)) {
        end_reached();
        return false;
    }
    empty_arrays();
    for (int i = 0; i < n; i++)
        for (int k = 0; k < 3; k++) location[i][k] = points[i][k];
    add_new_component(n, 1);
    quiet_knot_line(n);
    return true;
}

bool sequence_next_3d() {
    if (no_sequence("!no sequence open")) return false;
    int n = 0;
    // EOF means that nothing but white space was left, a normal end; 0 means that text stands
    // where a count should be, which is an error.
    const int got = fscanf(sequence_fp, "%d", &n);
    if (got == EOF) {
        end_reached();
        return false;
    }
    if (got != 1) {
        complain("!can't find next knot");
        sequence_ended = 1;
        return false;
    }
    if (n < 3 || n > max_number_beads) {
        complain("!Unacceptable value of %d for number of vertices", n);
        sequence_ended = 1;
        return false;
    }
    // From here coordinates go straight into location, so a failed read leaves no knot rather than
    // the previous one.
    empty_arrays();
    for (int i = 0; i < n; i++)
        if (fscanf(sequence_fp, "%lf%lf%lf", &location[i][0], &location[i][1], &location[i][2]) != 3) {
            complain("!error reading coordinates");
            return false;
        }
    add_new_component(n, 1);
    knot_line(n);
    return true;
}

bool sequence_next_Yrda() {
    if (no_sequence("!no sequence opened") || sequence_ended) return false;
    int v;
    // A walk starts with its three start coordinates; -999 in place of the first one ends the
    // sequence.
    if (fscanf(sequence_fp, "%d", &v) != 1 || v == -999) {
        end_reached();
        return false;
    }
    int p[3] = {v, 0, 0};
    if (fscanf(sequence_fp, "%d%d", &p[1], &p[2]) != 2) {
        end_reached();
        return false;
    }
    empty_arrays();
    // Indexed directly by step code, 1 to 6; row 0 only keeps the codes unshifted.
    static const int steps[7][3] = {{0, 0, 0}, {1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    int n = 0;
    if (max_number_beads < 1) return false;
    for (int k = 0; k < 3; k++) location[n][k] = p[k];
    n++;
    for (int code; fscanf(sequence_fp, "%d", &code) == 1;) {
        if (code == -111) {
            // The last position is left out because a closed walk ends where it began. From 0 0 0
            // the codes 1 3 2 4 give five positions, the fifth again 0 0 0, so four beads are
            // registered.
            add_new_component(n - 1, 1);
            quiet_knot_line(n - 1);
            return true;
        }
        if (code <= 0) continue;
        if (code > 6) {
            complain("!absurd value of %d found for increment", code);
            empty_arrays();
            return false;
        }
        // The repeated last position needs a slot as well, so a walk of n beads takes n + 1.
        if (n >= max_number_beads) {
            complain("!too many vertices");
            empty_arrays();
            return false;
        }
        for (int k = 0; k < 3; k++) location[n][k] = location[n - 1][k] + steps[code][k];
        n++;
    }
    // The numbers ran out before -111, so the partial walk is discarded.
    empty_arrays();
    end_reached();
    return false;
}

bool sequence_next_short_path() {
    if (no_sequence("!no sequence open")) return false;
    char line[110];
    if (!fgets(line, sizeof line, sequence_fp)) {
        sequence_ended = 1;
        return false;
    }
    constexpr int most_beads = 55;
    if (max_number_beads < most_beads + 1 || max_number_components < 2) {
        complain("!too many vertices");
        sequence_ended = 1;
        return false;
    }
    // the segments and their letters, checked before anything is written
    std::string segments[4];
    int count = 0;
    size_t i = 0;
    for (; count < 4; count++) {
        while (line[i] && line[i] != ':' && line[i] != '\n' && line[i] != '\r') segments[count] += line[i++];
        if (line[i] != ':') {
            // The break skips the loop's own increment, so the last segment is counted here. It
            // may end with the line or with a colon: "N:E:S:W" and "N:E:S:W:" both give four.
            count++;
            break;
        }
        i++;
    }
    if (count < 4) {
        complain("!short path line needs four segments");
        sequence_ended = 1;
        return false;
    }
    // Starts at 2 for the start bead of each half; every letter adds one more.
    int beads = 2;
    for (const std::string& s : segments) {
        for (char c : s)
            if (!strchr("NEWSUD", c) || c == '\0') {
                complain("!impossible direction `%d' found", static_cast<int>(static_cast<unsigned char>(c)));
                sequence_ended = 1;
                return false;
            }
        beads += static_cast<int>(s.size());
    }
    if (beads > most_beads) {
        complain("!short path line gives more than 55 beads");
        sequence_ended = 1;
        return false;
    }
    empty_arrays();
    static const double starts[2][3] = {{0, 0, 0}, {1, 0, 0}};
    for (int half = 0; half < 2; half++) {
        // Read afresh for each half, so that the second is placed after the beads already
        // registered.
        const int first = number_of_beads;
        int b = first;
        for (int k = 0; k < 3; k++) location[b][k] = starts[half][k];
        b++;
        for (int part = 0; part < 2; part++) {
            // The first segment was walked outward from the start bead. Reversing it puts the
            // start bead last, so the second segment can continue from there as one chain: with
            // segments "NE" and "U" the order is the end of NE, N, start, U.
            if (part == 1) std::reverse(location + first, location + b);
            double at[3] = {starts[half][0], starts[half][1], starts[half][2]};
            for (char c : segments[2 * half + part]) {
                const int d = static_cast<int>(strchr("NEWSUD", c) - "NEWSUD");
                for (int k = 0; k < 3; k++) location[b][k] = at[k] += increment_NEWSUD[d][k];
                b++;
            }
        }
        add_new_component(b - first, 0);
    }
    return true;
}

bool sequence_next_clk_text() {
    if (no_sequence("!no sequence open")) return false;
    int count = 0;
    long value = 0;
    bool in_number = false, negative = false;
    // Files the number being read, if there is one. It runs at every separator, so repeated blanks
    // store nothing, and the bound is tested before the write.
    auto store = [&]() -> bool {
        if (!in_number) return true;
        if (count >= sequence_max_values) {
            complain("!Too many vertices on input line!");
            return false;
        }
        sequence_values[count++] = static_cast<int>(negative ? -value : value);
        in_number = negative = false;
        value = 0;
        return true;
    };
    for (;;) {
        const int c = getc(sequence_fp);
        if (c == EOF && count == 0 && !in_number) {
            end_reached();
            return false;
        }
        if (c >= '0' && c <= '9') {
            // a number too long for an int saturates; the vertex test then refuses the line
            value = std::min(value * 10 + (c - '0'), 2147483647L);
            in_number = true;
            continue;
        }
        if (c == '-') {
            negative = true;
            in_number = true;
            continue;
        }
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n' && c != EOF) {
            complain("!bad input seen!");
            return false;
        }
        if (!store()) return false;
        // a last line without its line end is read as a line
        if ((c != '\n' && c != EOF) || count == 0) continue;
        int n;
        // The remainder tells whether the line begins with a vertex count. 12 values are 4 bare
        // vertices; 13 values must begin with 4; 14 fit neither form.
        if (count % 3 == 0) {
            n = count / 3;
        } else if (count % 3 == 1) {
            n = (count - 1) / 3;
            if (sequence_values[0] != n) {
                complain("!unexpected number (%d) of vertices!", sequence_values[0]);
                return false;
            }
        } else {
            complain("!ridiculous number (%d) of values on input line!", count);
            return false;
        }
        if (n <= 1) {
            complain("!worrisome value (%d) for number of vertices!", n);
            return false;
        }
        if (n > max_number_beads) {
            complain("!excessive number (%d) of vertices!", n);
            return false;
        }
        // The remainder is 1 exactly when there is a leading count, so this steps over it.
        const int* v = sequence_values + count % 3;
        // Every test has passed by now, so a refused line leaves the knot in the arrays untouched.
        empty_arrays();
        for (int i = 0; i < n; i++)
            for (int k = 0; k < 3; k++) location[i][k] = v[3 * i + k];
        add_new_component(n, 1);
        par_location_dirty = 1;
        par_dirty = 1;
        quiet_knot_line(n);
        return true;
    }
}

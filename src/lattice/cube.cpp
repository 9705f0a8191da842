// cube.cpp — CUBE records and the bit stream of their step codes.
#include "lattice/cube.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "foundation/binary_fields.h"
#include "foundation/complain.h"
#include "foundation/vectors.h"
#include "lattice/clk_model.h"
#include "model/arrays.h"

namespace {
// the step of each 3-bit code: N E W S U D; 6 and 7 are invalid
constexpr int code_steps[6][3] = {{0, 1, 0}, {1, 0, 0}, {-1, 0, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
// Indexed by the same code as code_steps, so the two orders must stay in step: code 3 is the step
// (0, -1, 0) and the letter S.
constexpr char code_letters[] = "NEWSUD";

// the code of a unit step, by the key 2^(x+1) + 2^(y+3) + 2^(z+5); -1 (after the notice) for any other step
int step_code(const int s[3]) {
    const bool unit = std::abs(s[0]) + std::abs(s[1]) + std::abs(s[2]) == 1;
    for (int c = 0; c < 6; c++)
        if (unit && s[0] == code_steps[c][0] && s[1] == code_steps[c][1] && s[2] == code_steps[c][2]) return c;
    double key = 0;
    // The clamped exponents keep the sum finite, and the cap of 2e9 below keeps the cast to int in
    // range. A step of (2, 0, 0) reports 8 + 8 + 32 = 48.
    for (int k = 0; k < 3; k++) key += std::ldexp(1.0, std::clamp(s[k] + 1 + 2 * k, -60, 60));
    fprintf(stderr, "bad increment (%d) (%d %d %d)\n", static_cast<int>(std::min(key, 2e9)), s[0], s[1], s[2]);
    return -1;
}
// reads vertex 0, the codes and the padding of a record of n vertices into points; false on error
bool read_record_body(FILE* fp, int n, double (*points)[3]) {
    int32_t p[3];
    for (int k = 0; k < 3; k++)
        if (!read_int(&p[k], fp)) return false;
    double at[3] = {static_cast<double>(p[0]), static_cast<double>(p[1]), static_cast<double>(p[2])};
    for (int k = 0; k < 3; k++) points[0][k] = at[k];
    BitFile bf{fp};
    // Runs to n, not n - 1, because the record holds n codes for n vertices. The last one must be
    // consumed to reach the padding, but it yields no point.
    for (int i = 1; i <= n; i++) {
        const int code = read_increment(bf);
        if (code > 5) return false;
        if (i == n) break;  // the closing step is implied
        for (int k = 0; k < 3; k++) points[i][k] = at[k] += code_steps[code][k];
    }
    // Padding bits must be ones. With n = 3 the codes take 9 bits, so 7 padding bits remain in the
    // second byte.
    while (bf.count % 8 != 0)
        if (read_bit(bf) == 0) {
            fprintf(stderr, "bad bit seen!\n");
            return false;
        }
    return true;
}
}  // namespace

// Drops any partly used byte, so the next read fetches a fresh one and the next write starts at
// bit 0.
void init_increment(BitFile& bf, FILE* fp) {
    bf.fp = fp;
    bf.byte = bf.count = 0;
}

int read_bit(BitFile& bf) {
    // Both 0 (nothing read yet) and 8 (byte used up) call for a new byte. The count rests at 8
    // after a full byte here, whereas write_bit returns it to 0.
    if (bf.count % 8 == 0) {
        const int c = getc(bf.fp);
        // a missing byte reads as zeros, which the padding test then refuses
        bf.byte = c == EOF ? 0 : c;
        bf.count = 0;
    }
    return (bf.byte >> bf.count++) & 1;
}

int read_increment(BitFile& bf) {
    int code = 0;
    // The low bit comes first: bits 0, 0, 1 make code 4.
    for (int k = 0; k < 3; k++) code |= read_bit(bf) << k;
    return code;
}

// Leaves step untouched when the code is 6 or 7.
bool read_increment(int step[3], BitFile& bf) {
    const int code = read_increment(bf);
    if (code > 5) return false;
    for (int k = 0; k < 3; k++) step[k] = code_steps[code][k];
    return true;
}

void write_bit(int bit, BitFile& bf) {
    // Bits fill the byte from the low end, and it reaches the file only with its eighth bit, so a
    // caller must pad at the end. Codes 1 and 4 followed by two ones give 1 + 32 + 192 = 225.
    bf.byte |= (bit & 1) << bf.count++;
    if (bf.count == 8) {
        putc(bf.byte, bf.fp);
        bf.byte = bf.count = 0;
    }
}

void write_increment(int code, BitFile& bf) {
    for (int k = 0; k < 3; k++) write_bit(code >> k, bf);
}

bool write_increment(const int step[3], BitFile& bf) {
    const int code = step_code(step);
    if (code < 0) return false;
    write_increment(code, bf);
    return true;
}

// On failure the components read before it have already been stored in v.
bool read_ivector(int v[3], FILE* fp) {
    for (int k = 0; k < 3; k++) {
        int32_t x;
        if (!read_int(&x, fp)) return false;
        v[k] = x;
    }
    return true;
}

void write_ivector(const int v[3], FILE* fp) {
    for (int k = 0; k < 3; k++) {
        const int32_t x = v[k];
        write_int(&x, fp);
    }
}

// The letter is written only when the step matches one of the six.
bool get_newsud_dir(char* letter, const int step[3]) {
    for (int c = 0; c < 6; c++)
        if (step[0] == code_steps[c][0] && step[1] == code_steps[c][1] && step[2] == code_steps[c][2]) {
            *letter = code_letters[c];
            return true;
        }
    return false;
}

bool save_component_CUBE(FILE* fp, int comp) {
    const int first = links[comp].first, n = links[comp].last - first + 1;
    fputs("CUBE", fp);
    // The 16 bytes are the count and three coordinates; the codes follow at 3 bits each, rounded
    // up to whole bytes. For n = 4 that is 12 bits, 2 bytes, and a length of 18.
    const int32_t length = 16 + (3 * n + 7) / 8, count = n;
    write_int(&length, fp);
    write_int(&count, fp);
    for (int k = 0; k < 3; k++) {
        const int32_t v = round_to_long(location[first][k]);
        write_int(&v, fp);
    }
    BitFile bf{fp};
    for (int i = 0; i < n; i++) {
        // The modulo makes the last step run from the last bead back to the first.
        const int a = first + i, b = first + (i + 1) % n;
        int s[3];
        // Each end is rounded before subtracting, so the steps agree with the rounded first vertex
        // and sum to zero around the ring.
        for (int k = 0; k < 3; k++) s[k] = round_to_long(location[b][k]) - round_to_long(location[a][k]);
        const int code = step_code(s);
        if (code < 0) return false;
        for (int k = 0; k < 3; k++) write_bit(code >> k, bf);
    }
    while (bf.count != 0) write_bit(1, bf);
    return true;
}

bool handle_CUBE_section(FILE* fp) {
    int32_t length, n;
    if (!read_section_length(fp, "CUBE", &length, true)) return false;
    // The count must account for the stated length exactly; 64-bit arithmetic keeps 3n from
    // overflowing on a huge count.
    if (!read_int(&n, fp) || n < 1 || length != 16 + (3 * static_cast<int64_t>(n) + 7) / 8) {
        complain("!bad %s section", "CUBE");
        return false;
    }
    if (static_cast<int64_t>(number_of_beads) + n >= max_number_beads) {
        complain("!Too many beads.");
        return false;
    }
    // The beads are attached to the last component, so one must already exist.
    if (number_of_components < 1) return false;
    int32_t p[3];
    for (int k = 0; k < 3; k++)
        if (!read_int(&p[k], fp)) {
            complain("!bad %s section", "CUBE");
            return false;
        }
    double at[3] = {static_cast<double>(p[0]), static_cast<double>(p[1]), static_cast<double>(p[2])};
    for (int k = 0; k < 3; k++) location[number_of_beads][k] = at[k];
    BitFile bf{fp};
    for (int i = 1; i <= n; i++) {
        const int code = read_increment(bf);
        if (code > 5) return false;
        if (i == n) break;  // the closing step is implied
        for (int k = 0; k < 3; k++) location[number_of_beads + i][k] = at[k] += code_steps[code][k];
    }
    while (bf.count % 8 != 0)
        if (read_bit(bf) == 0) {
            fprintf(stderr, "bad bit seen!\n");
            return false;
        }
    // The counts change only after the whole record has been accepted. An earlier return leaves at
    // most coordinates beyond the last counted bead.
    number_of_beads += n;
    links[number_of_components - 1].last = number_of_beads - 1;
    fix_next_prev_numbering_in_component(number_of_components - 1);
    return true;
}

bool input_CUBE(int* n, FILE* fp, double (*points)[3], int max) {
    char tag[5] = {0, 0, 0, 0, 0};
    if (fread(tag, 1, 4, fp) != 4) return false;
    if (memcmp(tag, "CUBE", 4) != 0) {
        fprintf(stderr, "bad tag >%s<\n", tag);
        return false;
    }
    int32_t length, count;
    if (!read_int(&length, fp) || !read_int(&count, fp)) return false;
    // Bounds the writes into points, which must have room for max rows.
    if (count > max || count < 1) return false;
    *n = count;
    return read_record_body(fp, count, points);
}

// Writes one record per component in list order; a null knot writes nothing and counts as success.
bool output_CUBE(FILE* fp, CubicLatticeKnot* clk) {
    if (!clk) return true;
    for (_comp* c = clk->first_comp; c; c = c->next) {
        const int n = c->n;
        fputs("CUBE", fp);
        const int32_t length = 16 + (3 * n + 7) / 8, count = n;
        write_int(&length, fp);
        write_int(&count, fp);
        // Subtracting the offset turns a lattice site into knot coordinates.
        const int v[3] = {c->first->loc[0] - clk->offset[0], c->first->loc[1] - clk->offset[1],
                          c->first->loc[2] - clk->offset[2]};
        write_ivector(v, fp);
        BitFile bf{fp};
        _edge* e = c->first;
        for (int i = 0; i < n; i++, e = e->next)
            if (!write_increment(e->incr, bf)) return false;
        while (bf.count != 0) write_bit(1, bf);
    }
    return true;
}

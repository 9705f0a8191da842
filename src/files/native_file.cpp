// native_file.cpp — the classic reader and writer of the native knot file.
#include "files/native_file.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

#include "construct/transform.h"
#include "dynamics/relax.h"
#include "files/io.h"
#include "files/metadata.h"
#include "foundation/binary_fields.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/parameters.h"
#include "foundation/run_flags.h"
#include "foundation/vectors.h"
#include "invariants/names.h"
#include "model/knot_name.h"
#include "lattice/cube.h"
#include "model/arrays.h"
#include "model/knot_metadata.h"
#include "model/bead_colours.h"
#include "model/tangle_holders.h"
#include "workbench/blocks.h"
#include "workbench/celtic.h"
#include "workbench/dna.h"
#include "workbench/worm.h"

int32_t file_creation_date = 0;
int tangle_holder_bead_offset = 0;
bool native_twist_seen = false;
int native_fraction[2] = {0, 0};
bool save_Twst_sections_to_file = false;
void (*knot_file_command_line_runner)(const char* text) = nullptr;

namespace {

bool bad_section(const char* tag) {
    complain("!bad %s section", tag);
    return false;
}

// the component the sections after the last "comp" belong to; none before the first
bool have_component(const char* tag) { return number_of_components >= 1 || bad_section(tag); }

int read_exact(FILE* f, void* into, int n) { return n <= 0 ? 1 : fread(into, 1, static_cast<size_t>(n), f) == static_cast<size_t>(n); }

// --- component sections

int handle_comp_section() {
    par_location_dirty = 1;
    if (number_of_components >= max_number_components - 1) {
        complain("!too many components");
        return 0;
    }
    FilamentC& c = links[number_of_components];
    c.first = number_of_beads;
    c.last = -1;
    c.closed = 1;
    c.flags = 0;
    c.name[0] = 0;
    number_of_components++;
    return 1;
}

int handle_Attr_section(FILE* f) {
    int32_t v;
    if (!read_int(&v, f)) return bad_section("Attr");
    if (!have_component("Attr")) return 0;
    links[number_of_components - 1].closed = v & 1;
    return 1;
}

int handle_Mcyl_section(FILE* f) {
    float v;
    if (!read_float(&v, f)) return bad_section("Mcyl");
    if (!have_component("Mcyl")) return 0;
    links[number_of_components - 1].cyl_rad = v;
    return 1;
}

int handle_Twst_section(FILE* f) {
    native_twist_seen = true;
    float v;
    if (!read_float(&v, f)) return bad_section("Twst");
    if (number_of_components < 1) {
        complain("!bad value for number of components in  handle_Twst_section ()");
        return 0;
    }
    links[number_of_components - 1].twist = v;
    return 1;
}

int handle_COLR_section(FILE* f) {
    int32_t L;
    if (!read_section_length(f, "COLR", &L)) return 0;
    if (L != 12) {
        complain("!COLR section wrong size");
        return 0;
    }
    if (!have_component("COLR")) return 0;
    float rgb[3];
    for (float& v : rgb)
        if (!read_float(&v, f)) return bad_section("COLR");
    for (int k = 0; k < 3; k++) links[number_of_components - 1].colour[k] = rgb[k];
    if (knot_drawing_mode & 0x1) par_smooth_tubes_colouring_mode = 4;
    if (knot_drawing_mode & 0x2) par_cylinder_colouring_mode = 4;
    return 1;
}

int handle_NAMC_section(FILE* f) {
    int32_t L;
    if (!read_section_length(f, "NAMC", &L)) return 0;
    if (L > max_file_text || !have_component("NAMC")) return bad_section("NAMC");
    char text[max_file_text + 1] = {};
    if (!read_exact(f, text, L)) return bad_section("NAMC");
    if (L <= component_name_limit) memcpy(links[number_of_components - 1].name, text, static_cast<size_t>(L) + 1);
    return 1;
}

// the bead count of a position section of length L with records of size record after a fixed head;
// -1 (after the complaint) when it is not a whole number, at least one, of records or the beads do not fit
int position_count(const char* tag, int32_t L, int head, int record) {
    if (L < head + record - (tag[3] == 'C' ? 3 : 0) || (L - head) % record != 0) {
        bad_section(tag);
        return -1;
    }
    const int n = (L - head) / record + (tag[3] == 'C' ? 1 : 0);
    if (static_cast<long long>(number_of_beads) + n >= max_number_beads) {
        complain("!too many beads (%d)", static_cast<int>(std::min<long long>(INT_MAX, 1LL * number_of_beads + n)));
        return -1;
    }
    return n;
}

// the n beads just placed from number_of_beads on become the end of the last component
void take_beads(int n) {
    number_of_beads += n;
    links[number_of_components - 1].last = number_of_beads - 1;
    fix_next_prev_numbering_in_component(number_of_components - 1);
}

int handle_LOC_section(FILE* f, const char* tag) {
    int32_t L;
    if (!read_section_length(f, tag, &L, true)) return 0;
    if (!have_component(tag)) return 0;
    const char form = tag[3];
    if (form == 'F' || form == 'D' || form == 'I') {
        const int n = position_count(tag, L, 0, form == 'D' ? 24 : 12);
        if (n < 0) return 0;
        for (int b = number_of_beads; b < number_of_beads + n; b++) {
            if (form == 'F') {
                for (int k = 0; k < 3; k++)
                    if (!read_real_as_float(&location[b][k], f)) return bad_section(tag);
            } else if (form == 'D') {
                read_dvector(location[b], f);
            } else {
                for (int k = 0; k < 3; k++) {
                    int32_t v;
                    if (!read_int(&v, f)) return bad_section(tag);
                    location[b][k] = v;
                }
            }
        }
        if (feof(f)) return bad_section(tag);
        take_beads(n);
        return 1;
    }
    if (form == 'S') {
        float s, origin[3];
        if (!read_float(&s, f)) return bad_section(tag);
        read_fvector(origin, f);
        const int n = position_count(tag, L, 16, 6);
        if (n < 0) return 0;
        for (int b = number_of_beads; b < number_of_beads + n; b++) {
            uint16_t q[3] = {0, 0, 0};
            read_usvector(q, f);
            for (int k = 0; k < 3; k++) location[b][k] = static_cast<double>(q[k]) * s + origin[k];
        }
        if (feof(f)) return bad_section(tag);
        take_beads(n);
        return 1;
    }
    // LOCC: step scales, the first bead, then one signed byte per axis and step
    const int n = position_count(tag, L, 24, 3);
    if (n < 0) return 0;
    float scale[3], start[3];
    read_fvector(scale, f);
    read_fvector(start, f);
    double at[3] = {start[0], start[1], start[2]};
    for (int k = 0; k < 3; k++) location[number_of_beads][k] = at[k];
    for (int b = number_of_beads + 1; b < number_of_beads + n; b++)
        for (int k = 0; k < 3; k++) {
            const int c = getc(f);
            if (c == EOF) return bad_section(tag);
            location[b][k] = at[k] += static_cast<signed char>(c) * static_cast<double>(scale[k]);
        }
    if (feof(f)) return bad_section(tag);
    take_beads(n);
    return 1;
}

// --- knot sections

int handle_NAME_section(FILE* f) {
    int32_t L;
    if (!read_section_length(f, "NAME", &L)) return 0;
    if (L > max_file_text) return bad_section("NAME");
    char* text = static_cast<char*>(calloc(static_cast<size_t>(L) + 3, 1));
    if (!text || !read_exact(f, text, L)) {
        free(text);
        return bad_section("NAME");
    }
    free(knot_name);
    knot_name = text;
    return 1;
}

int handle_IDEN_section(FILE* f) {
    int32_t L, count;
    if (!read_section_length(f, "IDEN", &L)) return 0;
    if (L < 4 || !read_int(&count, f)) return bad_section("IDEN");
    if (static_cast<uint32_t>(count) >= 1000001u) {
        complain("!absurd value of %d found for number of clusters", count);
        return 0;
    }
    number_identity_clusters = count;
    if (!allocate_cluster()) {
        complain("!skipping IDEN section");
        skip_N_bytes(f, L - 4);
        return 1;
    }
    if (L < 7) {
        skip_N_bytes(f, L - 4);
        return 1;
    }
    const int records = (L - 4) / 3;
    for (int r = 0; r < records; r++) {
        uint16_t bead = 0;
        read_unsigned_short(&bead, f);
        const int mark = getc(f);
        if (mark == EOF) return bad_section("IDEN");
        if (bead >= max_number_beads) {
            snprintf(oi_comment, sizeof oi_comment, "offset (%d) greater than maximum allowed (%d)\n", bead,
                     max_number_beads - 1);
            complain(oi_comment);
            return 0;
        }
        cluster[bead] = static_cast<signed char>(mark);
    }
    skip_N_bytes(f, (L - 4) % 3);
    return 1;
}

int handle_VIEW_section(FILE* f) {
    int32_t L;
    unsigned char bytes[128];
    if (!read_int(&L, f) || L < 128 || L > bytes_left(f) + 128 || !read_exact(f, bytes, 128)) {
        complain("!Read error.");
        return 0;
    }
    // least significant byte first, whatever the machine
    for (int k = 0; k < 16; k++) {
        uint64_t u = 0;
        for (int i = 7; i >= 0; i--) u = u << 8 | bytes[8 * k + i];
        memcpy(&rotL[k], &u, 8);
    }
    skip_N_bytes(f, L - 128);
    return 1;
}

int handle_VSCL_section(FILE* f) {
    int32_t L;
    if (!read_section_length(f, "VSCL", &L)) return 0;
    double v;
    if (read_real_as_float(&v, f)) par_vscale = v;
    skip_N_bytes(f, L - 4);
    return 1;
}

int handle_TXYZ_section(FILE* f) {
    int32_t L;
    if (!read_section_length(f, "TXYZ", &L)) return 0;
    double* into[3] = {&par_xtrans, &par_ytrans, &par_ztrans};
    for (double* p : into) {
        double v;
        if (read_real_as_float(&v, f)) *p = v;
    }
    skip_N_bytes(f, L - 12);
    return 1;
}

int handle_Iter_section(FILE* f) {
    int32_t v;
    if (!read_int(&v, f)) return bad_section("Iter");
    reset_par_iteration_value = v;
    return 1;
}

int handle_Date_section(FILE* f) {
    int32_t v;
    if (!read_int(&v, f)) return bad_section("Date");
    file_creation_date = v;
    return 1;
}

int handle_FRAC_section(FILE* f, int* fraction) {
    int32_t L;
    if (!read_section_length(f, "FRAC", &L)) return 0;
    int32_t a = 0, b = 0;
    if (L == 4) {
        read_int_as_short(&a, f);
        read_int_as_short(&b, f);
    } else if (L == 8) {
        read_int(&a, f);
        read_int(&b, f);
    } else {
        complain("!unknown size of %d for FRAC chunk", L);
        return 0;
    }
    if (feof(f)) return bad_section("FRAC");
    fraction[0] = a;
    fraction[1] = b;
    return 1;
}

int handle_MASS_section(FILE* f) {
    int32_t L;
    if (!read_section_length(f, "MASS", &L, true)) return 0;
    if (L % 4 != 0 || L / 4 != number_of_beads) {
        complain("!invalid data in MASS section");
        return 0;
    }
    for (int b = 0; b < number_of_beads; b++)
        if (!read_real_as_float(&mass[b], f)) return bad_section("MASS");
    rmasses_set_to_1 = 0;
    return 1;
}

int handle_THOL_section(FILE* f) {
    int32_t L;
    if (!read_section_length(f, "THOL", &L)) return 0;
    if (L < 16) {
        complain("!non-positive number of tangle holders");
        return 0;
    }
    if (L % 16 != 0) return bad_section("THOL");
    const int k = L / 16;
    if (number_of_tangle_holders + k > maximumNumberTangleHolders) {
        snprintf(output_buffer, sizeof output_buffer, "\n *** too many (%d) tangle holders\n\n",
                 number_of_tangle_holders + k);
        output_it(output_buffer);
        skip_N_bytes(f, L);
        return 1;
    }
    for (int h = number_of_tangle_holders; h < number_of_tangle_holders + k; h++) {
        TangleHolder& t = tangleholder[h];
        t.hand = 0;
        t.normalized = 0;
        t.holder_mass = 1.0;
        for (int c = 0; c < 4; c++) {
            int32_t v;
            if (!read_int(&v, f)) return bad_section("THOL");
            if (v < 0) {
                t.hand = 1;
                v = v == INT32_MIN ? INT32_MAX : -v;
            }
            const long long bead = static_cast<long long>(v) + tangle_holder_bead_offset;
            // a holder must name beads of the knot it came with
            if (bead >= number_of_beads) return bad_section("THOL");
            t.bead[c] = static_cast<int>(bead);
        }
    }
    number_of_tangle_holders += k;
    return 1;
}

int handle_COMM_section(FILE* f) {
    int32_t L;
    if (!read_int(&L, f)) return 0;
    if (L > max_comm_length) {
        complain("!Command line too long in COMM section.");
        return 0;
    }
    if (L < 0) return bad_section("COMM");
    char text[max_comm_length + 1] = {};
    if (!read_exact(f, text, L)) {
        complain("!Read error.");
        return 0;
    }
    if (knot_file_command_line_runner) knot_file_command_line_runner(text);
    return 1;
}

int handle_unknown_section(FILE* f, const char* tag) {
    for (int k = 0; k < 4; k++)
        if (!isalnum(static_cast<unsigned char>(tag[k]))) {
            complain("!found non-alphanumeric character in section name!");
            return 0;
        }
    if (par_debug_mode) {
        snprintf(output_buffer, sizeof output_buffer, "found `%s' section, skipping\n", tag);
        output_it(output_buffer);
    }
    if (!isupper(static_cast<unsigned char>(tag[0]))) return 1;
    int32_t v;
    if (!read_int(&v, f)) return bad_section(tag);
    if (isupper(static_cast<unsigned char>(tag[1]))) {
        if (par_debug_mode) {
            snprintf(output_buffer, sizeof output_buffer, "Skipping %d bytes.\n", v);
            output_it(output_buffer);
        }
        if (v > max_section_length) {
            complain("Unknown section has anomolous length of %d bytes.", v);
            return 0;
        }
        if (v < 0 || v > bytes_left(f)) return bad_section(tag);
        skip_N_bytes(f, v);
    } else if (par_debug_mode) {
        snprintf(output_buffer, sizeof output_buffer, "Reading data (int) %d\n", v);
        output_it(output_buffer);
    }
    return 1;
}

}  // namespace

int readNodariumNativeFormat(FILE* f) {
    // the file's command lines, however many and whatever they load, share one budget of time
    struct HoldBudget {
        HoldBudget() { hold_outside_budget(); }
        ~HoldBudget() { release_outside_budget(); }
        HoldBudget(const HoldBudget&) = delete;
        HoldBudget& operator=(const HoldBudget&) = delete;
    } hold;
    for (int c;;) {
        c = getc(f);
        if (c == EOF) return 0;
        if (c == '\f') break;
    }
    getc(f);
    native_twist_seen = false;
    resetMetas();
    for (;;) {
        char tag[5] = {};
        if (fread(tag, 1, 4, f) != 4) {
            complain("!end of data before end of file");
            number_of_beads = number_of_components = 0;
            return 0;
        }
        int ok;
        if (strcmp(tag, "endf") == 0) return 1;
        if (strcmp(tag, "comp") == 0) ok = handle_comp_section();
        else if (strcmp(tag, "Attr") == 0) ok = handle_Attr_section(f);
        else if (strcmp(tag, "Mcyl") == 0) ok = handle_Mcyl_section(f);
        else if (strcmp(tag, "COLR") == 0) ok = handle_COLR_section(f);
        else if (strcmp(tag, "Twst") == 0) ok = handle_Twst_section(f);
        else if (strcmp(tag, "NAMC") == 0) ok = handle_NAMC_section(f);
        else if (strcmp(tag, "LOCF") == 0 || strcmp(tag, "LOCD") == 0 || strcmp(tag, "LOCI") == 0 ||
                 strcmp(tag, "LOCS") == 0 || strcmp(tag, "LOCC") == 0)
            ok = handle_LOC_section(f, tag);
        else if (strcmp(tag, "CUBE") == 0) ok = have_component("CUBE") && handle_CUBE_section(f);
        else if (strcmp(tag, "TRIA") == 0) ok = have_component("TRIA") && handle_TRIA_section_ND(f);
        else if (strcmp(tag, "ATGC") == 0) ok = have_component("ATGC") && handle_ATGC_section_ND(f);
        else if (strcmp(tag, "NAME") == 0) ok = handle_NAME_section(f);
        else if (strcmp(tag, "META") == 0) ok = handle_META_section(f);
        else if (strcmp(tag, "IDEN") == 0) ok = handle_IDEN_section(f);
        else if (strcmp(tag, "VIEW") == 0) ok = handle_VIEW_section(f);
        else if (strcmp(tag, "VSCL") == 0) ok = handle_VSCL_section(f);
        else if (strcmp(tag, "TXYZ") == 0) ok = handle_TXYZ_section(f);
        else if (strcmp(tag, "CBC1") == 0) ok = handle_CBC1_section(f);
        else if (strcmp(tag, "Iter") == 0) ok = handle_Iter_section(f);
        else if (strcmp(tag, "Date") == 0) ok = handle_Date_section(f);
        else if (strcmp(tag, "FRAC") == 0) ok = handle_FRAC_section(f, native_fraction);
        else if (strcmp(tag, "MASS") == 0) ok = handle_MASS_section(f);
        else if (strcmp(tag, "THOL") == 0) ok = handle_THOL_section(f);
        else if (strcmp(tag, "COMM") == 0) ok = handle_COMM_section(f);
        else if (strcmp(tag, "DNAL") == 0) ok = handle_DNAL_section(f);
        else if (strcmp(tag, "WORM") == 0) ok = handle_WORM_section(f);
        else if (strcmp(tag, "CELT") == 0) ok = handle_CELT_section(f);
        else if (strcmp(tag, "BLOK") == 0) ok = handle_BLOK_section(f);
        else {
            if (par_debug_mode) fprintf(stderr, "\nunknown Section -->%s<--\n", tag);
            ok = handle_unknown_section(f, tag);
        }
        if (!ok) return 0;
    }
}

namespace {
void put_tag(const char* tag, FILE* f) { fwrite(tag, 1, 4, f); }
void put_int(int32_t v, FILE* f) { write_int(&v, f); }
void put_text_section(const char* tag, const char* text, FILE* f) {
    const int32_t n = static_cast<int32_t>(strlen(text));
    put_tag(tag, f);
    put_int(n, f);
    fwrite(text, 1, static_cast<size_t>(n), f);
}
// half away from zero
int round_half_away(double x) { return static_cast<int>(x < 0 ? -std::floor(-x + 0.5) : std::floor(x + 0.5)); }

void write_IDEN(FILE* f) {
    if (number_of_beads >= 64001) {
        complain("!too many beads (%d) to save clusters", number_of_beads);
        return;
    }
    int k = 0;
    for (int b = 0; b < number_of_beads; b++) k += cluster && cluster[b] != 0;
    put_tag("IDEN", f);
    put_int(4 + 3 * k, f);
    put_int(number_identity_clusters, f);
    for (int b = 0; cluster && b < number_of_beads; b++)
        if (cluster[b] != 0) {
            const uint16_t bead = static_cast<uint16_t>(b);
            write_unsigned_short(&bead, f);
            putc(static_cast<unsigned char>(cluster[b]), f);
        }
}

void write_positions(FILE* f, int c, int format) {
    const int first = links[c].first, last = links[c].last, n = last - first + 1;
    switch (format) {
        case 0:
            put_tag("LOCF", f);
            put_int(12 * n, f);
            for (int b = first; b <= last; b++) write_vector_as_fvector(location[b], f);
            break;
        case 14:
            put_tag("LOCD", f);
            put_int(24 * n, f);
            for (int b = first; b <= last; b++) write_dvector(location[b], f);
            break;
        case 4: {
            put_tag("LOCI", f);
            put_int(12 * n, f);
            int moved = 0;
            for (int b = first; b <= last; b++) {
                bool far = false;
                for (int k = 0; k < 3; k++) {
                    const int32_t v = round_to_long(location[b][k]);
                    far = far || std::fabs(v - location[b][k]) > 0.01;
                    write_int(&v, f);
                }
                moved += far;
            }
            if (moved) complain("!some vertices (%d) had locations moved significantly", moved);
            break;
        }
        case 1: {
            double mx[3], mn[3];
            find_component_extent(mx, mn, c);
            double s = 0;
            for (int k = 0; k < 3; k++) s = std::max(s, mx[k] - mn[k]);
            s /= 64000.0;
            put_tag("LOCS", f);
            put_int(6 * n + 16, f);
            write_real_as_float(&s, f);
            write_vector_as_fvector(mn, f);
            // the origin as the reader will see it, so the packed offsets are measured from the same point
            float m[3] = {static_cast<float>(mn[0]), static_cast<float>(mn[1]), static_cast<float>(mn[2])};
            const float sf = static_cast<float>(s);
            for (int b = first; b <= last; b++) {
                uint16_t q[3];
                for (int k = 0; k < 3; k++) {
                    const double v = sf > 0 ? std::floor((location[b][k] - m[k]) * (1.0 / sf) + 0.5) : 0;
                    q[k] = static_cast<uint16_t>(std::clamp(v, 0.0, 65535.0));
                }
                write_usvector(q, f);
            }
            break;
        }
        case 2: {
            double scale[3] = {0, 0, 0};
            const int steps = links[c].closed ? n : n - 1;
            for (int i = 0; i < steps; i++) {
                const int a = first + i, b = first + (i + 1) % n;
                for (int k = 0; k < 3; k++) scale[k] = std::max(scale[k], std::fabs(location[b][k] - location[a][k]));
            }
            for (double& s : scale) s *= 0.008;
            put_tag("LOCC", f);
            put_int(3 * (n - 1) + 24, f);
            write_vector_as_fvector(scale, f);
            write_vector_as_fvector(location[first], f);
            const float sf[3] = {static_cast<float>(scale[0]), static_cast<float>(scale[1]),
                                 static_cast<float>(scale[2])};
            for (int b = first; b < last; b++)
                for (int k = 0; k < 3; k++) {
                    const double inv = sf[k] != 0 ? 1.0 / sf[k] : 1.0;
                    const int q = std::clamp(round_half_away((location[b + 1][k] - location[b][k]) * inv), -128, 127);
                    putc(static_cast<unsigned char>(static_cast<signed char>(q)), f);
                }
            break;
        }
        default:
            complain("!bad value (%d) for save format", format);
    }
}
}  // namespace

bool save_native_knot_file(FILE* f, int format) {
    fputs(native_magic, f);
    fputs("  \f\n", f);
    if (knot_name) put_text_section("NAME", knot_name, f);
    if (meta_has_name_values_pairs()) save_META_section(f);
    if (dna_solution_found) save_DNAL_section(f);
    if (number_identity_clusters > 0) write_IDEN(f);
    if (par_sview >= 1) {
        put_tag("VIEW", f);
        put_int(128, f);
        for (double v : rotL) {
            uint64_t u;
            memcpy(&u, &v, 8);
            for (int i = 0; i < 8; i++) putc(static_cast<int>((u >> (8 * i)) & 0xff), f);
        }
    }
    if (par_sview >= 2) {
        put_tag("VSCL", f);
        put_int(4, f);
        write_real_as_float(&par_vscale, f);
    }
    if (par_sview >= 3) {
        put_tag("TXYZ", f);
        put_int(12, f);
        const double t[3] = {par_xtrans, par_ytrans, par_ztrans};
        write_vector_as_fvector(t, f);
    }
    if (cbc_mode_enabled) save_CBC1_section(f);
    if (par_iteration_save) {
        put_tag("Iter", f);
        put_int(par_iteration, f);
    }
    if (par_save_file_creation_date) {
        put_tag("Date", f);
        put_int(static_cast<int32_t>(static_cast<uint32_t>(time(nullptr))), f);
    }
    if (rational_knot_value[1] != 0) {
        const int a = rational_knot_value[0], b = rational_knot_value[1];
        put_tag("FRAC", f);
        if (a >= -32000 && a <= 32000 && b >= -32000 && b <= 32000) {
            put_int(4, f);
            write_int_as_short(&a, f);
            write_int_as_short(&b, f);
        } else {
            put_int(8, f);
            put_int(a, f);
            put_int(b, f);
        }
    }
    if (has_worms) save_WORM_section(f);
    save_BLOK_sections(f);
    if (format == 4) translate_to_lattice();
    for (int c = 0; c < number_of_components; c++) {
        const FilamentC& l = links[c];
        put_tag("comp", f);
        put_tag("Attr", f);
        put_int(l.closed ? 1 : 0, f);
        if (multi_cylinder_radius) {
            put_tag("Mcyl", f);
            write_real_as_float(&l.cyl_rad, f);
        }
        if (par_smooth_tubes_colouring_mode == 4 || par_cylinder_colouring_mode == 4) {
            put_tag("COLR", f);
            put_int(12, f);
            write_vector_as_fvector(l.colour, f);
        }
        if (par_individual_twist && save_Twst_sections_to_file) {
            put_tag("Twst", f);
            write_real_as_float(&l.twist, f);
        }
        if (l.name[0]) put_text_section("NAMC", l.name, f);
        if (format == 21) {
            if (!save_component_CUBE(f, c)) {
                complain("!bad increment seen!  this file format is for cubic lattice knots only");
                return false;
            }
        } else {
            write_positions(f, c, format);
        }
        if (triad_kounter > 0 && bp_triad) save_TRIA_section_ND(f, c);
        if (atgc_kounter > 0 && atgc) save_ATGC_section_ND(f, c);
    }
    if (celtic_drawing_cells) save_CELT_section(f);
    if (save_rmasses) {
        put_tag("MASS", f);
        put_int(4 * number_of_beads, f);
        for (int b = 0; b < number_of_beads; b++) write_real_as_float(&mass[b], f);
    }
    if (number_of_tangle_holders > 0) {
        put_tag("THOL", f);
        put_int(16 * number_of_tangle_holders, f);
        for (int h = 0; h < number_of_tangle_holders; h++)
            for (int k = 0; k < 4; k++) put_int(tangleholder[h].hand == 1 ? -tangleholder[h].bead[k] : tangleholder[h].bead[k], f);
    }
    fputs("endf\n\n\n\n", f);
    return true;
}

// custom_colours.cpp — the custom bead and cylinder colours, their CBC1 file section and `cbc`.
#include "render/custom_colours.h"

#include <cmath>
#include <cstring>

#include "command/arguments.h"
#include "foundation/binary_fields.h"
#include "foundation/colours.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/parameters.h"
#include "foundation/run_flags.h"
#include "model/arrays.h"
#include "model/iterators.h"
#include "render/beads.h"
#include "render/draw.h"
#include "render/materials.h"

std::vector<BeadCylRecord> beadcyl;
float cbc_max_radius = 0.5f;
bool cbc_debug = false;

namespace {
// bytes of one record in the file
constexpr int record_bytes = 11;
bool first_use = true;
// the command strings cbcInit empties; nothing fills them
std::vector<std::string> cbc_strings;

uint8_t radius_code(double radius) {
    const double x = radius * 255 / cbc_max_radius;
    const double rounded = x < 0 ? -std::floor(-x + 0.5) : std::floor(x + 0.5);
    if (!(rounded > 0)) return 0;  // NaN too
    return rounded >= 255 ? 255 : static_cast<uint8_t>(rounded);
}

double radius_of_code(uint8_t code) {
    const float product = cbc_max_radius * static_cast<float>(code);
    return product / 255.0;
}

void read_record(BeadCylRecord& r, const unsigned char* bytes) {
    memcpy(r.bead_rgba, bytes, 4);
    memcpy(r.cyl_rgba, bytes + 4, 4);
    r.bead_radius_code = bytes[8];
    r.cyl_radius_code = bytes[9];
    r.reserved = bytes[10];
}

void set_colour_bytes(int lo, int hi, bool bead, const int rgba[4]) {
    for (int b = lo; b <= hi; b++) {
        BeadCylRecord& r = beadcyl[static_cast<size_t>(b)];
        uint8_t* bytes = bead ? r.bead_rgba : r.cyl_rgba;
        double* colour = bead ? r.bead_colour : r.cyl_colour;
        for (int k = 0; k < 4; k++) bytes[k] = static_cast<uint8_t>(rgba[k]);
        for (int k = 0; k < 3; k++) colour[k] = rgba[k] / 255.0;
        (bead ? r.bead_alpha : r.cyl_alpha) = rgba[3] / 255.0;
    }
}

void set_radius(int lo, int hi, bool bead, double radius) {
    const uint8_t code = radius_code(radius);
    const double drawn = cbc_max_radius * code / 255.0;
    for (int b = lo; b <= hi; b++) {
        BeadCylRecord& r = beadcyl[static_cast<size_t>(b)];
        (bead ? r.bead_radius_code : r.cyl_radius_code) = code;
        (bead ? r.bead_radius : r.cyl_radius) = drawn;
    }
}

// the range words follow the option word and its value
bool range_of(char words[][command_word_size], const int* ints, const unsigned char* types, int npar, int* lo,
              int* hi) {
    return getminmax(npar, words[3], types[2], ints[2], words[4], types[3], ints[3], lo, hi) != 0;
}

// "bcol" and "ccol"; false when refused
bool colour_option(bool bead, char words[][command_word_size], int* ints, unsigned char* types, int npar) {
    if (npar < 2) return false;
    if (types[1] != PAR_WORD) {
        snprintf(output_buffer, sizeof output_buffer, "`%s' is not a colour name", words[2]);
        complain(output_buffer);
        return false;
    }
    int rgba[4];
    if (!get_colour_by_name(words[2], &rgba[0], &rgba[1], &rgba[2], &rgba[3], nullptr, nullptr, nullptr, nullptr,
                            nullptr))
        return false;
    int lo, hi;
    if (!range_of(words, ints, types, npar, &lo, &hi)) return false;
    set_colour_bytes(lo, hi, bead, rgba);
    return true;
}

// "brad" and "crad"; false when refused
bool radius_option(bool bead, char words[][command_word_size], int* ints, double* reals, unsigned char* types,
                   int npar) {
    if (npar < 2) return false;
    if (types[1] != PAR_INT && types[1] != PAR_REAL) {
        complain("!`%s' is not a number!\n", words[2]);
        return false;
    }
    const double radius = types[1] == PAR_INT ? ints[1] : reals[1];
    int lo, hi;
    if (!range_of(words, ints, types, npar, &lo, &hi)) return false;
    set_radius(lo, hi, bead, radius);
    return true;
}
}  // namespace

void cbcAlloc() {
    if (static_cast<int>(beadcyl.size()) < max_number_beads) beadcyl.resize(static_cast<size_t>(max_number_beads));
}

void setValues(int n) {
    if (cbc_debug) {
        snprintf(output_buffer, sizeof output_buffer, "setValues!!! maxRadius is %f\n", cbc_max_radius);
        fputs(output_buffer, stdout);
    }
    if (n > static_cast<int>(beadcyl.size())) n = static_cast<int>(beadcyl.size());
    for (int i = 0; i < n; i++) {
        BeadCylRecord& r = beadcyl[static_cast<size_t>(i)];
        r.bead_radius = radius_of_code(r.bead_radius_code);
        r.cyl_radius = radius_of_code(r.cyl_radius_code);
        for (int k = 0; k < 3; k++) {
            r.bead_colour[k] = r.bead_rgba[k] / 255.0;
            r.cyl_colour[k] = r.cyl_rgba[k] / 255.0;
        }
        r.bead_alpha = r.bead_rgba[3] / 255.0;
        r.cyl_alpha = r.cyl_rgba[3] / 255.0;
        if (cbc_debug) {
            printf("b%d: %f %f %f %f\n", i, r.bead_colour[0], r.bead_colour[1], r.bead_colour[2], r.bead_alpha);
            printf("c%d: %f %f %f %f\n", i, r.cyl_colour[0], r.cyl_colour[1], r.cyl_colour[2], r.cyl_alpha);
        }
    }
    fflush(stdout);
}

int handle_CBC1_section(FILE* f) {
    cbcAlloc();
    int32_t L;
    // the payload is bounded by the file, not by the section limit: a large knot has a long one
    if (!read_section_length(f, "CBC1", &L, true)) return 0;
    // shorter than the max radius itself: the section cannot be what it says
    if (L < 4) {
        complain("!bad %s section", "CBC1");
        return 0;
    }
    const int n = (L - 4) / record_bytes;
    std::vector<unsigned char> bytes(static_cast<size_t>(n) * record_bytes);
    if (n > 0 && fread(bytes.data(), 1, bytes.size(), f) != bytes.size()) {
        complain("!bad %s section", "CBC1");
        return 0;
    }
    float max_radius = cbc_max_radius;
    if (!read_float(&max_radius, f)) {
        complain("!bad %s section", "CBC1");
        return 0;
    }
    // bytes the length declares beyond the last whole record belong to this section, not the next
    for (int k = (L - 4) % record_bytes; k > 0; k--) getc(f);
    if (n > static_cast<int>(beadcyl.size())) beadcyl.resize(static_cast<size_t>(n));
    for (int i = 0; i < n; i++) read_record(beadcyl[static_cast<size_t>(i)], &bytes[static_cast<size_t>(i) * record_bytes]);
    cbc_max_radius = max_radius;
    setValues(n);
    return 1;
}

void save_CBC1_section(FILE* f) {
    if (number_of_beads < 3) return;
    // records exist for every bead the arrays hold, even beads added since the last `cbc`
    cbcAlloc();
    fwrite("CBC1", 1, 4, f);
    const int32_t length = record_bytes * number_of_beads + 4;
    write_int(&length, f);
    for (int b = 0; b < number_of_beads; b++) {
        const BeadCylRecord& r = beadcyl[static_cast<size_t>(b)];
        unsigned char bytes[record_bytes];
        memcpy(bytes, r.bead_rgba, 4);
        memcpy(bytes + 4, r.cyl_rgba, 4);
        bytes[8] = r.bead_radius_code;
        bytes[9] = r.cyl_radius_code;
        bytes[10] = r.reserved;
        fwrite(bytes, 1, record_bytes, f);
    }
    write_float(&cbc_max_radius, f);
}

int getminmax(int count, const char* first_word, unsigned char first_type, int first_int, const char* second_word,
              unsigned char second_type, int second_int, int* lo, int* hi) {
    if (count <= 2) {
        *lo = 0;
        *hi = number_of_beads - 1;
        return 1;
    }
    if (count == 3) {
        if (first_type != PAR_INT) {
            complain("!expecting an integer, got `%s'", first_word);
            return 0;
        }
        if (first_int < 0 || first_int >= number_of_beads) {
            complain("!bad value of %d for bead index", first_int);
            return 0;
        }
        *lo = *hi = first_int;
        return 1;
    }
    const bool by_component = strcmp(first_word, "comp") == 0;
    if (count > 4 || (first_type != PAR_INT && !by_component)) {
        complain("!bad bead range (use BEAD, FIRST LAST or comp COMPONENT)");
        return 0;
    }
    if (second_type != PAR_INT) {
        complain("!expecting an integer, got `%s'", second_word);
        return 0;
    }
    if (by_component) {
        if (second_int < 0 || second_int >= number_of_components) {
            complain("!no component numbered `%d", second_int);
            return 0;
        }
        *lo = links[second_int].first;
        *hi = links[second_int].last;
        return 1;
    }
    if (first_int < 0 || second_int >= number_of_beads) {
        complain("!at least one bad value of %d or %d for bead index", first_int, second_int);
        return 0;
    }
    *lo = first_int;
    *hi = second_int;
    return 1;
}

void draw_cbc_cylinder(int bead, int) {
    const BeadCylRecord& r = beadcyl[static_cast<size_t>(bead)];
    set_alpha("cyl", r.cyl_alpha, 1);
    new_set_material_rgb("cyl", r.cyl_colour[0], r.cyl_colour[1], r.cyl_colour[2], "", 4);
    draw_cylinder(location[bead], location[next_bead[bead]], r.cyl_radius);
    set_alpha("bead", r.bead_alpha, 1);
    new_set_material_rgb("bead", r.bead_colour[0], r.bead_colour[1], r.bead_colour[2], "", 4);
    draw_bead(bead, r.bead_radius, nullptr);
}

void customBeadsCylsDraw() {
    // the arrays may have grown since the records were last grown
    cbcAlloc();
    for_all_cylinders(draw_cbc_cylinder);
    for (int c = 0; c < number_of_components; c++) {
        if (links[c].closed) continue;
        // drawn in whatever opacity the bead material last had
        const BeadCylRecord& r = beadcyl[static_cast<size_t>(links[c].last)];
        new_set_material_rgb("bead", r.bead_colour[0], r.bead_colour[1], r.bead_colour[2], "", 4);
        draw_bead(links[c].last, r.bead_radius, nullptr);
    }
}

void cbcInit() { cbc_strings.clear(); }

void cbc_command(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar) {
    if (!doing_graphics) return;
    if (first_use) {
        new_set_material_rgb("bead", 0, 0, 0, "e", 5);
        first_use = false;
    }
    cbcAlloc();
    const char* option = npar >= 1 ? words[1] : "";
    bool done = true;
    if (strcmp(option, "bcol") == 0) done = colour_option(true, words, ints, types, npar);
    else if (strcmp(option, "ccol") == 0) done = colour_option(false, words, ints, types, npar);
    else if (strcmp(option, "brad") == 0) done = radius_option(true, words, ints, reals, types, npar);
    else if (strcmp(option, "crad") == 0) done = radius_option(false, words, ints, reals, types, npar);
    else if (strcmp(option, "init") == 0) cbcInit();
    else if (strcmp(option, "on") == 0) cbc_mode_enabled = true;
    else if (strcmp(option, "off") == 0) {
        cbc_mode_enabled = false;
        set_surfaces();
    } else if (strcmp(option, "toggle") == 0) {
        cbc_mode_enabled = !cbc_mode_enabled;
        if (!cbc_mode_enabled) set_surfaces();
    } else if (strcmp(option, "colour") == 0) {
        int c[4];
        double d[4];
        if (get_colour_by_name(words[2], &c[0], &c[1], &c[2], &c[3], &d[0], &d[1], &d[2], &d[3], nullptr)) {
            snprintf(output_buffer, sizeof output_buffer, "%d %d %d %d   %f %f %f %f\n", c[0], c[1], c[2], c[3],
                     d[0], d[1], d[2], d[3]);
            output_it(output_buffer);
        }
    } else if (strcmp(option, "debug") == 0) {
        cbc_debug = !cbc_debug;
        output_it(cbc_debug ? "debug is on\n" : "debug is off\n");
    } else {
        output_it("cbc: unknown option `%s'\n", option);
        done = false;
    }
    if (done) par_dirty = 1;
}

void DISPATCH_customBeadsCyls() { commandDispatch::addCallback("cbc,CBC", cbc_command); }

// bead_colours.cpp — the custom bead and cylinder colour records and their CBC1 file section.
#include "model/bead_colours.h"

#include <cmath>
#include <cstring>

#include "foundation/binary_fields.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "model/arrays.h"

std::vector<BeadCylRecord> beadcyl;
float cbc_max_radius = 0.5f;
bool cbc_debug = false;

namespace {
// bytes of one record in the file
constexpr int record_bytes = 11;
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
}  // namespace

void cbcSetColour(int lo, int hi, bool bead, const int rgba[4]) {
    for (int b = lo; b <= hi; b++) {
        BeadCylRecord& r = beadcyl[static_cast<size_t>(b)];
        uint8_t* bytes = bead ? r.bead_rgba : r.cyl_rgba;
        double* colour = bead ? r.bead_colour : r.cyl_colour;
        for (int k = 0; k < 4; k++) bytes[k] = static_cast<uint8_t>(rgba[k]);
        for (int k = 0; k < 3; k++) colour[k] = rgba[k] / 255.0;
        (bead ? r.bead_alpha : r.cyl_alpha) = rgba[3] / 255.0;
    }
}

void cbcSetRadius(int lo, int hi, bool bead, double radius) {
    const uint8_t code = radius_code(radius);
    const double drawn = cbc_max_radius * code / 255.0;
    for (int b = lo; b <= hi; b++) {
        BeadCylRecord& r = beadcyl[static_cast<size_t>(b)];
        (bead ? r.bead_radius_code : r.cyl_radius_code) = code;
        (bead ? r.bead_radius : r.cyl_radius) = drawn;
    }
}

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

void cbcInit() { cbc_strings.clear(); }


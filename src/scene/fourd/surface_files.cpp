// surface_files.cpp — saving and loading spun surfaces.
#include "scene/fourd/surface_files.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "foundation/binary_fields.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/files.h"
#include "foundation/parameters.h"
#include "foundation/strings.h"
#include "scene/four_d.h"
#include "scene/fourd/spin.h"
#include "scene/specials.h"

namespace {
// Writes the spun surface to a binary file and reads it back, or reads it from text, by way of the
// shared spinSegment4d table. Both readers gather their records in a local vector and hand it to
// take_surface only once the whole file has been accepted, so a bad file leaves the surface on
// show untouched. take_surface then sets the flags that make the program treat the table as a spun
// knot.
constexpr int32_t magic = ('N' << 24) | ('D' << 16) | ('4' << 8) | 'D';
constexpr uint32_t load_colour = 68u | (136u << 8) | (170u << 16) | (255u << 24);

bool ends_with_ignoring_case(const std::string& s, const char* tail) {
    const size_t n = strlen(tail);
    // The length test keeps s.size() - n from wrapping round, since both are unsigned.
    if (s.size() < n) return false;
    for (size_t k = 0; k < n; k++)
        if (tolower(static_cast<unsigned char>(s[s.size() - n + k])) != tolower(static_cast<unsigned char>(tail[k])))
            return false;
    return true;
}

// the loaded records replace the surface, which is then shown as a spun knot that is never respun
void take_surface(std::vector<SpinSegment4d>& records, const char* name) {
    // The size test looks at the old table, so it has to come before the move.
    if (records.size() > spinSegment4d.size())
        print_formatted("getting memory for %d SpinSegment4ds\n", static_cast<int>(records.size()));
    spinSegment4d = std::move(records);
    number_of_spin_segments = static_cast<int>(spinSegment4d.size());
    print_formatted("data loaded from file `%s'!!!!!!!!**!!\n", name);
    // With spin_it still set, the next spin would rebuild the table from the knot and lose the
    // loaded records.
    spin_it = 0;
    knot_type_4d = 2;
    suspended = 0;
    knot_drawing_mode = 2048;
    spun = 1;
    extern_4d_surf = 1;
    par_dirty = 1;
    set_special_mode("-intro", "", 1);
    project_it_only();
}

void load_text_surface(const char* name) {
    FILE* f = nullptr;
    if (!open_file(name, "rb", &f)) return;
    std::vector<SpinSegment4d> records;
    char line[555];
    while (fgets(line, sizeof line, f)) {
        std::vector<double> values;
        // atof turns a piece that is no number into 0, so only the count of pieces is checked, not
        // their spelling.
        for (char* piece = strtok(line, " \n\r"); piece; piece = strtok(nullptr, " \n\r")) values.push_back(atof(piece));
        if (values.empty()) continue;
        const int n = static_cast<int>(values.size());
        if (n < 12) {
            complain("!expecting at least 12 coordinates, found %d", n);
            close_file(f);
            return;
        }
        // Counts of 13, or of 17 and more, end here with a message of their own; only sixteen
        // numbers, four for each corner in turn, make a record.
        if (n != 16) {
            complain("!inappropriate number of coordinates (%d)", n);
            close_file(f);
            return;
        }
        SpinSegment4d s{};
        for (int k = 0; k < 4; k++) s.corner[k] = {values[4 * k], values[4 * k + 1], values[4 * k + 2], values[4 * k + 3]};
        s.colour = load_colour;
        s.active = 1;
        records.push_back(s);
    }
    close_file(f);
    take_surface(records, name);
}
}  // namespace

void save_spun_knot(const char* name, int npar) {
    // Without a name the file is surface.4ds; "knot" becomes knot.4ds, while "KNOT.4DS" is kept as
    // it stands.
    std::string file = npar >= 1 && name && name[0] ? name : "surface";
    if (!ends_with_ignoring_case(file, ".4ds")) file += ".4ds";
    FILE* f = nullptr;
    if (!open_file(file.c_str(), "wb", &f)) return;
    write_int(&magic, f);
    const int32_t count = number_of_spin_segments;
    write_int(&count, f);
    for (int i = 0; i < number_of_spin_segments; i++)
        for (const vector4& c : spinSegment4d[static_cast<size_t>(i)].corner) {
            // Four corners of four floats make 64 bytes a record, the size load_spun_knot counts
            // on. The doubles are narrowed to float, and neither colour nor active is stored.
            const float v[4] = {static_cast<float>(c.x), static_cast<float>(c.y), static_cast<float>(c.z),
                                static_cast<float>(c.w)};
            for (const float& x : v) write_float(&x, f);
        }
    if (!close_file(f)) return;
    print_formatted("Data saved to file `%s'.\n", file.c_str());
}

void load_spun_knot(const char* name, int npar) {
    if (npar < 1 || !name || !name[0]) {
        complain("!needs a file name");
        return;
    }
    if (ends_with_ignoring_case(name, ".txt")) {
        load_text_surface(name);
        return;
    }
    FILE* f = nullptr;
    if (!open_file(name, "rb", &f)) return;
    int32_t m = 0, count = 0;
    if (!read_int(&m, f) || m != magic) {
        complain("!bad magic number");
        close_file(f);
        return;
    }
    struct stat st {};
    const long long size = fstat(fileno(f), &st) == 0 ? static_cast<long long>(st.st_size) : 0;
    // The count is tested before it sizes the vector: 8 header bytes and 64 for each record must
    // fit in the file, so 10 records need at least 648 bytes. If fstat fails, size is 0 and every
    // count is refused. 64LL keeps the product from overflowing an int.
    if (!read_int(&count, f) || count < 0 || 8 + 64LL * count > size) {
        char text[400];
        snprintf(text, sizeof text, "!bad count (%d) of surface records in `%s'", count, name);
        complain(text);
        close_file(f);
        return;
    }
    std::vector<SpinSegment4d> records(static_cast<size_t>(count));
    for (SpinSegment4d& s : records) {
        for (vector4& c : s.corner) {
            float v[4];
            for (float& x : v)
                if (!read_float(&x, f)) {
                    complain("!unexpected end of file");
                    close_file(f);
                    return;
                }
            c = {v[0], v[1], v[2], v[3]};
        }
        s.colour = load_colour;
        s.active = 1;
        // A first corner with x and y of 12345 marks a record whose z carries the active value, so
        // a z of 3 gives active 3. The corner stays in the record, and saving the surface again
        // therefore keeps the mark.
        if (std::lround(s.corner[0].x) == 12345 && std::lround(s.corner[0].y) == 12345) {
            s.active = static_cast<uint8_t>(std::lround(s.corner[0].z) & 0xff);
            if (par_verbose >= 3) print_formatted("%d:%d  ", static_cast<int>(&s - records.data()), s.active);
        }
    }
    close_file(f);
    take_surface(records, name);
}

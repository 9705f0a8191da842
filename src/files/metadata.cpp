// metadata.cpp — the META sections of the native file.
#include "files/metadata.h"

#include <string>

#include "files/native_file.h"
#include "foundation/binary_fields.h"
#include "foundation/checked_math.h"
#include "foundation/complain.h"
#include "model/dictionary.h"

int save_META_section(FILE* f) {
    for (const auto& [name, value] : metasClassic.all()) {
        const int32_t a = static_cast<int32_t>(name.size()), b = static_cast<int32_t>(value.size());
        const int32_t length = 4 + a + b;
        fputs("META", f);
        write_int(&length, f);
        write_int(&a, f);
        fwrite(name.data(), 1, name.size(), f);
        fwrite(value.data(), 1, value.size(), f);
    }
    return 1;
}

int handle_META_section(FILE* f) {
    int32_t L, a;
    if (!read_section_length(f, "META", &L) || !read_int(&a, f)) return 0;
    // in 64 bits: a file may give any two lengths, and their difference need not fit an int
    const long long value_size = static_cast<long long>(L) - a - 4;
    if (a < 1 || value_size < 0) {
        complain("!META section: hideous values for sizeName (%d) or sizeValue (%d)", a,
                 saturating_double_to_int(static_cast<double>(value_size)));
        return 0;
    }
    const int32_t b = L - a - 4;
    // each text is held in 800 bytes while it is read
    if (a > max_file_text || b > max_file_text) {
        complain("!bad %s section", "META");
        return 0;
    }
    char name[max_file_text + 1] = {}, value[max_file_text + 1] = {};
    const int got_name = static_cast<int>(fread(name, 1, static_cast<size_t>(a), f));
    if (got_name != a) {
        complain("!Only read %d characters for META name, expecting %d", got_name, a);
        return 0;
    }
    if (b > 0) {
        const int got_value = static_cast<int>(fread(value, 1, static_cast<size_t>(b), f));
        if (got_value != b) {
            complain("!Only read %d characters for META value, expecting %d", got_value, b);
            return 0;
        }
    }
    // the texts may hold zero bytes; the pair keeps them whole
    metasClassic.addPair(std::string(name, static_cast<size_t>(a)), std::string(value, static_cast<size_t>(b)));
    return 1;
}

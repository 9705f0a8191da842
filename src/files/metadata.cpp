// metadata.cpp — the current knot's metadata.
#include "files/metadata.h"

#include <cstring>
#include <string>

#include "foundation/line_runner.h"
#include "foundation/binary_fields.h"
#include "files/native_file.h"
#include "foundation/checked_math.h"
#include "foundation/common_utilities.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/parameters.h"
#include "foundation/run_flags.h"
#include "foundation/text_helpers.h"
#include "model/dictionary.h"

void resetMetas() { metasClassic.clear(); }

bool meta_has_name_values_pairs() { return !metasClassic.empty(); }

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

namespace {
}  // namespace

void meta(char words[][command_word_size], int*, double*, unsigned char*, int npar) {
    CommonUtilities::addResetCallback(resetMetas);
    if (npar == 0) {
        metasClassic.list("", false);
        return;
    }
    const char* w = words[1];
    if (strcmp(w, "-init") == 0) {
        resetMetas();
    } else if (strcmp(w, "-date") == 0) {
        char date[64];
        UTC(date, sizeof date);
        metasClassic.addPair("CreationDate", date);
    } else if (strcmp(w, "-user") == 0) {
        if (user) metasClassic.addPair("Creator", user);
    } else if (strcmp(w, "-host") == 0) {
        if (hostname[0]) metasClassic.addPair("Hostname", hostname);
    } else if (strcmp(w, "-info") == 0) {
        run_line("meta -user");
        run_line("meta -date");
        run_line("meta -host");
        if (par_verbose >= 2) metasClassic.list("", false);
    } else if (strcmp(w, "-sort") == 0) {
        metasClassic.sort();
    } else if (npar >= 2 && strcmp(w, "-") == 0) {
        metasClassic.deletePairs(std::string(words[2]));
    } else if (npar >= 2 && strcmp(w, "-value") == 0) {
        metasClassic.tigra(words[2]);
    } else if (npar >= 2 && strcmp(w, "-v") == 0) {
        metasClassic.list(words[2], true);
    } else if (npar == 1) {
        if (w[0] == '-') {
            snprintf(output_buffer, sizeof output_buffer, "unknown option `%s'\n", w);
            output_it(output_buffer);
        } else {
            metasClassic.list(w, false);
        }
    } else {
        std::string value = words[2];
        for (int k = 3; k <= npar; k++) value += std::string(" ") + words[k];
        metasClassic.addPair(w, value);
    }
}

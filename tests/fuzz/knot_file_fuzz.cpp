// knot_file_fuzz — libFuzzer target of the native knot file reader: every input is read as a knot file
// into a fresh knot. A COMM section's line runs the whole command language, which the command-road
// target fuzzes; here its tag is renamed so that the section is stepped over as an unknown one.
// Run: fuzz_knot_file -dict=tests/fuzz/knot_file.dict tests/fuzz/knot_file_corpus
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include "files/native_file.h"
#include "foundation/parameters.h"
#include "foundation/run_flags.h"
#include "model/arrays.h"
#include "model/tangle_holders.h"

namespace {
void start_once() {
    static bool started = false;
    if (started) return;
    initialize_parameters();
    allocate_beads(20000, 1);
    allocate_components(1022, 1);
    super_silent = 1;
    started = true;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    start_once();
    std::vector<uint8_t> bytes(data, data + size);
    for (size_t k = 0; k + 4 <= bytes.size(); k++)
        if (memcmp(&bytes[k], "COMM", 4) == 0) bytes[k + 3] = 'X';
    FILE* f = fmemopen(bytes.empty() ? nullptr : bytes.data(), bytes.size(), "rb");
    if (!f) return 0;
    number_of_beads = number_of_components = 0;
    number_of_tangle_holders = 0;
    tangle_holder_bead_offset = 0;
    readNodariumNativeFormat(f);
    fclose(f);
    // whatever was read must describe beads inside the arrays
    if (number_of_beads < 0 || number_of_beads > max_number_beads) __builtin_trap();
    for (int c = 0; c < number_of_components; c++)
        if (links[c].last >= number_of_beads) __builtin_trap();
    return 0;
}

// texture_fuzz — libFuzzer target of the texture image reader: the first byte of an input chooses the
// extension (.pix, .pam, .ppm, or none, which reads as a PPM), the rest is the file. A texture read must
// have a size of its own; a damaged file leaves no texture.
// Run: fuzz_texture tests/fuzz/texture_corpus
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "foundation/files.h"
#include "foundation/parameters.h"
#include "foundation/run_flags.h"
#include "render/textures.h"
#include "scratch_folder.h"

namespace {
void start_once() {
    static bool started = false;
    if (started) return;
    initialize_parameters();
    super_silent = 1;
    fuzz_scratch::enter("/tmp/nd-fuzz-texture-XXXXXX");
    push_path_entry(first_path_entry, ".");
    started = true;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    start_once();
    if (size < 1) return 0;
    static const char* const extensions[] = {".pix", ".pam", ".ppm", ""};
    const std::string name = std::string("fuzz-texture") + extensions[data[0] % 4];
    // a name without extension is read with ".ppm" added
    const std::string file = data[0] % 4 == 3 ? name + ".ppm" : name;
    FILE* f = fopen(file.c_str(), "wb");
    if (!f) abort();
    if (size > 1) fwrite(data + 1, 1, size - 1, f);
    fclose(f);
    if (load_texture_image(name.c_str()) && (texture_width <= 0 || texture_height <= 0)) __builtin_trap();
    return 0;
}

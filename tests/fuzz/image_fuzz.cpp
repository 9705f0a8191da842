// image_fuzz — libFuzzer target of the image readers: every input is written to a file and read by each
// reader (PGM/PPM, PPM with transparency, PAM as colour and as mask, PIX/MATTE, PIX with transparency).
// A reader refuses a damaged or absurd file with a complaint; an image it returns has a size of its own.
// Run: fuzz_image tests/fuzz/image_corpus
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "foundation/files.h"
#include "foundation/parameters.h"
#include "foundation/run_flags.h"
#include "render/images.h"
#include "scratch_folder.h"

namespace {
const char image_name[] = "fuzz-image";

// works in a scratch folder of its own, the working folder first on the read list
void start_once() {
    static bool started = false;
    if (started) return;
    initialize_parameters();
    super_silent = 1;
    fuzz_scratch::enter("/tmp/nd-fuzz-image-XXXXXX");
    push_path_entry(first_path_entry, ".");
    started = true;
}

// an image a reader returns has a size of its own
template <typename Reader>
void check(Reader read) {
    int width = 0, height = 0;
    if (read(&width, &height) && (width <= 0 || height <= 0)) __builtin_trap();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    start_once();
    FILE* f = fopen(image_name, "wb");
    if (!f) abort();
    if (size) fwrite(data, 1, size, f);
    fclose(f);

    check([](int* w, int* h) { return load_pnm(image_name, w, h) != nullptr; });
    check([](int* w, int* h) { return load_pnm_alpha(image_name, w, h, 1, 2, 3, true) != nullptr; });
    check([](int* w, int* h) { return load_pam(image_name, w, h, 0.5, false) != nullptr; });
    check([](int* w, int* h) { return load_pam(image_name, w, h, 1.0, true) != nullptr; });
    check([](int* w, int* h) { return load_pix(image_name, w, h) != nullptr; });
    check([](int* w, int* h) { return load_pix_alpha(image_name, w, h, 1, 2, 3, true) != nullptr; });
    return 0;
}

// knot_files_support.h — a scratch working folder for the knot-file tests, and builders of native files.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "dynamics/relax.h"
#include "model/internal_knots.h"
#include "files/loading.h"
#include "files/saving.h"
#include "foundation/files.h"
#include "foundation/parameters.h"
#include "invariants/names.h"
#include "model/knot_name.h"
#include "model/arrays.h"
#include "model/knot_metadata.h"
#include "support/knot_fixture.h"
#include "model/tangle_holders.h"

namespace knot_files {

namespace fs = std::filesystem;

// the bytes of a file ("" when absent)
inline std::string bytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}
inline void put(const fs::path& p, const std::string& b) { std::ofstream(p, std::ios::binary) << b; }
// the names in the working folder
inline std::set<std::string> listing() {
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(".")) names.insert(e.path().filename().string());
    return names;
}

// big-endian pieces of a native file
inline std::string be32(int32_t v) {
    const uint32_t u = static_cast<uint32_t>(v);
    return {static_cast<char>(u >> 24), static_cast<char>(u >> 16), static_cast<char>(u >> 8), static_cast<char>(u)};
}
inline std::string bef(float x) {
    uint32_t u;
    memcpy(&u, &x, 4);
    return be32(static_cast<int32_t>(u));
}
inline const std::string header = std::string("Nodarium 1.0  \f\n");
// a LOCF section of the points
inline std::string locf(const std::vector<std::vector<float>>& points) {
    std::string s = "LOCF" + be32(static_cast<int32_t>(12 * points.size()));
    for (const auto& p : points)
        for (float x : p) s += bef(x);
    return s;
}
inline std::string square_locf() { return locf({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}); }
// "comp", Attr 1 and the unit square
inline std::string square_component() { return "compAttr" + be32(1) + square_locf(); }

// Each test runs in a fresh folder that is on the read and write lists, with a loaded-knot arena.
class KnotFileTest : public testing::Test {
protected:
    void SetUp() override {
        commandDispatch::addDispatches();
        initInternalKnots();
        home = fs::current_path();
        folder = fs::temp_directory_path() / ("nd-files-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
        fs::create_directories(folder);
        fs::current_path(folder);
        if (!first_path_entry) push_path_entry(first_path_entry, ".");
        if (!first_write_path_entry) push_path_entry(first_write_path_entry, ".");
        knot_fixture::make_knot({}, 2000);
        // records keep their names and colours from earlier tests of the same process
        for (int c = 0; c < max_number_components + 2; c++) links[c] = FilamentC{};
        snprintf(ascii_coord_format, sizeof ascii_coord_format, "%%.15g");
        output_newsud_coordinates_use_new = 1;
        append_save = 0;
        save_rmasses = false;
        keep_colours_after_load = false;
        par_autofit = par_autofit_centre = 0;
        par_graph_mode = 0;
        par_verbose = 1;
        par_save_format = 0;
        par_sview = 0;
        par_memolast = 1;
        par_noclobber = 0;
        par_save_minimum_beads = 0;
        par_save_maximum_beads = 1000000000;
        resetMetas();
        free(knot_name);
        knot_name = nullptr;
        number_of_tangle_holders = 0;
        number_identity_clusters = 0;
    }
    void TearDown() override {
        fs::current_path(home);
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }
    fs::path home, folder;
    inline static int counter = 0;
};

}  // namespace knot_files

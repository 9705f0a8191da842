// The CELT section inside whole knot files, through the commands: a saved grid reloads to an identical
// file in both storage forms, and the box generator's saved mesh names no missing neighbour.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "support/knot_fixture.h"
#include "workbench/celtic.h"

namespace {

using knot_fixture::run;

std::string bytes_of(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

int32_t int_at(const std::string& s, size_t at) {
    uint32_t v = 0;
    for (int k = 0; k < 4; k++) v = v << 8 | uint8_t(s[at + k]);
    return int32_t(v);
}

class CelticFiles : public knot_fixture::CommandsTest {
protected:
    void SetUp() override {
        CommandsTest::SetUp();
        dir_ = std::filesystem::temp_directory_path() / ("celtic-" + std::to_string(getpid()));
        std::filesystem::create_directories(dir_);
        old_ = std::filesystem::current_path();
        std::filesystem::current_path(dir_);
        run("celtic actions 0");
    }
    void TearDown() override {
        std::filesystem::current_path(old_);
        std::filesystem::remove_all(dir_);
    }
    // the CELT section of a saved file, from its tag on to the end of its declared length
    std::string section(const char* name) {
        const std::string b = bytes_of(dir_ / name);
        const size_t at = b.find("CELT");
        if (at == std::string::npos) return "";
        return b.substr(at, 8 + size_t(int_at(b, at + 4)));
    }
    std::filesystem::path dir_, old_;
};

TEST_F(CelticFiles, SavedGridsReloadToTheSameFile) {
    run("celtic grid 3 2");
    run("save g");
    EXPECT_EQ(section("g"), std::string("CELT\0\0\0\x12grid\0\0\0\x02\0\0\0\x03", 20) + std::string(6, '\0'));
    run("load g");
    run("save h");
    EXPECT_EQ(bytes_of(dir_ / "g"), bytes_of(dir_ / "h"));

    run("celtic translate 0 0");
    run("save m");
    const std::string m = section("m");
    ASSERT_EQ(m.size(), size_t(8 + 422));
    EXPECT_EQ(int_at(m, 4), 422);
    EXPECT_EQ(m.substr(8, 4), "Mesh");
    run("load m");
    run("save n");
    EXPECT_EQ(bytes_of(dir_ / "m"), bytes_of(dir_ / "n"));
}

TEST_F(CelticFiles, TheBoxMeshNamesEveryNeighbour) {
    const std::string out = run("celtic box 1 1 1 63");
    EXPECT_NE(out.find("number of cells is 6\n"), std::string::npos) << out;
    run("save b");
    const std::string b = section("b");
    ASSERT_EQ(int_at(b, 12), 6);
    for (int c = 0; c < 6; c++)
        for (int k = 0; k < 4; k++) EXPECT_GE(int_at(b, 16 + 69 * size_t(c) + 16 * size_t(k) + 12), 0);
}

// the show letters and numbers, and the sub-command words by prefix in the table's order
TEST_F(CelticFiles, ShowLettersAndPrefixes) {
    run("celtic show pk");
    EXPECT_EQ(show_grids, 33);
    run("celtic show 127");
    EXPECT_EQ(show_grids, 127);
    EXPECT_NE(run("celtic show pz").find("unknown value `z'"), std::string::npos);
    EXPECT_EQ(show_grids, 127) << "an unknown letter changes nothing";
    run("celtic show 43");

    run("celtic grid 2 1");
    run("celtic s 2");
    EXPECT_DOUBLE_EQ(firstcell->corner[0][0], -4) << "s is scale";
    run("celtic r 180");
    EXPECT_NEAR(firstcell->corner[0][0], 4, 1e-12) << "r is rotate";
    EXPECT_EQ(run("celtic i"), "") << "i is info, before the generator words";
    EXPECT_EQ(celtic_cell_count(), 2);
    EXPECT_NE(run("celtic d").find("8 knot path segments"), std::string::npos) << "d is diagram";
    EXPECT_NE(run("celtic c 2").find("bad value for parameter"), std::string::npos) << "c is cgrid";
}

}  // namespace

// Textures: the checkerboard's sizes and squares; the `texture` words in their test order, the files
// it reads by extension and the repeats it hands to the components; the image painted with
// `teximage`, its checks, its PPM and its application; the texture coordinates the "texture" style
// gives the corners of each quad.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "foundation/files.h"
#include "foundation/parameters.h"
#include "foundation/registry.h"
#include "invariants/geometry.h"
#include "model/arrays.h"
#include "render/draw.h"
#include "render/materials.h"
#include "render/textures.h"
#include "render/view.h"
#include "support/complaints.h"
#include "support/knot_fixture.h"
#include "support/recording_graphics.h"

namespace {
namespace fs = std::filesystem;

// Takes the place of the graphics library and keeps what each call hands over, so a test can check
// the calls without a display.
struct TextureRecorder : RecordingGraphics {
    struct Made {
        int width, height, format;
        // Only the first pixel is copied, 4 bytes for RGBA and otherwise 3. It has to be a copy,
        // because the caller frees its image after the texture is made.
        std::vector<unsigned char> first_pixel;
    };
    std::vector<Made> made;
    std::vector<unsigned> deleted;
    std::vector<int> generation, environment;
    std::vector<std::pair<double, double>> coords;
    unsigned make_texture(const unsigned char* pixels, int width, int height, int format) override {
        const int per = format == texture_format_rgba ? 4 : 3;
        made.push_back({width, height, format, std::vector<unsigned char>(pixels, pixels + per)});
        // Ids count up from 1 and are not reused, since a deletion does not shrink `made`. Texture
        // id n is therefore made[n - 1].
        return static_cast<unsigned>(made.size());
    }
    void delete_texture(unsigned id) override { deleted.push_back(id); }
    void texture_generation(int mode) override { generation.push_back(mode); }
    void texture_environment(int mode) override { environment.push_back(mode); }
    void tex_coord(const double uv[2]) override { coords.push_back({uv[0], uv[1]}); }
    // the matrix calls of the test squares, in order, and the corners handed over
    std::string matrix_calls;
    // One entry is added for each call, in call order. The lists keep growing until a test clears
    // them, so clear them before a drawing whose entries are read by index.
    std::vector<std::vector<double>> scales, translations, corners;
    int quads_begun = 0;
    void push_matrix() override { matrix_calls += '('; }
    void pop_matrix() override { matrix_calls += ')'; }
    void scale(double x, double y, double z) override {
        matrix_calls += 's';
        scales.push_back({x, y, z});
    }
    void translate(double x, double y, double z) override {
        matrix_calls += 't';
        translations.push_back({x, y, z});
    }
    void multiply_matrix(const double*) override { matrix_calls += 'm'; }
    // Primitives of every kind add a 'q', so a string with a single 'q' also proves that nothing
    // else was begun.
    void begin_primitive(int kind) override {
        if (kind == 0) quads_begun++;
        matrix_calls += 'q';
    }
    void vertex(const double v[3]) override { corners.push_back({v[0], v[1], v[2]}); }
};

// Binary mode keeps the bytes and the length exactly as on disk, which the offsets in the PPM
// checks need. A file that cannot be opened gives an empty string.
std::string file_bytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Each test runs in a scratch directory of its own with a fresh recorder. The settings are globals
// that outlive a test, so TearDown puts them back by hand; a test that changes others has to
// restore them itself.
struct Textures : testing::Test {
    fs::path before = fs::current_path();
    // The process id keeps test processes running at the same time out of each other's files.
    fs::path scratch = fs::temp_directory_path() / ("textures_test_" + std::to_string(getpid()));
    int verbose = par_verbose;
    double radius = par_radius_cylinder;
    WithRecordingGraphics with;
    TextureRecorder g;
    void SetUp() override {
        fs::create_directories(scratch);
        fs::current_path(scratch);
        // The entry is added only while the list is empty, because TearDown leaves it there for
        // the next test. Being relative, "." stands for whichever scratch directory is current.
        if (!first_path_entry) push_path_entry(first_path_entry, ".");
        snprintf(resource, sizeof resource, "%s/resource", NODARIUM_SOURCE_RESOURCES);
        // The global points into this fixture's own buffer, so TearDown must set it to null before
        // the fixture is destroyed.
        nodarium_resource_directory = resource;
        // Whatever registration prints is dropped here. The capture has to be closed again at
        // once, as googletest allows only one capture of stdout at a time.
        testing::internal::CaptureStdout();
        commandDispatch::addDispatches();
        testing::internal::GetCapturedStdout();
        install_graphics(&g);
        par_verbose = 1;
        // two closed squares of different sizes
        knot_fixture::make_knot({knot_fixture::square(1), knot_fixture::square(2)});
    }
    void TearDown() override {
        texture_image.reset();
        texture_mode = 16;
        texture_apply_mode = texture_apply_modulate;
        texture_remembered_u = texture_remembered_v = 0;
        doing_textures = false;
        texture_alpha = 1.0;
        // An empty image makes the next test start as if `teximage new` had not been given; the
        // painting test relies on that for its first complaint.
        painted_texture = TextureImage{};
        par_verbose = verbose;
        par_radius_cylinder = radius;
        // `g` is about to be destroyed, so the library pointer goes back to the recorder of
        // `with`, which is declared earlier and so outlives `g`.
        install_graphics(&with.g);
        // The scratch directory must stop being the current one before it is removed.
        fs::current_path(before);
        fs::remove_all(scratch);
        nodarium_resource_directory = nullptr;
    }
    char resource[1024];
};

// `npar` tells a size that was left out from one given as 0: the same 0, 0 makes a default board
// with npar 1 and is refused with npar 2.
struct Board {
    int width, height, npar;
    int want_width, want_height;
};

TEST_F(Textures, CheckerboardsHaveTheirSizeAndEightPixelSquares) {
    // With no size given both sides are 128; with one, the height follows the width, so 64 gives
    // 64 x 64; with two, each is used as given.
    const Board cases[] = {{0, 0, 1, 128, 128}, {64, 0, 2, 64, 64}, {64, 32, 3, 64, 32}};
    for (const Board& c : cases) {
        ASSERT_EQ(make_checkerboard(c.width, c.height, c.npar), 1);
        EXPECT_EQ(texture_width, c.want_width);
        EXPECT_EQ(texture_height, c.want_height);
        // Reads the first of a pixel's three bytes; rows follow each other without padding. On a
        // board 64 wide, pixel (0, 8) is at byte 3 * 8 * 64 = 1536.
        const auto at = [&](int x, int y) { return texture_image[3 * (y * texture_width + x)]; };
        // A pixel is black when x / 8 + y / 8, in whole numbers, is even. (7, 7) gives 0 + 0 and
        // (8, 8) gives 1 + 1, both black; (8, 0) gives 1, white. The last column of a board 64
        // wide gives 63 / 8 + 1 = 8, black again.
        EXPECT_EQ(at(0, 0), 0);
        EXPECT_EQ(at(7, 7), 0);
        EXPECT_EQ(at(8, 0), 255);
        EXPECT_EQ(at(0, 8), 255);
        EXPECT_EQ(at(8, 8), 0);
        EXPECT_EQ(at(c.want_width - 1, 8), 0) << "the last column is in an odd square";
    }
    ComplaintCollector complaints;
    EXPECT_EQ(make_checkerboard(0, 0, 2), 0);
    EXPECT_EQ(make_checkerboard(10, 8193, 3), 0);
    ASSERT_EQ(complaints.seen().size(), 2u);
    EXPECT_EQ(complaints.seen()[0], "Values of 0 for width and/or 0 for height are absurd.");
    EXPECT_EQ(complaints.seen()[1], "Values of 10 for width and/or 8193 for height are absurd.");
}

TEST_F(Textures, ACheckerIsBoundOnceAndItsImageFreed) {
    EXPECT_EQ(knot_fixture::run("texture checker 64"),
              "Making a checkerboard texture of size 64x64 pixels.\n64 64\n");
    ASSERT_EQ(g.made.size(), 1u);
    EXPECT_EQ(g.made[0].width, 64);
    EXPECT_EQ(g.made[0].format, texture_format_rgb);
    // The pixels are released once the library has them; from then on only the id refers to the
    // texture.
    EXPECT_FALSE(texture_image);
    EXPECT_EQ(texture_id, 1u);
    // the settings alone bind nothing; a new board replaces the object
    knot_fixture::run("texture alpha 0.5");
    EXPECT_EQ(g.made.size(), 1u);
    knot_fixture::run("texture checker");
    ASSERT_EQ(g.made.size(), 2u);
    EXPECT_EQ(g.deleted.back(), 1u);
}

TEST_F(Textures, TextureWordsAreTestedInTheirOrder) {
    knot_fixture::run("texture on");
    EXPECT_TRUE(doing_textures);
    // Words may be shortened, and "o" fits both off and on, so the result shows which is tried
    // first.
    knot_fixture::run("texture o");
    EXPECT_FALSE(doing_textures) << "off is tested before on";
    knot_fixture::run("texture mode eye");
    EXPECT_EQ(texture_mode, 8);
    // The command's own mode number, 8, differs from the one the graphics layer receives, 2; both
    // are checked so that the translation between them is covered.
    EXPECT_EQ(g.generation.back(), 2);
    knot_fixture::run("texture appmode dec");
    EXPECT_EQ(texture_apply_mode, texture_apply_decal);
    EXPECT_EQ(g.environment.back(), texture_apply_decal);
    // Texturing is switched on first so that the reset has something to switch off.
    knot_fixture::run("texture on");
    knot_fixture::run("texture re");
    EXPECT_EQ(texture_mode, 16) << "reset is tested before repeat";
    EXPECT_EQ(texture_apply_mode, texture_apply_modulate);
    EXPECT_FALSE(doing_textures);
    EXPECT_EQ(knot_fixture::run("texture write"), "Will save PPM file.\n");
    // Each use flips the setting, so this second one also leaves it as it was before the pair.
    EXPECT_EQ(knot_fixture::run("texture w"), "Will not save PPM file.\n");

    ComplaintCollector complaints;
    // "a" fits both alpha and appmode and is taken as appmode, here with an empty mode name. A bad
    // mode yields two complaints, the error and the list of choices, so these three commands give
    // 2 + 2 + 1 = 5.
    knot_fixture::run("texture a");
    knot_fixture::run("texture mode sideways");
    knot_fixture::run("texture one two three");
    const std::vector<std::string> want = {"!unknown texture application mode `'",
                                           "choose from: decal modulate blend replace",
                                           "!unknown texture mode `sideways'",
                                           "choose from: environment normal eye object",
                                           "!inappropriate use of `texture' command!"};
    EXPECT_EQ(complaints.seen(), want);
}

TEST_F(Textures, ImageFilesAreReadByTheirExtension) {
    std::ofstream("myimage.ppm", std::ios::binary) << "P6\n2 1\n255\n" << std::string("\x01\x02\x03\x04\x05\x06", 6);
    // The mode word and the file name go in one command, and the name is completed to myimage.ppm.
    EXPECT_EQ(knot_fixture::run("texture normal myimage"), "file of size 2x1 read.\n2 1\n");
    EXPECT_EQ(texture_mode, 2);
    ASSERT_EQ(g.made.size(), 1u);
    EXPECT_EQ(g.made[0].first_pixel, (std::vector<unsigned char>{1, 2, 3}));
    // a PIX image, the extension in capitals
    std::ofstream("pic.PIX", std::ios::binary) << std::string("\0\x01\0\x01\0\0\0\0\0\x18\x01\x30\x20\x10", 14);
    EXPECT_EQ(knot_fixture::run("texture pic.PIX"), "Image is 24-bit PIX.\nfile of size 1x1 read (0 trans).\n1 1\n");
    ASSERT_EQ(g.made.size(), 2u);
    // The file stores the pixel as 30 20 10 and the library gets 10 20 30, so the reader must turn
    // the channel order round.
    EXPECT_EQ(g.made[1].first_pixel, (std::vector<unsigned char>{0x10, 0x20, 0x30}));
    // a PAM keeps its alpha, scaled by the texture's alpha factor
    std::ofstream("a.pam", std::ios::binary) << "P7\nWIDTH 1\nHEIGHT 1\nDEPTH 4\nMAXVAL 255\nTUPLTYPE RGBA\nENDHDR\n"
                                             << std::string("\x09\x08\x07\xC8", 4);
    knot_fixture::run("texture alpha 0.5");
    knot_fixture::run("texture a.pam");
    ASSERT_EQ(g.made.size(), 3u);
    EXPECT_EQ(g.made[2].format, texture_format_rgba);
    // Alpha 0xC8 is 200, and 200 * 0.5 = 100; the three colour bytes are not scaled.
    EXPECT_EQ(g.made[2].first_pixel, (std::vector<unsigned char>{9, 8, 7, 100}));
    // a file that cannot be read binds nothing and keeps the object in use
    ComplaintCollector complaints;
    knot_fixture::run("texture nosuchfile");
    EXPECT_EQ(g.made.size(), 3u);
    EXPECT_EQ(texture_id, 3u);
    EXPECT_FALSE(complaints.seen().empty());
}

TEST_F(Textures, RepeatsGoToEveryComponent) {
    par_radius_cylinder = 0.5;
    // A v of 0 asks for a count worked out from the length, so that a repeat is about as long as
    // it is wide. With radius 0.5 the circumference is 3.14, so a length of 4 would give round(4 /
    // 3.14 * 8) = 10.
    knot_fixture::run("texture repeat 8 0");
    for (int c = 0; c < 2; c++) {
        EXPECT_EQ(links[c].u_repeat, 8) << c;
        const double length = compute_length_along_curve(0, c, nullptr, nullptr, nullptr);
        EXPECT_EQ(links[c].v_repeat, std::round(length / (2 * M_PI * 0.5) * 8)) << c;
    }
    EXPECT_NE(links[0].v_repeat, links[1].v_repeat) << "each from its own length";
    // Negative counts ask for one repeat per facet round the tube and one per curve step along it.
    set_uv_inc(-1, -1, 2);
    EXPECT_EQ(links[1].u_repeat, par_nseg);
    EXPECT_EQ(links[1].v_repeat, number_of_beads * par_ncur);
    set_uv_inc(0, 3, 2);
    EXPECT_EQ(links[0].u_repeat, 4);
    EXPECT_EQ(links[0].v_repeat, 3);
}

TEST_F(Textures, ThePaintedImageIsCheckedWrittenAndApplied) {
    ComplaintCollector complaints;
    // No image exists yet, so even row 0 is out of range.
    knot_fixture::run("teximage row 0 red");
    knot_fixture::run("teximage new 4 100");
    knot_fixture::run("teximage new 64 64");
    knot_fixture::run("teximage apply");
    EXPECT_TRUE(g.made.empty()) << "nothing painted yet";
    knot_fixture::run("teximage row 64 red");
    knot_fixture::run("teximage row -3 5 red");
    knot_fixture::run("teximage row 70 2 0 0 0");
    // Seven commands leave five complaints: the valid `new` and the `apply` with nothing painted
    // add none. Rows of a 64-high image run from 0 to 63, so 64 is the first one refused.
    const std::vector<std::string> want = {"!a bad value found (0) for row number", "!one or more bad values!",
                                           "!a bad value found (64) for row number",
                                           "!a bad value found (-3) for row number",
                                           "!a bad value found (70) for row number"};
    EXPECT_EQ(complaints.seen(), want);

    // The row range includes both ends. Later rows paint over earlier ones, and the count of
    // numbers decides their meaning: four are a row and a colour, five are a first row, a last row
    // and a colour.
    knot_fixture::run("teximage row 0 63 rgb:1/0/0");
    knot_fixture::run("teximage row 1 0 255 0");
    knot_fixture::run("teximage row 2 2 0 0 7");
    knot_fixture::run("teximage write");
    const std::string ppm = file_bytes("a.ppm");
    // The header takes 13 bytes and the pixels 64 * 64 * 3 = 12288. Row r starts at 13 + 192 r, so
    // row 1 is at 205 and row 2 at 397.
    ASSERT_EQ(ppm.size(), 12301u);
    EXPECT_EQ(ppm.substr(0, 13), "P6\n64 64\n255\n");
    EXPECT_EQ(ppm.substr(13, 3), std::string("\xFF\0\0", 3));
    EXPECT_EQ(ppm.substr(13 + 64 * 3, 3), std::string("\0\xFF\0", 3));
    EXPECT_EQ(ppm.substr(13 + 2 * 64 * 3, 3), std::string("\0\0\x07", 3));
    EXPECT_EQ(ppm.substr(ppm.size() - 3), std::string("\xFF\0\0", 3));

    EXPECT_EQ(knot_fixture::run("teximage apply"), "64 64\n");
    ASSERT_EQ(g.made.size(), 1u);
    EXPECT_EQ(g.made[0].first_pixel, (std::vector<unsigned char>{255, 0, 0}));
    EXPECT_EQ(texture_mode, 2);
    EXPECT_EQ(links[0].u_repeat, 1);
    EXPECT_EQ(links[0].v_repeat, 1);
    EXPECT_EQ(painted_texture.pixels.size(), 64u * 64u * 3u) << "the painted image is kept";
}

TEST_F(Textures, TheTextureStyleGivesEachCornerItsPlace) {
    set_drawing_functions("texture");
    par_nseg = 4;
    texture_uinc = 0.25;
    texture_vinc = 0.1;
    // With 4 facets a ring, 5 / 4 = 1 is the ring and 5 % 4 = 1 the facet. So u runs from 1 * 0.25
    // to 2 * 0.25 and v from 1 * 0.1 to 2 * 0.1; u changes from a to b, v from b to c.
    par_Npoly = 5;  // ring 1, the second quad round it
    pfun_begin_quad();
    for (double* v : {vertex_a, vertex_b, vertex_c, vertex_d}) {
        pfun_normal(normal_a);
        pfun_vertex(v);
    }
    pfun_end_quad();
    const std::vector<std::pair<double, double>> want = {{0.25, 0.1}, {0.5, 0.1}, {0.5, 0.2}, {0.25, 0.2}};
    ASSERT_EQ(g.coords.size(), 4u);
    for (int k = 0; k < 4; k++) {
        EXPECT_DOUBLE_EQ(g.coords[k].first, want[k].first) << k;
        EXPECT_DOUBLE_EQ(g.coords[k].second, want[k].second) << k;
    }
    // The style's slots are global and TearDown does not touch them, so the normal style is put
    // back here.
    set_drawing_functions("normal");
}
TEST_F(Textures, TheTestSquaresSpanTheirSizeCentredAndCarryTheirCoordinates) {
    // the sized square: its larger side scaled to 10 units, centred on the origin, texel coordinates
    struct Case {
        const char* what;
        int width, height;
        double want_half_width, want_half_height;
    } cases[] = {
        {"wide", 64, 32, 5, 2.5},
        {"tall", 3, 12, 1.25, 5},
        {"one texel", 1, 1, 5, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g.matrix_calls.clear();
        g.scales.clear();
        g.translations.clear();
        g.corners.clear();
        g.coords.clear();
        draw_textured_square(c.width, c.height);
        // The matrix calls are bracketed by a push and a pop, so the caller's matrix is left
        // unchanged.
        EXPECT_EQ(g.matrix_calls, "(stq)");
        ASSERT_EQ(g.corners.size(), 4u);
        ASSERT_EQ(g.coords.size(), 4u);
        const std::vector<double>& s = g.scales[0];
        const std::vector<double>& t = g.translations[0];
        // One factor for all axes keeps the proportions. For 64 x 32 it is 10 / 64 = 0.15625,
        // which puts the sides at 32 * 0.15625 = 5 and 16 * 0.15625 = 2.5 from the centre.
        EXPECT_EQ(s[0], s[1]);
        EXPECT_EQ(s[1], s[2]);
        const double want_x[4] = {-1, 1, 1, -1}, want_y[4] = {-1, -1, 1, 1};
        for (int k = 0; k < 4; k++) {
            EXPECT_DOUBLE_EQ(g.coords[k].first, g.corners[k][0]) << k;
            EXPECT_DOUBLE_EQ(g.coords[k].second, g.corners[k][1]) << k;
            // scale, then translate: a corner lands at s (v + t)
            EXPECT_NEAR(s[0] * (g.corners[k][0] + t[0]), want_x[k] * c.want_half_width, 1e-12) << k;
            EXPECT_NEAR(s[1] * (g.corners[k][1] + t[1]), want_y[k] * c.want_half_height, 1e-12) << k;
        }
    }

    {
        ComplaintCollector complaints;
        g.matrix_calls.clear();
        draw_textured_square(0, 0);
        EXPECT_EQ(complaints.seen(), std::vector<std::string>{"!texture is too small"});
        // An empty string means that the size is refused before even the matrix is pushed.
        EXPECT_EQ(g.matrix_calls, "") << "nothing is drawn";
    }

    // the unsized square: a fresh frame in the view transformation, even while the camera flies, with
    // the non-proportional factors; coordinates 0 .. 1 over (-10, -10) .. (10, 10)
    const bool was_flying = flying;
    const double nonp = nonp_scale_y;
    flying = true;
    nonp_scale_y = 2;
    g.matrix_calls.clear();
    g.scales.clear();
    g.corners.clear();
    g.coords.clear();
    g.clears.clear();
    draw_textured_square();
    // Both globals are restored straight after the drawing, as TearDown does not cover them.
    flying = was_flying;
    nonp_scale_y = nonp;
    EXPECT_EQ(g.clears, std::vector<unsigned>{clear_colour_bit | clear_depth_bit});
    EXPECT_EQ(g.matrix_calls, "(tmsq)");
    // The factor of 2 set above must reach the y axis alone, so y is scaled twice as much as x.
    EXPECT_DOUBLE_EQ(g.scales[0][1], 2 * g.scales[0][0]);
    const std::vector<std::vector<double>> want_corners = {{-10, -10, 0}, {10, -10, 0}, {10, 10, 0}, {-10, 10, 0}};
    const std::vector<std::pair<double, double>> want_coords = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    EXPECT_EQ(g.corners, want_corners);
    EXPECT_EQ(g.coords, want_coords);
}
}  // namespace

// The exporters' writers against the quads the tube drawing really emits: the contract (count, corner
// order, progress steps), the OBJ faces that follow the drawer's turned closing ring, the raw dump and
// the "add object" triangles read back, the STL colour word and vertex order, the line OBJ's segments
// and the vertex list's count.
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "export/emission_writers.h"
#include "export/export_pattern.h"
#include "export/mesh_writers.h"
#include "export/obj_export.h"
#include "foundation/files.h"
#include "foundation/parameters.h"
#include "foundation/run_flags.h"
#include "model/arrays.h"
#include "render/draw.h"
#include "render/frame.h"
#include "render/tubes.h"
#include "support/files.h"
#include "support/knot_fixture.h"
#include "support/printed.h"

namespace fs = std::filesystem;
using knot_fixture::run;

namespace {

using Corner = std::array<double, 3>;
using Quad = std::array<Corner, 4>;
// Filled by recording_writer and emptied by record_frame. The tests compare what an exporter wrote
// with this list, so it has to be recorded from the same knot the export draws.
std::vector<Quad> recorded;

// a counting writer: takes the quad from the corner registers and shows progress as the writers do
void recording_writer() {
    // The writer gets no arguments: the drawing leaves the four corners in vertex_a to vertex_d,
    // and they are copied here because the next quad reuses those globals.
    Quad q;
    const double* v[4] = {vertex_a, vertex_b, vertex_c, vertex_d};
    for (int i = 0; i < 4; i++)
        for (int k = 0; k < 3; k++) q[i][k] = v[i][k];
    recorded.push_back(q);
    // Progress is reported with the count as it stood before this quad, then the count moves on.
    // Swapping the two lines would shift the steps that the ring order test expects.
    export_progress(par_npoly);
    par_npoly++;
}

// the quads of one frame, through the recording writer
std::string record_frame() {
    recorded.clear();
    // The style comes first and its end-of-quad hook is replaced afterwards, so recording_writer
    // is the one in place when drawing starts. The normal style is set again before returning, so
    // that later commands do not record.
    set_drawing_functions("nothing");
    pfun_end_quad = recording_writer;
    const std::string said = printed([] { draw_everything(); });
    set_drawing_functions("normal");
    return said;
}

// Compares axis by axis with an absolute tolerance, not by distance. The default suits values
// copied in memory; callers pass about 1e-6 where numbers went through printed text or round the
// closed ring.
bool same(const Corner& a, const Corner& b, double tolerance = 1e-9) {
    for (int k = 0; k < 3; k++)
        if (std::abs(a[k] - b[k]) > tolerance) return false;
    return true;
}

std::vector<uint8_t> bytes_of(const fs::path& p) {
    // A file that cannot be opened gives an empty vector, so a missing export shows up in the size
    // assertions of the callers.
    std::ifstream in(p, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// Each test runs in a temporary folder of its own, named by process id, and starts from a closed
// unknot of 40 beads. The tube of that knot is 1440 quads, 36 a bead, which is where the counts in
// the tests come from.
class ExportWriters : public knot_fixture::CommandsTest {
protected:
    fs::path folder, saved;
    int graphics_before = 1;
    void SetUp() override {
        CommandsTest::SetUp();
        saved = fs::current_path();
        folder = fs::temp_directory_path() / ("nd-export-" + std::to_string(getpid()));
        fs::create_directories(folder);
        fs::current_path(folder);
        // headless, as the exports' tests run: every progress step shows
        graphics_before = doing_graphics;
        doing_graphics = 0;
        // Adds the current folder as a write path when the list is still empty, so repeated
        // set-ups in one process do not pile up entries.
        if (!first_write_path_entry) push_path_entry(first_write_path_entry, ".");
        // as start-up leaves them: the writers' styles known, the knot drawn normally
        install_emission_writers();
        printed([] { set_drawing_functions("normal"); });
        run("smart = false");
        printed([] {
            allocate_beads(2000, 1);
            allocate_components(20, 1);
        });
        const std::string built = run("unknot 40");
        // A fatal failure here skips the test body, so no test goes on to count quads of a knot
        // that was not built.
        ASSERT_EQ(number_of_beads, 40) << built;
    }
    void TearDown() override {
        doing_graphics = graphics_before;
        // The process has to leave the folder before it is removed, and the saved path puts
        // relative file names back where they were for the next test.
        fs::current_path(saved);
        fs::remove_all(folder);
    }
};

TEST_F(ExportWriters, TheTubeReachesTheWriterQuadByQuadInRingOrder) {
    // The percentages are taken against this total, so it is set to the real quad count before the
    // frame is drawn.
    total_number_of_things = 1440;
    const std::string said = record_frame();
    const int n = par_nseg, N = static_cast<int>(recorded.size());
    ASSERT_EQ(N, 1440);
    // a and b on the ring before, d and c on the ring after; neighbours share their edge
    for (int q = 0; q < N; q++) {
        // The next quad round the same ring, wrapping at its end. With n = 12, quad 22 has k = 10
        // and gives 23, while quad 23 has k = 11 and gives 12, the first of its ring.
        const int k = q % n, along = q - k + (k + 1) % n;
        EXPECT_TRUE(same(recorded[q][1], recorded[along][0])) << "b of quad " << q;
        // The last two bands stay out of this comparison: the last has no band after it, and the
        // join into it is not checked here. The loop below checks how the last band closes.
        if (q < N - 2 * n) {
            EXPECT_TRUE(same(recorded[q][3], recorded[q + n][0])) << "d of quad " << q;
            EXPECT_TRUE(same(recorded[q][2], recorded[along + n][0])) << "c of quad " << q;
        }
    }
    // the closing ring ends on the first ring's points
    for (int k = 0; k < n; k++) EXPECT_TRUE(same(recorded[N - n + k][3], recorded[k][0], 1e-6)) << k;
    // progress at quads 1, 103, 205, ... of 1440
    std::vector<std::string> shown;
    const std::regex step("- (\\d+)% \t");
    for (std::sregex_iterator m(said.begin(), said.end(), step), end; m != end; ++m) shown.push_back((*m)[1]);
    std::vector<std::string> expected;
    // Steps fall at k = 0, 102, 204 and so on to 1428, fifteen in all. For k = 102 the text is 100
    // x 103 / 1440 = 7.15, printed as 7; the last one is 99.
    for (int k = 0; k < 1440; k += 102) {
        char text[16];
        snprintf(text, sizeof text, "%.0f", 100.0 * (k + 1) / 1440);
        expected.push_back(text);
    }
    EXPECT_EQ(shown, expected);
}

TEST_F(ExportWriters, AnExportRestoresTheStyleBeforeIt) {
    run("draw normal");
    run("vertex k");
    EXPECT_STREQ(last_drawing_function, "normal");
}

// every OBJ face of `objout` is the quad the drawing emitted, corner for corner
void expect_obj_faces_are_the_drawn_quads(const char* what) {
    // Recorded before the export, from the same knot, so both passes draw the same quads in the
    // same order.
    record_frame();
    run("objout t");
    std::vector<Corner> points;
    std::vector<std::array<int, 4>> faces;
    for (const std::string& line : lines_of("t.obj")) {
        Corner p;
        std::array<int, 4> f;
        // A line counts when all its numbers are read. A line starting with `vn` fails at the
        // first number and is passed over.
        if (sscanf(line.c_str(), "v %lf %lf %lf", &p[0], &p[1], &p[2]) == 3) points.push_back(p);
        else if (sscanf(line.c_str(), "f %d %d %d %d", &f[0], &f[1], &f[2], &f[3]) == 4) faces.push_back(f);
    }
    ASSERT_EQ(faces.size(), recorded.size()) << what;
    for (size_t q = 0; q < faces.size(); q++)
        for (int i = 0; i < 4; i++) {
            // OBJ numbers its points from 1, hence the bound equal to the size here and the minus
            // one in the next line.
            ASSERT_LE(faces[q][i], static_cast<int>(points.size())) << what << ": quad " << q;
            ASSERT_TRUE(same(points[faces[q][i] - 1], recorded[q][i], 2e-6)) << what << ": quad " << q << " corner " << i;
        }
}

TEST_F(ExportWriters, ObjFacesAreTheDrawnQuadsAcrossTheTurnedSeam) {
    run("torus 2 3");
    record_frame();
    // cfdcc_offset is read after a frame has been drawn. With a zero offset the faces would match
    // even if the exporter ignored the turn, so the test insists on a turned seam first.
    ASSERT_NE(cfdcc_offset, 0) << "the seam of this knot is turned, or the test shows nothing";
    expect_obj_faces_are_the_drawn_quads("closed");
}

TEST_F(ExportWriters, ObjFacesOfAnOpenTubeReachItsLastRing) {
    run("open all");
    expect_obj_faces_are_the_drawn_quads("open");
}

TEST_F(ExportWriters, TheRawDumpHoldsTheCountAndEveryQuadWithItsNormals) {
    record_frame();
    const std::string said = printed([] { output_knot_as_raw("k", "", 1); });
    EXPECT_EQ(said, "Data written to file `k.rpf'.\n");
    const std::vector<uint8_t> data = bytes_of("k.rpf");
    // A four-byte count, then 192 bytes a quad: four corners of six doubles, 48 bytes each,
    // position before normal.
    ASSERT_EQ(data.size(), 4 + 1440 * 192u);
    int count;
    memcpy(&count, data.data(), 4);
    EXPECT_EQ(count, 1440);
    for (size_t q = 0; q < recorded.size(); q += 97)
        for (int i = 0; i < 4; i++) {
            double corner[6];
            memcpy(corner, data.data() + 4 + 192 * q + 48 * i, sizeof corner);
            EXPECT_TRUE(same({corner[0], corner[1], corner[2]}, recorded[q][i])) << "quad " << q;
            EXPECT_NEAR(corner[3] * corner[3] + corner[4] * corner[4] + corner[5] * corner[5], 1.0, 1e-9);
        }
}

TEST_F(ExportWriters, AddObjectWritesTwoTrianglesAQuad) {
    record_frame();
    FILE* stream = fopen("k.optik", "w");
    ASSERT_TRUE(stream);
    optik_patch_number = 0;
    set_drawing_functions("optik");
    fp_output = stream;
    printed([] { draw_everything(); });
    // The global is cleared before the stream is closed, so no writer is left holding a closed
    // file.
    fp_output = nullptr;
    fclose(stream);
    set_drawing_functions("normal");
    const std::vector<std::string> lines = lines_of("k.optik");
    ASSERT_EQ(lines.size(), 2 * 2 * 1440u);
    // Two lines a triangle and two triangles a quad make 5760 lines. The step 331 is odd, so the
    // samples alternate between the first and the second triangle of a quad.
    for (size_t t = 0; t < 2880; t += 331) {
        const Quad& q = recorded[t / 2];
        // The quad is cut along the diagonal from a to c: a, b, c and then a, c, d. Both halves
        // keep the turning sense of the quad.
        const int corners[2][3] = {{0, 1, 2}, {0, 2, 3}};
        Corner p[3];
        char head[32];
        snprintf(head, sizeof head, "add object patch%05d triangle ", static_cast<int>(t));
        ASSERT_EQ(lines[2 * t].rfind(head, 0), 0u) << lines[2 * t];
        ASSERT_EQ(sscanf(lines[2 * t].c_str() + strlen(head), "%lf %lf %lf %lf %lf %lf %lf %lf %lf", &p[0][0], &p[0][1],
                         &p[0][2], &p[1][0], &p[1][1], &p[1][2], &p[2][0], &p[2][1], &p[2][2]),
                  9);
        for (int i = 0; i < 3; i++) EXPECT_TRUE(same(p[i], q[corners[t % 2][i]], 2e-6)) << "triangle " << t;
        char surface[40];
        snprintf(surface, sizeof surface, "surface patch%05d ksurf", static_cast<int>(t));
        EXPECT_EQ(lines[2 * t + 1], surface);
    }
}

TEST_F(ExportWriters, StlColourWordAndVertexOrder) {
    run("stlout flavour colour");
    // a component coloured by hand, which the drawing keeps
    par_smooth_tubes_colouring_mode = 1;
    links[0].colour[0] = 1, links[0].colour[1] = 0, links[0].colour[2] = 0;
    run("stlout ccw");
    run("stlout ordering cw");
    run("stlout cw");
    const std::vector<uint8_t> ccw = bytes_of("ccw.stl"), cw = bytes_of("cw.stl");
    // Binary STL has an 80-byte header and a four-byte count, then 50 bytes a facet: normal 12,
    // vertices 36, colour word 2.
    ASSERT_EQ(ccw.size(), 84 + 2880 * 50u);
    ASSERT_EQ(cw.size(), ccw.size());
    for (size_t f = 0; f < 2880; f += 113) {
        const uint8_t* a = ccw.data() + 84 + 50 * f;
        const uint8_t* b = cw.data() + 84 + 50 * f;
        // The word is stored low byte first. The top bit is set and red fills bits 10 to 14, so
        // 0x8000 + 31 x 1024 = 0xFC00, with green and blue at zero.
        EXPECT_EQ(a[48] | a[49] << 8, 0xFC00) << "facet " << f;
        // the same normal; the second and third vertices change places
        EXPECT_EQ(memcmp(a, b, 24), 0);
        EXPECT_EQ(memcmp(a + 24, b + 36, 12), 0);
        EXPECT_EQ(memcmp(a + 36, b + 24, 12), 0);
    }
}

TEST_F(ExportWriters, LineObjHasOneSegmentPerBeadPairAndTheClosingOne) {
    struct Case {
        const char* what;
        bool closed;
        size_t segments;
    };
    // Seven beads have six neighbouring pairs; closing the chain adds the segment from the last
    // bead back to the first, but no further point.
    for (const Case& c : {Case{"open", false, 6}, Case{"closed", true, 7}}) {
        knot_fixture::make_knot({knot_fixture::chain(7, 0, c.closed)});
        run("lobjout l");
        size_t segments = 0, points = 0;
        for (const std::string& line : lines_of("l.obj")) {
            segments += line.rfind("l ", 0) == 0;
            points += line.rfind("v ", 0) == 0;
        }
        EXPECT_EQ(segments, c.segments) << c.what;
        EXPECT_EQ(points, 7u) << c.what;
    }
}

TEST_F(ExportWriters, VertexListWithProbabilityZeroIsEmpty) {
    // The total still counts all 1440 candidates, the same figure as the tube's quads, though a
    // probability of zero lets none through.
    EXPECT_EQ(run("vertex k 0"), "Data written to file `k.vert'.\n0 of 1440 vertices output (0.00%).\n");
    EXPECT_EQ(read_all("k.vert"), "");
}

}  // namespace

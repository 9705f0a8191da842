// Morphing towards a knot file: "to" ends on the file's knot resampled to the current bead count, "by"
// stops a fraction of the way, and a file that does not load keeps the knot and the stored shape.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "command/construct/resample_commands.h"
#include "construct/resample.h"
#include "files/saving.h"
#include "foundation/parameters.h"
#include "model/arrays.h"
#include "render/draw.h"
#include "render/twist.h"
#include "support/knot_fixture.h"

using namespace knot_fixture;

namespace {

// a closed knot of n beads on the circle of radius r about the origin in the x-y plane
Part ring(int n, double r) {
    Part p{{}, true};
    for (int i = 0; i < n; i++) {
        const double a = 2 * 3.14159265358979323846 * i / n;
        p.beads.push_back({r * std::cos(a), r * std::sin(a), 0});
    }
    return p;
}

// saves the knot of parts as a knot file and returns its path
std::string knot_file(const std::vector<Part>& parts, const char* name) {
    make_knot(parts);
    const std::string path = testing::TempDir() + name;
    testing::internal::CaptureStdout();
    const int saved = save_link_to_file(path.c_str(), 1);
    testing::internal::GetCapturedStdout();
    EXPECT_TRUE(saved) << path;
    return path;
}

TEST(Deform, ToAFileEndsOnTheFilesKnotAtTheCurrentBeadCount) {
    const std::string file = knot_file({ring(8, 3)}, "deform-to-8.k");
    make_knot({ring(4, 1)});
    run(deform_command, {"deform", "to", file, "5"});
    ASSERT_EQ(number_of_beads, 4);
    ASSERT_EQ(number_of_components, 1);
    // resampling 8 beads to 4 keeps every other bead of the file's knot
    expect_near(beads(), {{3, 0, 0}, {0, 3, 0}, {-3, 0, 0}, {0, -3, 0}});
    EXPECT_EQ(deform_stored_nbeads, 4);
    std::remove(file.c_str());
}

TEST(Deform, ByAFileStopsAFractionOfTheWay) {
    const std::string file = knot_file({square(3)}, "deform-by-square.k");
    struct Case {
        const char* what;
        const char* fraction;
        double side;
    };
    const Case cases[] = {{"half way", "0.5", 2}, {"nothing of the way", "0", 1}, {"all the way", "1", 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        make_knot({square(1)});
        run(deform_command, {"deform", "by", file, c.fraction});
        expect_near(beads(), square(c.side).beads);
    }
    std::remove(file.c_str());
}

TEST(Deform, AFileThatDoesNotLoadKeepsTheKnotAndTheStoredShape) {
    make_knot({ring(6, 2)});
    run(deform_command, {"deform", "store"});
    make_knot({square(1)});
    const Beads before = beads();
    const std::string missing = testing::TempDir() + "no-such-knot-file.k";
    for (const char* form : {"to", "by"}) {
        SCOPED_TRACE(form);
        const std::string said = run(deform_command, {"deform", form, missing, "0.5"});
        EXPECT_NE(said.find("can't open file"), std::string::npos) << said;
        EXPECT_EQ(number_of_components, 1);
        expect_near(beads(), before);
        expect_sound_links();
        EXPECT_EQ(deform_stored_nbeads, 6) << "the shape stored before is still the stored one";
    }
}

// the twist a re-fit gives the knot as it stands, from no twist with the alias alignment
double fitted_twist() {
    par_twist_for_Alias = 1;
    par_twisting_angle = 0;
    fix_twist(0.0, 0);
    return par_twisting_angle;
}

TEST(Deform, TwistFixingReportsTheTwistFittedToEachFrame) {
    // the re-fit puts back the style in force, as the program's start-up leaves it
    set_drawing_functions("normal");
    make_example(ExampleKnot::unknot, 60);
    const double circle = fitted_twist();
    make_example(ExampleKnot::trefoil, 60);
    const double trefoil = fitted_twist();
    ASSERT_GT(std::fabs(trefoil - circle), 1e-3) << "the two shapes must tell their twists apart";
    run(deform_command, {"deform", "twfix", "1"});
    make_example(ExampleKnot::unknot, 60);
    run(deform_command, {"deform", "store"});
    make_example(ExampleKnot::trefoil, 60);
    par_twist_for_Alias = 0;
    // "go" runs from the current knot to the stored one: three frames, first the trefoil, last the circle
    const std::string said = run(deform_command, {"deform", "go", "2"});
    double p[3], twist[3];
    ASSERT_EQ(std::sscanf(said.c_str(), "p = %lf,  twist = %lf\np = %lf,  twist = %lf\np = %lf,  twist = %lf", &p[0],
                          &twist[0], &p[1], &twist[1], &p[2], &twist[2]),
              6)
        << said;
    EXPECT_EQ(p[0], 0.0);
    EXPECT_EQ(p[1], 0.5);
    EXPECT_EQ(p[2], 1.0);
    EXPECT_NEAR(twist[0], trefoil, 1e-6);
    EXPECT_NEAR(twist[2], circle, 1e-6);
    EXPECT_NEAR(par_twisting_angle, circle, 1e-9);
    EXPECT_EQ(par_twist_for_Alias, 1);
    run(deform_command, {"deform", "twfix", "0"});
    make_example(ExampleKnot::unknot, 60);
    run(deform_command, {"deform", "store"});
    make_example(ExampleKnot::trefoil, 60);
    EXPECT_EQ(run(deform_command, {"deform", "go", "2"}), "") << "no report with twist fixing off";
}

}  // namespace

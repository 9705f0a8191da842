// The drawing-style slots: "normal" puts all ten back to their defaults, the other displayed styles
// leave the polygon and line slots as they were, abbreviations follow the test order and are
// case-sensitive, the exporters' writers install only for internal callers, an unknown name changes
// no slot but clears the broken flag, and a quad reaches the slots in the calling protocol's order.
#include <gtest/gtest.h>

#include <string>

#include "export/emission_writers.h"
#include "foundation/parameters.h"
#include "foundation/text_helpers.h"
#include "foundation/vectors.h"
#include "render/draw.h"
#include "support/complaints.h"

namespace {

// A snapshot of the slots, which are global function pointers, so that a test can compare them
// after a later style change.
struct Slots {
    EmitFunction bq, eq, bp, ep, bl, el, bc, ec;
    EmitVectorFunction n, v;
};

// The values are matched to the members by position: four begin and end pairs, then normal and
// vertex. The first eight share one type, so a swapped pair would still compile.
Slots current() {
    return {pfun_begin_quad,  pfun_end_quad,  pfun_begin_polygon,    pfun_end_polygon, pfun_begin_lines,
            pfun_end_lines,   pfun_begin_closedline, pfun_end_closedline, pfun_normal,      pfun_vertex};
}

struct DrawingStyles : testing::Test {
    // The flag is raised again because some tests lower it, and "normal" then refills the ten
    // slots, including those a test assigned by hand.
    void TearDown() override {
        set_df_internal = 1;
        set_drawing_functions("normal");
    }
};

TEST_F(DrawingStyles, NormalRestoresAllTenSlots) {
    // Starting from "nothing" makes a slot that a later style does not set stand out as
    // do_nothing_function.
    set_drawing_functions("nothing");
    set_drawing_functions("bnormal");
    // bnormal leaves the polygon and line slots silent, as "nothing" left them
    EXPECT_EQ(pfun_begin_quad, b_begin_polygon);
    EXPECT_EQ(pfun_end_quad, pfun_end_quad_default);
    EXPECT_EQ(pfun_begin_polygon, do_nothing_function);
    EXPECT_EQ(pfun_end_polygon, do_nothing_function);
    EXPECT_EQ(pfun_begin_lines, do_nothing_function);
    EXPECT_EQ(pfun_begin_closedline, do_nothing_function);
    set_drawing_functions("normal");
    const Slots s = current();
    EXPECT_EQ(s.bq, pfun_begin_quad_default);
    EXPECT_EQ(s.eq, pfun_end_quad_default);
    EXPECT_EQ(s.bp, pfun_begin_polygon_default);
    EXPECT_EQ(s.ep, pfun_end_polygon_default);
    EXPECT_EQ(s.bl, pfun_begin_lines_default);
    EXPECT_EQ(s.el, pfun_end_lines_default);
    EXPECT_EQ(s.bc, pfun_begin_closedline_default);
    EXPECT_EQ(s.ec, pfun_end_closedline_default);
    EXPECT_EQ(s.n, pfun_normal_default);
    EXPECT_EQ(s.v, pfun_vertex_default);
    EXPECT_STREQ(last_drawing_function, "normal");
}

TEST_F(DrawingStyles, AbbreviationsFollowTheTestOrder) {
    // A style is recognised by its pair of quad functions. Case counts: "s" gives b_begin_polygon
    // while "S" leaves the begin slot silent and sets SE_end_polygon. A longer word can pick
    // another style, as "b" and "br" do.
    struct Case {
        const char* word;
        EmitFunction begin_quad;
        EmitFunction end_quad;
    };
    const Case cases[] = {
        {"n", pfun_begin_quad_default, pfun_end_quad_default},
        {"a", pfun_begin_quad_default, a_end_polygon},
        {"b", b_begin_polygon, pfun_end_quad_default},
        {"br", broken_begin_polygon, pfun_end_quad_default},
        {"s", b_begin_polygon, pfun_end_quad_default},
        {"sb", sbroken_begin_polygon, pfun_end_quad_default},
        {"sn", s_begin_polygon, pfun_end_quad_default},
        {"S", do_nothing_function, SE_end_polygon},
        {"t", texture_broken_begin_polygon, pfun_end_quad_default},
        {"te", texture_begin_polygon, pfun_end_quad_default},
        {"fl", do_nothing_function, flat_end_polygon},
        {"c", c_begin_polygon, pfun_end_quad_default},
        {"ci", circ_begin_polygon, pfun_end_quad_default},
        {"d", d_begin_polygon, d_end_polygon},
        {"e", e_begin_polygon, pfun_end_quad_default},
        {"h", do_nothing_function, half_flat_end_polygon},
        {"r", r_begin_polygon, pfun_end_quad_default},
    };
    for (const Case& c : cases) {
        // Without this reset a slot could still hold the previous case's function, such as the
        // a_end_polygon that "a" leaves in the end slot.
        set_drawing_functions("normal");
        // Lowered just for the call, so the word is matched as it would be for an outside caller.
        set_df_internal = 0;
        set_drawing_functions(c.word);
        set_df_internal = 1;
        EXPECT_EQ(pfun_begin_quad, c.begin_quad) << c.word;
        EXPECT_EQ(pfun_end_quad, c.end_quad) << c.word;
        // The name is remembered as typed, abbreviation and all, not expanded to the full style
        // name.
        EXPECT_EQ(std::string(last_drawing_function), c.word);
    }
}

TEST_F(DrawingStyles, WritersInstallOnlyForInternalCallers) {
    ComplaintCollector complaints;
    set_drawing_functions("spectrum");
    // Taken while "spectrum" is in force; the refused words are compared with it, and so are the
    // slots that StL changes or leaves alone.
    const Slots before = current();
    set_df_internal = 0;
    for (const char* word : {"postscript", "StL", "se", "companion"}) {
        set_drawing_functions(word);
        EXPECT_EQ(complaints.seen().back(), "!Unknown drawing function.") << word;
        EXPECT_EQ(pfun_end_quad, before.eq) << word;
        EXPECT_EQ(pfun_begin_quad, before.bq) << word;
    }
    // The refused names did not replace the remembered one, which is what an exporter later goes
    // back to.
    EXPECT_STREQ(last_drawing_function, "spectrum");
    set_df_internal = 1;
    set_drawing_functions("StL");
    // the StL writer (behind the interrupt's look): a quad becomes facets in the open file
    EXPECT_NE(pfun_end_quad, before.eq);
    // The writer prints to fp_output, so a file has to be open there before the end slot is
    // called.
    FILE* file = tmpfile();
    ASSERT_TRUE(file);
    fp_output = file;
    set_vector(vertex_a, 0, 0, 0);
    set_vector(vertex_b, 1, 0, 0);
    set_vector(vertex_c, 1, 1, 0);
    set_vector(vertex_d, 0, 1, 0);
    // Called directly, with no begin or vertex calls: the writer takes the corners from vertex_a
    // to vertex_d, set above to a unit square.
    pfun_end_quad();
    // Cleared before the file is closed, so that the global does not go on pointing to a closed
    // stream.
    fp_output = nullptr;
    rewind(file);
    char text[40] = "";
    EXPECT_TRUE(fgets(text, sizeof text, file));
    fclose(file);
    // rfind with position 0 can match only at the start, so this asks whether the line begins with
    // those words.
    EXPECT_EQ(std::string(text).rfind("facet normal", 0), 0u) << text;
    EXPECT_EQ(pfun_begin_quad, do_nothing_function);
    EXPECT_EQ(pfun_vertex, do_nothing_with_vect);
    // the polygon slots keep what the displayed style had
    EXPECT_EQ(pfun_begin_polygon, before.bp);
    // the exporter puts the remembered style back
    set_drawing_functions("spectrum");
    // Argument 0 remembers the current style and 1 puts it back. Here "spectrum" is saved, a
    // broken style is set over it, and the restore brings back both its begin function and a
    // cleared broken flag.
    save_restore_drawing_function(0);
    set_drawing_functions("bwavefront-1");
    EXPECT_EQ(drawing_function_is_broken, 1);
    save_restore_drawing_function(1);
    EXPECT_EQ(pfun_begin_quad, b_begin_polygon);
    EXPECT_EQ(drawing_function_is_broken, 0);
}

TEST_F(DrawingStyles, AnUnknownNameKeepsTheSlotsButClearsTheBrokenFlag) {
    ComplaintCollector complaints;
    set_drawing_functions("broken");
    EXPECT_EQ(drawing_function_is_broken, 1);
    EXPECT_EQ(pfun_begin_polygon, broken_begin_polygon);
    set_drawing_functions("frobnicate");
    EXPECT_EQ(complaints.seen().back(), "!Unknown drawing function.");
    // The slot still holds the broken style's function and the remembered name is still "broken";
    // of the values checked here, the flag alone has changed.
    EXPECT_EQ(pfun_begin_quad, broken_begin_polygon);
    EXPECT_EQ(drawing_function_is_broken, 0);
    EXPECT_STREQ(last_drawing_function, "broken");
}

TEST_F(DrawingStyles, TheBreakUpSlotFollowsTheTexturedStyles) {
    set_drawing_functions("t2broken");
    EXPECT_EQ(pfun_break_up_stuff, break_up_stuff_2);
    // The slot already holds break_up_stuff_2 at this point, so the check shows that "tbroken"
    // does not put break_up_stuff back, as "texture" does.
    set_drawing_functions("tbroken");
    EXPECT_EQ(pfun_break_up_stuff, break_up_stuff_2);
    set_drawing_functions("texture");
    EXPECT_EQ(pfun_break_up_stuff, break_up_stuff);
}

// the order a quad reaches the slots in
std::string trace;
void t_begin() { trace += "B"; }
void t_end() { trace += "E"; }
void t_normal(double* n) { trace += "n" + std::to_string(static_cast<int>(n[0])); }
void t_vertex(double* v) { trace += "v" + std::to_string(static_cast<int>(v[0])); }

TEST_F(DrawingStyles, AQuadReachesTheSlotsCornerByCornerNormalFirst) {
    // Assigned directly, without going through a style name; TearDown's "normal" takes them out
    // again.
    pfun_begin_quad = t_begin;
    pfun_end_quad = t_end;
    pfun_normal = t_normal;
    pfun_vertex = t_vertex;
    double* corners[4] = {vertex_a, vertex_b, vertex_c, vertex_d};
    double* normals[4] = {normal_a, normal_b, normal_c, normal_d};
    for (int k = 0; k < 4; k++) {
        // Corners get 1 to 4 and normals 5 to 8, so a number in the trace names its source: "n5v1"
        // is normal_a followed by vertex_a.
        corners[k][0] = k + 1;
        normals[k][0] = k + 5;
    }
    // The polygon counter is global and may already be above zero, so the test checks the
    // difference and then puts the old value back.
    const int before = par_Npoly;
    trace.clear();
    emit_quad();
    EXPECT_EQ(trace, "Bn5v1n6v2n7v3n8v4E");
    EXPECT_EQ(par_Npoly, before + 1);
    par_Npoly = before;
}

}  // namespace

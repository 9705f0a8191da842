// Named parameters: the table's shape, setting by abbreviation, listing and queries, toggling, reset
// and the param/init handlers.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "command/parameter_commands.h"
#include "foundation/console.h"
#include "foundation/parameters.h"
#include "foundation/registry.h"
#include "support/printed.h"

namespace {

// Drives the parameter table through set_parameter, check_parameter and the param and init
// handlers, then compares the par_ variables and the printed text with what is expected. The
// variables are globals shared by the tests, and a value set in one test stays for the next, so
// tests of listings and defaults reset them first. Names go in as a user would type them, often
// shortened, while row_named looks rows up by their exact keyword. Several expected counts are
// tied to the table's size and order and change when a row is added.
const ParameterRow* row_named(const char* keyword) {
    for (const ParameterRow& row : parameter_table)
        if (strcmp(row.keyword, keyword) == 0) return &row;
    return nullptr;
}

// runs the param handler as the decoder would, with up to two argument words
std::string param(std::vector<std::string> args) {
    // Being static, words keeps text from earlier calls: after a toggle, "toggle" is still in
    // words[2] when the next call passes one name. The handler must therefore go by the argument
    // count, which leaves out the command word itself.
    static char words[command_word_limit][command_word_size];
    static int ints[54];
    static double reals[54];
    static unsigned char types[54];
    snprintf(words[0], 260, "param");
    for (size_t k = 0; k < args.size(); ++k) snprintf(words[k + 1], 260, "%s", args[k].c_str());
    return printed([&] { param_command(words, ints, reals, types, static_cast<int>(args.size())); });
}

TEST(ParameterTable, ShapeCountsAndListingPositions) {
    EXPECT_EQ(sizeof parameter_table / sizeof parameter_table[0], 268u);
    std::set<int> positions;
    std::vector<std::string> unlisted;
    std::set<std::string> keywords;
    for (const ParameterRow& row : parameter_table) {
        keywords.insert(row.keyword);
        if (row.listed == 0)
            unlisted.push_back(row.keyword);
        else
            positions.insert(row.listed);
        // a row stores into exactly one kind of variable, its first slot always filled
        if (row.kind == ParKind::Real) {
            EXPECT_NE(row.reals[0], nullptr) << row.keyword;
            EXPECT_EQ(row.ints[0], nullptr) << row.keyword;
        } else {
            EXPECT_NE(row.ints[0], nullptr) << row.keyword;
            EXPECT_EQ(row.reals[0], nullptr) << row.keyword;
        }
    }
    EXPECT_EQ(keywords.size(), 268u);
    EXPECT_EQ(unlisted, (std::vector<std::string>{"HVA", "HVB", "HVC"}));
    // The set drops duplicates, so 265 distinct positions with lowest 1 and highest 265 mean that
    // each number in between is used exactly once. With the 3 unlisted rows this makes the 268.
    ASSERT_EQ(positions.size(), 265u);
    EXPECT_EQ(*positions.begin(), 1);
    EXPECT_EQ(*positions.rbegin(), 265);
}

TEST(ParameterTable, RowsAreGroupedByFirstCharacterInMatchingOrder) {
    // The position in this string moves forward only. A row whose first character belongs to an
    // earlier group runs it off the end and fails, so a new first character needs a place here
    // too.
    const std::string group_order = "4ADHKNPRabcdefghijklmnoprstvwxyz";
    size_t group = 0;
    for (const ParameterRow& row : parameter_table) {
        while (group < group_order.size() && group_order[group] != row.keyword[0]) ++group;
        ASSERT_LT(group, group_order.size()) << row.keyword << " is out of its group";
    }
    // dozez closes the d group, so names beginning "doz" reach it
    int dozez = static_cast<int>(row_named("dozez") - parameter_table);
    EXPECT_STREQ(parameter_table[dozez - 1].keyword, "dirty");
    EXPECT_STREQ(parameter_table[dozez + 1].keyword, "elecforce");
}

TEST(ParameterTable, SampleRowsAndMultiVariableRows) {
    struct Sample { const char* keyword; ParKind kind; int listed; double first_default; };
    const Sample samples[] = {
        {"4dw", ParKind::Real, 135, 10},         {"PanicAllow", ParKind::Flag, 1, 0},
        {"Debug", ParKind::Switch, 28, 0},       {"background", ParKind::Colour, 121, 0x444444},
        {"bezcpp", ParKind::Real, 26, 0.66666666}, {"best twist", ParKind::Real, 226, 0},
        {"test twist", ParKind::Real, 227, 0},   {"ittarget", ParKind::Int, 106, 2000000000},
        {"psshade", ParKind::Real, 159, -1.02},  {"tgfuzz", ParKind::Real, 236, -0.001},
        {"panic", ParKind::Int, 265, 102},       {"k", ParKind::Int, 5, 1000},
        {"dozez", ParKind::Flag, 241, 0},        {"zforce", ParKind::Real, 210, 0},
        {"HVB", ParKind::Real, 0, 0},            {"verbose", ParKind::Int, 29, 1},
    };
    for (const Sample& s : samples) {
        const ParameterRow* row = row_named(s.keyword);
        ASSERT_NE(row, nullptr) << s.keyword;
        EXPECT_EQ(row->kind, s.kind) << s.keyword;
        EXPECT_EQ(row->listed, s.listed) << s.keyword;
        EXPECT_EQ(row->defaults[0], s.first_default) << s.keyword;
    }
    EXPECT_EQ(row_named("background")->ints[0], &par_back);
    EXPECT_EQ(row_named("dozez")->ints[0], &par_dozez);

    struct Multi { const char* keyword; std::vector<double*> vars; std::vector<double> defaults; };
    const Multi multi[] = {
        {"bead-radius", {&par_bead_radius, &par_bradius}, {0.18, 0.18}},
        {"bradius", {&par_bradius, &par_bead_radius}, {0.18, 0.18}},
        {"cyl-rad", {&par_radius_cylinder, &par_cradius, &par_sradius}, {0.9, 0.1, 0.9}},
        {"scale", {&par_scale, &par_vscale}, {0.35, 0.35}},
        {"vscale", {&par_vscale, &par_scale}, {0.35, 0.35}},
    };
    // Counts rows whose second slot is filled. It equals the number of entries in multi, so a
    // further row of this sort has to be added to both.
    int rows_with_several = 0;
    for (const ParameterRow& row : parameter_table)
        if (row.ints[1] || row.reals[1]) ++rows_with_several;
    EXPECT_EQ(rows_with_several, 5);
    for (const Multi& m : multi) {
        const ParameterRow* row = row_named(m.keyword);
        for (size_t k = 0; k < 3; ++k) {
            // Slots past the last variable must be nullptr; bead-radius, with two variables, has
            // an empty third slot.
            EXPECT_EQ(row->reals[k], k < m.vars.size() ? m.vars[k] : nullptr) << m.keyword << " " << k;
            if (k < m.defaults.size()) {
                EXPECT_EQ(row->defaults[k], m.defaults[k]) << m.keyword;
            }
        }
    }
}

TEST(SetParameter, AbbreviationsResolveToTheFirstKeywordOfTheGroup) {
    struct Case { const char* what; const char* name; double value; double* target; };
    // The first row that begins with the name wins: "be" gives bezcpp although "best twist" begins
    // the same way. The full "best twist" uses 4 where "best" used 3, so the second store is seen
    // to happen.
    const Case cases[] = {
        {"b is bgtrans", "b", 3, &par_bgtrans},
        {"be is bezcpp", "be", 3, &par_bezier_control_point_placement},
        {"best is best twist", "best", 3, &par_best_twisting_angle},
        {"te is test twist", "te", 3, &par_best_twisting_angle_test},
        {"the full keyword with its blank", "best twist", 4, &par_best_twisting_angle},
        {"cyl sets cyl-rad", "cyl", 0.5, &par_radius_cylinder},
        {"HVB can be set", "HVB", 2.5, &par_arclength},
    };
    for (const Case& c : cases) {
        set_parameter(c.name, static_cast<int>(c.value), c.value);
        EXPECT_EQ(*c.target, c.value) << c.what;
    }
    set_parameter("doz", 1, 1.0);
    EXPECT_EQ(par_dozez, 1);
    set_parameter("do", 5, 5.0);
    EXPECT_EQ(par_dup_offset_x, 5.0) << "do still reaches dofx first";
}

TEST(SetParameter, IntRowsTakeTheIntegerFormRealRowsTheReal) {
    // The integer and real forms disagree on purpose, 7 against 7.9, so the stored value tells
    // which of them the row took.
    set_parameter("nsegments", 7, 7.9);
    EXPECT_EQ(par_nseg, 7);
    set_parameter("charge", 7, 7.9);
    EXPECT_EQ(par_charge, 7.9);
    set_parameter("background", 0xff, 255.0);
    EXPECT_EQ(par_back, 0xff);
}

TEST(SetParameter, MultiVariableRowsSetAllTheirVariables) {
    set_parameter("cyl", 0, 0.5);
    EXPECT_EQ(par_radius_cylinder, 0.5);
    EXPECT_EQ(par_cradius, 0.5);
    EXPECT_EQ(par_sradius, 0.5);
    set_parameter("cradius", 0, 0.2);
    EXPECT_EQ(par_cradius, 0.2);
    // cyl-rad spreads its value to three variables, but cradius writes its own alone, so
    // par_sradius keeps the 0.5 from before.
    EXPECT_EQ(par_sradius, 0.5);
    set_parameter("bradius", 0, 0.3);
    EXPECT_EQ(par_bead_radius, 0.3);
    set_parameter("vscale", 0, 0.7);
    EXPECT_EQ(par_scale, 0.7);
    EXPECT_EQ(param({"sradius"}), "sradius = 0.500000\n");
}

TEST(SetParameter, SideEffectsOfTwistPrefixesAndLabelMode) {
    par_individual_twist = 1;
    // Any beginning of "twist" clears par_individual_twist, even "t", whose value goes to
    // par_thermal_force because that row comes first.
    set_parameter("t", 1, 1.0);
    EXPECT_EQ(par_thermal_force, 1);
    EXPECT_EQ(par_individual_twist, 0);
    set_parameter("itw", 1, 1.0);
    EXPECT_EQ(par_individual_twist, 1);
    set_parameter("tw", 0, 45.0);
    EXPECT_EQ(par_twisting_angle, 45.0);
    EXPECT_EQ(par_individual_twist, 0);
    par_individual_twist = 1;
    set_parameter("tanforce", 1, 1.0);
    EXPECT_EQ(par_individual_twist, 1) << "not a prefix of twist";

    par_dirty = 0;
    set_parameter("label-mode", 2, 2.0);
    EXPECT_EQ(par_label_mode, 2);
    EXPECT_EQ(par_dirty, 1);
}

TEST(SetParameter, UnknownNamesComplainAndChangeNothing) {
    // A name must be the beginning of a keyword, in the same case. "closer" and "Debugging" run
    // past theirs, "debug" differs from "Debug" in its first letter, and the empty name matches
    // nothing.
    const char* names[] = {"debug", "closer", "", "q", "quux", "Debugging"};
    for (const char* name : names) {
        int before_debug = par_debug_mode;
        double before_close = par_close;
        std::string out = printed([&] { set_parameter(name, 1, 1.0); });
        EXPECT_EQ(out, std::string(" *** Unknown parameter: ") + name + "\n") << name;
        EXPECT_EQ(par_debug_mode, before_debug);
        EXPECT_EQ(par_close, before_close);
    }
}

TEST(CheckParameter, ParamCListsThirteenRowsInListingOrder) {
    initialize_parameters();
    EXPECT_EQ(param({"c"}),
              "cpoly = false\nclose = 0.120000\ncharge = 15.000000\ncthin = 0.060000\ncfat = 0.900000\n"
              "cyl-rad = 0.900000\ncradius = 0.100000\nccmode = 2\ncluster-radius = 0.400000\n"
              "clas = false\nchnseg = 7\nchncur = 1\ncent-potential = 0.000000\n");
    par_central_potential = 2.5;
    double value = -1;
    // The result is not a row count: a flag or switch adds 2 and other kinds add 1, so 11 numeric
    // rows and the flags cpoly and clas give 11 + 4 = 15. The value is that of the last row
    // listed, cent-potential.
    std::string out = printed([&] { EXPECT_EQ(check_parameter("c", -1, value), 15); });
    EXPECT_EQ(out, "") << "a quiet query prints nothing";
    EXPECT_EQ(value, 2.5);
}

TEST(CheckParameter, KindsPrintTheirOwnForms) {
    initialize_parameters();
    par_shadows = 1;
    EXPECT_EQ(param({"background"}), "background = 0x444444\n");
    EXPECT_EQ(param({"shadows"}), "shadows = on\n");
    EXPECT_EQ(param({"Debug"}), "Debug = off\n");
    EXPECT_EQ(param({"best"}), "best twist = 0.000000\n");
    EXPECT_EQ(param({"PanicAllow"}), "PanicAllow = false\n");
    double value = 0;
    EXPECT_EQ(check_parameter("shadows", -1, value), 2);
    EXPECT_STREQ(output_buffer, "on\n") << "the buffer keeps the last text formatted";
}

TEST(CheckParameter, QueriesSelectAllAbbreviatedKeywordsAndKeepTheLastValue) {
    initialize_parameters();
    par_i = 4;
    par_individual_twist = 1;
    double value = 0;
    // i, interrupt, itsave, itstuck, ittarget, iteration (int) and itw: 4 numeric rows, 3 flag/switch
    EXPECT_EQ(check_parameter("i", -1, value), 10);
    EXPECT_EQ(value, 1.0) << "itw is last in listing order";

    // Starting from 7 shows that a query which finds nothing sets the value to 0 and does not
    // leave it alone.
    value = 7;
    EXPECT_EQ(check_parameter("HVA", -1, value), 0) << "unlisted rows are not found";
    EXPECT_EQ(value, 0.0);
    value = 7;
    EXPECT_EQ(param({"nonesuch"}), "");
    EXPECT_EQ(check_parameter("nonesuch", -1, value), 0);
    EXPECT_EQ(value, 0.0);
    EXPECT_EQ(param({""}), "") << "the empty name abbreviates nothing";
}

TEST(CheckParameter, QuietQueriesRestoreSilence) {
    par_silent = 0;
    double value = 0;
    check_parameter("verbose", -1, value);
    EXPECT_EQ(par_silent, 0);
    par_silent = 1;
    check_parameter("verbose", 1, value);
    EXPECT_EQ(par_silent, 1);
    // The flag is shared, so it goes back to 0, its default, for the tests that follow.
    par_silent = 0;
}

TEST(CheckParameter, FullListingShowsEveryListedRowInColumns) {
    initialize_parameters();
    std::string out = param({});
    EXPECT_EQ(new_lines_as_tabs, 0) << "columns only while listing";
    // rfind with position 0 tests whether the text begins this way; these are the rows at the
    // first three listing positions.
    EXPECT_EQ(out.rfind("PanicAllow = false\nlink = 0\ni = 0\n", 0), 0u);
    EXPECT_NE(out.find("dozez = false\n"), std::string::npos);
    EXPECT_EQ(out.find("HVA"), std::string::npos);
    int lines = 0;
    // Each listed row ends in one line feed, and the comparison adds 1 for it, so the total is the
    // number of rows.
    for (char c : out) lines += c == '\n';
    EXPECT_EQ(lines, 265);
    EXPECT_TRUE(out.ends_with("svdate = false\npanic = 102\n"));
}

TEST(CheckParameter, CompoundAssignmentReadsTheValueBack) {
    // the decoder's "par0*=2": quiet query, combine, set by the same name
    set_parameter("par0", 2, 1.5);
    double value = 0;
    ASSERT_GT(check_parameter("par0", -1, value), 0);
    // 1.5 is read back, doubled and stored as 3.0. Both forms are computed from the value just
    // read, so the same steps serve integer and real rows.
    set_parameter("par0", static_cast<int>(value * 2), value * 2);
    EXPECT_EQ(param({"par0"}), "par0 = 3.000000\n");
}

TEST(Toggle, FlipsByRoundedValueThroughSetParameter) {
    par_shadows = 0;
    EXPECT_EQ(param({"shadows", "toggle"}), "");
    EXPECT_EQ(par_shadows, 1);
    param({"shadows", "togg"});
    EXPECT_EQ(par_shadows, 0);
    // A toggle rounds the value first, then turns 0 into 1 and anything else into 0. So 0.3
    // becomes 1, while 0.5 rounds to 1 and becomes 0.
    par_alpha = 0.3;
    param({"alpha", "toggle"});
    EXPECT_EQ(par_alpha, 1.0) << "0.3 rounds to 0";
    par_alpha = 0.5;
    param({"alpha", "toggle"});
    EXPECT_EQ(par_alpha, 0.0) << "halves round away from zero";
    // The query behind a toggle does not find an unlisted row and yields 0, so the second pass
    // sets 1 again where a listed flag would go back to 0.
    for (int i = 0; i < 2; ++i) {
        param({"HVA", "toggle"});
        EXPECT_EQ(par_graph_mode, 1) << "an unlisted row always toggles to 1";
    }
    par_shadows = 0;
    param({"shadows", "tog"});
    EXPECT_EQ(par_shadows, 0) << "tog is not a toggle";
    par_individual_twist = 1;
    // The toggle stores through set_parameter, so it also has the side effect of clearing
    // par_individual_twist.
    param({"twist", "toggle"});
    EXPECT_EQ(par_twisting_angle, 1.0);
    EXPECT_EQ(par_individual_twist, 0);
}

TEST(Toggle, NamesAreNeverDecodedAsCommandLines) {
    // The complaint carries the whole name, semicolon included, which shows that the text was not
    // split and "init" was not run as a command.
    EXPECT_EQ(param({"nonesuch;init", "toggle"}), " *** Unknown parameter: nonesuch;init\n");
    double value = 0;
    EXPECT_EQ(check_parameter("x", "toggle", 0, value), 0);
}

TEST(Initialize, RestoresEveryDefault) {
    // The values set here differ from the defaults, so each check after the reset can fail if its
    // variable is skipped.
    par_verbose = 3;
    par_silent = 1;
    par_panic = 1;
    par_dirty = par_location_dirty = 0;
    par_k = 4;
    par_back = 0;
    par_cradius = 5;
    par_dozez = 1;
    par_arclength_incr = 9;
    static char words[1][command_word_size] = {"init"};
    // With no arguments the handler gets null for the number and type arrays, so it must not read
    // them.
    init_command(words, nullptr, nullptr, nullptr, 0);
    EXPECT_EQ(par_verbose, 1);
    EXPECT_EQ(par_silent, 0);
    EXPECT_EQ(par_panic, 102);
    EXPECT_EQ(par_dirty, 1);
    EXPECT_EQ(par_location_dirty, 1);
    EXPECT_EQ(par_k, 1000);
    EXPECT_EQ(par_back, 0x444444);
    EXPECT_EQ(par_cradius, 0.1);
    EXPECT_EQ(par_sradius, 0.9);
    EXPECT_EQ(par_dozez, 0);
    EXPECT_EQ(par_arclength_incr, 0.0);
    for (const ParameterRow& row : parameter_table) {
        // Looks at the first slot of each row. Where two rows share a variable, as bead-radius and
        // bradius do, their defaults must agree, or one of the rows would fail here.
        double value = row.kind == ParKind::Real ? *row.reals[0] : *row.ints[0];
        EXPECT_EQ(value, row.defaults[0]) << row.keyword;
    }
}

TEST(StartOption, SetsTheNamedParameterAndSaysSo) {
    par_verbose = 1;
    EXPECT_EQ(printed([] { set_parameter_from_start_option("par0", "1.5"); }), "\nSetting par0 to 1.5\n");
    EXPECT_EQ(par_par0, 1.5);
    EXPECT_EQ(real_dummy, 1.5);
    // The integer form of 1.5 is 2, so the text is rounded and not cut off.
    EXPECT_EQ(long_dummy, 2);
    // The message depends on the verbosity after the store: par_verbose is 1 on entry, yet setting
    // it to 0 prints nothing.
    EXPECT_EQ(printed([] { set_parameter_from_start_option("verbose", "0"); }), "");
    EXPECT_EQ(par_verbose, 0);
    par_verbose = 1;
}

}  // namespace

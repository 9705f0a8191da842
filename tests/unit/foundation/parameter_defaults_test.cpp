// Each named parameter's default is written twice, as the variable's initial value (code that runs
// before the first initialize_parameters sees it) and in the table (what every reset gives back):
// the two must agree.
#include <gtest/gtest.h>

#include <vector>

#include "foundation/parameters.h"

namespace {

struct Initial {
    const ParameterRow* row;
    int variable;
    double value;
};

// read while the program image is loaded, before any test (or anything else) can change them: the
// variables and the table are constant-initialised, so they hold their written values here
const std::vector<Initial> initial_values = [] {
    std::vector<Initial> all;
    for (const ParameterRow& row : parameter_table)
        for (int k = 0; k < 3; k++) {
            if (row.kind == ParKind::Real && row.reals[k]) all.push_back({&row, k, *row.reals[k]});
            if (row.kind != ParKind::Real && row.ints[k]) all.push_back({&row, k, static_cast<double>(*row.ints[k])});
        }
    return all;
}();

TEST(ParameterDefaults, EveryVariableStartsAtItsTableDefault) {
    ASSERT_FALSE(initial_values.empty());
    for (const Initial& v : initial_values) {
        const double want = v.row->kind == ParKind::Real ? v.row->defaults[v.variable]
                                                         : static_cast<double>(static_cast<int>(v.row->defaults[v.variable]));
        EXPECT_EQ(v.value, want) << "parameter \"" << v.row->keyword << "\", variable " << v.variable;
    }
}

}  // namespace

// The anger counter of keys typed into the view window that mean nothing there.
#include <gtest/gtest.h>

#include <string>

#include "interact/manipulation.h"

namespace {

TEST(Anger, HintsOnCalls4_9_14AndComplainsOnCall13) {
    testing::internal::CaptureStdout();
    for (int call = 1; call <= 14; call++) become_angrier();
    const std::string out = testing::internal::GetCapturedStdout();
    const std::string hint = "\nMaybe you want to be typing into the command window?\n\n";
    EXPECT_EQ(out, hint + hint + " *** Approaching maximum anger level!\n" + hint);
}

}  // namespace

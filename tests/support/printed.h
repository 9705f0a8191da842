// printed.h — what a piece of code prints on standard output, for tests of console texts.
#pragma once

#include <gtest/gtest.h>

#include <string>

// runs what and returns everything it wrote to standard output
template <typename F>
std::string printed(F&& what) {
    testing::internal::CaptureStdout();
    what();
    return testing::internal::GetCapturedStdout();
}

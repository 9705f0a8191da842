// Pasting: every piece between line breaks is shown with its number and run, the count going on across
// the clipboard's items; a trailing line break gives a last, empty piece; an empty clipboard does nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/line_runner.h"
#include "platform/clipboard.h"
#include "support/printed.h"

namespace {

std::vector<std::string> items;
std::vector<std::string> lines_run;

struct Case {
    const char* what;
    std::vector<std::string> items;
    const char* shown;
    std::vector<std::string> run;
};

TEST(Clipboard, PastedLinesAreNumberedAndRunOneByOne) {
    const Case cases[] = {
        {"two lines and a trailing break", {"zoom 2\nrotate x 10\n"}, "1: zoom 2\n2: rotate x 10\n3: \n",
         {"zoom 2", "rotate x 10", ""}},
        {"no trailing break", {"a\nb"}, "1: a\n2: b\n", {"a", "b"}},
        {"the count goes on across items", {"a\n", "b"}, "1: a\n2: \n3: b\n", {"a", "", "b"}},
        {"an empty clipboard", {}, "", {}},
        {"an empty item", {""}, "", {}},
    };
    const LineDecoder kept = line_decoder;
    line_decoder = [](char* text) {
        lines_run.emplace_back(text);
        return 1;
    };
    clipboard_reader = [] { return items; };
    for (const Case& c : cases) {
        items = c.items;
        lines_run.clear();
        EXPECT_EQ(printed([] { clipboard_paste(2); }), c.shown) << c.what;
        EXPECT_EQ(lines_run, c.run) << c.what;
    }
    clipboard_reader = nullptr;
    line_decoder = kept;
    lines_run.clear();
    EXPECT_EQ(printed([] { clipboard_paste(1); }), "");  // no reader: nothing to paste
}

}  // namespace

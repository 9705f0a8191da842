// The line reader: a line is read whole up to its line feed; one longer than 547 characters is refused
// with one complaint and its rest up to the line feed is dropped, so that no piece of it becomes a line.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "foundation/line_runner.h"
#include "support/complaints.h"

namespace {

struct Read {
    int result;
    std::string line;
};

// every read of the stream's text to its end
std::vector<Read> read_all(const std::string& text, std::vector<std::string>* complaints) {
    std::vector<char> bytes(text.begin(), text.end());
    FILE* f = fmemopen(bytes.data(), bytes.size(), "r");
    std::vector<Read> reads;
    ComplaintCollector seen;
    char buffer[input_line_size];
    for (int got; (got = read_input_line(buffer, f)) != 0;) reads.push_back({got, buffer});
    fclose(f);
    *complaints = seen.seen();
    return reads;
}

TEST(LineReader, LinesAreReadWholeAndOverLongOnesRefusedWhole) {
    const std::string fits(547, 'a'), over(548, 'b');
    struct Case {
        const char* what;
        std::string text;
        std::vector<Read> reads;
        std::vector<std::string> complaints;
    } cases[] = {
        {"short lines, the last without a line feed", "one\n\ntwo", {{1, "one"}, {1, ""}, {1, "two"}}, {}},
        {"547 characters", fits + "\n" + fits, {{1, fits}, {1, fits}}, {}},
        {"547 characters and a carriage return", fits + "\r\nnext\n", {{1, fits}, {1, "next"}}, {}},
        {"548 characters, then a line", over + "\nnext\n", {{-1, ""}, {1, "next"}},
         {"!line too long (548 characters, at most 547)"}},
        {"a long line at the end", "first\n" + over + over, {{1, "first"}, {-1, ""}},
         {"!line too long (1096 characters, at most 547)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> complaints;
        const std::vector<Read> reads = read_all(c.text, &complaints);
        ASSERT_EQ(reads.size(), c.reads.size());
        for (size_t k = 0; k < reads.size(); k++) {
            EXPECT_EQ(reads[k].result, c.reads[k].result) << k;
            EXPECT_EQ(reads[k].line, c.reads[k].line) << k;
        }
        EXPECT_EQ(complaints, c.complaints);
    }
}

}  // namespace

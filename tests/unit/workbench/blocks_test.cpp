// The BLOK section: a block written and read back is the same block; a section too short for its three
// vectors is stepped over, one longer than the file is refused.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "foundation/binary_fields.h"
#include "foundation/complain.h"
#include "workbench/blocks.h"

namespace {

// Filled through collect while complaint_observer points at it and shared by the tests, so a test
// clears it before looking at entry 0.
std::vector<std::string> complaints;
void collect(const char* text) { complaints.emplace_back(text); }

TEST(Blocks, TheSectionRoundTrips) {
    blockInit();
    const double at[3] = {1, 2, 3}, size[3] = {2, 2, 2}, colour[3] = {0.5, 0.25, 1};
    addBlock("abc", at, size, colour);
    FILE* f = tmpfile();
    EXPECT_EQ(save_BLOK_sections(f), 1);
    // Four bytes of tag, four of length, then 39 of content: nine values of 4 bytes make 36, and
    // the name abc adds 3 with no terminating zero.
    EXPECT_EQ(ftell(f), 4 + 4 + 39);
    blockInit();
    EXPECT_EQ(drawingBlocks, 0);
    rewind(f);
    char tag[4];
    // handle_BLOK_section starts at the length, so the tag has to be read off first.
    ASSERT_EQ(fread(tag, 1, 4, f), 4u);
    ASSERT_EQ(handle_BLOK_section(f), 1);
    fclose(f);
    ASSERT_TRUE(firstB);
    EXPECT_EQ(firstB, lastB);
    EXPECT_STREQ(firstB->name, "abc");
    for (int k = 0; k < 3; k++) {
        EXPECT_EQ(firstB->position[k], at[k]);
        EXPECT_EQ(firstB->size[k], size[k]);
        EXPECT_EQ(firstB->colour[k], colour[k]);
    }
    EXPECT_EQ(drawingBlocks, 1);
    blockInit();
    FILE* none = tmpfile();
    EXPECT_EQ(save_BLOK_sections(none), 0);
    EXPECT_EQ(ftell(none), 0);
    fclose(none);
}

TEST(Blocks, DamagedSectionsAreRefused) {
    blockInit();
    const struct {
        int32_t length;
        int payload;
        int result;
    } cases[] = {{20, 20, 1}, {60, 10, 0}};
    for (const auto& c : cases) {
        FILE* f = tmpfile();
        write_int(&c.length, f);
        for (int k = 0; k < c.payload; k++) fputc('x', f);
        fputc('Z', f);
        rewind(f);
        complaints.clear();
        complaint_observer = collect;
        EXPECT_EQ(handle_BLOK_section(f), c.result) << c.length;
        complaint_observer = nullptr;
        EXPECT_EQ(complaints.at(0), "!bad BLOK section");
        // a short section is stepped over exactly: the next byte is the next section's
        if (c.result) {
            EXPECT_EQ(fgetc(f), 'Z');
        }
        fclose(f);
        EXPECT_FALSE(firstB);
    }
}

TEST(Blocks, EditsActOnTheFirstOfAName) {
    blockInit();
    const double at[3] = {0, 0, 0}, size[3] = {2, 4, 6};
    addBlock("b", at, size);
    addBlock("b", at, size);
    const double by[3] = {1, 2, 3};
    blockMove("b", by, true);
    blockMove("b", by, true);
    blockSize("b", by, 0.5, true);
    // Both moves of 3 add up on the first block, 0 + 3 + 3 = 6, while the second block of the same
    // name keeps 0.
    EXPECT_EQ(firstB->position[2], 6);
    EXPECT_EQ(firstB->size[1], 2);
    EXPECT_EQ(lastB->position[2], 0);
    EXPECT_EQ(lastB->colour[1], 1);
    blockDelete("b");
    // The second b is now both head and tail of the list.
    EXPECT_EQ(firstB, lastB);
    EXPECT_EQ(firstB->position[2], 0);
    complaints.clear();
    complaint_observer = collect;
    blockRename("zz", "y");
    complaint_observer = nullptr;
    EXPECT_EQ(complaints.at(0), "!can't find block with name `zz'");
    blockInit();
}

}  // namespace

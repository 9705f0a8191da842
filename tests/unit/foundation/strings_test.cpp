// Text and list utilities: splitting, regrouping, replacing, tests, case, trimming, plurals, folder
// listings, whole-file reads, sorting and the list printers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <malloc.h>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

#include "foundation/random.h"
#include "foundation/strings.h"
#include "support/printed.h"

namespace {

using Words = std::vector<std::string>;

// One row of the table for explode. Unless empty pieces are skipped, a text with n separate
// matches of a non-empty delimiter gives n + 1 pieces, so even an empty text gives one.
struct SplitCase {
    const char* what;
    const char* delimiter;
    std::string text;
    bool skip_empty;
    Words pieces;
};
// Matching runs from the left and goes on after each match: in "aaa" the delimiter "aa" takes the
// first two letters and leaves "a" behind an empty piece. In "xabyabab" the two matches at the end
// give two empty pieces, one between them and one after.
const SplitCase split_cases[] = {
    {"empty delimiter gives nothing", "", "abc", false, {}},
    {"empty text is one empty piece", ",", "", false, {""}},
    {"empty text gives nothing when skipping", ",", "", true, {}},
    {"keeps empty pieces", ",", "a,,b,", false, {"a", "", "b", ""}},
    {"drops them on request", ",", "a,,b,", true, {"a", "b"}},
    {"leading delimiter gives an empty piece", ",", ",a", false, {"", "a"}},
    {"matches do not overlap", "aa", "aaa", false, {"", "a"}},
    {"long delimiter", "ab", "xabyabab", false, {"x", "y", "", ""}},
    {"no delimiter keeps the text whole", ";", "a b", false, {"a b"}},
    {"bytes are bytes", "\xff", "a\xff" "b", false, {"a", "b"}},
};

TEST(Strings, Explode) {
    for (const SplitCase& c : split_cases)
        EXPECT_EQ(explode(c.delimiter, c.text, c.skip_empty), c.pieces) << c.what;
}

struct ChunkCase {
    const char* what;
    const char* text;
    // A threshold for closing a chunk, not a cap on its size; 0 or less turns it off.
    int max_length;
    Words chunks;
};
// Words are added with their delimiter until the chunk is longer than the limit. With limit 5,
// "aaa " has 4 characters and stays open, "bbb " brings it to 8 and closes it, and "ccc ddd" is
// left as the last chunk.
const ChunkCase chunk_cases[] = {
    {"chunks grow past the limit", "aaa bbb ccc ddd", 5, {"aaa bbb ", "ccc ddd"}},
    {"no limit gives one chunk, blanks reduced", "aaa  bbb ccc", 0, {"aaa bbb ccc"}},
    {"negative limit means no limit", "a b c", -3, {"a b c"}},
    {"the last word carries no delimiter", "a b ", 0, {"a b"}},
    {"a chunk that just passes the limit is closed", "ab cd", 2, {"ab ", "cd"}},
    {"nothing for an empty text", "", 5, {}},
};

TEST(Strings, ExplodeM) {
    for (const ChunkCase& c : chunk_cases) EXPECT_EQ(explodeM(" ", c.text, c.max_length), c.chunks) << c.what;
}

TEST(Strings, ExplodeMChunksRejoinAndExceedTheLimit) {
    // The words are parted by single blanks, which the exact rejoining below relies on, since
    // explodeM reduces runs of blanks to one.
    const std::string text = "-2*v^2 - v^4 + v^6 + z^2*v^-2 + 3*z^2 - 2*z^2*v^2 + z^2*v^4 + z^4*v^-2";
    for (int limit : {1, 5, 10, 17, 45}) {
        const Words chunks = explodeM(" ", text, limit);
        std::string joined;
        for (size_t k = 0; k < chunks.size(); k++) {
            // The last chunk is exempt because the text may run out before it passes the limit.
            if (k + 1 < chunks.size()) {
                EXPECT_GT(chunks[k].size(), static_cast<size_t>(limit)) << limit;
            }
            joined += chunks[k];
        }
        EXPECT_EQ(joined, text) << limit;
    }
}

TEST(Strings, FindAndReplaceAll) {
    struct Case {
        const char* what;
        const char* text;
        const char* search;
        const char* replacement;
        const char* result;
    };
    const Case cases[] = {
        {"replacements are not searched again", "aaa", "a", "aa", "aaaaaa"},
        {"removal", "abcabc", "bc", "", "aa"},
        {"no occurrence", "abc", "x", "y", "abc"},
        {"empty search leaves the text", "abc", "", "y", "abc"},
        {"whole text", "abc", "abc", "", ""},
    };
    // The scan goes on behind each replacement, so turning "a" into "aa" ends with six letters and
    // does not loop. An empty search has to be caught separately, since it would match everywhere.
    for (const Case& c : cases) {
        std::string text = c.text;
        findAndReplaceAll(text, c.search, c.replacement);
        EXPECT_EQ(text, c.result) << c.what;
    }

    // pairs in order, the surplus search ignored
    std::string text = "ab";
    // Each pair works on the result of the one before: "ab" becomes "bb" and then "cc". The search
    // "c" has no partner, so the text stays "cc".
    findAndReplaceAll(text, Words{"a", "b", "c"}, Words{"b", "c"});
    EXPECT_EQ(text, "cc");
    text = "ab";
    // A surplus replacement is ignored in the same way: only a to x is applied.
    findAndReplaceAll(text, Words{"a"}, Words{"x", "y"});
    EXPECT_EQ(text, "xb");
}

TEST(Strings, PrefixSuffixAndSubstringTests) {
    // An empty prefix counts as no match, while the empty ending and the empty substring below do
    // match. Callers cannot treat the three tests alike for empty arguments.
    EXPECT_FALSE(startsWith("abc", ""));
    EXPECT_TRUE(startsWith("abc", "ab"));
    EXPECT_TRUE(startsWith("abc", "abc"));
    EXPECT_FALSE(startsWith("ab", "abc"));
    EXPECT_FALSE(startsWith("abc", "b"));

    EXPECT_TRUE(hasEnding("abc", ""));
    EXPECT_TRUE(hasEnding("abc", "bc"));
    EXPECT_FALSE(hasEnding("c", "abc"));
    EXPECT_FALSE(hasEnding("abc", "ab"));

    EXPECT_TRUE(containsSubstring("abc", ""));
    EXPECT_TRUE(containsSubstring("abc", "b"));
    EXPECT_FALSE(containsSubstring("abc", "ac"));
    EXPECT_TRUE(containsSubstring("", ""));
}

// The ending is compared exactly, case included, so ".LUA" does not count as ".lua" and a second
// extension is added. Repeating the call on a finished name changes nothing.
TEST(Strings, AppendExtensionOnlyWhenMissing) {
    std::string name = "relax";
    appendExtension(".lua", name);
    EXPECT_EQ(name, "relax.lua");
    appendExtension(".lua", name);
    EXPECT_EQ(name, "relax.lua");
    name = "relax.LUA";
    appendExtension(".lua", name);
    EXPECT_EQ(name, "relax.LUA.lua");
}

TEST(Strings, CaseConversion) {
    EXPECT_EQ(lowerCase("MiXeD 1!"), "mixed 1!");
    // Only the first character of the whole text is raised and the rest is lowered, so the second
    // word starts small.
    EXPECT_EQ(camelCase("hELLO wORLD"), "Hello world");
    EXPECT_EQ(camelCase("x"), "X");
    EXPECT_EQ(camelCase(""), "");
    EXPECT_EQ(lowerCase("\xc3\x89"), "\xc3\x89");  // bytes beyond ASCII pass unchanged
}

TEST(Strings, Trimming) {
    struct Case {
        const char* text;
        // A set of characters, not a string to match: with "+-" both "-+" and "+-" are stripped
        // from the ends. An empty set strips nothing.
        const char* characters;
        const char* both;
        const char* left;
        const char* right;
    };
    const Case cases[] = {
        {"  a b  ", " ", "a b", "a b  ", "  a b"},
        {"   ", " ", "", "", ""},
        {"", " ", "", "", ""},
        {"x--", "-", "x", "x--", "x"},
        {"-+x+-", "+-", "x", "x+-", "-+x"},
        {" a ", "", " a ", " a ", " a "},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(lrtrim(c.text, c.characters), c.both) << '"' << c.text << '"';
        EXPECT_EQ(ltrim(c.text, c.characters), c.left) << '"' << c.text << '"';
        EXPECT_EQ(rtrim(c.text, c.characters), c.right) << '"' << c.text << '"';
    }
}

// Only exactly 1 takes the singular; 0 and -1 are plural. "alias" shows that a word ending in s
// gets "es".
TEST(Strings, Plural) {
    EXPECT_EQ(plural(1, "alias"), "1 alias");
    EXPECT_EQ(plural(2, "alias"), "2 aliases");
    EXPECT_EQ(plural(1, "file"), "1 file");
    EXPECT_EQ(plural(0, "file"), "0 files");
    EXPECT_EQ(plural(-1, "file"), "-1 files");
    EXPECT_EQ(plural(12, "knot"), "12 knots");
}

// a fresh folder holding a file, a hidden file and a sub-folder with a file; the test works inside it
class FolderTest : public testing::Test {
protected:
    void SetUp() override {
        // An array and not a pointer to a literal, because mkdtemp writes the finished name over
        // the X's.
        char pattern[] = "/tmp/nd-strings-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder = pattern;
        // The working folder belongs to the whole process. The relative names used below and in
        // the tests depend on this call.
        ASSERT_EQ(chdir(folder.c_str()), 0);
        write("notes.txt", "notes\n");
        write(".hidden", "hidden\n");
        std::filesystem::create_directory("sub");
        write("sub/inner.txt", "inner\n");
    }
    void TearDown() override {
        // With an error code these calls report failure instead of throwing, so a problem in the
        // clean-up does not fail the test. The process steps out of the folder before it is
        // removed.
        std::error_code ignored;
        std::filesystem::current_path("/tmp", ignored);
        std::filesystem::remove_all(folder, ignored);
    }
    static void write(const char* name, const std::string& text) {
        FILE* file = fopen(name, "w");
        // A failed ASSERT returns from this helper only; the calling test is marked as failed but
        // carries on.
        ASSERT_NE(file, nullptr);
        fputs(text.c_str(), file);
        fclose(file);
    }
    std::string folder;
};

// Files of the working folder come as bare names and others with the folder's path in front, as it
// was given. Sub-folders are left out, and a folder that does not exist gives an empty list, not
// an error.
TEST_F(FolderTest, FilesInDirListsPlainFilesOnly) {
    EXPECT_EQ(filesInDir("."), Words{"notes.txt"});
    EXPECT_EQ(filesInDir("sub"), Words{"sub/inner.txt"});
    EXPECT_EQ(filesInDir(folder + "/sub"), Words{folder + "/sub/inner.txt"});
    EXPECT_EQ(filesInDir("no-such-folder"), Words{});
    // hidden entries are skipped only for the working folder itself
    write("sub/.dot", "x");
    // Sorted first because a folder lists its entries in no fixed order.
    EXPECT_EQ(sort_lexicographically1(filesInDir("sub")), (Words{"sub/.dot", "sub/inner.txt"}));
}

TEST_F(FolderTest, FileContentsReadsLongLinesWhole) {
    std::string text;
    // The lines have 150, 190, 230, 270 and 310 letters. The last three do not fit the 200-byte
    // buffer, so they take several reads that must be joined without loss or added line breaks.
    for (int i = 0; i < 5; i++) text += std::string(150 + 40 * i, static_cast<char>('a' + i)) + "\n";
    text += "last";
    write("long.txt", text);
    char buffer[200];
    EXPECT_EQ(fileContents(".", "long.txt", buffer), text);
    // The caller's buffer is working space and ends up holding the last piece read, not the start
    // of the file.
    EXPECT_STREQ(buffer, "last");
    EXPECT_EQ(fileContents(folder + "/sub", "inner.txt", buffer), "inner\n");
    EXPECT_EQ(fileContents(".", "missing.txt", buffer), "");
}

TEST(Strings, SortingIsBytewise) {
    Words words = {"b", "ab", "\xff", "a", "A", ""};
    // "\xff" comes last only when bytes compare as unsigned; as signed characters it would come
    // before the letters.
    const Words sorted = {"", "A", "a", "ab", "b", "\xff"};
    EXPECT_EQ(sort_lexicographically1(words), sorted);
    EXPECT_EQ(words[0], "b");  // the copy form leaves its argument alone
    sort_lexicographically(words);
    EXPECT_EQ(words, sorted);
}

TEST(Strings, WeightedChoiceRefusesBadData) {
    struct Case {
        const char* items;
        const char* weights;
        const char* result;
    };
    // Errors come back as the result text, in place of an item. Empty pieces are dropped, so ",,"
    // counts as no items at all. In a size mismatch the number of weights comes first, then the
    // number of items.
    const Case cases[] = {
        {"", "1", "bad data t"},
        {",,", "1", "bad data t"},
        {"a", ",", "bad data p"},
        {"a", "0,1", "non positive value"},  // checked before the counts are compared
        {"a,b", "1,-1", "non positive value"},
        {"a,b", "1,x", "non positive value"},
        {"a,b", "1,--1", "non positive value"},
        {"a,b", "1,-0x1", "non positive value"},
        {"a,b", "1,2,3", "size mismatch 3 != 2"},
        {"a,b,c", "1,2", "size mismatch 2 != 3"},
    };
    for (const Case& c : cases) EXPECT_EQ(thingWithProbabilities(c.items, c.weights, ","), c.result) << c.items;
}

TEST(Strings, WeightedChoiceFollowsTheWeights) {
    sRandSimple(12345);
    const int draws = 8000;
    std::map<std::string, int> equal, weighted;
    for (int i = 0; i < draws; i++) {
        equal[thingWithProbabilities("a,b", "", ",")]++;
        // The weights add up to 4.5, so 8000 draws should give about 5333 x, 1778 y and 889 z,
        // each within 400.
        weighted[thingWithProbabilities("x; y; z", "3; 1; 0.5e-0", "; ")]++;
    }
    EXPECT_EQ(equal.size(), 2u);
    EXPECT_NEAR(equal["a"], draws / 2, draws / 20);
    EXPECT_EQ(weighted.size(), 3u);
    EXPECT_NEAR(weighted["x"], draws * 3 / 4.5, draws / 20);
    EXPECT_NEAR(weighted["y"], draws * 1 / 4.5, draws / 20);
    EXPECT_NEAR(weighted["z"], draws * 0.5 / 4.5, draws / 20);
    EXPECT_EQ(thingWithProbabilities("only", "", ","), "only");
    // weights read as atof reads them: hexadecimal after "0x", the leading number of a word
    EXPECT_EQ(thingWithProbabilities("only", "0x10", ","), "only");
    EXPECT_EQ(thingWithProbabilities("only", "0x.8p1", ","), "only");
    EXPECT_EQ(thingWithProbabilities("only", " 2kg", ","), "only");
    // equal weights are the 1s joined by the delimiter, read as any weights are
    EXPECT_EQ(thingWithProbabilities("a11b", "", "11"), "bad data p");
    EXPECT_EQ(thingWithProbabilities("a11b", "", "1"), "bad data p");
}

// the heap in use: the sanitizer's count where it runs, else the C library's
extern "C" size_t __sanitizer_get_current_allocated_bytes() __attribute__((weak));
size_t heap_in_use() {
    // The symbol is weak, so its address is null when no sanitizer is linked in; testing it picks
    // the counter at run time.
    if (__sanitizer_get_current_allocated_bytes) return __sanitizer_get_current_allocated_bytes();
    const struct mallinfo2 info = mallinfo2();
    // The C library counts large blocks that it maps directly apart from the rest, and strings of
    // 8 MB are normally such blocks, so both figures are needed.
    return info.uordblks + info.hblkhd;
}
size_t heap_peak = 0;
// Handed to the choice as a callback, it samples the heap while the work is under way, when
// temporary lists would still be alive. It returns false each time, and the choice then runs to
// its end.
bool note_heap() {
    heap_peak = std::max(heap_peak, heap_in_use());
    return false;
}

TEST(Strings, AWeightedChoiceOverMillionsOfPiecesKeepsNoCopyOfThem) {
    // four million items and as many weights, 8 MB each: split into lists, some 250 MB
    std::string items, weights;
    for (int k = 0; k < 4000000; k++) {
        items += "a,";
        weights += k % 2 ? "1," : "2,";
    }
    items.back() = 'b';
    struct Case {
        const char* what;
        // A reference, so that the table does not copy the 8 MB string.
        const std::string& weights;
    };
    const std::string none;
    for (const Case& c : {Case{"given weights", weights}, Case{"equal weights", none}}) {
        heap_peak = 0;
        // Taken after both texts are built, so they are part of the baseline and the 64 KiB
        // allowed below covers only what the choice itself allocates.
        const size_t before = heap_in_use();
        std::string choice;
        ASSERT_TRUE(thingWithProbabilities(items, c.weights, ",", note_heap, choice)) << c.what;
        EXPECT_TRUE(choice == "a" || choice == "b") << c.what << ": " << choice;
        EXPECT_LE(heap_peak, before + (64u << 10)) << c.what;
    }
}

TEST(Strings, Printers) {
    EXPECT_EQ(printed([] { output("a\n\nb"); }), "a\n\nb");
    EXPECT_EQ(printed([] { output("a\n"); }), "a\n");
    EXPECT_EQ(printed([] { output(""); }), "");
    // Each item has a bar on both sides, so an empty item between two others shows as four bars in
    // a row.
    EXPECT_EQ(printed([] { printV({"x", "", "y"}); }), "|x||||y|\n");
    EXPECT_EQ(printed([] { printVM({"x", "", "y"}); }), "x\n\ny\n");
    EXPECT_EQ(printed([] { output_it(Words{"x", "y"}); }), "size = 2\n0: x\n1: y\n");
    EXPECT_EQ(printed([] { output_it(Words{}); }), "size = 0\n");
    // lines shorter than the console limit print whole even when the text is far longer
    std::string text;
    for (int i = 0; i < 10; i++) text += std::string(300, 'x') + "\n";
    EXPECT_EQ(printed([&] { output(text); }), text);
}

TEST(Strings, ExplodeMSelfTestShowsChunksOrTheMismatch) {
    // With limit 3, "aaa " has 4 characters and closes at once, so each word stands on its own
    // line with its blank kept.
    EXPECT_EQ(printed([] { testExplodeM(" ", "aaa bbb ccc", 3); }), "aaa \nbbb \nccc\n");
    // The doubled blank is lost in splitting, so the rejoined "a b" differs from the input and
    // both texts are printed.
    EXPECT_EQ(printed([] { testExplodeM(" ", "a  b", 0); }), "a  b\nNOT SAME as\n\n\n\na b\n");
}

}  // namespace

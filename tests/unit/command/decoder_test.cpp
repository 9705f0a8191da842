// The decoder's record of a line (words, begin columns, types, escape words rewritten in place), the
// scripting console taking lines whole, the silent form restoring par_silent, the count of lines
// refused for non-ASCII bytes, and the trimming of line ends.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "command/arguments.h"
#include "command/decoder.h"
#include "foundation/complain.h"
#include "foundation/keywords.h"
#include "foundation/parameters.h"
#include "foundation/run_flags.h"
#include "model/arrays.h"
#include "scripting/lua.h"
#include "support/printed.h"

namespace {

// Passes whole lines to the decoder and reads the result back from shared globals such as command,
// npar, par_type and bad_input_lines. This helper gives the decoder a writable copy of the line,
// captures what it prints and hands back its result. Because the globals outlive a call, tests set
// the ones they depend on beforehand, and the console flag is switched off again after use. The
// closing test goes one level higher and runs repeated command lines.
int decode_quietly(const char* line) {
    char text[600];
    snprintf(text, sizeof text, "%s", line);
    int result = 0;
    printed([&] { result = decode_line(text); });
    return result;
}

TEST(Decoder, RecordsWordsColumnsTypesAndRewrittenEscapes) {
    number_of_beads = 120;
    decode_quietly("frob \"a b\"  \"\" 2.5 \\cnb \\rr[0/1] x");
    // Seven words give 6, because the command itself is not counted.
    ASSERT_EQ(npar, 6);
    EXPECT_STREQ(command[0], "frob");
    EXPECT_STREQ(command[1], "a b");
    // command and par_begin count the command as index 0, whereas par_type, ipar and rpar begin at
    // the first argument. The word in command[3] therefore has its type in par_type[2].
    EXPECT_EQ(par_begin[1], 6);  // the column after the opening quote
    EXPECT_STREQ(command[2], "");
    EXPECT_EQ(par_type[1], PAR_INT);  // an empty quoted word in the middle is the integer 0
    EXPECT_EQ(ipar[1], 0);
    EXPECT_EQ(par_type[2], PAR_REAL);
    EXPECT_EQ(ipar[2], 3);
    EXPECT_STREQ(command[3], "2.5");  // only escape words are rewritten
    EXPECT_STREQ(command[4], "120");
    EXPECT_EQ(par_type[3], PAR_INT);
    EXPECT_EQ(ipar[3], 120);
    EXPECT_DOUBLE_EQ(rpar[3], 120.0);
    EXPECT_EQ(par_type[4], PAR_REAL);
    char written[32];
    snprintf(written, sizeof written, "%f", rpar[4]);
    // The random value is unknown, so the test demands that the rewritten word and the stored real
    // agree to six decimals.
    EXPECT_STREQ(command[5], written);
    EXPECT_EQ(strlen(command[5]), 8u);  // 0.dddddd
    // Columns refer to the line as typed, here 33, even though \cnb was replaced by the shorter
    // "120".
    EXPECT_EQ(par_begin[6], static_cast<short>(strlen("frob \"a b\"  \"\" 2.5 \\cnb \\rr[0/1] ")));
    EXPECT_EQ(quoted_word_flag, 0);

    decode_quietly("frob \"x\"");
    EXPECT_EQ(quoted_word_flag, 1);
    decode_quietly("frob a \"\"");  // a trailing empty word is dropped
    EXPECT_EQ(npar, 1);
    decode_quietly("\"\"");
    // An npar of 0 would mean a command without arguments; with the lone empty word dropped there
    // is not even a command, hence -1.
    EXPECT_EQ(npar, -1);
}

TEST(Decoder, ScriptingConsoleTakesEveryLineWhole) {
    // A marker value: finding 7 afterwards shows that the line was not split into words, despite
    // its repeat sign, semicolon and percent sign.
    npar = 7;
    sendLineToLuaVM = true;
    char text[] = "#3 frob; x % y\t\n";
    EXPECT_EQ(decode_line(text), 1);
    sendLineToLuaVM = false;
    EXPECT_STREQ(text, "#3 frob; x % y\t\n");
    EXPECT_EQ(npar, 7);
}

TEST(Decoder, SilentFormRestoresSilentWhateverTheLineDid) {
    initialize_parameters();
    par_silent = 0;
    char set_it[] = "silent = 0";
    decode_line_silently(set_it);
    EXPECT_EQ(par_silent, 0);
    par_silent = 0;
    // The line itself turns silence on, yet the 0 from before the call has to come back.
    char keep_it[] = "silent = 1";
    decode_line_silently(keep_it);
    EXPECT_EQ(par_silent, 0);
}

TEST(DecoderDeathTest, TheFortySecondNonAsciiLineEndsTheProgram) {
    bad_input_lines = 0;
    EXPECT_EQ(decode_quietly("%\xe9 a comment may hold any bytes"), 1);
    // Here the odd byte is the eleventh and is not counted; in the loop below it is the tenth and
    // is.
    EXPECT_EQ(decode_quietly("abcdefghij\xe9 past the tenth byte"), 1);
    EXPECT_EQ(bad_input_lines, 0);
    for (int k = 0; k < 41; k++) EXPECT_EQ(decode_quietly("abcdefghi\xe9x"), 1);
    EXPECT_EQ(bad_input_lines, 41);
    // The statement runs in a child process, so the exit does not stop the test run. The expected
    // code is cut to its low 8 bits because an exit status holds no more.
    EXPECT_EXIT(
        {
            par_silent = 1;
            decode_quietly("\xe9x");
        },
        testing::ExitedWithCode(fatal_exit_status & 0xff), "");
}

TEST(Decoder, LineEndsAreTrimmed) {
    struct Case {
        const char* text;
        const char* stripped;
        const char* fixed;
    };
    // The two functions differ on tabs: strip_terminals removes them only at the end, while
    // fix_end_of_line cuts at the inner one too. Both leave trailing spaces alone.
    const Case cases[] = {
        {"a b\r\n", "a b", "a b"},
        {"a\tb\t", "a\tb", "a"},
        {"a  ", "a  ", "a  "},
        {"a\xe9\xe9", "a", "a"},
        {"\n\n", "", ""},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        char text[32];
        snprintf(text, sizeof text, "%s", c.text);
        EXPECT_EQ(strip_terminals(text), static_cast<int>(strlen(c.stripped))) << c.text;
        EXPECT_STREQ(text, c.stripped);
        // Filled again because strip_terminals has already shortened the buffer.
        snprintf(text, sizeof text, "%s", c.text);
        fix_end_of_line(text);
        EXPECT_STREQ(text, c.fixed);
    }
}

}  // namespace

namespace {

TEST(Decoder, RepeatCountAndCommand) {
    initialize_parameters();
    main_looping = 1;
    doing_graphics = 1;
    par_verbose = 2;
    const std::string refused = printed([] { execute_input_line_repeatedly("#20000000 par0+=1"); });
    EXPECT_NE(refused.find("Repeat count too large (20000000), ignoring."), std::string::npos) << refused;
    EXPECT_EQ(par_par0, 0.0);
    doing_graphics = 0;
    // The count covers the whole line, semicolon included: par0 goes 0, 2, 6, 14. Repeating only
    // the first statement would give 3 * 2 = 6.
    const std::string run = printed([] { execute_input_line_repeatedly("# 3 par0+=1; par0*=2"); });
    EXPECT_EQ(run, "Repeating 3 times: >par0+=1; par0*=2<\n");
    EXPECT_EQ(par_par0, 14.0);  // (x + 1) * 2 three times over, from 0
    EXPECT_EQ(repeating_command_line, 1);
}

}  // namespace

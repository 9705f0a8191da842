// Tests of argument typing: numbers, fractions, on/off words, the \p escape and checkParTypes.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstring>
#include <thread>

#include "command/arguments.h"
#include "foundation/parameters.h"
#include "foundation/registry.h"
#include "foundation/run_flags.h"

namespace {

// Checks how a single word is turned into a type, an integer and a real, and how a run of such
// types is tested against a mask. Plain words go through a table, while ranges, random integers
// and escapes have their own tests. The escapes depend on shared state: the current par_par0 and
// the moment of the previous rate word. Those tests therefore call initialize_parameters first and
// rely on the order of their decoding calls.
struct TypingCase {
    const char* what;
    const char* word;
    unsigned char type;
    int i;
    double r;
};

// Both numbers are checked whatever the type: an integer also gives its real value, a real also
// gives a rounded integer, and a word gives 0 for both. Rounding goes half away from zero, so -1/2
// yields -1 while 1/4 yields 0.
const TypingCase typing_cases[] = {
    {"an empty word is the integer 0", "", PAR_INT, 0, 0.0},
    {"an integer", "12", PAR_INT, 12, 12.0},
    {"a signed integer", "-7", PAR_INT, -7, -7.0},
    {"a real rounds its integer half away from zero", "2.5", PAR_REAL, 3, 2.5},
    {"a negative real rounds away from zero too", "-2.5", PAR_REAL, -3, -2.5},
    {"an exponent with a point is a real", "1.5e3", PAR_REAL, 1500, 1500.0},
    {"an exponent without a point is the leading integer", "1e5", PAR_INT, 1, 1.0},
    {"a lone sign is the integer 0", "-", PAR_INT, 0, 0.0},
    {"a lone e is the integer 0", "-e", PAR_INT, 0, 0.0},
    {"a lone point is the real 0", ".", PAR_REAL, 0, 0.0},
    {"a second point makes a word", "1.2.3", PAR_WORD, 0, 0.0},
    {"a fraction", "1/4", PAR_REAL, 0, 0.25},
    {"a negative fraction rounds away from zero", "-1/2", PAR_REAL, -1, -0.5},
    {"a fraction with a word denominator is a word", "1/x", PAR_WORD, 0, 0.0},
    {"a fraction of reals is a word", "1.5/2", PAR_WORD, 0, 0.0},
    {"o is on", "o", PAR_INT, 1, 1.0},
    {"on", "on", PAR_INT, 1, 1.0},
    {"t is true", "t", PAR_INT, 1, 1.0},
    {"y is yes", "y", PAR_INT, 1, 1.0},
    {"of is off", "of", PAR_INT, 0, 0.0},
    {"f is false", "f", PAR_INT, 0, 0.0},
    {"n is no", "n", PAR_INT, 0, 0.0},
    {"a longer word is a word", "nob", PAR_WORD, 0, 0.0},
    {"an unknown escape is a word", "\\q", PAR_WORD, 0, 0.0},
    {"a word with a slash but letters first is a word", "a/b", PAR_WORD, 0, 0.0},
};

TEST(ArgumentTyping, TypesEveryKindOfWord) {
    for (const TypingCase& c : typing_cases) {
        char word[command_word_size];
        snprintf(word, sizeof word, "%s", c.word);
        int i = 0;
        double r = 0.0;
        EXPECT_EQ(decode_parameter(word, i, r), c.type) << c.what;
        EXPECT_EQ(i, c.i) << c.what;
        EXPECT_DOUBLE_EQ(r, c.r) << c.what;
    }
}

TEST(ArgumentTyping, ZeroDenominatorIsAWordWithValueZero) {
    char word[command_word_size] = "1/0";
    // Starting from 5 shows that the decoder writes the zeros itself; with a start of 0 an
    // untouched variable would pass too.
    int i = 5;
    double r = 5.0;
    EXPECT_EQ(decode_parameter(word, i, r), PAR_WORD);
    EXPECT_EQ(i, 0);
    EXPECT_EQ(r, 0.0);
}

TEST(ArgumentTyping, HugeNumbersStayInsideTheIntRange) {
    char word[command_word_size] = "99999999999999999999";
    int i = 0;
    double r = 0.0;
    EXPECT_EQ(decode_parameter(word, i, r), PAR_INT);
    EXPECT_EQ(i, 2147483647);
    // The closing point is what makes this a real; without a point the exponent would be ignored
    // and the word would be the integer 1. The rounded value does not fit an int, so it is held at
    // the largest one.
    char real[command_word_size] = "1e300.";
    EXPECT_EQ(decode_parameter(real, i, r), PAR_REAL);
    EXPECT_EQ(i, 2147483647);
}

TEST(ArgumentTyping, RandomIntegersReachBothSignsAtTheEdgesOfTheRange) {
    // -N of the smallest int has no int: the range is held at the largest one on both sides
    int negative = 0, positive = 0;
    // The last spec gives its bounds in descending order and must be accepted like the ascending
    // one.
    for (const char* spec : {"+-2147483648", "+-99999999999", "[-2147483648/2147483647]", "[2147483647/-2147483648]"}) {
        for (int k = 0; k < 40; k++) {
            int i = 0;
            EXPECT_TRUE(decode_random_integer(spec, i)) << spec;
            (i < 0 ? negative : positive)++;
        }
    }
    // Four specs with 40 draws each make 160 results, with zero counted as positive. An even split
    // would give about 80 on each side, so a bound of 20 leaves ample room for chance.
    EXPECT_GT(negative, 20);
    EXPECT_GT(positive, 20);
    int i = 7;
    EXPECT_TRUE(decode_random_integer("[4/4]", i));
    EXPECT_EQ(i, 4);
    // A range of one value at the very top of int: computing its upper bound plus one in int would
    // overflow.
    EXPECT_TRUE(decode_random_integer("[2147483647/2147483647]", i));
    EXPECT_EQ(i, 2147483647);
}

TEST(ArgumentTyping, ParameterEscapeReadsTheCurrentValue) {
    initialize_parameters();
    par_par0 = 2.0;
    char whole[command_word_size] = "\\ppar0";
    int i = 0;
    double r = 0.0;
    EXPECT_EQ(decode_parameter(whole, i, r), PAR_INT);
    EXPECT_EQ(i, 2);
    // The same escape now gives a real, since the type follows the value and not the spelling: 2.0
    // was typed as an integer, 2.25 is not.
    par_par0 = 2.25;
    char part[command_word_size] = "\\ppar0";
    EXPECT_EQ(decode_parameter(part, i, r), PAR_REAL);
    EXPECT_DOUBLE_EQ(r, 2.25);
    EXPECT_EQ(i, 2);
}

TEST(ArgumentTyping, RateWordsMeasureFromThePreviousRateWord) {
    initialize_parameters();
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    char first[command_word_size] = "\\t1";
    int i = 0;
    double r = 0.0;
    EXPECT_EQ(decode_parameter(first, i, r), PAR_REAL);
    EXPECT_GE(r, 0.03);  // the first one measures from the start of the program
    // Taken just after the first rate word, so the interval measured by the second one starts
    // slightly earlier than this. The extra 0.001 in the upper bound covers that gap.
    const double start = elapsed_T();
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    par_par0 = 100.0;
    // The capital form multiplies the seconds by its own number and by par_par0, so 30 ms gives at
    // least 0.03 * 2 * 100 = 6. Measured from the start of the program, it would cover both sleeps
    // and give 12 or more.
    char scaled[command_word_size] = "\\T2";
    decode_parameter(scaled, i, r);
    EXPECT_GE(r, 0.03 * 2 * 100);
    EXPECT_LE(r, (elapsed_T() - start + 0.001) * 2 * 100);  // not the time since the start
    EXPECT_EQ(i, static_cast<int>(std::lround(r)));
}

TEST(ArgumentTyping, CheckParTypesTestsARunOfArguments) {
    // The arguments after the array are the first index, the last index (inclusive), the count and
    // a mask of accepted types. Mask 3 accepts integers and reals, 4 accepts words.
    const unsigned char types[] = {PAR_INT, PAR_REAL, PAR_WORD};
    EXPECT_TRUE(checkParTypes(types, 0, 1, 3, 3));    // both numbers
    EXPECT_FALSE(checkParTypes(types, 0, 2, 3, 3));   // the word is not a number
    EXPECT_TRUE(checkParTypes(types, 2, 2, 3, 4));    // a word
    EXPECT_FALSE(checkParTypes(types, 0, 3, 3, 7));   // last index not below the count
    // The first index lies past the last, so no type is tested and the result is true even though
    // types[2] does not match the mask.
    EXPECT_TRUE(checkParTypes(types, 2, 1, 3, 1));    // an empty run
}

}  // namespace

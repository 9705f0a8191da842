// The data recorder: formats and their checks, records in the file and on the console, averaging,
// the text and table slots, and the data command's forms.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "command/decoder.h"
#include "foundation/files.h"
#include "foundation/registry.h"
#include "invariants/data_recording.h"
#include "model/arrays.h"
#include "support/files.h"
#include "support/knot_fixture.h"

namespace fs = std::filesystem;

using knot_fixture::run;

namespace {

// A fresh working folder on the write list.
class DataRecording : public testing::Test {
protected:
    fs::path root;
    void SetUp() override {
        commandDispatch::addDispatches();
        char pattern[] = "/tmp/nd-data-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root = pattern;
        fs::current_path(root);
        push_path_entry(first_write_path_entry, ".");
    }
    void TearDown() override {
        fs::current_path("/");
        fs::remove_all(root);
    }
};

TEST_F(DataRecording, RecordsLandInTheFileWithTrialNumbersTabsAndFields) {
    EXPECT_EQ(run("data close"), "no data file currently opened\n");
    EXPECT_EQ(run("data open"), "no data file currently opened\n");
    EXPECT_EQ(run("data format /#\\t/l"), "current data format is `/#\\t/l'\n");  // a passing format is reported
    EXPECT_EQ(run("data format"), "current data format is `/#\\t/l'\n");
    EXPECT_EQ(run("data open f.txt"), "data will be written to file `f.txt'\n");
    EXPECT_TRUE(recording_data);
    EXPECT_EQ(run("data open"), "data currently being written to file `f.txt'\n");
    EXPECT_EQ(run("data header"), "Trial\tLength\n");
    data_record('l', 12.5);
    EXPECT_EQ(run("data"), "1\t12.5\n");
    data_record('l', 0.1);
    EXPECT_EQ(run("data -n"), "2\t0.1");  // no line end; the trial number still goes up
    EXPECT_EQ(run("data"), "3\t0.1\n");
    EXPECT_EQ(run("data close"), "3 data records written to file `f.txt'\n");
    EXPECT_FALSE(recording_data);
    EXPECT_EQ(read_all(root / "f.txt"), "Trial\tLength\n1\t12.5\n2\t0.13\t0.1\n");

    // with no file the record still shows on the console
    EXPECT_EQ(run("data"), " *** no file open for recording!\n4\t0.1\n");
    // opening again starts the trials from 1
    run("data open g.txt");
    EXPECT_EQ(run("data trial"), "next data trial number is 1\n");
    EXPECT_EQ(run("data trial 7"), "next data trial number is 7\n");
    EXPECT_EQ(run("data"), "7\t0.1\n");
    run("data close");
}

TEST_F(DataRecording, FaultyFormatsAreRefusedAndForgotten) {
    EXPECT_EQ(run("data"), " *** no data format set!\n");
    EXPECT_EQ(run("data format /x"), " *** unknown data field `x'\n");
    EXPECT_EQ(run("data format"), "no data format set\n");
    EXPECT_EQ(run("data"), " *** no data format set!\n");
    EXPECT_EQ(run("data format a\\q"), " *** unknown escaped character `q'\n");
    // output stays off until a format passes: a one-off header prints nothing
    EXPECT_EQ(run("data header /N"), "");
    EXPECT_EQ(run("data format /N\\n"), "current data format is `/N\\n'\n");
    // the escaped newline, then the end of the record
    number_of_beads = 0;
    EXPECT_EQ(run("data"), " *** no file open for recording!\n0\n\n");
    EXPECT_EQ(run("data header a\\\\b/q/z"), " *** no file open for recording!\na\\bEQ Measure *** unknown data field `z'\n");
}

TEST_F(DataRecording, AveragingDividesTheSumsByTheTrials) {
    run("data format /l,/L,/B");
    run("data open avg.txt");
    EXPECT_EQ(run("data average 1"), "recording averages: yes\n");
    const double lengths[] = {1.0, 2.0, 4.5};
    for (double l : lengths) {
        data_record('l', l);
        data_record('L', 3);
        data_record('B', 2, 2);
        data_record('B', 1, 5);  // no such index: not stored
        EXPECT_EQ(run("data +"), "");
    }
    EXPECT_EQ(run("data"), "2.500000,3.000000,0.000000, 0.000000, 2.000000\n");
    EXPECT_EQ(run("data"),
              " *** no data values recorded\n, *** no data values recorded\n, *** no data values recorded\n\n");
    EXPECT_EQ(run("data close"), "2 data records written to file `avg.txt' (averages)\n");
    EXPECT_EQ(run("data average 0"), "recording averages: no\n");
    EXPECT_EQ(run("data average"), "recording averages: no\n");
}

TEST_F(DataRecording, SlotsOfEveryKind) {
    run("data format /E|/M|/0|/f|/i|/F|/#");
    data_record('E', 1);
    data_record('E', 2);
    data_record('E', 3);  // back to the first slot
    data_record('Z', 6.25);  // a letter of no slot of its own: the common slot
    data_record('f', "knot.txt");
    EXPECT_EQ(run("data /3 hello"), "");
    const int table[4] = {1, 4, 4, 2};
    data_record('F', table, 2);
    number_of_components = 3;  // the table keeps the count it was made for
    EXPECT_EQ(run("data"), " *** no file open for recording!\n3, 2|6.25|hello|knot.txt|?| 1  2  2|1\n");
}

TEST_F(DataRecording, TextBuffersKeepWhatFits) {
    EXPECT_EQ(run("data format /d/h"), "current data format is `/d/h'\n");
    std::string piece(100, 'x');
    testing::internal::CaptureStdout();
    for (int k = 0; k < 20; k++) data_record('d', piece.c_str());
    data_record('h', "a + b\n");
    data_record('h', "c\n");
    const std::string notices = testing::internal::GetCapturedStdout();
    EXPECT_EQ(notices, "Allocating space for dowker code\nAllocating space for HOMFLY poly\n");
    const std::string record = run("data");
    // 1011 characters fit in the buffer, and the long text is printed in pieces, not refused
    EXPECT_EQ(record, " *** no file open for recording!\n" + std::string(1011, 'x') + "a + b c \n");
    data_record('d', "!");
    EXPECT_EQ(run("data"), " *** no file open for recording!\na + b c \n");
}

TEST_F(DataRecording, CoordinatesGoToTheFileOnly) {
    testing::internal::CaptureStdout();
    allocate_beads(10, 1);
    allocate_components(4, 1);
    testing::internal::GetCapturedStdout();
    number_of_beads = 2;
    location[0][0] = 1;
    location[1][2] = -0.5;
    run("data format /N:/C");
    run("data open c.txt");
    EXPECT_EQ(run("data"), "2:\n");
    run("data close");
    EXPECT_EQ(read_all(root / "c.txt"),
              "2:1.000000000000 0.000000000000 0.000000000000 0.000000000000 0.000000000000 -0.500000000000 \n");
}

}  // namespace

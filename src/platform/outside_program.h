// outside_program.h — running an outside program from the words of a command line.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

// runs an outside program from the words of command, never through a shell: words are split at blanks
// (double or single quotes keep a word together) into the program's argument vector, and "<", ">", ">>",
// "2>" and "2>&1" redirect. Returns its exit status; -1 when it could not be run (the complaint keeps its
// old text, "!system() returned error code", though no shell is asked) or was stopped by the interrupt
// (wait_for_helper's complaint); and -1 at once, running nothing, in secure mode.
int mysystem(const char* command);

// an outside program started with an argument vector (no shell), its standard output on a pipe that we
// read; a helper (platform/child_process.h): it ends with us, and close() stops it on the interrupt
class ProgramPipe {
public:
    ProgramPipe() = default;
    ProgramPipe(const ProgramPipe&) = delete;
    ProgramPipe& operator=(const ProgramPipe&) = delete;
    ~ProgramPipe() { close(); }
    // starts program with arguments (argv[0] is the program's path); false when it could not be started
    bool start(const std::vector<std::string>& arguments);
    // the read end of the program's standard output, null when not started; it ends early when the
    // interrupt comes (close() then stops the program)
    FILE* output() const { return stream_; }
    // closes the pipe and waits for the program; its exit status, -1 when it did not exit normally or
    // was stopped
    int close();

private:
    FILE* stream_ = nullptr;
    int child_ = -1;
    std::string name_;
};

// transcript_runner — runs the program headless on the input lines of a transcript file and
// compares what it prints after each prompt with the lines written under that input line.
//
//   transcript_runner PROGRAM FILE.t SOURCE_ROOT
//
// File format:
//   # comment                     ignored
//   home: tests/fixtures/x        home folder relative to SOURCE_ROOT (default resources/)
//   args: -duc                    extra start options
//   env: NAME=VALUE               an environment setting of the run (one per line)
//   alone:                        the program is copied into a fresh folder (FOLDER/bin/nodarium) and run
//                                 from there, so that no build tree lies beside it: only NODARIUM_HOME
//                                 and the installed places (/usr/local/share/nodarium, /usr/share/nodarium)
//                                 can give it a home
//   beside: tests/fixtures/x      as alone:, with that folder copied to FOLDER/share/nodarium, the home
//                                 found beside an installed program
//   banner:                       the lines up to the first input are compared with the banner
//   graphics:                     run with windows: no "-nographics", and the DISPLAY of the test run kept
//   > command line                one input line; the lines under it are its expected output
//   text (re)                     a whole-line regular expression
//   [exit N]                      the expected exit status (default 0)
//   [eof]                         the lines under it are what is printed after the end of input
//   [stderr]                      the lines under it must appear, in order, on standard error
//   [mode PATH 0700]              after the run, PATH (relative to HOME) exists with these permission bits
//   [file PATH]                   after the run, the lines under it are the whole of PATH (relative to HOME)
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

const std::string prompt = "Nodarium> ";

struct Step {
    std::string input;                 // the line fed to the program
    std::vector<std::string> expected; // what it must print before the next prompt
    int line_number = 0;               // where the input stands in the file
};

struct Transcript {
    std::string home = "resources";
    std::vector<std::string> args;
    std::vector<std::pair<std::string, std::string>> env;  // env: NAME=VALUE
    bool alone = false;
    std::string beside;
    bool check_banner = false;
    bool graphics = false;
    std::vector<std::string> banner;
    std::vector<Step> steps;
    bool check_eof = false;
    std::vector<std::string> eof;
    std::vector<std::string> stderr_lines;
    int exit_status = 0;
    std::vector<std::pair<std::string, unsigned>> modes;                 // [mode PATH OCTAL]
    std::vector<std::pair<std::string, std::vector<std::string>>> files; // [file PATH] and its lines
};

std::vector<std::string> split_words(const std::string& s) {
    std::istringstream in(s);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

Transcript read_transcript(const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        std::cerr << "cannot read " << path << "\n";
        exit(2);
    }
    Transcript t;
    enum { Header, Banner, StepLines, Eof, Stderr, File } where = Header;
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        number++;
        if (line.rfind("> ", 0) == 0 || line == ">") {
            Step step;
            step.input = line.size() > 2 ? line.substr(2) : "";
            step.line_number = number;
            t.steps.push_back(step);
            where = StepLines;
            continue;
        }
        std::smatch m;
        if (std::regex_match(line, m, std::regex(R"(\[exit (-?\d+)\])"))) {
            t.exit_status = std::stoi(m[1]);
            continue;
        }
        if (line == "[eof]") {
            t.check_eof = true;
            where = Eof;
            continue;
        }
        if (line == "[stderr]") {
            where = Stderr;
            continue;
        }
        if (std::regex_match(line, m, std::regex(R"(\[mode (\S+) ([0-7]+)\])"))) {
            t.modes.push_back({m[1], static_cast<unsigned>(std::stoul(m[2], nullptr, 8))});
            continue;
        }
        if (std::regex_match(line, m, std::regex(R"(\[file (\S+)\])"))) {
            t.files.push_back({m[1], {}});
            where = File;
            continue;
        }
        switch (where) {
        case Header:
            if (line.empty() || line[0] == '#') break;
            if (line.rfind("home:", 0) == 0) t.home = split_words(line.substr(5)).at(0);
            else if (line.rfind("args:", 0) == 0) t.args = split_words(line.substr(5));
            else if (line.rfind("env:", 0) == 0 && line.find('=') != std::string::npos) {
                const std::string setting = split_words(line.substr(4)).at(0);
                const size_t eq = setting.find('=');
                t.env.emplace_back(setting.substr(0, eq), setting.substr(eq + 1));
            }
            else if (line == "alone:") t.alone = true;
            else if (line == "graphics:") t.graphics = true;
            else if (line.rfind("beside:", 0) == 0) {
                t.alone = true;
                t.beside = split_words(line.substr(7)).at(0);
            }
            else if (line == "banner:") { t.check_banner = true; where = Banner; }
            else {
                std::cerr << path << ":" << number << ": unexpected line before the first input: " << line << "\n";
                exit(2);
            }
            break;
        case Banner: t.banner.push_back(line); break;
        case StepLines: t.steps.back().expected.push_back(line); break;
        case Eof: t.eof.push_back(line); break;
        case Stderr: t.stderr_lines.push_back(line); break;
        case File: t.files.back().second.push_back(line); break;
        }
    }
    return t;
}

std::string read_file(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::string::size_type start = 0;
    while (start < text.size()) {
        auto end = text.find('\n', start);
        if (end == std::string::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

bool line_matches(const std::string& expected, const std::string& actual) {
    const std::string re_suffix = " (re)";
    if (expected.size() >= re_suffix.size() &&
        expected.compare(expected.size() - re_suffix.size(), re_suffix.size(), re_suffix) == 0) {
        try {
            return std::regex_match(actual, std::regex(expected.substr(0, expected.size() - re_suffix.size())));
        } catch (const std::regex_error&) {
            return false;
        }
    }
    return expected == actual;
}

bool chunk_matches(const std::vector<std::string>& expected, const std::vector<std::string>& actual) {
    if (expected.size() != actual.size()) return false;
    for (size_t i = 0; i < expected.size(); i++)
        if (!line_matches(expected[i], actual[i])) return false;
    return true;
}

void show_difference(const std::string& what, const std::vector<std::string>& expected,
                     const std::vector<std::string>& actual) {
    std::cout << "--- expected, " << what << "\n+++ actual\n";
    size_t n = std::max(expected.size(), actual.size());
    for (size_t i = 0; i < n; i++) {
        bool both = i < expected.size() && i < actual.size();
        if (both && line_matches(expected[i], actual[i])) {
            std::cout << "  " << actual[i] << "\n";
            continue;
        }
        if (i < expected.size()) std::cout << "- " << expected[i] << "\n";
        if (i < actual.size()) std::cout << "+ " << actual[i] << "\n";
    }
}

fs::path make_temp_dir(const char* stem) {
    std::string pattern = (fs::temp_directory_path() / (std::string(stem) + "XXXXXX")).string();
    std::vector<char> buf(pattern.begin(), pattern.end());
    buf.push_back(0);
    if (!mkdtemp(buf.data())) {
        perror("mkdtemp");
        exit(2);
    }
    return fs::path(buf.data());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: transcript_runner PROGRAM FILE.t SOURCE_ROOT\n";
        return 2;
    }
    fs::path program = fs::absolute(argv[1]);
    const std::string file = argv[2];
    const fs::path root = fs::absolute(argv[3]);
    Transcript t = read_transcript(file);
    // a run with windows needs an X display; without one the test is skipped (CTest SKIP_RETURN_CODE)
    if (t.graphics && !getenv("DISPLAY")) {
        std::cout << file << ": no X display, skipped\n";
        return 77;
    }

    const fs::path work = make_temp_dir("nodarium-work-");
    const fs::path home = make_temp_dir("nodarium-home-");
    const fs::path input_path = home / ".transcript-input";
    {
        std::ofstream input(input_path);
        for (const Step& s : t.steps) input << s.input << "\n";
    }
    fs::path alone;
    if (t.alone) {
        alone = make_temp_dir("nodarium-alone-");
        fs::create_directories(alone / "bin");
        fs::copy_file(program, alone / "bin" / "nodarium");
        program = alone / "bin" / "nodarium";
        if (!t.beside.empty()) {
            fs::create_directories(alone / "share");
            fs::copy(root / t.beside, alone / "share" / "nodarium", fs::copy_options::recursive);
        }
    }
    const fs::path out_path = home / ".transcript-stdout";
    const fs::path err_path = home / ".transcript-stderr";

    pid_t child = fork();
    if (child == 0) {
        if (chdir(work.c_str()) != 0) _exit(126);
        int in = open(input_path.c_str(), O_RDONLY);
        int out = open(out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        int err = open(err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (in < 0 || out < 0 || err < 0) _exit(126);
        dup2(in, 0);
        dup2(out, 1);
        dup2(err, 2);
        setenv("HOME", home.c_str(), 1);
        setenv("TZ", "UTC", 1);
        setenv("LC_ALL", "C", 1);
        setenv("NODARIUM_HOME", (root / t.home).c_str(), 1);
        unsetenv("NODARIUM_PATH");
        if (!t.graphics) unsetenv("DISPLAY");
        for (const auto& [name, value] : t.env) setenv(name.c_str(), value.c_str(), 1);
        std::vector<std::string> words = {program.string()};
        if (!t.graphics) words.push_back("-nographics");
        words.insert(words.end(), t.args.begin(), t.args.end());
        std::vector<char*> av;
        for (auto& w : words) av.push_back(w.data());
        av.push_back(nullptr);
        execv(av[0], av.data());
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);

    const std::string output = read_file(out_path);
    const std::string errors = read_file(err_path);
    // the files the program left in HOME, read before the folder goes
    std::vector<std::string> home_problems;
    for (const auto& [name, mode] : t.modes) {
        struct stat info;
        if (stat((home / name).c_str(), &info) != 0) {
            home_problems.push_back(name + ": missing");
        } else if ((info.st_mode & 07777) != mode) {
            char octal[16];
            snprintf(octal, sizeof octal, "%04o", static_cast<unsigned>(info.st_mode & 07777));
            home_problems.push_back(name + ": mode " + octal);
        }
    }
    std::vector<std::vector<std::string>> home_files;
    for (const auto& file : t.files) home_files.push_back(lines_of(read_file(home / file.first)));
    std::error_code ignored;
    fs::remove_all(work, ignored);
    fs::remove_all(home, ignored);
    if (!alone.empty()) fs::remove_all(alone, ignored);

    // Cut the output at the prompts: chunk 0 is the banner, chunk k the output of input line k.
    std::vector<std::string> chunks;
    std::string::size_type start = 0;
    for (;;) {
        auto at = output.find(prompt, start);
        chunks.push_back(output.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) break;
        start = at + prompt.size();
    }

    bool ok = true;
    if (t.check_banner && !chunk_matches(t.banner, lines_of(chunks[0]))) {
        show_difference("the banner", t.banner, lines_of(chunks[0]));
        ok = false;
    }
    for (size_t i = 0; i < t.steps.size(); i++) {
        const Step& s = t.steps[i];
        std::vector<std::string> actual;
        if (i + 1 < chunks.size()) actual = lines_of(chunks[i + 1]);
        else actual = {"[no prompt: the program stopped reading before this line]"};
        if (!chunk_matches(s.expected, actual)) {
            show_difference("line " + std::to_string(s.line_number) + ": > " + s.input, s.expected, actual);
            ok = false;
        }
    }
    if (t.check_eof) {
        std::vector<std::string> actual;
        if (t.steps.size() + 1 < chunks.size()) actual = lines_of(chunks[t.steps.size() + 1]);
        if (!chunk_matches(t.eof, actual)) {
            show_difference("after the end of input", t.eof, actual);
            ok = false;
        }
    }
    if (!t.stderr_lines.empty()) {
        std::vector<std::string> actual = lines_of(errors);
        size_t k = 0;
        for (const std::string& line : actual)
            if (k < t.stderr_lines.size() && line_matches(t.stderr_lines[k], line)) k++;
        if (k < t.stderr_lines.size()) {
            show_difference("standard error (in order)", t.stderr_lines, actual);
            ok = false;
        }
    }
    for (const std::string& problem : home_problems) {
        std::cout << "in HOME, " << problem << "\n";
        ok = false;
    }
    for (size_t i = 0; i < t.files.size(); i++) {
        if (!chunk_matches(t.files[i].second, home_files[i])) {
            show_difference("the file " + t.files[i].first, t.files[i].second, home_files[i]);
            ok = false;
        }
    }
    int code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    if (code != (t.exit_status & 0xff)) {
        std::cout << "exit status " << code << ", expected " << t.exit_status << "\n";
        ok = false;
    }
    if (!ok && !errors.empty()) std::cout << "--- standard error of the program:\n" << errors;
    return ok ? 0 : 1;
}

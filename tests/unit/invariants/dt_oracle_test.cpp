// The printed DT codes of two torus knots read back by an independent program (regina-normal, when it
// is installed): its Jones polynomial of each code must be that of the knot or of its mirror image.
// T(2, 5) is 5_1 and T(3, 4) is 8_19. Skipped, with a notice, when regina-python is not on the path.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/registry.h"
#include "support/files.h"
#include "support/knot_fixture.h"

extern char** environ;

namespace fs = std::filesystem;
using knot_fixture::run;

namespace {

bool on_path(const std::string& program) {
    const char* path = getenv("PATH");
    if (!path) return false;
    std::stringstream dirs(path);
    for (std::string dir; std::getline(dirs, dir, ':');)
        if (!dir.empty() && access((fs::path(dir) / program).c_str(), X_OK) == 0) return true;
    return false;
}

// runs program with its arguments, its standard output into out; the exit status
int spawn(const std::vector<std::string>& argv, const fs::path& out) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

using Polynomial = std::map<int, int>;  // exponent of t → coefficient

Polynomial mirror(const Polynomial& p) {
    Polynomial m;
    for (auto [e, c] : p) m[-e] = c;
    return m;
}

// the reader: one DT code per line in, "exponent:coefficient " per line out, exponents in t (its
// polynomial is in the square root of t)
const char* const reader = R"(import sys, regina
for line in open(sys.argv[1]):
    j = regina.Link.fromDT([int(v) for v in line.split()]).jones()
    print(' '.join('%d:%d' % (e // 2, int(str(j[e]))) for e in range(j.minExp(), j.maxExp() + 1) if int(str(j[e])) != 0))
)";

Polynomial parse(const std::string& line) {
    Polynomial p;
    std::stringstream in(line);
    for (std::string term; in >> term;) p[std::stoi(term.substr(0, term.find(':')))] = std::stoi(term.substr(term.find(':') + 1));
    return p;
}

TEST(DtOracle, TorusKnotCodesAreReadBackAsTheirKnots) {
    if (!on_path("regina-python")) GTEST_SKIP() << "regina-python is not installed: the DT codes are not checked";
    commandDispatch::addDispatches();
    knot_fixture::make_knot({}, 1000);
    char pattern[] = "/tmp/nd-oracle-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const fs::path root = pattern;
    std::string codes;
    for (const char* line : {"torus 2 5", "torus 3 4"}) {
        run(line);
        std::string code = run("dowker");
        codes += code;
    }
    write_file(root / "codes", codes);
    write_file(root / "reader.py", reader);
    ASSERT_EQ(spawn({"regina-python", (root / "reader.py").string(), (root / "codes").string()}, root / "out"), 0)
        << read_all(root / "out");
    const auto lines = lines_of(root / "out");
    ASSERT_EQ(lines.size(), 2u) << codes;
    const Polynomial five_one = {{2, 1}, {4, 1}, {5, -1}, {6, 1}, {7, -1}};
    const Polynomial eight_nineteen = {{3, 1}, {5, 1}, {8, -1}};
    for (auto [got, want] : {std::pair{parse(lines[0]), five_one}, std::pair{parse(lines[1]), eight_nineteen}})
        EXPECT_TRUE(got == want || got == mirror(want)) << codes;
    fs::remove_all(root);
}

}  // namespace

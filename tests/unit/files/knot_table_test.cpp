// Every knot-table file the program ships, checked over the whole table: it loads with its class's
// components and bead count, no two beads that are not neighbours come close, its projections show at
// least the class's crossings, the links have their linking numbers, and the Dowker code of each knot,
// read back by an independent program (regina-normal, when it is installed), has the Jones polynomial
// of the closed braid of its data line, up to mirror image. Knots whose polynomials agree must be the
// pairs whose braids agree, derived from the data.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "files/loading.h"
#include "files/table.h"
#include "foundation/registry.h"
#include "invariants/crossings.h"
#include "model/arrays.h"
#include "support/files.h"
#include "support/knot_fixture.h"

extern char** environ;

namespace fs = std::filesystem;
using knot_fixture::run;

namespace {

const fs::path resources = NODARIUM_SOURCE_RESOURCES;
const fs::path table_folder = resources / "basic";
const fs::path braid_data = resources / ".." / "tests" / "fixtures" / "knot-table" / "knots-to-10-crossings-braids.txt";

// no two beads that are not neighbours lie closer than this many mean bead spacings
constexpr double least_gap = 1.5;
// the projections each file is seen in: along its own z axis, then turned along these directions
const char* const turns[] = {"project x",        "project y",         "project 1 1 1",
                             "project 1 -2 0.5", "project -0.3 1 2",  "project 2 0.7 -1",
                             "project 0.2 -1 0.6"};
constexpr size_t views = 1 + std::size(turns);
// the beads of a class: 60 a component and 20 a crossing
int class_beads(int crossings, int components) { return 60 * components + 20 * crossings; }

// the links that are shipped, with the linking number of each pair of components (0-1, 0-2, ..., 1-2, ...)
struct LinkEntry {
    const char* name;
    std::vector<int> linking;  // up to sign
};
const LinkEntry shipped_links[] = {
    {"0.2.1", {0}}, {"0.3.1", {0, 0, 0}}, {"0.4.1", {0, 0, 0, 0, 0, 0}}, {"0.5.1", std::vector<int>(10, 0)},
    {"2.2.1", {1}},  // the Hopf link
    {"4.2.1", {2}},  // the (2,4) torus link
    {"5.2.1", {0}},  // the Whitehead link
};

struct DataLine {
    int strands = 0;
    std::string generators;  // as written
};

// the braid data by table name ("3.1")
std::map<std::string, DataLine> read_braids() {
    std::map<std::string, DataLine> data;
    for (const std::string& line : lines_of(braid_data)) {
        if (line.empty() || line[0] == '#') continue;
        std::stringstream in(line);
        std::string name;
        DataLine d;
        in >> name >> d.strands;
        std::getline(in, d.generators);
        std::replace(name.begin(), name.end(), '_', '.');
        data[name] = d;
    }
    return data;
}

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

// the oracle: lines "dt CODE" and "braid STRANDS GENERATORS" in, one Jones polynomial per line out as
// "exponent:coefficient" pairs, exponents in the square root of t. A braid becomes a planar diagram
// crossing by crossing, its strands running upwards.
const char* const oracle = R"(import sys, regina
def from_braid(strands, word):
    cur = list(range(1, strands + 1)); start = list(cur); nxt = strands + 1; xs = []
    for g in word:
        k = abs(g) - 1
        a, b, c, d = cur[k], cur[k + 1], nxt, nxt + 1
        nxt += 2
        xs.append([b, d, c, a] if g > 0 else [a, b, d, c])
        cur[k], cur[k + 1] = c, d
    close = {cur[p]: start[p] for p in range(strands)}
    xs = [[close.get(e, e) for e in x] for x in xs]
    names = {e: i + 1 for i, e in enumerate(sorted({e for x in xs for e in x}))}
    return regina.Link.fromPD([[names[e] for e in x] for x in xs])
for line in open(sys.argv[1]):
    f = line.split()
    if f[0] == 'dt':
        link = regina.Link.fromDT([int(v) for v in f[1:]])
    else:
        link = from_braid(int(f[1]), [int(v) for v in f[2:]])
    j = link.jones()
    print(' '.join('%d:%d' % (e, int(str(j[e]))) for e in range(j.minExp(), j.maxExp() + 1) if int(str(j[e])) != 0))
)";

using Polynomial = std::string;  // the oracle's line

// the polynomial and that of the mirror image, whichever sorts first: one key for a knot and its mirror
Polynomial up_to_mirror(const Polynomial& p) {
    std::map<int, int> mirrored;
    std::stringstream in(p);
    for (std::string term; in >> term;)
        mirrored[-std::stoi(term.substr(0, term.find(':')))] = std::stoi(term.substr(term.find(':') + 1));
    std::string m;
    for (auto [e, c] : mirrored) m += (m.empty() ? "" : " ") + std::to_string(e) + ":" + std::to_string(c);
    return std::min(p, m);
}

double distance(int a, int b) {
    double s = 0;
    for (int k = 0; k < 3; k++) s += (location[a][k] - location[b][k]) * (location[a][k] - location[b][k]);
    return std::sqrt(s);
}

// the shortest distance between beads that are not neighbours, over the mean bead spacing
double closest_approach() {
    double length = 0;
    for (int b = 0; b < number_of_beads; b++) length += distance(b, next_bead[b]);
    const double spacing = length / number_of_beads;
    double least = 1e300;
    for (int a = 0; a < number_of_beads; a++)
        for (int b = a + 1; b < number_of_beads; b++)
            if (b != next_bead[a] && a != next_bead[b]) least = std::min(least, distance(a, b));
    return least / spacing;
}

// the Dowker code of the projection along z
std::string dowker_code() {
    const std::string said = run("dowker");
    return said.substr(0, said.find('\n'));
}

int linking_number(int a, int b) {
    const std::string said = run(("lnknum " + std::to_string(a) + " " + std::to_string(b)).c_str());
    const size_t at = said.find(" is ");
    return at == std::string::npos ? 9999 : std::atoi(said.c_str() + at + 4);
}

TEST(KnotTable, EveryShippedEntryIsACleanCopyOfItsKnot) {
    commandDispatch::addDispatches();
    knot_fixture::make_knot({}, 1000);
    const std::map<std::string, DataLine> braids = read_braids();
    ASSERT_EQ(braids.size(), 250u) << braid_data;
    std::map<std::string, const LinkEntry*> links;
    for (const LinkEntry& l : shipped_links) links[l.name] = &l;

    std::string questions;            // to the oracle: each knot's Dowker code in every view, then its braid
    std::vector<std::string> knots;   // the knots asked about, in order
    int shipped = 0;
    for (int n = 1; n <= table_entries; n++) {
        int crossings = 0, number = 0, components = 0;
        char name[table_name_size];
        ASSERT_EQ(rolfsen_table(n, &crossings, &number, &components, name), 1);
        const fs::path file = table_folder / name;
        const bool expected = components == 1 || links.count(name);
        ASSERT_EQ(fs::exists(file), expected) << name << (expected ? " is missing" : " is shipped but not checked");
        if (!expected) continue;
        shipped++;
        SCOPED_TRACE(name);
        testing::internal::CaptureStdout();
        const int loaded = load_link_from_file(file.c_str(), "", 1);
        const std::string said = testing::internal::GetCapturedStdout();
        ASSERT_TRUE(loaded) << said;
        EXPECT_EQ(number_of_components, components);
        EXPECT_EQ(number_of_beads, class_beads(crossings, components));
        EXPECT_GE(closest_approach(), least_gap);
        if (components > 1) {
            std::vector<int> linking;
            for (int a = 0; a < components; a++)
                for (int b = a + 1; b < components; b++) linking.push_back(std::abs(linking_number(a, b)));
            EXPECT_EQ(linking, links[name]->linking);
        }
        const bool asked = components == 1 && crossings > 0;
        int fewest = number_of_xings();
        if (asked) questions += "dt " + dowker_code() + "\n";
        for (const char* turn : turns) {
            run(turn);
            fewest = std::min(fewest, number_of_xings());
            if (asked) questions += "dt " + dowker_code() + "\n";
        }
        EXPECT_GE(fewest, crossings);
        if (asked) {
            questions += "braid " + std::to_string(braids.at(name).strands) + braids.at(name).generators + "\n";
            knots.push_back(name);
        }
    }
    EXPECT_EQ(shipped, 250 + static_cast<int>(std::size(shipped_links)));

    if (!on_path("regina-python")) GTEST_SKIP() << "regina-python is not installed: the Jones polynomials are not checked";
    char pattern[] = "/tmp/nd-table-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const fs::path root = pattern;
    write_file(root / "questions", questions);
    write_file(root / "oracle.py", oracle);
    ASSERT_EQ(spawn({"regina-python", (root / "oracle.py").string(), (root / "questions").string()}, root / "answers"), 0)
        << read_all(root / "answers");
    const std::vector<std::string> answers = lines_of(root / "answers");
    fs::remove_all(root);
    ASSERT_EQ(answers.size(), (views + 1) * knots.size());

    // knots sharing a polynomial, from the files and from the data. A Dowker code does not fix the
    // knot of a diagram that falls apart into a connected sum (a summand may come back reflected), so
    // the file's polynomial is the one most of its projections give.
    std::map<Polynomial, std::set<std::string>> by_file, by_braid;
    for (size_t k = 0; k < knots.size(); k++) {
        std::map<Polynomial, int> votes;
        for (size_t v = 0; v < views; v++) votes[up_to_mirror(answers[(views + 1) * k + v])]++;
        std::vector<std::pair<int, Polynomial>> ranked;
        for (const auto& [p, n] : votes) ranked.push_back({n, p});
        std::sort(ranked.rbegin(), ranked.rend());
        EXPECT_TRUE(ranked.size() == 1 || ranked[0].first > ranked[1].first) << knots[k] << ": its projections disagree";
        const Polynomial file = ranked[0].second, braid = up_to_mirror(answers[(views + 1) * k + views]);
        EXPECT_EQ(file, braid) << knots[k] << ": the file's Jones polynomial is not its braid's";
        by_file[file].insert(knots[k]);
        by_braid[braid].insert(knots[k]);
    }
    std::set<std::set<std::string>> shared_by_file, shared_by_braid;
    for (const auto& [p, names] : by_file)
        if (names.size() > 1) shared_by_file.insert(names);
    for (const auto& [p, names] : by_braid)
        if (names.size() > 1) shared_by_braid.insert(names);
    EXPECT_EQ(shared_by_file, shared_by_braid);
    // the classical tables know fourteen pairs of knots to ten crossings with one Jones polynomial
    EXPECT_EQ(shared_by_braid.size(), 14u);
    for (const auto& names : shared_by_braid) EXPECT_EQ(names.size(), 2u);
}

}  // namespace

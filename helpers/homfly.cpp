// homfly.cpp — the HOMFLY polynomial of a link from its crossing file on standard input.
//
//   homfly -stdin -quiet -nd < crossing-file
//
// The file: the number of components; per component the number of its crossing passages and, for each,
// the crossing's name and 1 (over) or -1 (under); then a line "name sign" per crossing. Names may be any
// integers: they are numbered 0..n-1 here before the polynomial (in L and M, exact at any size:
// homfly_poly.h) is computed. The answer is "The polynomial is" and the polynomial on one line; a file
// that is no diagram's gets the reason instead, and exit status 1.
//
// Three exact roads, chosen per connected piece of the diagram (homfly_by_roads): a closed braid of few
// strands goes through the Hecke algebra (homfly_braid.h), a diagram that a sweep cuts in few arcs through
// the skein module of a disc (homfly_sweep.h), both at a cost that grows with the crossings only
// linearly; any other piece goes to the skein engine (homfly_poly.h). One line on standard error names
// the roads before the computation starts, for the program to show when the answer is long in coming.
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "homfly_braid.h"
#include "homfly_poly.h"

namespace {

bool read_long(long& v) { return scanf("%ld", &v) == 1; }

int fail(const char* why) {
    printf("homfly: %s\n", why);
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    bool from_stdin = false;
    for (int i = 1; i < argc; i++)
        if (strcmp(argv[i], "-stdin") == 0) from_stdin = true;
    if (!from_stdin) return fail("reads its crossing file on standard input only (-stdin)");

    long components = 0;
    if (!read_long(components) || components < 1 || components > 10000) return fail("bad number of components");
    std::map<long, long> number;  // crossing name → 0..n-1, in order of first passage
    std::vector<std::vector<std::pair<long, long>>> passages(static_cast<size_t>(components));
    for (auto& component : passages) {
        long count = 0;
        if (!read_long(count) || count < 0 || count > 1000000) return fail("bad passage count");
        for (long k = 0; k < count; k++) {
            long name = 0, over = 0;
            if (!read_long(name) || !read_long(over) || (over != 1 && over != -1)) return fail("bad passage");
            number.emplace(name, static_cast<long>(number.size()));
            component.emplace_back(name, over);
        }
    }
    std::vector<int> sign(number.size(), 0);
    for (size_t k = 0; k < number.size(); k++) {
        long name = 0, s = 0;
        if (!read_long(name) || !read_long(s) || (s != 1 && s != -1)) return fail("bad crossing line");
        auto found = number.find(name);
        if (found == number.end()) return fail("a crossing that no component passes");
        sign[static_cast<size_t>(found->second)] = static_cast<int>(s);
    }
    GaussDiagram diagram;
    diagram.sign = sign;
    for (const auto& component : passages) {
        diagram.components.emplace_back();
        for (const auto& [name, over] : component)
            diagram.components.back().push_back({static_cast<int>(number[name]), over == 1});
    }
    HomflyPoly poly;
    std::string why;
    const auto announce = [](const std::string& line) {
        fprintf(stderr, "homfly: %s\n", line.c_str());
        fflush(stderr);
    };
    if (!homfly_by_roads(diagram, poly, why, announce)) return fail(why.c_str());
    printf("The polynomial is\n%s\n", homfly_text(poly).c_str());
    return 0;
}

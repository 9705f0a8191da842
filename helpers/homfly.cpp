// homfly.cpp — the HOMFLY polynomial of a link from its crossing file on standard input.
//
//   homfly -stdin -quiet -nd < crossing-file
//   homfly -stdin -race < crossing-file      (races the roads whatever their estimate: for the tests)
//
// The file: the number of components; per component the number of its crossing passages and, for each,
// the crossing's name and 1 (over) or -1 (under); then a line "name sign" per crossing. Names may be any
// integers: they are numbered 0..n-1 here before the polynomial (in L and M, exact at any size:
// homfly_poly.h) is computed. The answer is "The polynomial is" and the polynomial on one line; a file
// that is no diagram's gets the reason instead, and exit status 1.
//
// Three exact roads, chosen per connected piece of the diagram (homfly_roads.h): a closed braid of up to
// ten strands goes through the Hecke algebra (homfly_braid.h; past seven, by evaluation modulo primes:
// homfly_wide_braid.h), a diagram that a sweep cuts in few arcs through
// the skein module of a disc (homfly_sweep.h), both at a cost that grows with the crossings only
// linearly; any other piece goes to the skein engine (homfly_poly.h). A diagram whose roads would take
// more than a moment is first simplified (homfly_simplify.h), and the simplified one's roads taken when
// they are quicker. One line on standard error names the roads and their estimated time before the
// computation starts, for the program to show when the answer is long in coming. Where the narrow roads
// are estimated slow, two child processes run them and the skein engine on the whole (simplified)
// diagram, and the first answer is taken; the children die with the helper, so the interrupt that stops
// it stops them.
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "homfly_poly.h"
#include "homfly_roads.h"

namespace {

bool read_long(long& v) { return scanf("%ld", &v) == 1; }

int fail(const char* why) {
    printf("homfly: %s\n", why);
    return 1;
}

// the helper's answer for a diagram: its polynomial, or the reason it has none
std::string answer(bool ok, const HomflyPoly& poly, const std::string& why) {
    return ok ? "The polynomial is\n" + homfly_text(poly) + "\n" : "homfly: " + why + "\n";
}

bool write_all(int fd, const std::string& text) {
    for (size_t done = 0; done < text.size();) {
        const ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

// the narrow roads and the skein engine in two children, the first good answer printed; when both
// fail, the first failure's reason
int race(const GaussDiagram& diagram, const RoadPlan& plan) {
    const pid_t parent = getpid();
    pid_t child[2] = {-1, -1};
    int from[2] = {-1, -1};
    for (int k = 0; k < 2; k++) {
        int p[2];
        if (pipe(p) != 0) break;
        fflush(stdout);
        child[k] = fork();
        if (child[k] == 0) {
            close(p[0]);
            if (prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || getppid() != parent) _exit(1);
            HomflyPoly poly;
            std::string why;
            const GaussDiagram& whole = plan.simplified ? plan.simple : diagram;
            const bool ok = k == 0 ? roads_polynomial(diagram, plan, poly, why) : homfly_polynomial(whole, poly, why);
            _exit(write_all(p[1], answer(ok, poly, why)) && ok ? 0 : 1);
        }
        close(p[1]);
        if (child[k] < 0) {
            close(p[0]);
            break;
        }
        from[k] = p[0];
    }
    std::string text[2], failure;
    int open = 0;
    for (int k = 0; k < 2; k++) open += from[k] >= 0;
    while (open > 0) {
        pollfd looks[2];
        int which[2], n = 0;
        for (int k = 0; k < 2; k++)
            if (from[k] >= 0) {
                looks[n] = {from[k], POLLIN, 0};
                which[n++] = k;
            }
        if (poll(looks, static_cast<nfds_t>(n), -1) < 0) {
            if (errno == EINTR) continue;
            break;
        }
        for (int i = 0; i < n; i++) {
            if (!looks[i].revents) continue;
            const int k = which[i];
            char buffer[65536];
            const ssize_t got = read(from[k], buffer, sizeof buffer);
            if (got < 0 && errno == EINTR) continue;
            if (got > 0) {
                text[k].append(buffer, static_cast<size_t>(got));
                continue;
            }
            close(from[k]);
            from[k] = -1;
            open--;
            int status = 0;
            while (waitpid(child[k], &status, 0) < 0 && errno == EINTR) {
            }
            child[k] = -1;
            if (WIFEXITED(status) && WEXITSTATUS(status) == 0) {
                for (int o = 0; o < 2; o++)
                    if (child[o] > 0) {
                        kill(child[o], SIGKILL);
                        while (waitpid(child[o], &status, 0) < 0 && errno == EINTR) {
                        }
                        close(from[o]);
                    }
                fputs(text[k].c_str(), stdout);
                return 0;
            }
            if (failure.empty()) failure = text[k];
        }
    }
    if (child[0] < 0 && child[1] < 0 && failure.empty()) {
        // no child could start: the narrow roads here
        HomflyPoly poly;
        std::string why;
        const bool ok = roads_polynomial(diagram, plan, poly, why);
        fputs(answer(ok, poly, why).c_str(), stdout);
        return ok ? 0 : 1;
    }
    fputs(failure.empty() ? "homfly: no road finished\n" : failure.c_str(), stdout);
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    bool from_stdin = false, always_race = false;
    for (int i = 1; i < argc; i++) {
        if (strcmp(argv[i], "-stdin") == 0) from_stdin = true;
        if (strcmp(argv[i], "-race") == 0) always_race = true;
    }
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
    const RoadPlan plan = plan_roads(diagram);
    if (plan.sound) {
        fprintf(stderr, "homfly: %s\n", plan.line.c_str());
        fflush(stderr);
    }
    if (plan.race || (always_race && plan.sound)) return race(diagram, plan);
    HomflyPoly poly;
    std::string why;
    if (!roads_polynomial(diagram, plan, poly, why)) return fail(why.c_str());
    printf("The polynomial is\n%s\n", homfly_text(poly).c_str());
    return 0;
}

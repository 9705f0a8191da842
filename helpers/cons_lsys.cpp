// cons_lsys.cpp — the L-system constructor: produces and draws an L-system or a NEWSUD string with the
// program's own Lsystem and Turtle, writes the knot to BASE.txt and prints the line that loads it.
//
//   ND-cons-lsys BASE PASS FLAGS TOKEN ...
//     FLAGS 8: N            a closed lattice square of side N
//     FLAGS 4: FILE         the NEWSUD string of FILE (a first line with blanks is skipped)
//     otherwise: COUNT DELTA ALPHA [AXIOM [C RULE]...]
//       FLAGS 1 (two passes): pass 0 asks for another pass and has the program save the L-system to
//       BASE.nds; pass 1 reads it from there. FLAGS 2: debugging lines as comments.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "construct/lsystem.h"
#include "construct/turtle.h"

namespace {
constexpr long caller_token = 31415;

int refuse(const std::string& why) {
    printf("%s\n", why.c_str());
    return 1;
}

// writes the knot's filaments (the first alone: the program's plain text form holds one) and prints the load line
int emit(const Knot& k, const std::string& base, bool debug) {
    if (k.numFilaments() == 0) return refuse(k.name.empty() ? std::string("nothing was drawn") : k.name);
    const std::string file = base + ".txt";
    FILE* out = fopen(file.c_str(), "w");
    if (!out) return refuse("cannot write `" + file + "'");
    const std::vector<Vertex>& v = k.filaments[0].vertices;
    // a path that returns to its start is one closed polygon: its last vertex is its first again
    size_t n = v.size();
    if (n > 2 && std::fabs(v[n - 1].location.x - v[0].location.x) < 1e-5 &&
        std::fabs(v[n - 1].location.y - v[0].location.y) < 1e-5 &&
        std::fabs(v[n - 1].location.z - v[0].location.z) < 1e-5)
        n--;
    fprintf(out, "%zu\n", n);
    for (size_t i = 0; i < n; i++) fprintf(out, "%.6f %.6f %.6f\n", v[i].location.x, v[i].location.y, v[i].location.z);
    fclose(out);
    printf("%% Nodarium lsys constructor\n");
    if (debug) printf("%% %d filaments, %d edges\n", k.numFilaments(), k.numEdges());
    printf("load %s\n", file.c_str());
    return 0;
}

// the L-system of a script saved by `lsystem save`
bool read_saved(const std::string& file, Lsystem& l) {
    std::ifstream in(file);
    if (!in) return false;
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        std::string command, key, value;
        words >> command >> key;
        std::getline(words >> std::ws, value);
        if (command != "lsys") continue;
        if (key == "axiom") l.axiom = value;
        else if (key == "delta") l.delta = atof(value.c_str());
        else if (key == "alpha") l.alpha = atof(value.c_str());
        else if (key.size() == 1) l.rules[key[0]] = value;
    }
    return true;
}
}  // namespace

int main(int argc, char** argv) {
    if (argc < 5) return refuse("usage: ND-cons-lsys BASE PASS FLAGS TOKEN ...");
    const std::string base = argv[1];
    const int pass = atoi(argv[2]);
    const int flags = atoi(argv[3]);
    if (atol(argv[4]) != caller_token) return refuse("bad caller token");
    const bool debug = flags & 2;
    Turtle turtle;
    turtle.maximum_edges = 1000000;
    turtle.maximum_filaments = 100000;
    if (flags & 8) {
        const int n = argc > 5 ? atoi(argv[5]) : 0;
        if (n < 1) return refuse("the square needs a side of at least 1");
        std::string s = std::string(static_cast<size_t>(n), 'N') + std::string(static_cast<size_t>(n), 'E') +
                        std::string(static_cast<size_t>(n), 'S') + std::string(static_cast<size_t>(n), 'W');
        return emit(turtle.Draw(s, 0, 0), base, debug);
    }
    if (flags & 4) {
        if (argc < 6) return refuse("no NEWSUD file");
        std::ifstream in(argv[5]);
        std::string line;
        if (!in || !std::getline(in, line)) return refuse(std::string("cannot read `") + argv[5] + "'");
        if (line.find(' ') != std::string::npos) std::getline(in, line);
        return emit(turtle.Draw(line, 0, 0), base, debug);
    }
    if (argc < 8) return refuse("usage: ND-cons-lsys BASE PASS FLAGS TOKEN COUNT DELTA ALPHA [AXIOM [C RULE]...]");
    Lsystem l;
    const int count = atoi(argv[5]);
    l.delta = atof(argv[6]);
    l.alpha = atof(argv[7]);
    if (flags & 1) {
        if (pass == 0) {
            printf("%% Nodarium lsys constructor\n%% run again\nlsystem save %s\n", base.c_str());
            return 0;
        }
        if (!read_saved(base + ".nds", l)) return refuse("cannot read `" + base + ".nds'");
    } else {
        if (argc > 8) l.axiom = argv[8];
        for (int k = 9; k + 1 < argc; k += 2) l.rules[argv[k][0]] = argv[k + 1];
    }
    if (l.axiom.empty()) return refuse("no axiom");
    bool ok = true;
    const std::string s = l.produce(count, &ok);
    if (!ok) return refuse("production exceeds size limit");
    return emit(turtle.Draw(s, l.alpha, l.delta), base, debug);
}

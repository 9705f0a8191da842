// solver.h — the rational tangle equation solver: every outside tangle O with N(O + f1/g1) = N(A/B) and
// N(O + R) = N(Z/V) for a rational tangle R it derives (or that must equal f2/g2). It draws nothing: the
// chosen solution becomes a script of `tsolver` command lines that the front end runs.
#pragma once

#include <string>
#include <vector>

namespace Vexilon {

// one solution: its titles, the annotations under its two equations and their calculator strings
struct TangleSolution {
    int A = 0, B = 0, Z = 0, V = 0;
    int kind = 0;  // free parameters: 1 from a candidate, 2 from a rational family
    int id = 0;
    int number = -1;  // position in the emitted numbering
    char letter1 = 'h', letter2 = '?';
    std::vector<std::string> titles, top, bottom;
    std::string top_calc, top_knot, bottom_calc, bottom_knot;
    int duplicate = 0;
    long long a = 0, b = 0, c = 0, d = 0, T = 0, s = 0;  // the non-rational key (T and s also the rational one's)
    long long h = 0, den = 0;                            // the rational key
    long long i = 0;
};

// the solutions of the last solve, in creation order
extern std::vector<TangleSolution> solutions;
// the command lines the last solve recorded
extern std::vector<std::string> NDcommand;
// the tool letter of the version title: 'R' or 'X'
extern char tool_letter;

// solves for A, B, Z, V, f1, g1, f2, g2, N, i, j and the optional flag word; true when no error was set.
// The recorded lines are there whatever the result.
bool Vexilon_DOZEZ(const std::vector<int>& args);
// the same, the enumeration trying every pair (T, P) up to |d| as written first (for comparison)
bool Vexilon_DOZEZ_plain(const std::vector<int>& args);

// appends every non-empty line of text to the recorded lines
void recordCommand(const std::string& text);
// the version title, "Vexilon-X Dozez Version Dec 27 2026"
std::string version_text();

}  // namespace Vexilon

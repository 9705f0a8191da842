// lsystem.cpp — producing and drawing L-systems.
#include "construct/lsystem.h"

#include <cstdio>

#include "foundation/console.h"

// Rewrites an axiom round by round with per-character rules and prints L-systems to the console,
// with the state of the commands kept in globals.
Lsystem the_lsystem;
std::string current_production;
TurtleState last_turtle_state;
bool legacy_lsystems = false;
bool turtle_auto_centre = true;

std::string Lsystem::produce(int n, bool* ok) const {
    *ok = true;
    std::string s = axiom;
    for (int round = 0; round < n; round++) {
        std::string next;
        for (const char c : s) {
            // A character without a rule stands for itself. Rules read s and write next, so a
            // replacement is not rewritten within its own round: F with F -> F+F gives F+F, then
            // F+F+F+F.
            auto rule = rules.find(c);
            if (rule == rules.end()) next += c;
            else next += rule->second;
            // compared as unsigned: a negative limit never stops a production
            if (next.size() > static_cast<size_t>(static_cast<unsigned>(size_limit))) {
                *ok = false;
                return "";
            }
        }
        s = std::move(next);
    }
    return s;
}

void showRule(char c, const std::string& s) { output_long_text(std::string(1, c) + " -> " + s + "\n"); }

void showLsystem(const Lsystem& l) {
    if (l.axiom.empty()) output_it("no axiom\n");
    else output_long_text("axiom: " + l.axiom + "\n");
    if (l.rules.empty()) output_it("no rules\n");
    for (const auto& [c, s] : l.rules) showRule(c, s);
    output_it("delta = %f\n", l.delta);
    output_it("alpha = %f\n", l.alpha);
}

char checkASCII(const char* text) {
    // A space counts as outside the range, and so does a byte above 127 whether char is signed or
    // not.
    for (const char* p = text; *p; p++)
        if (*p < '!' || *p > '~') return *p;
    return 0;
}

void output2(const std::string& s) { output_long_text(s + "\n"); }

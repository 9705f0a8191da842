// lsystem.h — Lindenmayer systems: an axiom rewritten by per-character rules, drawn by the turtle.
#pragma once

#include <map>
#include <string>

#include "construct/turtle.h"

class Lsystem {
public:
    std::string axiom;
    double delta = 60.0;   // turning angle, degrees
    double alpha = 90.0;   // the turtle's first heading, degrees
    int size_limit = 1222333;  // the longest production allowed, characters
    std::map<char, std::string> rules;

    // the string after n rounds (the axiom for n < 1); ok false and "" when a round outgrows the limit
    std::string produce(int n, bool* ok) const;
};

// the L-system of the commands, the last production and the turtle's state after the last drawing
extern Lsystem the_lsystem;
extern std::string current_production;
extern TurtleState last_turtle_state;
// the legacy implementation is chosen (false: this one)
extern bool legacy_lsystems;
// centre each drawn knot (on at start)
extern bool turtle_auto_centre;

// the printed L-system: axiom, rules, delta and alpha
void showLsystem(const Lsystem& l);
void showRule(char c, const std::string& s);
// the first character of text outside '!' to '~', or 0 when there is none
char checkASCII(const char* text);
// prints the string and a newline
void output2(const std::string& s);

// pots.h — joining open filaments whose ends meet: every end goes into a named pot, and a walk from
// pot to pot turns each cycle of filaments into one closed component that replaces the current knot.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "model/filament.h"
#include "model/knot.h"
#include "model/point.h"

// the filament ends that share one name
struct Pot {
    // a copy of every filament with an end here, in the order they were added
    std::vector<Filament> filaments;
    // per entry of filaments: true when that filament starts here, false when it ends here
    std::vector<bool> isStart;
    // the pot's name, the same as its key
    std::string name;
    // set once the walk has passed through the pot
    bool done = false;
};

namespace Pots {
// the pots by name; ordered, so the walk and its diagnostics do not depend on hashing
extern std::map<std::string, Pot> pots;
// receives the finished components; reaches the bead arrays only at a successful end of the walk
extern Knot joined;
// the points of the component being built
extern std::vector<Nodarium::Point> points;
// diagnostics to standard output; set by potInit and the sequence joins, never cleared
extern bool verb;
// the next walk writes the check files, then clears it; set by potCopy
extern bool checking;
// words of the diagnostics: [false] "end", [true] "start"
extern const char* const stend[2];
// words of the diagnostics: [false] "unchanged", [true] "reversed"
extern const char* const revered[2];
}  // namespace Pots

// ---- entry points

// joins k's open filaments through pots named by their rounded end coordinates; true when the joined
// knot was written to the bead arrays
bool joinFilamentsGrid(Knot* k);
// an earlier form of joinFilamentsGrid: no check files, no "bad sizes" complaint, quiet when too small
bool joinFilamentsGrid_old(Knot* k);
// joins k's filaments in list order into one cycle (filament i from pot i to pot i + 1 mod N)
void joinFilaments(Knot* k);
// mode 0 empties the pots and starts a new joined knot (true); mode 2 runs the walk; others true
bool joinFilaments(int mode);
// adds copies of f to its startPot and endPot, making them when missing; always true; n not used
bool joinFilaments(int n, Filament f);
// sets verb, names every filament of k from startName to endName and adds a copy of each
void joinFilaments2(Knot* k, std::string startName, std::string endName);

// ---- the pot command's steps

// empties the pots, starts a new joined knot, switches the diagnostics on
void potInit();
// adds k's filaments from pot a to pot b
void potAdd(Knot* k, std::string a, std::string b);
// runs the walk; true when the joined knot reached the bead arrays
bool potFinish();
// the next walk writes the check files "_tmp.txt" and "_tmp.nds"
void potCopy();

// ---- the pieces of the joining

// names k's filaments "c0", "c1", ... with their grid pots and makes the missing pots; false, after a
// notice, when a filament has both ends in one pot
bool createPots(Knot* k);
// the grid pot name of a location: the rounded coordinates as "x:y:z"
std::string gridPotName(const double* location);
// the walk: checks every pot holds two ends, traces each cycle into a closed component, writes the
// joined knot to the arrays when it has at least 4 vertices; false after a complaint otherwise
bool doit();
// empties the points of the component being built
void startComponent();
// appends f's points, forwards or from its end back to its start
void addFilament(const Filament& f, bool reversed);
// appends the filament that joins pot from to pot to, walked away from pot from
void addFilament(const std::string& from, const std::string& to);
// makes the closed filament of the points and appends it to the joined knot (3 points at least)
void finishComponent();
// removes every pot the walk has passed through
void clearPots();
// with verb, the pot listing
void printPots();
// writes the check files when checking is set and there are pots
void check_pots();
// colours the components after a join: the hue rule spread afresh with autocolour-upon-loading, else
// the hue rule as it stands (the joined filaments carry no colours of their own)
void recolourJoined();

// homfly_roads.h — the helper's choice of road for each connected piece of a diagram: a closed braid of
// up to ten strands through the Hecke algebra (homfly_braid.h, homfly_wide_braid.h; a wide one of few
// letters is swept instead where the sweep is surely quicker), a diagram that a sweep cuts in few arcs through
// the skein module of a disc (homfly_sweep.h), any other through the skein engine (homfly_poly.h). The
// narrow roads' time is estimated from their plans before anything is computed, the skein engine's from
// the crossings; where the narrow roads may take more than race_seconds and the skein engine is not
// surely far slower, the helper runs both and takes the first answer. A diagram whose plan is not quick
// is simplified first (homfly_simplify.h), and planned again.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "homfly_braid.h"
#include "homfly_simplify.h"
#include "homfly_sweep.h"

// the widest cut the sweep takes: its state may have (cut / 2)! terms (homfly_sweep.h), though on the
// program's random polygons of 40 and 50 beads it stays far smaller: cut 18 in seconds at most, cut 20
// in 2 to 45 s (a wide sweep races the skein engine, which takes minutes on them)
constexpr int widest_cut = 20;
// narrow roads that may take longer than this race the skein engine
constexpr double race_seconds = 1.0;
// a diagram whose plan is estimated to take longer than this, or sends a piece to the skein engine, is
// simplified (homfly_simplify.h, milliseconds at most) and the simplified diagram's plan taken when it
// is estimated quicker; closed braids are simplified only where they would race the skein engine
constexpr double simplify_seconds = 0.01;
// a simplified plan estimated under this is taken without the wider search of the whole diagram's
// plans, which takes a tenth or more of a second on a diagram of a few hundred crossings
constexpr double whole_search_seconds = 0.2;

enum class Road { braid, sweep, skein };

struct RoadPlan {
    bool sound = false;  // a code that is no diagram's goes to the skein engine whole, for its reason
    bool simplified = false;  // the pieces are those of the simplified diagram
    GaussDiagram simple;      // that diagram, which a race gives the skein engine
    DiagramPieces split;
    std::vector<Road> road;  // per piece
    std::vector<BraidWord> words;
    std::vector<SweepPlan> plans;
    double seconds = 0;  // the narrow roads' estimated time
    bool race = false;   // worth running the skein engine on the whole beside them
    std::string line;    // the crossings, the roads and the estimate, as the helper announces them
};

// simplify false plans the diagram as it is
RoadPlan plan_roads(const GaussDiagram& diagram, bool simplify = true);

// the estimated seconds of a sweep by the plan, of a closed braid's road, and of the skein engine on a diagram
double sweep_seconds(const SweepPlan& plan);
double braid_seconds(const BraidWord& word);
double skein_estimate(const GaussDiagram& diagram);

// the polynomial by the plan's roads; false (and why) as the skein engine refuses a code
bool roads_polynomial(const GaussDiagram& diagram, const RoadPlan& plan, HomflyPoly& out, std::string& why);

// the two together; announce hears the plan's line before the computation starts
bool homfly_by_roads(const GaussDiagram& diagram, HomflyPoly& out, std::string& why,
                     const std::function<void(const std::string&)>& announce);

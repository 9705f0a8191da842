// gauss_code.cpp — crossings of a point-list knot in the z projection and their extended Gauss code.
#include "invariants/gauss_code.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "invariants/crossing_finder.h"

namespace {

// the knot being built by newSKnot / addVertexToSFilament / completeSFilament
SKnot building;
std::vector<Nodarium::Point> building_filament;

// capacities of the module's copy; 0 before the first use. They only grow, and each growth is reported.
int capacity_beads = 0;
int capacity_components = 0;

void grow_for(int beads, int components) {
    if (capacity_components == 0 || components > capacity_components) {
        capacity_components = std::max(components, 22);
        printf("allocated %d components\n", capacity_components);
    }
    if (capacity_beads == 0 || beads > capacity_beads) {
        capacity_beads = std::max(beads, 200);
        printf("allocated %d beads\n", capacity_beads);
    }
}

struct Crossing {
    int over_edge, under_edge;  // beads that start the two cylinders
    int over_end, under_end;    // and end them
    double over_pos, under_pos;  // where along each (0 to 1)
    int sign;
    int number = 0;  // label, given at the first visit
};

// one cylinder's passage through a crossing
struct Passage {
    double pos;
    int crossing;
    bool over;
};

}  // namespace

void newSKnot() {
    building.filaments.clear();
    building_filament.clear();
}

void addVertexToSFilament(double x, double y, double z) { building_filament.emplace_back(x, y, z); }

void completeSFilament() {
    if (building_filament.empty()) return;
    building.filaments.push_back(building_filament);
    building_filament.clear();
}

std::string egc() { return egc(building); }

std::string egc(const SKnot& k) {
    // the copy as bead arrays: filament c holds beads first[c] .. last[c], each read as closed
    std::vector<Nodarium::Point> p;
    std::vector<int> first, last;
    for (const auto& f : k.filaments) {
        if (f.empty()) continue;
        first.push_back(static_cast<int>(p.size()));
        p.insert(p.end(), f.begin(), f.end());
        last.push_back(static_cast<int>(p.size()) - 1);
    }
    const int ncomps = static_cast<int>(first.size());
    grow_for(static_cast<int>(p.size()), ncomps);
    std::vector<xing_finder::Range> ranges;
    for (int c = 0; c < ncomps; c++) ranges.push_back({first[c], last[c], true});
    std::vector<double> flat(3 * p.size());
    for (size_t b = 0; b < p.size(); b++) flat[3 * b] = p[b].x, flat[3 * b + 1] = p[b].y;
    const double (*q)[3] = reinterpret_cast<const double (*)[3]>(flat.data());

    std::vector<Crossing> crossings;
    xing_finder::SweepScratch sweep;
    xing_finder::each_overlapping_pair(ranges.data(), ncomps, q, sweep, [&](int i, int ci, int j, int cj) {
        const int i1 = xing_finder::cylinder_end(ranges[static_cast<size_t>(ci)], i);
        const int j1 = xing_finder::cylinder_end(ranges[static_cast<size_t>(cj)], j);
        double a = 0, b = 0;
        int dir = 0;
        if (!xing_finder::segments_cross(q, i, i1, j, j1, a, b, dir)) return;
        const double dA = p[i].z + a * (p[i1].z - p[i].z);
        const double dB = p[j].z + b * (p[j1].z - p[j].z);
        // equal depths make the cylinder of the higher bead number the one over
        const bool a_over = dA > dB;
        // +1 when the under strand turns left of the over one
        const int sign = a_over ? dir : -dir;
        if (a_over) crossings.push_back({i, j, i1, j1, a, b, sign});
        else crossings.push_back({j, i, j1, i1, b, a, sign});
    });

    // the passages of every cylinder, along it: each goes after those that come before it, so that at
    // one place the crossing found last comes first
    std::vector<std::vector<Passage>> along(p.size());
    auto other = [&](const Passage& pass, int& start, int& end) {
        const Crossing& x = crossings[static_cast<size_t>(pass.crossing)];
        start = pass.over ? x.under_edge : x.over_edge;
        end = pass.over ? x.under_end : x.over_end;
    };
    auto add = [&](int edge, int edge_end, const Passage& pass) {
        auto& list = along[static_cast<size_t>(edge)];
        int ps, pe;
        other(pass, ps, pe);
        auto at = list.begin();
        for (; at != list.end(); ++at) {
            int s0, s1;
            other(*at, s0, s1);
            if (!xing_finder::before_along(q, edge, edge_end, s0, s1, at->pos, ps, pe, pass.pos)) break;
        }
        list.insert(at, pass);
    };
    for (size_t x = 0; x < crossings.size(); x++) {
        const Crossing& c = crossings[x];
        add(c.over_edge, c.over_end, {c.over_pos, static_cast<int>(x), true});
        add(c.under_edge, c.under_end, {c.under_pos, static_cast<int>(x), false});
    }
    std::string code;
    int labels = 0;
    char piece[32];
    for (int c = 0; c < ncomps; c++) {
        if (c > 0) code += "|";
        for (int b = first[c]; b <= last[c]; b++) {
            const auto& passages = along[static_cast<size_t>(b)];
            for (const Passage& q : passages) {
                Crossing& x = crossings[static_cast<size_t>(q.crossing)];
                if (x.number == 0) x.number = ++labels;
                snprintf(piece, sizeof piece, "%c%d%c", q.over ? 'a' : 'b', x.number, x.sign == 1 ? '+' : '-');
                code += piece;
            }
        }
    }
    return code;
}

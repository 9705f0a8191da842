// gauss_code.cpp — crossings of a point-list knot in the z projection and their extended Gauss code.
#include "invariants/gauss_code.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "foundation/distances.h"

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
    auto next = [&](int b, int c) { return b < last[c] ? b + 1 : first[c]; };

    std::vector<Crossing> crossings;
    auto test_pair = [&](int i, int ci, int j, int cj) {
        const double a0[3] = {p[i].x, p[i].y, 0}, a1[3] = {p[next(i, ci)].x, p[next(i, ci)].y, 0};
        const double b0[3] = {p[j].x, p[j].y, 0}, b1[3] = {p[next(j, cj)].x, p[next(j, cj)].y, 0};
        double point[3], tA = 0, tB = 0;
        if (!intersect_line_segments_2d(a0, a1, b0, b1, point, &tA, &tB)) return;
        const double lA = std::hypot(a1[0] - a0[0], a1[1] - a0[1]), lB = std::hypot(b1[0] - b0[0], b1[1] - b0[1]);
        const double a = tA / lA, b = tB / lB;
        const double dA = p[i].z + a * (p[next(i, ci)].z - p[i].z);
        const double dB = p[j].z + b * (p[next(j, cj)].z - p[j].z);
        const double thetaA = std::atan2(a1[1] - a0[1], a1[0] - a0[0]);
        const double thetaB = std::atan2(b1[1] - b0[1], b1[0] - b0[0]);
        // equal depths make the cylinder of the higher bead number the one over
        const bool a_over = dA > dB;
        const double turn = a_over ? thetaB - thetaA : thetaA - thetaB;
        const int sign = std::sin(turn) > 0 ? 1 : -1;
        if (a_over) crossings.push_back({i, j, a, b, sign});
        else crossings.push_back({j, i, b, a, sign});
    };
    // every pair of non-adjacent cylinders, the lower bead number first
    for (int ci = 0; ci < ncomps; ci++)
        for (int i = first[ci]; i <= last[ci]; i++) {
            if (last[ci] - first[ci] >= 3)
                for (int j = i + 2; j <= last[ci]; j++) {
                    if (i == first[ci] && j == last[ci]) continue;  // the closing cylinder touches i
                    test_pair(i, ci, j, ci);
                }
            for (int cj = ci + 1; cj < ncomps; cj++)
                for (int j = first[cj]; j <= last[cj]; j++) test_pair(i, ci, j, cj);
        }

    // the passages of every cylinder, along it
    std::vector<std::vector<Passage>> along(p.size());
    for (size_t x = 0; x < crossings.size(); x++) {
        along[static_cast<size_t>(crossings[x].over_edge)].push_back({crossings[x].over_pos, static_cast<int>(x), true});
        along[static_cast<size_t>(crossings[x].under_edge)].push_back(
            {crossings[x].under_pos, static_cast<int>(x), false});
    }
    std::string code;
    int labels = 0;
    char piece[32];
    for (int c = 0; c < ncomps; c++) {
        if (c > 0) code += "|";
        for (int b = first[c]; b <= last[c]; b++) {
            auto& passages = along[static_cast<size_t>(b)];
            std::stable_sort(passages.begin(), passages.end(),
                             [](const Passage& l, const Passage& r) { return l.pos < r.pos; });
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

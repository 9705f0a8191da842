// homfly_map.cpp — a Gauss diagram's map: its edges and faces.
#include "homfly_map.h"

namespace homfly_map {

// Takes out one curl per round and searches again, since a removal can bring another crossing's
// two passages together: passages 0 1 1 0 lose crossing 1, then 0, and the component vanishes.
GaussDiagram without_curls(const GaussDiagram& piece) {
    GaussDiagram d = piece;
    while (true) {
        int curl = -1;
        for (const auto& comp : d.components)
            for (size_t i = 0; i < comp.size() && curl < 0; i++)
                if (comp.size() >= 2 && comp[i].crossing == comp[(i + 1) % comp.size()].crossing) curl = comp[i].crossing;
        if (curl < 0) return d;
        GaussDiagram out;
        for (size_t x = 0; x < d.sign.size(); x++)
            if (static_cast<int>(x) != curl) out.sign.push_back(d.sign[x]);
        for (const auto& comp : d.components) {
            out.components.emplace_back();
            // The bool subtracts 1 above the removed crossing, matching the compacted signs: with
            // curl 1, crossings 0, 2, 3 become 0, 1, 2.
            for (const Passage& p : comp)
                if (p.crossing != curl) out.components.back().push_back({p.crossing - (p.crossing > curl), p.over});
            if (out.components.back().empty()) out.components.pop_back();
        }
        d = std::move(out);
    }
}

// Edges are numbered on from m.tail's size, so m must arrive with tail and head empty; crossing
// numbers must lie within d.sign.
bool map_of(const GaussDiagram& d, Map& m) {
    m.n = static_cast<int>(d.sign.size());
    m.sign = d.sign;
    m.edge_at.assign(d.sign.size(), {-1, -1, -1, -1});
    for (const auto& comp : d.components)
        for (size_t i = 0; i < comp.size(); i++) {
            const Passage& a = comp[i];
            const Passage& b = comp[(i + 1) % comp.size()];
            const int e = static_cast<int>(m.tail.size());
            m.tail.emplace_back(a.crossing, a.over ? oo : uo);
            m.head.emplace_back(b.crossing, b.over ? oi : ui);
            m.edge_at[static_cast<size_t>(a.crossing)][a.over ? oo : uo] = e;
            m.edge_at[static_cast<size_t>(b.crossing)][b.over ? oi : ui] = e;
        }
    // Must precede the tracing, which uses these entries as indices.
    for (const auto& ends : m.edge_at)
        for (int e : ends)
            if (e < 0) return false;
    // faces: from an end along its edge to the far end, then on counterclockwise there
    m.face.assign(4 * d.sign.size(), -1);
    int faces = 0;
    for (int x = 0; x < m.n; x++)
        for (int s = 0; s < 4; s++) {
            if (m.face[static_cast<size_t>(4 * x + s)] >= 0) continue;
            int cx = x, cs = s;
            // Each step labels an unlabelled end, so the walk ends.
            while (m.face[static_cast<size_t>(4 * cx + cs)] < 0) {
                m.face[static_cast<size_t>(4 * cx + cs)] = faces;
                const int e = m.edge_at[static_cast<size_t>(cx)][static_cast<size_t>(cs)];
                const auto far = (cs == uo || cs == oo) ? m.head[static_cast<size_t>(e)] : m.tail[static_cast<size_t>(e)];
                const int k = m.turn_index(far.first, far.second);
                cx = far.first;
                // Arriving at ui of a positive crossing (k = 0) continues from oo; at oi (k = 3)
                // the index wraps to ui.
                cs = m.turn(cx)[(k + 1) % 4];
            }
            faces++;
        }
    m.faces = faces;
    // Euler's formula with 2n edges: a trefoil's 3 crossings and 6 edges need 5 faces. An empty
    // diagram traces none and gives false.
    return faces == m.n + 2;
}

}  // namespace homfly_map

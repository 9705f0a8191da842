// cons_diagram.cpp — the diagram constructor: a knot drawn from its Dowker (DT) code.
//
//   ND-cons-diagram-ARCH BASE PASS TOKEN MODE REFINE CODE...
//
// The code's passages 1..2n are paired (2i−1, |a_i|) into crossings; walking them in order gives a
// 4-valent plane graph when the code is realisable. Each crossing becomes a small wheel (a hub and a rim
// of its four strand ends in the order A in, B in, A out, B out), so any planar embedding makes the two
// strands cross transversally there; arcs between passages get a middle vertex so the graph stays
// simple. A planar embedding and a straight-line drawing of it give the plane curve; the strands are
// lifted ±z at the hubs, the edges cut into REFINE pieces, and the knot is written to BASE.txt, which the
// printed line loads. Bead 0 lies just before passage 1. A code that cannot be drawn prints its reason as
// the first line instead of the header.
#include <boost/graph/adjacency_list.hpp>
#include <boost/graph/boyer_myrvold_planar_test.hpp>
#include <boost/graph/chrobak_payne_drawing.hpp>
#include <boost/graph/make_biconnected_planar.hpp>
#include <boost/graph/make_connected.hpp>
#include <boost/graph/make_maximal_planar.hpp>
#include <boost/graph/planar_canonical_ordering.hpp>
#include <boost/graph/properties.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr long caller_token = 31415;

using Graph = boost::adjacency_list<boost::vecS, boost::vecS, boost::undirectedS,
                                    boost::property<boost::vertex_index_t, int>,
                                    boost::property<boost::edge_index_t, int>>;
using Embedding = std::vector<std::vector<boost::graph_traits<Graph>::edge_descriptor>>;

struct Coord {
    std::size_t x, y;
};

void index_edges(Graph& g) {
    auto index = get(boost::edge_index, g);
    int k = 0;
    boost::graph_traits<Graph>::edge_iterator e, end;
    for (boost::tie(e, end) = edges(g); e != end; ++e) put(index, *e, k++);
}

// a planar embedding of g into embedding; false when g is not planar
bool embed(Graph& g, Embedding& embedding) {
    embedding.assign(num_vertices(g), {});
    return boost::boyer_myrvold_planarity_test(
        boost::boyer_myrvold_params::graph = g,
        boost::boyer_myrvold_params::embedding =
            boost::make_iterator_property_map(embedding.begin(), get(boost::vertex_index, g)));
}

bool parse_integer(const char* text, long& value) {
    char* end = nullptr;
    value = strtol(text, &end, 10);
    return end && end != text && *end == 0;
}

int refuse(const std::string& reason) {
    printf("%s\n", reason.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 6) return refuse("usage: ND-cons-diagram BASE PASS TOKEN MODE REFINE CODE...");
    const std::string base = argv[1];
    long token = 0, mode = 0, refine = 0;
    if (!parse_integer(argv[3], token) || token != caller_token) return refuse("bad caller token");
    if (!parse_integer(argv[4], mode) || !parse_integer(argv[5], refine) || refine < 1 || refine > 1000)
        return refuse("bad mode or refine level");

    // the code: n non-zero even numbers whose absolute values are 2, 4, ..., 2n
    std::vector<long> code;
    for (int k = 6; k < argc; k++) {
        long v = 0;
        if (!parse_integer(argv[k], v)) return refuse(std::string("bad value `") + argv[k] + "' in DT code");
        code.push_back(v);
    }
    const int n = static_cast<int>(code.size());
    if (n == 0) return refuse("empty DT code");
    std::vector<int> crossing_of(2 * n + 1, -1);  // passage → crossing
    std::vector<int> over(2 * n + 1, 0);          // passage → 1 over, 0 under
    for (int i = 0; i < n; i++) {
        const long a = std::labs(code[static_cast<size_t>(i)]);
        if (a % 2) return refuse("odd number " + std::to_string(a) + " in DT code");
        if (a < 2 || a > 2 * n) return refuse("number " + std::to_string(a) + " out of range in DT code");
        if (crossing_of[static_cast<size_t>(a)] >= 0)
            return refuse("repeated number " + std::to_string(a) + " in DT code");
        crossing_of[static_cast<size_t>(2 * i + 1)] = i;
        crossing_of[static_cast<size_t>(a)] = i;
        // positive convention: a positive even number passes over, a negative one under
        const bool even_over = code[static_cast<size_t>(i)] > 0;
        over[static_cast<size_t>(a)] = even_over ? 1 : 0;
        over[static_cast<size_t>(2 * i + 1)] = even_over ? 0 : 1;
    }

    // vertices: per crossing a hub and four rim ends; per passage a middle vertex on the arc after it
    // rim order: 0 first passage in, 1 second in, 2 first out, 3 second out
    auto hub = [&](int c) { return 5 * c; };
    std::vector<int> first_passage(static_cast<size_t>(n), 0);
    for (int p = 2 * n; p >= 1; p--) first_passage[static_cast<size_t>(crossing_of[static_cast<size_t>(p)])] = p;
    auto rim = [&](int p, bool out) {
        const int c = crossing_of[static_cast<size_t>(p)];
        const bool second = first_passage[static_cast<size_t>(c)] != p;
        return 5 * c + 1 + (second ? 1 : 0) + (out ? 2 : 0);
    };
    auto middle = [&](int p) { return 5 * n + p - 1; };
    Graph g(7 * n);
    for (int c = 0; c < n; c++)
        for (int r = 0; r < 4; r++) {
            add_edge(hub(c), 5 * c + 1 + r, g);
            add_edge(5 * c + 1 + r, 5 * c + 1 + (r + 1) % 4, g);
        }
    for (int p = 1; p <= 2 * n; p++) {
        const int q = p % (2 * n) + 1;
        add_edge(rim(p, true), middle(p), g);
        add_edge(middle(p), rim(q, false), g);
    }
    index_edges(g);
    Embedding embedding;
    if (!embed(g, embedding)) return refuse("DT code is not realisable: its diagram is not planar");

    // a straight-line drawing needs a maximal planar graph: edges are added to a copy, the drawing of
    // its vertices is that of ours
    Graph m = g;
    index_edges(m);
    Embedding em;
    embed(m, em);
    boost::make_biconnected_planar(m, &em[0]);
    index_edges(m);
    embed(m, em);
    boost::make_maximal_planar(m, &em[0]);
    index_edges(m);
    embed(m, em);
    std::vector<boost::graph_traits<Graph>::vertex_descriptor> ordering;
    boost::planar_canonical_ordering(m, &em[0], std::back_inserter(ordering));
    std::vector<Coord> drawing(num_vertices(m));
    boost::chrobak_payne_straight_line_drawing(
        m, em, ordering.begin(), ordering.end(),
        boost::make_iterator_property_map(drawing.begin(), get(boost::vertex_index, m)));

    // the curve: per passage its rim in, its way past the hub, its rim out and the arc's middle. One
    // strand of a crossing runs through the hub; the other cuts the corner near it on a short chord
    // between its spokes, which crosses the first strand's spokes exactly once (the spokes alternate
    // around the hub). A strand whose spokes are nearly in line is the one through the hub; when both
    // are, both run straight from rim to rim.
    struct P {
        double x, y, z;
    };
    auto at = [&](int v, double z) {
        return P{static_cast<double>(drawing[static_cast<size_t>(v)].x),
                 static_cast<double>(drawing[static_cast<size_t>(v)].y), z};
    };
    enum class Way { hub, chord, straight };
    std::vector<Way> way_of_first(static_cast<size_t>(n)), way_of_second(static_cast<size_t>(n));
    std::vector<double> chord_fraction(static_cast<size_t>(n), 0.2);
    for (int c = 0; c < n; c++) {
        const P h = at(hub(c), 0);
        double length[4], sine[2];
        P r[4];
        for (int k = 0; k < 4; k++) {
            r[k] = at(5 * c + 1 + k, 0);
            length[k] = std::hypot(r[k].x - h.x, r[k].y - h.y);
        }
        for (int s2 = 0; s2 < 2; s2++) {
            const P& a = r[s2];
            const P& b = r[s2 + 2];
            sine[s2] = ((a.x - h.x) * (b.y - h.y) - (a.y - h.y) * (b.x - h.x)) / (length[s2] * length[s2 + 2]);
        }
        const double shortest = std::min(std::min(length[0], length[1]), std::min(length[2], length[3]));
        const double longest = std::max(std::max(length[0], length[1]), std::max(length[2], length[3]));
        chord_fraction[static_cast<size_t>(c)] = 0.25 * shortest / longest;
        if (std::fabs(sine[1]) >= 0.05) {
            way_of_first[static_cast<size_t>(c)] = Way::hub;
            way_of_second[static_cast<size_t>(c)] = Way::chord;
        } else if (std::fabs(sine[0]) >= 0.05) {
            way_of_first[static_cast<size_t>(c)] = Way::chord;
            way_of_second[static_cast<size_t>(c)] = Way::hub;
        } else {
            way_of_first[static_cast<size_t>(c)] = way_of_second[static_cast<size_t>(c)] = Way::straight;
        }
    }
    std::vector<P> corners;
    const double lift = 0.5;
    for (int p = 1; p <= 2 * n; p++) {
        const int c = crossing_of[static_cast<size_t>(p)];
        const bool second = first_passage[static_cast<size_t>(c)] != p;
        const double z = over[static_cast<size_t>(p)] ? lift : -lift;
        const P in = at(rim(p, false), 0), out = at(rim(p, true), 0), h = at(hub(c), z);
        corners.push_back(in);
        const double f = chord_fraction[static_cast<size_t>(c)];
        switch (second ? way_of_second[static_cast<size_t>(c)] : way_of_first[static_cast<size_t>(c)]) {
            case Way::hub: corners.push_back(h); break;
            case Way::chord:
                corners.push_back({h.x + f * (in.x - h.x), h.y + f * (in.y - h.y), z});
                corners.push_back({h.x + f * (out.x - h.x), h.y + f * (out.y - h.y), z});
                break;
            case Way::straight: corners.push_back({0.5 * (in.x + out.x), 0.5 * (in.y + out.y), z}); break;
        }
        corners.push_back(out);
        corners.push_back(at(middle(p), 0));
    }
    std::vector<P> beads;
    for (size_t k = 0; k < corners.size(); k++) {
        const P& a = corners[k];
        const P& b = corners[(k + 1) % corners.size()];
        for (long s = 0; s < refine; s++) {
            const double t = static_cast<double>(s) / static_cast<double>(refine);
            beads.push_back({a.x + t * (b.x - a.x), a.y + t * (b.y - a.y), a.z + t * (b.z - a.z)});
        }
    }
    const std::string file = base + ".txt";
    FILE* out = fopen(file.c_str(), "w");
    if (!out) return refuse("cannot write `" + file + "'");
    fprintf(out, "%zu\n", beads.size());
    for (const P& b : beads) fprintf(out, "%.6f %.6f %.6f\n", b.x, b.y, b.z);
    fclose(out);

    printf("%% Nodarium diagram constructor\n");
    printf("load %s\n", file.c_str());
    // a bounded relaxation (the program's own self-avoiding forces), then the principal axes
    if (mode & 1) printf("go 100\n");
    if (mode & 2) printf("align axes\n");
    return 0;
}

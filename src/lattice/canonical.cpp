// canonical.cpp — the canonical lattice code, found by turning the knot through every frame and keeping
// the least NEWSUD code.
#include "lattice/canonical.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "construct/component_surgery.h"
#include "construct/transform.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/parameters.h"
#include "foundation/strings.h"
#include "foundation/vectors.h"
#include "lattice/clk_model.h"
#include "lattice/newsud.h"
#include "model/arrays.h"

namespace {

// six frames whose z axis goes to each of the six axes: with the four quarter turns about z that follow
// each, the 24 rotations of the cube
const int canonical_triads[canonical_frames][6] = {{1, 0, 0, 0, 1, 0}, {1, 0, 0, 0, 0, -1}, {1, 0, 0, 0, -1, 0},
                                                   {0, 0, 1, 0, 1, 0}, {0, 0, -1, 0, 1, 0}, {0, -1, 0, 0, 0, 1}};

void turn_to_frame(int t) {
    double u[3], v[3];
    for (int k = 0; k < 3; k++) {
        u[k] = canonical_triads[t][k];
        v[k] = canonical_triads[t][3 + k];
    }
    normalize_vector(u, u);
    normalize_vector(v, v);
    turn_knot_to_triad(u, v);
}

// the code of the knot as it stands, when it is a lattice knot; a knot off the lattice is expected in
// most frames of a knot that is not a lattice knot at all, so the code's own complaints stay quiet
void collect_code(std::vector<std::string>& codes) {
    const int silent = par_silent;
    par_silent = 1;
    bool ok = false;
    std::string code = NEWSUD(ok);
    par_silent = silent;
    if (ok) codes.push_back(std::move(code));
}

// the knot started one bead further on, once per bead, a code after each
void shifts_with_codes(int beads, std::vector<std::string>& codes) {
    for (int b = 0; b < beads; b++) {
        shift_beads(1, 0, "1", 1);
        collect_code(codes);
    }
}

}  // namespace

void collect_frame_codes(int frame, int beads, std::vector<std::string>& codes) {
    turn_to_frame(frame);
    for (int q = 0; q < 4; q++) {
        rotate_about("z", 90, 0, "", 2);
        reverse_beads("", 0, 0);
        shifts_with_codes(beads, codes);
        reverse_beads("", 0, 0);
        shifts_with_codes(beads, codes);
    }
}

void sdfsd() {
    std::vector<std::string> words = {"zoik", "pig", "cat", "moon", "apple", "banana", "kiwi", "orange"};
    sort_lexicographically(words);
    printf("\n\n");
    for (const std::string& w : words) printf("%s ", w.c_str());
    printf("\n");
    fflush(stdout);
}

// --- NEWS strings ---

namespace {

constexpr char news_letters[] = "NEWSUD";

// a letter map over the six letters, indexed by letter code (position in news_letters)
using LetterMap = std::array<char, 6>;

int letter_code(char c) {
    switch (c) {
        case 'N': return 0;
        case 'E': return 1;
        case 'W': return 2;
        case 'S': return 3;
        case 'U': return 4;
        case 'D': return 5;
        default: return -1;
    }
}

const LetterMap rot_x = {'U', 'E', 'W', 'D', 'S', 'N'};
const LetterMap rot_y = {'N', 'D', 'U', 'S', 'E', 'W'};
const LetterMap rot_z = {'W', 'N', 'S', 'E', 'U', 'D'};
const LetterMap point_reflection = {'S', 'W', 'E', 'N', 'D', 'U'};
const char opposite_letter[6] = {'S', 'W', 'E', 'N', 'D', 'U'};

const char quarter_turn_walk[] = "xxxxzyyyyzxxxxzyyyyxzzzzxxzzzzxz";

void apply_map(std::string& s, const LetterMap& m) {
    for (char& c : s) {
        const int k = letter_code(c);
        if (k >= 0) c = m[k];
    }
}

const LetterMap& map_of_turn(char t) { return t == 'x' ? rot_x : t == 'y' ? rot_y : rot_z; }

// the same loop walked backwards
void reverse_walk(std::string& s) {
    std::reverse(s.begin(), s.end());
    for (char& c : s) {
        const int k = letter_code(c);
        if (k >= 0) c = opposite_letter[k];
    }
}

// every shift of the orientation as it stands, then of its reverse; test is left as it came
void compare_orientation(std::string& test, std::string& least) {
    const size_t len = test.size();
    for (int pass = 0; pass < 2; pass++) {
        for (size_t i = 0; i < len; i++) {
            if (!(least < test)) least = test;
            std::rotate(test.begin(), test.begin() + 1, test.end());
        }
        reverse_walk(test);
    }
}

// the start of the least rotation of s (Booth's failure-function scan of s s)
size_t least_rotation(const std::string& s) {
    const size_t n = s.size();
    if (n == 0) return 0;
    std::vector<long> f(2 * n, -1);
    size_t k = 0;
    for (size_t j = 1; j < 2 * n; j++) {
        const char sj = s[j % n];
        long i = f[j - k - 1];
        while (i != -1 && sj != s[(k + i + 1) % n]) {
            if (sj < s[(k + i + 1) % n]) k = j - i - 1;
            i = f[i];
        }
        if (sj != s[(k + i + 1) % n]) {
            if (sj < s[k % n]) k = j;
            f[j - k] = -1;
        } else {
            f[j - k] = i + 1;
        }
    }
    return k % n;
}

// the 24 rotations as letter maps, in the order the walk meets them
const std::vector<LetterMap>& cube_rotations() {
    static const std::vector<LetterMap> maps = [] {
        std::vector<LetterMap> out;
        LetterMap m = {'N', 'E', 'W', 'S', 'U', 'D'};
        for (const char* t = quarter_turn_walk; *t; t++) {
            const LetterMap& turn = map_of_turn(*t);
            for (char& c : m) c = turn[letter_code(c)];
            if (std::find(out.begin(), out.end(), m) == out.end()) out.push_back(m);
        }
        return out;
    }();
    return maps;
}

}  // namespace

void fix_news(std::string& code) {
    code.erase(std::remove_if(code.begin(), code.end(), [](char c) { return letter_code(c) < 0; }), code.end());
}

void newsstand(std::string& code, bool achiral) {
    fix_news(code);
    std::string test = code, least = code;
    auto walk = [&]() {
        for (const char* t = quarter_turn_walk; *t; t++) {
            apply_map(test, map_of_turn(*t));
            compare_orientation(test, least);
        }
    };
    walk();
    if (achiral && !code.empty()) {
        apply_map(test, point_reflection);
        walk();
        apply_map(test, point_reflection);
    }
    if (test == code)
        code = least;
    else
        complain("!Not back to original conformation!");
}

namespace {

// the letters in byte order, and each letter's rank
constexpr char ranked_letters[] = "DENSUW";
int rank_of(char c) {
    switch (c) {
        case 'D': return 0;
        case 'E': return 1;
        case 'N': return 2;
        case 'S': return 3;
        case 'U': return 4;
        default: return 5;  // W
    }
}

// one orientation: a letter table (rank to rank) and whether the loop is walked backwards
struct Orientation {
    int table[6];
    int backwards;
};

std::vector<Orientation> orientations(bool achiral) {
    std::vector<Orientation> out;
    for (int mirror = 0; mirror < (achiral ? 2 : 1); mirror++)
        for (const LetterMap& m : cube_rotations())
            for (int backwards = 0; backwards < 2; backwards++) {
                Orientation o{{}, backwards};
                for (int r = 0; r < 6; r++) {
                    char c = ranked_letters[r];
                    if (backwards) c = opposite_letter[letter_code(c)];
                    if (mirror) c = point_reflection[letter_code(c)];
                    o.table[r] = rank_of(m[letter_code(c)]);
                }
                out.push_back(o);
            }
    return out;
}

}  // namespace

void newsstand_fast(std::string& code, bool achiral) {
    fix_news(code);
    const int n = static_cast<int>(code.size());
    if (n == 0) return;
    // the buffers live on between calls: a search at a thousand letters is otherwise mostly allocation
    struct Candidate {
        const int* table;           // the orientation's letter table
        const unsigned char* text;  // the direction's ranks from the start on
        int o, start;
    };
    thread_local std::vector<unsigned char> text[2];
    thread_local std::vector<Candidate> cands, kept;
    thread_local std::vector<int> first_of[2], shifts[2], fill;
    // the code as ranks twice over, forwards and backwards, so that a shift needs no wrap
    text[0].resize(2 * static_cast<size_t>(n));
    text[1].resize(2 * static_cast<size_t>(n));
    for (int i = 0; i < n; i++) {
        const unsigned char r = static_cast<unsigned char>(rank_of(code[static_cast<size_t>(i)]));
        text[0][static_cast<size_t>(i)] = text[0][static_cast<size_t>(i + n)] = r;
        text[1][static_cast<size_t>(n - 1 - i)] = text[1][static_cast<size_t>(2 * n - 1 - i)] = r;
    }
    static const std::vector<Orientation> chiral_set = orientations(false), achiral_set = orientations(true);
    const std::vector<Orientation>& all = achiral ? achiral_set : chiral_set;
    // candidates (orientation, start) are cut letter by letter to those that stay least; equal strings
    // (periodic codes) keep many, so past a bounded amount of work each remaining orientation's least
    // shift is found by Booth's scan instead
    cands.clear();
    // the shifts of each direction bucketed by their first two letters (a counting sort), so that the
    // candidates start as those whose first two letters are least in some orientation
    for (int d = 0; d < 2; d++) {
        first_of[d].assign(37, 0);
        shifts[d].resize(static_cast<size_t>(n));
        const unsigned char* t = text[d].data();
        for (int i = 0; i < n; i++) first_of[d][static_cast<size_t>(t[i] * 6 + t[i + 1] + 1)]++;
        for (int key = 0; key < 36; key++) first_of[d][static_cast<size_t>(key + 1)] += first_of[d][static_cast<size_t>(key)];
        fill.assign(first_of[d].begin(), first_of[d].end() - 1);
        for (int i = 0; i < n; i++) shifts[d][static_cast<size_t>(fill[static_cast<size_t>(t[i] * 6 + t[i + 1])]++)] = i;
    }
    auto present = [&](int d, int key) { return first_of[d][static_cast<size_t>(key + 1)] > first_of[d][static_cast<size_t>(key)]; };
    int least_pair = 36;
    for (const Orientation& t : all)
        for (int key = 0; key < 36; key++)
            if (present(t.backwards, key)) least_pair = std::min(least_pair, t.table[key / 6] * 6 + t.table[key % 6]);
    for (int o = 0; o < static_cast<int>(all.size()); o++) {
        const Orientation& t = all[static_cast<size_t>(o)];
        const int d = t.backwards;
        for (int key = 0; key < 36; key++) {
            if (!present(d, key) || t.table[key / 6] * 6 + t.table[key % 6] != least_pair) continue;
            for (int j = first_of[d][static_cast<size_t>(key)]; j < first_of[d][static_cast<size_t>(key + 1)]; j++) {
                const int start = shifts[d][static_cast<size_t>(j)];
                cands.push_back({t.table, text[d].data() + start, o, start});
            }
        }
    }
    long work = static_cast<long>(cands.size());
    const long budget = 64L * n + 4096;
    int k = std::min(2, n);
    // a few candidates left (a code that reads the same from two orientations keeps two to the end) are
    // spelt out whole and compared, which is far cheaper than going on letter by letter
    constexpr size_t few = 8;
    for (; k < n && cands.size() > few && work < budget; k++) {
        // one pass: the least letter so far, and the candidates that show it
        int least = 6;
        kept.clear();
        for (const Candidate& c : cands) {
            const int r = c.table[c.text[k]];
            if (r < least) {
                least = r;
                kept.clear();
            }
            if (r == least) kept.push_back(c);
        }
        cands.swap(kept);
        work += static_cast<long>(cands.size());
    }
    auto spell = [&](int o, int start) {
        const Orientation& t = all[static_cast<size_t>(o)];
        std::string out(static_cast<size_t>(n), ' ');
        for (int i = 0; i < n; i++)
            out[static_cast<size_t>(i)] = ranked_letters[t.table[text[t.backwards][static_cast<size_t>(start + i)]]];
        return out;
    };
    if (cands.size() == 1 || k >= n) {
        code = spell(cands.front().o, cands.front().start);
        return;
    }
    if (cands.size() <= few) {
        std::string least = spell(cands.front().o, cands.front().start);
        for (size_t i = 1; i < cands.size(); i++) {
            std::string other = spell(cands[i].o, cands[i].start);
            if (other < least) least.swap(other);
        }
        code = least;
        return;
    }
    std::string least, candidate;
    bool have = false;
    int last_o = -1;
    for (const Candidate& c : cands) {
        if (c.o == last_o) continue;
        last_o = c.o;
        candidate = spell(c.o, 0);
        const size_t shift = least_rotation(candidate);
        std::rotate(candidate.begin(), candidate.begin() + static_cast<long>(shift), candidate.end());
        if (!have || candidate < least) {
            least = candidate;
            have = true;
        }
    }
    code = least;
}

bool bfacf_news(std::string& out, bool achiral) {
    out.clear();
    if (!clkp) return false;
    std::vector<char> text(static_cast<size_t>(clkp->used) + 8);
    get_NEWS(text.data(), clkp);
    out = text.data();
    newsstand_fast(out, achiral);
    return true;
}

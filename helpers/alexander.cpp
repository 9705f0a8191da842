// alexander.cpp — the Alexander matrix's determinant, exactly, by multi-modular arithmetic.
//
// The matrix has at most three entries a row, each a + b t. Modulo enough word-sized primes (their product
// past twice the Hadamard bound of the coefficients) the determinant is found either by evaluating at
// n points with a banded elimination after a reverse Cuthill-McKee ordering (torus-like diagrams have a
// band of two or three) and interpolating, or, for wide bands, from the characteristic polynomial of
// B^-1 A1 with B = A(c) invertible; the residues are joined by the Chinese remainder theorem.
#include "alexander.h"

#include <flint/fmpz.h>
#include <flint/fmpz_poly_mat.h>
#include <flint/nmod_mat.h>
#include <flint/nmod_poly.h>
#include <flint/ulong_extras.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <utility>

namespace {

struct Entry {
    long row, col;
    long a0, a1;  // a0 + a1 t
};

// the entries of the matrix with the last row and column dropped, coincident ones summed
std::vector<Entry> matrix_entries(const std::vector<AlexCrossing>& crossings) {
    const long n = static_cast<long>(crossings.size());
    std::map<std::pair<long, long>, std::pair<long, long>> sum;
    for (long k = 0; k < n - 1; k++) {
        const long over = crossings[static_cast<size_t>(k)].over - 1;
        const long in = k, out = (k + 1) % n;
        const bool positive = crossings[static_cast<size_t>(k)].sign > 0;
        auto add = [&](long col, long a, long b) {
            if (col >= n - 1) return;
            auto& s = sum[{k, col}];
            s.first += a;
            s.second += b;
        };
        add(over, 1, -1);
        add(in, positive ? 0 : -1, positive ? 1 : 0);
        add(out, positive ? -1 : 0, positive ? 0 : 1);
    }
    std::vector<Entry> entries;
    for (const auto& [at, v] : sum)
        if (v.first || v.second) entries.push_back({at.first, at.second, v.first, v.second});
    return entries;
}

// a reverse Cuthill-McKee order of the symmetrised pattern: position of each index
std::vector<long> band_order(const std::vector<Entry>& entries, long n) {
    std::vector<std::vector<long>> next(static_cast<size_t>(n));
    for (const Entry& e : entries)
        if (e.row != e.col) {
            next[static_cast<size_t>(e.row)].push_back(e.col);
            next[static_cast<size_t>(e.col)].push_back(e.row);
        }
    for (auto& v : next) {
        std::sort(v.begin(), v.end());
        v.erase(std::unique(v.begin(), v.end()), v.end());
    }
    auto degree = [&](long i) { return next[static_cast<size_t>(i)].size(); };
    std::vector<long> order;
    std::vector<char> seen(static_cast<size_t>(n), 0);
    std::vector<long> level;
    // breadth-first from start, neighbours by rising degree; appends to out, returns the last index met
    auto sweep = [&](long start, std::vector<long>& out, std::vector<char>& mark) {
        size_t head = out.size();
        out.push_back(start);
        mark[static_cast<size_t>(start)] = 1;
        while (head < out.size()) {
            const long i = out[head++];
            std::vector<long> fresh;
            for (long j : next[static_cast<size_t>(i)])
                if (!mark[static_cast<size_t>(j)]) {
                    mark[static_cast<size_t>(j)] = 1;
                    fresh.push_back(j);
                }
            std::stable_sort(fresh.begin(), fresh.end(), [&](long a, long b) { return degree(a) < degree(b); });
            out.insert(out.end(), fresh.begin(), fresh.end());
        }
        return out.back();
    };
    for (long s = 0; s < n; s++) {
        if (seen[static_cast<size_t>(s)]) continue;
        // a far end of this part of the pattern as the start
        std::vector<long> probe;
        std::vector<char> mark = seen;
        const long far = sweep(s, probe, mark);
        sweep(far, order, seen);
    }
    std::reverse(order.begin(), order.end());
    std::vector<long> position(static_cast<size_t>(n));
    for (long k = 0; k < n; k++) position[static_cast<size_t>(order[static_cast<size_t>(k)])] = k;
    return position;
}

mp_limb_t residue(long a, nmod_t mod) {
    const mp_limb_t m = static_cast<mp_limb_t>(std::labs(a)) % mod.n;
    return a < 0 ? nmod_neg(m, mod) : m;
}

// the matrix's rows modulo one prime: entries sorted by row, row r's from first[r] to first[r + 1]
struct ResidueRows {
    std::vector<long> first, col;
    std::vector<mp_limb_t> a0, a1;
};

ResidueRows residue_rows(const std::vector<Entry>& entries, long n, nmod_t mod) {
    std::vector<Entry> sorted = entries;
    std::stable_sort(sorted.begin(), sorted.end(), [](const Entry& x, const Entry& y) { return x.row < y.row; });
    ResidueRows rows;
    rows.first.assign(static_cast<size_t>(n + 1), 0);
    for (const Entry& e : sorted) {
        rows.first[static_cast<size_t>(e.row + 1)]++;
        rows.col.push_back(e.col);
        rows.a0.push_back(residue(e.a0, mod));
        rows.a1.push_back(residue(e.a1, mod));
    }
    for (long r = 0; r < n; r++) rows.first[static_cast<size_t>(r + 1)] += rows.first[static_cast<size_t>(r)];
    return rows;
}

// det A(x) mod p by elimination with partial pivoting inside the band. At step j only the rows at
// positions j .. j + band are touched and their columns lie in [j, j + 2 band], so band + 2 row buffers
// of at least 2 band + 2 slots (a power of two, as a ring) suffice: a row is loaded when it enters the
// window and its buffer is reused when it retires, which keeps the work in the first-level cache.
mp_limb_t banded_det(const ResidueRows& rows, long n, long band, mp_limb_t x, nmod_t mod,
                     std::vector<mp_limb_t>& store, std::vector<long>& row_of, std::vector<long>& free_buffers) {
    long w = 1;
    while (w < 2 * band + 2) w *= 2;
    const long ring = w - 1;
    const long buffers = band + 2;
    store.assign(static_cast<size_t>(buffers * w), 0);
    row_of.assign(static_cast<size_t>(n), -1);
    free_buffers.clear();
    for (long b = buffers - 1; b >= 0; b--) free_buffers.push_back(b);
    auto load = [&](long r) {
        const long b = free_buffers.back();
        free_buffers.pop_back();
        mp_limb_t* q = &store[static_cast<size_t>(b * w)];
        for (long i = 0; i < w; i++) q[i] = 0;
        for (long k = rows.first[static_cast<size_t>(r)]; k < rows.first[static_cast<size_t>(r + 1)]; k++) {
            mp_limb_t& slot = q[rows.col[static_cast<size_t>(k)] & ring];
            slot = nmod_add(slot, nmod_add(rows.a0[static_cast<size_t>(k)], nmod_mul(rows.a1[static_cast<size_t>(k)], x, mod), mod), mod);
        }
        row_of[static_cast<size_t>(r)] = b;
    };
    for (long r = 0; r <= std::min(n - 1, band); r++) load(r);
    // rows are scaled by the pivot instead of dividing by it, which costs one inversion a point, not n
    mp_limb_t det = 1, scale = 1;
    for (long j = 0; j < n; j++) {
        const long last_row = std::min(n - 1, j + band), last_col = std::min(n - 1, j + 2 * band);
        long pivot = -1;
        for (long r = j; r <= last_row && pivot < 0; r++)
            if (store[static_cast<size_t>(row_of[static_cast<size_t>(r)] * w + (j & ring))]) pivot = r;
        if (pivot < 0) return 0;
        if (pivot != j) {
            std::swap(row_of[static_cast<size_t>(pivot)], row_of[static_cast<size_t>(j)]);
            det = nmod_neg(det, mod);
        }
        mp_limb_t* p = &store[static_cast<size_t>(row_of[static_cast<size_t>(j)] * w)];
        const mp_limb_t lead = p[j & ring];
        det = nmod_mul(det, lead, mod);
        for (long r = j + 1; r <= last_row; r++) {
            mp_limb_t* q = &store[static_cast<size_t>(row_of[static_cast<size_t>(r)] * w)];
            const mp_limb_t f = q[j & ring];
            if (!f) continue;
            for (long c = j; c <= last_col; c++)
                q[c & ring] = nmod_sub(nmod_mul(lead, q[c & ring], mod), nmod_mul(f, p[c & ring], mod), mod);
            scale = nmod_mul(scale, lead, mod);
        }
        free_buffers.push_back(row_of[static_cast<size_t>(j)]);
        if (j + band + 1 < n) load(j + band + 1);
    }
    return nmod_mul(det, n_invmod(scale, mod.n), mod);
}

// det A(t) mod p by evaluation at 0 .. n and interpolation
void banded_residue(nmod_poly_t out, const std::vector<Entry>& entries, long n, long band, nmod_t mod) {
    std::vector<mp_limb_t> xs(static_cast<size_t>(n + 1)), ys(static_cast<size_t>(n + 1));
    std::vector<mp_limb_t> store;
    std::vector<long> row_of, free_buffers;
    const ResidueRows rows = residue_rows(entries, n, mod);
    for (long i = 0; i <= n; i++) {
        xs[static_cast<size_t>(i)] = static_cast<mp_limb_t>(i);
        ys[static_cast<size_t>(i)] = banded_det(rows, n, band, static_cast<mp_limb_t>(i), mod, store, row_of, free_buffers);
    }
    nmod_poly_interpolate_nmod_vec(out, xs.data(), ys.data(), n + 1);
}

// det A(t) mod p as det B · det(I + s B^-1 A1) with t = c + s and B = A(c) invertible
void dense_residue(nmod_poly_t out, const std::vector<Entry>& entries, long n, nmod_t mod) {
    nmod_mat_t a0, a1, b, inverse, m;
    nmod_mat_init(a0, n, n, mod.n);
    nmod_mat_init(a1, n, n, mod.n);
    nmod_mat_init(b, n, n, mod.n);
    nmod_mat_init(inverse, n, n, mod.n);
    nmod_mat_init(m, n, n, mod.n);
    for (const Entry& e : entries) {
        nmod_mat_entry(a0, e.row, e.col) = residue(e.a0, mod);
        nmod_mat_entry(a1, e.row, e.col) = residue(e.a1, mod);
    }
    nmod_poly_zero(out);
    // det A(t) has degree at most n, so of n + 1 points one is no root unless it vanishes mod p
    for (long c = 0; c <= n; c++) {
        nmod_mat_scalar_mul(b, a1, static_cast<mp_limb_t>(c));
        nmod_mat_add(b, b, a0);
        const mp_limb_t det_b = nmod_mat_det(b);
        if (!det_b || !nmod_mat_inv(inverse, b)) continue;
        nmod_mat_mul(m, inverse, a1);
        nmod_poly_t chi, q;
        nmod_poly_init(chi, mod.n);
        nmod_poly_init(q, mod.n);
        nmod_mat_charpoly(chi, m);
        for (long k = 0; k <= n; k++) {
            mp_limb_t e = nmod_poly_get_coeff_ui(chi, n - k);
            if (k % 2) e = nmod_neg(e, mod);
            nmod_poly_set_coeff_ui(q, k, nmod_mul(e, det_b, mod));
        }
        nmod_poly_taylor_shift(out, q, nmod_neg(static_cast<mp_limb_t>(c), mod));
        nmod_poly_clear(chi);
        nmod_poly_clear(q);
        break;
    }
    nmod_mat_clear(a0);
    nmod_mat_clear(a1);
    nmod_mat_clear(b);
    nmod_mat_clear(inverse);
    nmod_mat_clear(m);
}

// the determinant over Z[t] from residues modulo primes below 2^62
void modular_det(fmpz_poly_t det, const std::vector<Entry>& entries, long n, AlexMethod method) {
    // |coefficient| <= max over |t| = 1 of |det| <= the product of the rows' 2-norms there
    std::vector<long> row_square(static_cast<size_t>(n), 0);
    for (const Entry& e : entries) {
        const long l1 = std::labs(e.a0) + std::labs(e.a1);
        row_square[static_cast<size_t>(e.row)] += l1 * l1;
    }
    fmpz_t bound, modulus, square;
    fmpz_init_set_ui(bound, 4);  // (2 H)^2
    fmpz_init_set_ui(modulus, 1);
    fmpz_init(square);
    for (long s : row_square)
        if (s > 0) fmpz_mul_ui(bound, bound, static_cast<ulong>(s));
    std::vector<long> position = band_order(entries, n);
    std::vector<Entry> ordered = entries;
    long band = 0;
    for (Entry& e : ordered) {
        e.row = position[static_cast<size_t>(e.row)];
        e.col = position[static_cast<size_t>(e.col)];
        band = std::max(band, std::labs(e.row - e.col));
    }
    if (method == AlexMethod::automatic)
        method = 2 * band * band + 2 * band + 2 <= 3 * n ? AlexMethod::banded : AlexMethod::dense;
    fmpz_poly_zero(det);
    mp_limb_t p = UWORD(1) << 62;
    nmod_poly_t r;
    while (true) {
        fmpz_mul(square, modulus, modulus);
        if (fmpz_cmp(square, bound) > 0) break;
        p = n_nextprime(p, 1);
        nmod_t mod;
        nmod_init(&mod, p);
        nmod_poly_init(r, p);
        if (method == AlexMethod::banded)
            banded_residue(r, ordered, n, band, mod);
        else
            dense_residue(r, ordered, n, mod);
        fmpz_poly_CRT_ui(det, det, modulus, r, 1);
        fmpz_mul_ui(modulus, modulus, p);
        nmod_poly_clear(r);
    }
    fmpz_clear(bound);
    fmpz_clear(modulus);
    fmpz_clear(square);
}

// the whole polynomial matrix and a general determinant
void matrix_det(fmpz_poly_t det, const std::vector<Entry>& entries, long n) {
    fmpz_poly_mat_t m;
    fmpz_poly_mat_init(m, n, n);
    for (const Entry& e : entries) {
        fmpz_poly_set_coeff_si(fmpz_poly_mat_entry(m, e.row, e.col), 0, e.a0);
        fmpz_poly_set_coeff_si(fmpz_poly_mat_entry(m, e.row, e.col), 1, e.a1);
    }
    fmpz_poly_mat_det(det, m);
    fmpz_poly_mat_clear(m);
}

}  // namespace

bool alexander_polynomial(const std::vector<AlexCrossing>& crossings, fmpz_poly_t delta, AlexMethod method) {
    const long n = static_cast<long>(crossings.size());
    if (n <= 2) {
        fmpz_poly_set_si(delta, 1);
        return true;
    }
    const std::vector<Entry> entries = matrix_entries(crossings);
    if (method == AlexMethod::matrix)
        matrix_det(delta, entries, n - 1);
    else
        modular_det(delta, entries, n - 1, method);
    if (fmpz_poly_is_zero(delta)) return false;
    // lowest power to t^0, and Δ(1) > 0
    long low = 0;
    while (fmpz_is_zero(fmpz_poly_get_coeff_ptr(delta, low))) low++;
    fmpz_poly_shift_right(delta, delta, low);
    fmpz_t one, at1;
    fmpz_init_set_ui(one, 1);
    fmpz_init(at1);
    fmpz_poly_evaluate_fmpz(at1, delta, one);
    if (fmpz_sgn(at1) < 0) fmpz_poly_neg(delta, delta);
    fmpz_clear(at1);
    fmpz_clear(one);
    return true;
}

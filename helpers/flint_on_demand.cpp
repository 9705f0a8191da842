// flint_on_demand.cpp — the few FLINT integer functions the HOMFLY helper calls, linked into it in place
// of the library: loading FLINT (and what it loads) takes some milliseconds, most of a small diagram's
// answer, while most answers never leave the integers FLINT keeps in the word itself. On such integers
// these functions compute here; an operand or result past that size, or any other call, loads FLINT
// then and goes to its own function, so every answer is FLINT's. FLINT's own calls inside the library
// stay its own: the helper exports none of these names.
#include <dlfcn.h>
#include <unistd.h>
#include <flint/flint.h>
#include <flint/fmpz.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

void* library() {
    static void* handle = [] {
        void* h = dlopen(NODARIUM_FLINT_LIBRARY, RTLD_NOW | RTLD_LOCAL);
        if (!h) h = dlopen("libflint.so", RTLD_NOW | RTLD_LOCAL);  // the library moved since the build
        if (!h) {
            printf("homfly: can't load FLINT (%s)\n", dlerror());
            fflush(stdout);
            _exit(1);
        }
        return h;
    }();
    return handle;
}

std::atomic<bool> loaded{false};  // the sweep's threads may load it

template <typename F>
F real(F, const char* name) {
    void* f = dlsym(library(), name);
    if (!f) {
        printf("homfly: FLINT has no %s\n", name);
        fflush(stdout);
        _exit(1);
    }
    loaded = true;
    return reinterpret_cast<F>(f);
}

// the function of FLINT named as this one, found once
#define FLINT_OWN(name) static const auto own = real(&name, #name)

bool small(const fmpz_t f) { return !COEFF_IS_MPZ(*f); }
bool fits(slong v) { return COEFF_MIN <= v && v <= COEFF_MAX; }

}  // namespace

void fmpz_set(fmpz_t f, const fmpz_t g) {
    if (small(f) && small(g)) {
        *f = *g;
        return;
    }
    FLINT_OWN(fmpz_set);
    own(f, g);
}

void fmpz_add(fmpz_t f, const fmpz_t g, const fmpz_t h) {
    if (small(f) && small(g) && small(h)) {
        const slong v = *g + *h;  // no overflow: both below 2^62
        if (fits(v)) {
            *f = v;
            return;
        }
    }
    FLINT_OWN(fmpz_add);
    own(f, g, h);
}

void fmpz_sub(fmpz_t f, const fmpz_t g, const fmpz_t h) {
    if (small(f) && small(g) && small(h)) {
        const slong v = *g - *h;
        if (fits(v)) {
            *f = v;
            return;
        }
    }
    FLINT_OWN(fmpz_sub);
    own(f, g, h);
}

void fmpz_mul(fmpz_t f, const fmpz_t g, const fmpz_t h) {
    if (small(f) && small(g) && small(h)) {
        const __int128 v = static_cast<__int128>(*g) * *h;
        if (COEFF_MIN <= v && v <= COEFF_MAX) {
            *f = static_cast<slong>(v);
            return;
        }
    }
    FLINT_OWN(fmpz_mul);
    own(f, g, h);
}

void fmpz_abs(fmpz_t f, const fmpz_t g) {
    if (small(f) && small(g)) {
        *f = *g < 0 ? -*g : *g;
        return;
    }
    FLINT_OWN(fmpz_abs);
    own(f, g);
}

int fmpz_sgn(const fmpz_t f) {
    if (small(f)) return (*f > 0) - (*f < 0);
    FLINT_OWN(fmpz_sgn);
    return own(f);
}

char* fmpz_get_str(char* str, int b, const fmpz_t f) {
    if (b == 10 && small(f)) {
        char text[24];
        snprintf(text, sizeof text, "%ld", static_cast<long>(*f));
        if (!str) str = static_cast<char*>(malloc(strlen(text) + 1));
        if (str) strcpy(str, text);
        return str;
    }
    FLINT_OWN(fmpz_get_str);
    return own(str, b, f);
}

void flint_free(void* p) {
    // before FLINT is loaded only our own strings are freed here; FLINT frees with free unless told otherwise
    if (!loaded) {
        free(p);
        return;
    }
    FLINT_OWN(flint_free);
    own(p);
}

// only ever reached with integers FLINT made, or made large: FLINT's own
__mpz_struct* _fmpz_new_mpz(void) {
    FLINT_OWN(_fmpz_new_mpz);
    return own();
}

void _fmpz_clear_mpz(fmpz f) {
    FLINT_OWN(_fmpz_clear_mpz);
    own(f);
}

__mpz_struct* _fmpz_promote(fmpz_t f) {
    FLINT_OWN(_fmpz_promote);
    return own(f);
}

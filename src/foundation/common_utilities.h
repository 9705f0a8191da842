// common_utilities.h — the reset registry, through which every module that keeps state of its own is
// put back to its start by the parameter reset, the new-knot registry through which a module forgets
// what it kept about the previous knot, and the allocation chain of the notation parsers.
#pragma once

#include <unordered_set>

#include <vector>

// holder of the reset registry and of the new-knot registry; never instantiated
class CommonUtilities {
public:
    // a module's reset: puts the module back into its initial state
    using ResetFunction = void (*)();

    CommonUtilities() = delete;

    // registers function once (a second registration is ignored); with a name and par_verbose at 3 or
    // more the first registration prints "adding <name>"
    static void addResetCallback(ResetFunction function, const char* name = nullptr);
    // calls every registered function once, in no particular order; functions registered meanwhile
    // wait for the next reset
    static void reset();

    // registers a module's "new knot" reset: what the module remembers about the knot that the arrays
    // held before is forgotten; a second registration is ignored
    static void addNewKnotCallback(ResetFunction function);
    // calls every new-knot reset, in the order of registration
    static void newKnot();

private:
    // the registered functions (made empty on first use, so registering during start-up is safe)
    static std::unordered_set<ResetFunction>& callbacks();
    // the new-knot resets in registration order (made empty on first use, like the reset registry)
    static std::vector<ResetFunction>& newKnotCallbacks();
};

// a new zero-filled block of n bytes (a negative n counts as 0), kept on the allocation chain;
// null with a complaint when memory runs out. Never free it alone: safe_malloc_free releases it.
char* safe_malloc(int n);
// releases every block of the chain and leaves the chain empty
void safe_malloc_free();

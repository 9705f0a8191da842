// common_utilities.h — the reset registry, through which every module that keeps state of its own is
// put back to its start by the parameter reset, and the allocation chain of the notation parsers.
#pragma once

#include <unordered_set>

// holder of the reset registry; never instantiated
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

private:
    // the registered functions (made empty on first use, so registering during start-up is safe)
    static std::unordered_set<ResetFunction>& callbacks();
};

// a new zero-filled block of n bytes (a negative n counts as 0), kept on the allocation chain;
// null with a complaint when memory runs out. Never free it alone: safe_malloc_free releases it.
char* safe_malloc(int n);
// releases every block of the chain and leaves the chain empty
void safe_malloc_free();

// common_utilities.cpp — the reset registry and the allocation chain.
#include "foundation/common_utilities.h"

#include <cstdlib>
#include <vector>

#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/parameters.h"

std::unordered_set<CommonUtilities::ResetFunction>& CommonUtilities::callbacks() {
    static std::unordered_set<ResetFunction> registered = [] {
        std::unordered_set<ResetFunction> empty;
        empty.max_load_factor(1.0f);
        return empty;
    }();
    return registered;
}

void CommonUtilities::addResetCallback(ResetFunction function, const char* name) {
    if (!function) return;
    if (!callbacks().insert(function).second) return;
    if (name && par_verbose >= 3) output_it("adding %s\n", name);
}

void CommonUtilities::reset() {
    // a reset function may register another; a copy keeps the walk valid when the set rehashes
    const std::vector<ResetFunction> snapshot(callbacks().begin(), callbacks().end());
    for (ResetFunction function : snapshot) function();
}

std::vector<CommonUtilities::ResetFunction>& CommonUtilities::newKnotCallbacks() {
    static std::vector<ResetFunction> registered;
    return registered;
}

void CommonUtilities::addNewKnotCallback(ResetFunction function) {
    if (!function) return;
    std::vector<ResetFunction>& all = newKnotCallbacks();
    for (ResetFunction known : all)
        if (known == function) return;
    all.push_back(function);
}

void CommonUtilities::newKnot() {
    // by index: a callback may register another, which then runs too
    for (size_t k = 0; k < newKnotCallbacks().size(); k++) newKnotCallbacks()[k]();
}

namespace {

// one link of the allocation chain: the block and the next record
struct ChainRecord {
    ChainRecord* next;
    char* block;
};

// the chain, oldest first; both empty when no block is held
ChainRecord* chain_head = nullptr;
ChainRecord* chain_tail = nullptr;

}  // namespace

char* safe_malloc(int n) {
    const size_t size = n > 0 ? static_cast<size_t>(n) : 1;  // one byte keeps every block distinct
    char* block = static_cast<char*>(std::calloc(size, 1));
    ChainRecord* record = static_cast<ChainRecord*>(std::calloc(1, sizeof(ChainRecord)));
    if (!block || !record) {
        std::free(block);
        std::free(record);
        complain("!safe_malloc: out of memory for %d bytes", n);
        return nullptr;
    }
    record->block = block;
    if (chain_tail)
        chain_tail->next = record;
    else
        chain_head = record;
    chain_tail = record;
    return block;
}

void safe_malloc_free() {
    while (chain_head) {
        ChainRecord* next = chain_head->next;
        std::free(chain_head->block);
        std::free(chain_head);
        chain_head = next;
    }
    chain_tail = nullptr;
}

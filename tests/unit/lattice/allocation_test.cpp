// No move allocates: once the pool holds its edges, twenty thousand steps of every method make no
// call of the allocator (counted by the sanitizer's allocation hooks).
#include <gtest/gtest.h>

#include "foundation/random.h"
#include "lattice/moves.h"
#include "unit/lattice/lattice_support.h"

#if defined(__SANITIZE_ADDRESS__)
// the sanitizer runtime's hook entry (not every compiler ships its header)
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*on_malloc)(const volatile void*, size_t),
                                                         void (*on_free)(const volatile void*));
#endif

using namespace lattice_support;

namespace {

#if defined(__SANITIZE_ADDRESS__)
bool counting = false;
long allocations = 0;
void on_malloc(const volatile void*, size_t) {
    if (counting) allocations++;
}
void on_free(const volatile void*) {}
#endif

TEST(LatticeAllocation, MovesAllocateNothing) {
#if !defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the allocation hooks come with the sanitizer build";
#else
    static const bool installed = __sanitizer_install_malloc_and_free_hooks(on_malloc, on_free) != 0;
    ASSERT_TRUE(installed);
    // the counter sees an allocation when there is one
    counting = true;
    delete new int(1);
    counting = false;
    ASSERT_EQ(allocations, 1);
    Knot k(square_file);
    bfacf_z = 0.26;
    clk_panel_silent = 1;
    bfacf_init_values(k.clk, true, true, 0);
    bfacf_z = 0.20815;
    clk_panel_silent = 0;
    sRandSimple(3);
    while (k.clk->used < 1000) perform_move(k.clk);
    init_probabilities_q(k.clk, 16008, false, 0.2134, 2.0);
    init_plattice(k.clk);
    for (MoveFunction f : {perform_move, perform_move_q, x_perform_move, perform_move_kjc, perform_move_move0_only,
                           perform_move_pivot}) {
        allocations = 0;
        counting = true;
        for (int m = 0; m < 20000; m++) f(k.clk);
        counting = false;
        EXPECT_EQ(allocations, 0);
    }
    EXPECT_EQ(clk_validate(k.clk), 0);
#endif
}

}  // namespace

// A hook list runs its hooks in the order they were added, once each, and refuses more than its room.
#include <gtest/gtest.h>

#include <string>

#include "foundation/relaxation_hooks.h"

namespace {

std::string calls;
template <char C>
void hook() {
    calls += C;
}

TEST(HookList, RunsInTheOrderAddedAndAddsAHookOnce) {
    HookList list;
    calls.clear();
    list.run();
    EXPECT_EQ(calls, "") << "an empty list does nothing";
    EXPECT_TRUE(list.add(hook<'b'>));
    EXPECT_TRUE(list.add(hook<'a'>));
    EXPECT_TRUE(list.add(hook<'b'>)) << "a hook already there is accepted and not added again";
    list.run();
    list.run();
    EXPECT_EQ(calls, "baba");
    EXPECT_EQ(list.size(), 2);
}

TEST(HookList, RefusesAHookWhenFull) {
    HookList list;
    HookList::Hook hooks[] = {hook<'0'>, hook<'1'>, hook<'2'>, hook<'3'>, hook<'4'>,
                              hook<'5'>, hook<'6'>, hook<'7'>, hook<'8'>};
    int added = 0;
    for (HookList::Hook h : hooks) added += list.add(h) ? 1 : 0;
    EXPECT_EQ(added, 8);
    calls.clear();
    list.run();
    EXPECT_EQ(calls, "01234567") << "the hooks added before it filled still run, in order";
}

}  // namespace

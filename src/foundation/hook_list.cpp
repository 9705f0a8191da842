// hook_list.cpp — the ordered hook lists.
#include "foundation/hook_list.h"

bool HookList::add(Hook hook) {
    for (int i = 0; i < count_; i++)
        if (hooks_[i] == hook) return true;
    if (count_ == capacity) return false;
    hooks_[count_++] = hook;
    return true;
}

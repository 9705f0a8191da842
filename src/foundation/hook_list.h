// hook_list.h — an ordered list of hooks that a lower floor runs at a fixed point and the composition root
// fills. Its room is fixed and it is plain data, so it is ready before any constructor runs and running it
// allocates nothing.
#pragma once

class HookList {
public:
    using Hook = void (*)();
    // adds the hook at the end; a hook already in the list is not added again. False when full
    bool add(Hook hook);
    // calls every hook in the order they were added
    void run() const {
        for (int i = 0; i < count_; i++) hooks_[i]();
    }
    int size() const { return count_; }

private:
    static constexpr int capacity = 8;
    Hook hooks_[capacity] = {};
    int count_ = 0;
};

// complaints.h — collects the complaints raised while it lives, for fixtures that must fail on one
// they did not expect. One collector at a time; it puts back whatever observer was there before.
#pragma once

#include <string>
#include <vector>

#include "foundation/complain.h"

class ComplaintCollector {
public:
    ComplaintCollector() : previous_(complaint_observer) {
        active_ = this;
        complaint_observer = [](const char* text) { active_->seen_.emplace_back(text); };
    }
    ~ComplaintCollector() {
        complaint_observer = previous_;
        active_ = nullptr;
    }
    ComplaintCollector(const ComplaintCollector&) = delete;
    ComplaintCollector& operator=(const ComplaintCollector&) = delete;

    // every complaint text so far, as given to complain (a leading "!" marks an error)
    const std::vector<std::string>& seen() const { return seen_; }

private:
    inline static ComplaintCollector* active_ = nullptr;
    void (*previous_)(const char*);
    std::vector<std::string> seen_;
};

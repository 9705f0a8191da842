// eqclass.cpp — the class list and its code index.
#include "lattice/eqclass.h"

#include "foundation/complain.h"

EqClasses eqclasses;
bool eqclass_achiral = false;
int eqclass_same_limit = 1000;
int eqclass_bfacf_steps = 108;
std::string eqclass_folder;

void EqClasses::clear() {
    classes.clear();
    index.clear();
}

EqClass* EqClasses::locate(const std::string& code) {
    const auto it = index.find(code);
    return it == index.end() ? nullptr : &classes[it->second];
}

EqClass& EqClasses::add_class(int number) {
    classes.emplace_back();
    classes.back().number = number;
    return classes.back();
}

bool EqClasses::add(EqClass& c, const std::string& code) {
    if (c.members.empty()) {
        c.length = static_cast<int>(code.size());
    } else if (static_cast<int>(code.size()) != c.length) {
        complain("!bad knot length of %d seen", static_cast<int>(code.size()));
        return false;
    }
    c.members.push_back(code);
    c.held.insert(code);
    // the first class holding a code keeps it in the index, as the list search would find it first
    index.emplace(code, static_cast<size_t>(&c - classes.data()));
    return true;
}

int EqClasses::total() const {
    int n = 0;
    for (const EqClass& c : classes) n += static_cast<int>(c.members.size());
    return n;
}

// eqclass.h — equivalence classes of lattice conformations: sets of canonical NEWS codes of one length,
// held as a list of classes in the order they were made, with a hash index from code to class.
#pragma once

#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

struct EqClass {
    int number = 0;
    int length = 0;
    std::vector<std::string> members;  // in the order added
    std::unordered_set<std::string> held;
};

struct EqClasses {
    std::vector<EqClass> classes;
    // code -> index into classes
    std::unordered_map<std::string, size_t> index;

    void clear();
    // the class holding code, or null
    EqClass* locate(const std::string& code);
    // a new class numbered after the last one
    EqClass& add_class(int number);
    // appends code to the class (the first member fixes the length); false, after "!bad knot length of
    // %d seen", for another length
    bool add(EqClass& c, const std::string& code);
    int total() const;
};

extern EqClasses eqclasses;
extern bool eqclass_achiral;
extern int eqclass_same_limit;
extern int eqclass_bfacf_steps;
extern std::string eqclass_folder;

// linking.cpp — linking numbers and writhe.
#include "invariants/linking.h"

#include "invariants/crossings.h"
#include "model/arrays.h"

bool use_new_linking_method = false;
int lktwwr_hack_lk = 0;
int lktwwr_hack_wr = 0;

int diagram_writhe(bool* valid) {
    xing_need_closed = false;
    const bool ok = is_a_valid_link();
    xing_need_closed = true;
    if (valid) *valid = ok;
    if (!ok) return 0;
    writhe = 0;
    compute_xings();
    free_xings();
    lktwwr_hack_wr = writhe;
    return writhe;
}

LinkingTable linking_table() {
    LinkingTable table;
    table.components = number_of_components;
    const size_t n = static_cast<size_t>(number_of_components);
    table.signs.assign(n * n, 0);
    // the crossing pass adds each sign to its pair while the table is lent to it
    lnknum = table.signs.data();
    writhe = 0;
    if (use_new_linking_method) fast_linking_number = true;
    compute_xings();
    free_xings();
    lnknum = nullptr;
    fast_linking_number = false;
    table.writhe = writhe;
    return table;
}

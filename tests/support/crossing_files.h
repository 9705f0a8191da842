// crossing_files.h — a crossing file, as the HOMFLY helper reads it on standard input, into the engine's
// Gauss form, for the polynomial tests and benchmarks: crossing names numbered 0..n-1 by first passage.
// Trusts the file (the helper itself checks every count).
#pragma once

#include <fstream>
#include <map>
#include <string>

#include "../../helpers/homfly_poly.h"

// false when the file cannot be read whole
inline bool read_crossing_file(const std::string& path, GaussDiagram& d) {
    std::ifstream in(path);
    long components = 0;
    if (!(in >> components)) return false;
    std::map<long, int> number;
    d = GaussDiagram{};
    for (long c = 0; c < components; c++) {
        long count = 0;
        in >> count;
        d.components.emplace_back();
        for (long k = 0; k < count; k++) {
            long name = 0, over = 0;
            in >> name >> over;
            const int x = number.emplace(name, static_cast<int>(number.size())).first->second;
            d.components.back().push_back({x, over == 1});
        }
    }
    d.sign.assign(number.size(), 0);
    for (size_t k = 0; k < number.size(); k++) {
        long name = 0, sign = 0;
        in >> name >> sign;
        d.sign[static_cast<size_t>(number[name])] = static_cast<int>(sign);
    }
    return static_cast<bool>(in);
}

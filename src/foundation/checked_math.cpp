// checked_math.cpp — overflow-free integer arithmetic and real-to-int conversion.
#include "foundation/checked_math.h"

#include <unistd.h>

#include <climits>
#include <cmath>
#include <cstdint>

#include "foundation/complain.h"

namespace {
// the int nearest to an exact 64-bit value
int clamp(long long v) { return v > INT_MAX ? INT_MAX : v < INT_MIN ? INT_MIN : static_cast<int>(v); }

bool exact(long long v, int& result) {
    result = clamp(v);
    return v == result;
}
}  // namespace

// Every int sum, difference and product fits in 64 bits, so each is formed exactly there first.
bool checked_add(int a, int b, int& result) { return exact(static_cast<long long>(a) + b, result); }

bool checked_subtract(int a, int b, int& result) { return exact(static_cast<long long>(a) - b, result); }

bool checked_negate(int a, int& result) { return exact(-static_cast<long long>(a), result); }

bool checked_multiply(int a, int b, int& result) { return exact(static_cast<long long>(a) * b, result); }

bool checked_double_to_int(double x, int& result) {
    if (std::isnan(x)) return false;
    // both ends are exact doubles; INT_MAX + 1 is the first value whose truncation does not fit
    if (x >= 2147483648.0) {
        result = INT_MAX;
        return false;
    }
    if (x <= -2147483649.0) {
        result = INT_MIN;
        return false;
    }
    result = static_cast<int>(x);
    return true;
}

int saturating_add(int a, int b) {
    int r;
    checked_add(a, b, r);
    return r;
}

int saturating_subtract(int a, int b) {
    int r;
    checked_subtract(a, b, r);
    return r;
}

int saturating_negate(int a) {
    int r;
    checked_negate(a, r);
    return r;
}

int saturating_multiply(int a, int b) {
    int r;
    checked_multiply(a, b, r);
    return r;
}

int saturating_double_to_int(double x, int nan_value) {
    int r = nan_value;
    checked_double_to_int(x, r);
    return r;
}

bool checked_array_bytes(long long count, size_t size, size_t& bytes) {
    bytes = 0;
    if (count < 0 || size == 0) return count >= 0;
    if (static_cast<unsigned long long>(count) > SIZE_MAX / size) return false;
    const size_t wanted = static_cast<size_t>(count) * size;
    const long pages = sysconf(_SC_PHYS_PAGES), page = sysconf(_SC_PAGESIZE);
    if (pages > 0 && page > 0 && wanted / static_cast<size_t>(page) > static_cast<size_t>(pages)) return false;
    bytes = wanted;
    return true;
}

bool memory_for(long long count, size_t size) {
    size_t bytes;
    if (checked_array_bytes(count, size, bytes)) return true;
    complain("!couldn't get memory");
    return false;
}

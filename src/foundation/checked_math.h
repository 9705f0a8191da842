// checked_math.h — integer arithmetic on numbers that came from the user, and the conversion of a
// real to an int, none of which can overflow: each says whether its result is exact.
// Where the exact value does not fit, the result is the nearer end of the int range (saturation), so
// a caller that only needs "very large" can use it and one that needs the exact value can refuse.
#pragma once

#include <cstddef>

// a + b into result; false, with result saturated, when the sum is no int
bool checked_add(int a, int b, int& result);
// a − b into result; false, with result saturated, when the difference is no int
bool checked_subtract(int a, int b, int& result);
// −a into result; false, with result INT_MAX, for INT_MIN
bool checked_negate(int a, int& result);
// a × b into result; false, with result saturated (by the sign of the product), when it is no int
bool checked_multiply(int a, int b, int& result);
// x truncated toward zero into result; beyond the int range false with result saturated; a NaN is
// refused: false, and result is left as it was
bool checked_double_to_int(double x, int& result);

// the saturated forms, for callers to whom the nearer end is the right answer
int saturating_add(int a, int b);
int saturating_subtract(int a, int b);
int saturating_negate(int a);
int saturating_multiply(int a, int b);
// x truncated toward zero and held inside the int range; a NaN gives nan_value
int saturating_double_to_int(double x, int nan_value = 0);

// The bytes of count elements of size bytes each, for a count that sizes memory: false when count is
// negative, when the product overflows, or when it exceeds the machine's memory (such an array could
// never be used, and asking for it would only end the program).
bool checked_array_bytes(long long count, size_t size, size_t& bytes);
// checked_array_bytes, saying "!couldn't get memory" when it fails; true when the array may be made
bool memory_for(long long count, size_t size);

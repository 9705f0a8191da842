// print_formats.h — the check every printf format taken from user text passes before the C library sees it:
// which one conversion it holds, and how wide a field it asks for.
#pragma once

// the widest field (width or precision) a user's format may ask for: the C library writes a field whole,
// into memory of its own, before any buffer cuts it, so a precision of 999999999 costs seconds and gigabytes
constexpr int format_widest_field = 300;

// what single_conversion found: the conversion letter (0 unless the format holds exactly one allowed
// conversion) and the larger of its width and precision (the largest over all conversions seen; held at a
// value past any limit, so a long run of digits cannot overflow it)
struct FormatConversion {
    char conversion = 0;
    int widest = 0;
};

// reads a format that must hold, besides "%%", exactly one conversion %[-+ #0]*[0-9]*(.[0-9]*)?C with C
// one of the letters of allowed; with point_needs_digit a precision's point must be followed by a digit.
// Neither '*' nor a length modifier is accepted.
FormatConversion single_conversion(const char* format, const char* allowed, bool point_needs_digit = false);
// single_conversion's letter, or 0 when there is none or its field is wider than format_widest_field
char single_bounded_conversion(const char* format, const char* allowed, bool point_needs_digit = false);

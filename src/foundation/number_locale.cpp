// number_locale.cpp — the thread's own C locale, which setlocale does not reach.
#include "foundation/number_locale.h"

#include <clocale>
#include <locale.h>

void use_c_numbers_in_this_thread() {
    // made once and never freed: every thread holds it to the end
    static const locale_t c_locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    if (c_locale) uselocale(c_locale);
}


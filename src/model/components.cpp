// components.cpp — deleting, keeping, opening and closing and hiding the current knot's components.
#include "model/components.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/keywords.h"
#include "foundation/parameters.h"
#include "model/arrays.h"
#include "model/component_hues.h"
#include "model/component_selection.h"
#include "model/internal_knots.h"
#include "model/knot.h"
#include "model/knot_name.h"
#include "model/tangle_holders.h"

namespace {

// a number as the decoder reads one: digits after an optional sign
bool looks_numeric(const char* word) {
    // Only the start of the word is examined, so "5th" passes as a number while a lone sign does
    // not.
    if (*word == '+' || *word == '-') word++;
    return isdigit(static_cast<unsigned char>(*word)) || (*word == '.' && isdigit(static_cast<unsigned char>(word[1])));
}

}  // namespace

std::vector<int> expand_and_echo(const char* spec, bool& ok) {
    std::vector<int> selected = componentsFromArray(spec, ok, number_of_components - 1, 0);
    // On failure nothing is echoed, since componentsFromArray has already dropped its selection. A
    // successful selection can still be empty, as "odd" is with a single component, and then only
    // a line end is printed.
    if (!ok) return selected;
    std::string line;
    char number[16];
    for (const int c : selected) {
        snprintf(number, sizeof number, "%d ", c);
        line += number;
    }
    output_long_text(line + "\n");
    return selected;
}

void delete_or_keep_selected(const std::vector<int>& selected, bool drop_selected) {
    saveForUndo();
    Knot k;
    k.copyFromClassic();
    k.reIndex();
    // Every filament starts with mark 1 and the selected ones get 0, so the final call drops the
    // selection by deleting mark 0 or keeps it by deleting mark 1.
    k.markFilaments(1);
    // Indices outside the object model's filaments are skipped, so a stale selection cannot write
    // beyond the array.
    for (const int c : selected)
        if (c >= 0 && c < k.numFilaments()) k.filaments[static_cast<size_t>(c)].mark = 0;
    k.deleteMarkedFilaments(drop_selected ? 0 : 1);
    k.copyToClassic();
}

void set_hidden(int c, bool hide) {
    if (hide) links[c].flags |= component_hidden_bit;
    else links[c].flags &= ~component_hidden_bit;
}


// ---- deleting and keeping

void delete_knot_component(int index, const char* word, int nargs) {
    if (nargs < 1) {
        complain("needs an argument");
        return;
    }
    if (scom(word, "all")) {
        // The snapshot has to be taken before anything below changes the knot, or undo would bring
        // back a half-emptied one.
        saveForUndo();
        // the knot's name goes with its components (an empty knot keeps its name)
        if (number_of_components > 0) name_the_knot(nullptr);
        // The old flags and names are wiped from the records while number_of_components still
        // bounds the loop; the counts are zeroed only afterwards.
        for (int c = 0; c < number_of_components; c++) {
            links[c].flags = 0;
            links[c].name[0] = '\0';
        }
        number_of_beads = 0;
        number_of_components = 0;
        number_of_tangle_holders = 0;
        number_identity_clusters = 0;
        reset_stuff_for_new_knot();
        return;
    }
    if (scom(word, "last")) {
        index = number_of_components - 1;
    } else if (word[0] && !looks_numeric(word)) {
        // a word's integer value is 0: taking it as an index would delete component 0 unasked
        complain("!unknown option `%s'", word);
        return;
    }
    // This also catches "last" in an empty knot, where index is -1; returning here leaves the undo
    // history without a pointless snapshot.
    if (index < 0 || index >= number_of_components) return;
    saveForUndo();
    Knot k;
    k.copyFromClassic();
    k.deleteFilament(index);
    k.copyToClassic();
    // Recolouring reads the component count and records, so it must follow the copy back from the
    // object model.
    autocolour_it();
    par_dirty = 1;
    reset_stuff_for_new_knot();
}

void keep_knot_component(int index, int nargs) {
    if (nargs == 0) {
        complain("!needs an argument");
        return;
    }
    if (index < 0 || index >= number_of_components) {
        complain("!invalid parameter `%d'", index);
        return;
    }
    // Both refusals come before this point, so a bad argument adds no undo snapshot.
    saveForUndo();
    Knot k;
    k.copyFromClassic();
    k.keepFilament(index);
    k.copyToClassic();
}

void keep_delete_active_components(int keep) {
    saveForUndo();
    // Going downwards keeps the indices still to be visited valid, because a deletion moves only
    // the components above it. Deleting 1 and 3 upwards would find old component 3 at index 2.
    for (int c = number_of_components - 1; c >= 0; c--) {
        const bool selected = links[c].flags & component_selected_bit;
        // Each deletion takes a snapshot of its own, besides the one taken above.
        if (keep ? !selected : selected) delete_knot_component(c, "", 1);
    }
}

// ---- opening and closing

void open_close_component(int value, const char* word1, const char* word2, int first_int, int second_int,
                          int third_int, int nargs) {
    const int n = number_of_components;
    auto set_range = [&](int a, int b) {
        // The ends may come in either order and are clamped to the existing components: with four
        // components, 6 and 2 set components 2 and 3. A range wholly outside, or an empty knot,
        // leaves low above high and changes nothing.
        const int low = std::max(std::min(a, b), 0);
        const int high = std::min(std::max(a, b), n - 1);
        for (int c = low; c <= high; c++) links[c].closed = value;
    };
    if (nargs >= 1 && isArraySpec(word1)) {
        bool ok = false;
        const std::vector<int> selected = expand_and_echo(word1, ok);
        if (!ok) return;
        for (const int c : selected) links[c].closed = value;
        par_dirty = 1;
        return;
    }
    if (scom(word1, "all")) {
        set_range(0, n - 1);
    } else if (scom(word1, "info")) {
        // Each line has the form of the command that restores that component's state, such as
        // "close 2". Nothing changes, so the dirty marks are skipped.
        for (int c = 0; c < n; c++) {
            snprintf(output_buffer, sizeof output_buffer, "%s %d\n", links[c].closed ? "close" : "open", c);
            output_it(output_buffer);
        }
        return;
    } else if (scom(word1, "toggle")) {
        for (int c = 0; c < n; c++) links[c].closed = links[c].closed ? 0 : 1;
    } else if (nargs == 3 && scom(word2, "to")) {
        // The word "to" takes the second argument's place, so the upper end is the third integer.
        set_range(first_int, third_int);
    } else if (nargs == 0) {
        for (int c = 0; c < n; c++) {
            snprintf(output_buffer, sizeof output_buffer, "Component #%d is %s", c,
                     links[c].closed ? "closed.  " : "opened.  ");
            output_it(output_buffer);
            // Three reports share a line, with breaks after components 2, 5, 8 and so on.
            if (c % 3 == 2) output_it("\n");
        }
        output_it("\n");
        return;
    } else if (nargs == 2) {
        set_range(first_int, second_int);
    } else if (nargs == 1) {
        // A single index outside the knot becomes an empty range: with four components, 9 gives
        // low 9 and high 3, so nothing is set.
        set_range(first_int, first_int);
    } else {
        // Reached with three or more arguments that fit none of the forms above.
        complain("!unknown option `%s'", word1);
        return;
    }
    par_location_dirty = 1;
    par_dirty = 1;
}

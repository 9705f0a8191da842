// procomp_panel.cpp — the biofeedback panel.
#include "panels/procomp_panel.h"

#include <cstdio>

#include "foundation/console.h"
#include "panels/toolkit.h"

bool procomp_panel_built = false;

namespace {

ProcompPanelBindings bound;
SliderObject* slots[4][2] = {};

constexpr int panel_mask = 0x20000;
constexpr int flags = slider_horizontal | slider_linear;

SliderObject* slider_of(PanelObject* o) { return o ? static_cast<SliderObject*>(o->record) : nullptr; }

}  // namespace

void set_procomp_panel_bindings(const ProcompPanelBindings& bindings) { bound = bindings; }

void add_procomp_panel() {
    if (procomp_panel_built || !bound.factor[0]) return;
    procomp_panel_built = true;
    output_it("\n\nAdding ProComp control panel objects.\n");
    for (int ch = 0; ch < 4; ch++) {
        char label[8];
        snprintf(label, sizeof label, " %c%c", 'm', 'A' + ch);
        slots[ch][0] = slider_of(add_slider(flags, bound.factor[ch], nullptr, label, nullptr, panel_mask, 4,
                                            260 - 24 * ch, 10, 152, -5, 5));
        snprintf(label, sizeof label, " %c%c", 'b', 'A' + ch);
        slots[ch][1] = slider_of(add_slider(flags, bound.offset[ch], nullptr, label, nullptr, panel_mask, 4,
                                            248 - 24 * ch, 10, 152, -4, 4));
    }
    const char* const names[4] = {" cylmin", " cylmax", " hstamin", " hstamax"};
    const double lows[4] = {-3, -3, -360, -360}, highs[4] = {5, 5, 360, 360};
    for (int k = 0; k < 4; k++)
        add_slider(flags, bound.range[k], nullptr, names[k], nullptr, panel_mask, 4, 164 - 12 * k, 10, 152, lows[k],
                   highs[k]);
    add_button(4, 116, 22, 10, bound.enabled, bound.status, 0, "disable", "enable", 0x00FF00, 0x0000FF, panel_mask);
}

SliderObject* procomp_slot_slider(int slot, bool offset) {
    if (slot < 0 || slot > 3) return nullptr;
    return slots[slot][offset ? 1 : 0];
}

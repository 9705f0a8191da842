// procomp.cpp — biofeedback channels mapped onto drawing parameters.
#include "scripting/procomp.h"

#include <cctype>
#include <cstdio>
#include <cstring>

#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/parameters.h"
#include "panels/control_panel.h"
#include "panels/procomp_panel.h"
#include "panels/toolkit.h"
#include "render/frame.h"
#include "workbench/exhibit.h"

// Turns eight input channels into three drawing parameters by a linear map. set_parameters_ProComp
// reads the raw channels, applies each channel's factor and offset, and writes the twist, tube
// radius and starting hue where a channel is assigned. map_ProComp_channel fills the tables it
// reads, and the panel's sliders are pointed at the same globals, so both routes edit one state.
// set_parameters_ProComp does not test query_procomp itself; that is left to its caller.
int query_procomp = 0;
int procomp_reset_disables = 0;
double procomp_factor[8] = {1, 1, 1, 1, 1, 1, 1, 1};
double procomp_offset[8] = {};
double procomp_mapped[8] = {};
int procomp_cyl_channel = -1, procomp_twist_channel = -1, procomp_hstart_channel = -1;
double procomp_cylmin = 0.1, procomp_cylmax = 2.0, procomp_hstamin = 0.0, procomp_hstamax = 360.0;
double procomp_divisor_a = -1.0, procomp_divisor_b = -1.0;

namespace {

// An empty word matches nothing, and a word longer than full fails at full's terminator: "en"
// picks "enable", "enabled" does not.
bool prefix_of(const char* word, const char* full) { return *word && !strncmp(word, full, strlen(word)); }

// the channel of a letter a-h or A-H, -1 otherwise
int channel_of_letter(char c) {
    // tolower is undefined for negative values other than EOF, which a plain char can hold, hence
    // the cast.
    const int l = tolower(static_cast<unsigned char>(c));
    return l >= 'a' && l <= 'h' ? l - 'a' : -1;
}

// Index 0 is A and 7 is H, the same order in which the factor, offset and mapped arrays are
// indexed.
void raw_channels(double raw[8]) {
    raw[0] = getChannelA();
    raw[1] = getChannelB();
    raw[2] = getChannelC();
    raw[3] = getChannelD();
    raw[4] = getChannelE();
    raw[5] = getChannelF();
    raw[6] = getChannelG();
    raw[7] = getChannelH();
}

// The bindings hold addresses of globals, which stay valid after b is gone and let the panel work
// on the live mapping values.
void bind_panel() {
    ProcompPanelBindings b;
    for (int ch = 0; ch < 8; ch++) {
        b.factor[ch] = &procomp_factor[ch];
        b.offset[ch] = &procomp_offset[ch];
    }
    b.range[0] = &procomp_cylmin;
    b.range[1] = &procomp_cylmax;
    b.range[2] = &procomp_hstamin;
    b.range[3] = &procomp_hstamax;
    b.enabled = &query_procomp;
    b.status = blurt_it_procomp;
    set_procomp_panel_bindings(b);
}

}  // namespace

double getChannelA() {
    int x, y;
    get_cursor_position(&x, &y);
    // The divisor is a double, so the quotient keeps its fraction: with a divisor of 1000, x = 250
    // gives 0.25.
    return x / procomp_divisor_a;
}
double getChannelB() {
    int x, y;
    get_cursor_position(&x, &y);
    // Runs the opposite way to channel A: y = 0 gives 1, and y equal to the divisor gives 0.
    return 1 - y / procomp_divisor_b;
}
double getChannelC() { return 0.0; }
double getChannelD() { return 0.0; }
double getChannelE() { return 0.0; }
double getChannelF() { return 0.0; }
double getChannelG() { return 0.0; }
double getChannelH() { return 0.0; }

void reset_procomp() {
    if (procomp_reset_disables) query_procomp = 0;
}

void set_parameters_ProComp() {
    double raw[8];
    raw_channels(raw);
    // All eight are computed before any parameter is set, mapped or not, and one channel may drive
    // several parameters.
    for (int ch = 0; ch < 8; ch++) procomp_mapped[ch] = procomp_factor[ch] * raw[ch] + procomp_offset[ch];
    if (procomp_twist_channel >= 0) par_twisting_angle = procomp_mapped[procomp_twist_channel];
    // The mapped value is a fraction of the range but is not held to 0..1: with the range 0.1 to
    // 2.0, 0.5 gives 1.05 and 2 gives 3.9.
    if (procomp_cyl_channel >= 0)
        par_radius_cylinder = (procomp_cylmax - procomp_cylmin) * procomp_mapped[procomp_cyl_channel] + procomp_cylmin;
    if (procomp_hstart_channel >= 0)
        par_hue_start =
            (procomp_hstamax - procomp_hstamin) * procomp_mapped[procomp_hstart_channel] + procomp_hstamin;
}

void blurt_it_procomp(int) {
    output_it("ProComp simulator is ");
    output_it(query_procomp ? "enabled." : "disabled.");
    output_it(procomp_reset_disables ? "  Use command `reset' to disable.\n"
                                     : "  Use command `ProComp disable' to disable.\n");
}

// The word count picks the action: 0 lists the current mappings, 1 to 3 unmap the channel, 4 or
// more assign it. With 0 the function returns before channel_word is read.
void map_ProComp_channel(int count, const char* channel_word, int channel_number, const char* option, double factor,
                         double offset) {
    // One less than the size, because positions run from 0 to size - 1, so the far edge divides to
    // exactly 1.
    procomp_divisor_a = Nodarium_screenWidth(0) - 1;
    procomp_divisor_b = Nodarium_screenHeight(0) - 1;
    if (count == 0) {
        const struct {
            int channel;
            const char* name;
        } mapped[3] = {{procomp_cyl_channel, "cyl"}, {procomp_twist_channel, "twist"}, {procomp_hstart_channel, "hstart"}};
        for (const auto& m : mapped) {
            if (m.channel < 0) continue;
            const double f = procomp_factor[m.channel], b = procomp_offset[m.channel];
            const char letter = static_cast<char>('A' + m.channel);
            if (!strcmp(m.name, "cyl"))
                print_formatted("cyl <-- (%f * channel%c + (%f)) * (%f - %f) + (%f)\n", f, letter, b, procomp_cylmax,
                                procomp_cylmin, procomp_cylmin);
            else if (!strcmp(m.name, "twist"))
                print_formatted("twist <-- %f * channel%c + (%f)\n", f, letter, b);
            else
                print_formatted("hstart <-- (%f * channel%c + (%f)) * (%f - %f) + (%f)\n", f, letter, b,
                                procomp_hstamax, procomp_hstamin, procomp_hstamin);
        }
        blurt_it_procomp(0);
        return;
    }
    // A word that starts with a letter is judged by that letter alone; channel_number counts only
    // otherwise.
    int channel = isalpha(static_cast<unsigned char>(channel_word[0])) ? channel_of_letter(channel_word[0])
                                                                         : channel_number;
    // Only the complaint needs this: for "k" the channel stays -1, and channel_number becomes 10,
    // which is printed as "K (10)".
    if (isalpha(static_cast<unsigned char>(channel_word[0])) && channel < 0)
        channel_number = tolower(static_cast<unsigned char>(channel_word[0])) - 'a';
    else if (channel < 0 || channel > 7)
        channel = -1;
    if (channel < 0) {
        complain("!Bad value of %c (%d) for channel number (use A-H, a-h, or 0-7).",
                 static_cast<char>('A' + channel_number), channel_number);
        return;
    }
    const char letter = static_cast<char>('A' + channel);
    if (count < 4) {
        print_formatted("Channel%c unmapped.\n", letter);
        // One channel can serve several parameters, so all three links are checked. Its factor and
        // offset are kept.
        if (procomp_cyl_channel == channel) procomp_cyl_channel = -1;
        if (procomp_twist_channel == channel) procomp_twist_channel = -1;
        if (procomp_hstart_channel == channel) procomp_hstart_channel = -1;
        return;
    }
    if (prefix_of(option, "twist")) procomp_twist_channel = channel;
    else if (prefix_of(option, "cyl")) procomp_cyl_channel = channel;
    else if (prefix_of(option, "hstart")) procomp_hstart_channel = channel;
    else {
        complain("!Unrecognized option: `%s' (choose one of `cyl', `twist', `hstart').", option);
        return;
    }
    // Factor and offset belong to the channel, not the parameter, so assigning a channel to a
    // second parameter also changes how it drives the first. An unknown option has returned before
    // this and changes nothing.
    procomp_factor[channel] = factor;
    procomp_offset[channel] = offset;
    reset_sliders();
}

bool select_procomp_channels_aux(char letter, int slot) {
    const int ch = channel_of_letter(letter);
    if (ch < 0) {
        complain("!Bad channel letter `%c' (use A-H or a-h).", letter);
        return false;
    }
    // false asks for the slot's factor slider, true for its offset slider. If either is absent,
    // neither is repointed.
    SliderObject* m = procomp_slot_slider(slot, false);
    SliderObject* b = procomp_slot_slider(slot, true);
    if (!m || !b) return false;
    const char upper = static_cast<char>('A' + ch);
    char mlabel[8], blabel[8];
    snprintf(mlabel, sizeof mlabel, " m%c", upper);
    snprintf(blabel, sizeof blabel, " b%c", upper);
    m->value = &procomp_factor[ch];
    b->value = &procomp_offset[ch];
    snprintf(m->label, sizeof m->label, "%s", mlabel);
    snprintf(b->label, sizeof b->label, "%s", blabel);
    printf("%s %s\n", mlabel, blabel);
    return true;
}

void select_procomp_channels(const char* c1, const char* c2, const char* c3, const char* c4) {
    bind_panel();
    add_procomp_panel();
    const char* letters[4] = {c1, c2, c3, c4};
    // The panel must exist by now, as the slots are looked up in it. A bad letter leaves its own
    // slot unchanged and the other slots are still set.
    for (int slot = 0; slot < 4; slot++) select_procomp_channels_aux(letters[slot][0], slot);
    reset_sliders();
}

void ProComp_command(const char* option, const char* c1, const char* c2, const char* c3, const char* c4, int value,
                     int count) {
    bind_panel();
    if (count >= 1) {
        if (prefix_of(option, "enable")) {
            query_procomp = 1;
            // count includes the option word, so 2 means a flag was given. A bare "enable" clears
            // an earlier flag, and `reset` then leaves the simulator on.
            procomp_reset_disables = count == 2 ? value : 0;
        } else if (prefix_of(option, "disable")) {
            query_procomp = 0;
        } else if (prefix_of(option, "channels")) {
            // The option word plus the four letters make five.
            if (count != 5) {
                complain("!Needs four arguments.");
                return;
            }
            select_procomp_channels(c1, c2, c3, c4);
        } else {
            complain("!Unknown option, choose one of (enable, disable, channels), or no arguments.");
            return;
        }
    }
    // Reached with no arguments or after an option succeeded; the failing branches have returned,
    // so they print no readings.
    double raw[8];
    raw_channels(raw);
    print_formatted("A = %f, B = %f, C = %f, D = %f, ", raw[0], raw[1], raw[2], raw[3]);
    print_formatted("E = %f, F = %f, G = %f, H = %f\n", raw[4], raw[5], raw[6], raw[7]);
    blurt_it_procomp(0);
}

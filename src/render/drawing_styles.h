// drawing_styles.h — a row of the table of drawing styles that set_drawing_functions installs by
// name. The drawing core holds the displayed styles and "skipping"; the exporters' writers, which only
// internal callers may install, are a second table that the composition root hands in.
#pragma once

#include "render/draw.h"

// what a style does with a slot it names no function for
enum class StyleSlot { keep, def, none };

struct DrawingStyle {
    const char* name;
    bool internal;            // an exporter's writer: refused while set_df_internal is 0
    EmitFunction begin_quad;  // null: see begin_rule
    StyleSlot begin_rule;
    EmitFunction end_quad;
    StyleSlot end_rule;
    EmitVectorFunction vertex;  // null: see vector_rule (the normal follows the rule)
    StyleSlot vector_rule;
    StyleSlot polygon_rule;  // both polygon slots
    bool frame_from_save;    // zclear and swap from their saved twins (displayed styles)
    bool frame_none;         // zclear and swap silenced
    EmitVectorFunction normal = nullptr;  // set: the normal and the vertex slots take normal and vertex
    void (*finish)() = nullptr;           // run last, for a writer that picks its slots from settings
};

// the exporters' writers, tried after the displayed styles and before "skipping"; none until installed
void install_writer_styles(const DrawingStyle* styles, int count);

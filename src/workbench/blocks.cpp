// blocks.cpp — scene blocks: the list, its edits, drawing, labels and the BLOK section.
#include "workbench/blocks.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "foundation/binary_fields.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/parameters.h"
#include "graphics/graphics.h"
#include "graphics/text.h"
#include "workbench/eobj.h"

// Keeps the scene's boxes in a doubly linked list that owns them, and edits, draws, labels, saves
// and loads them. Blocks made by command and blocks read from a file both end in addBlock(Block*),
// which appends at the tail and turns drawing on. Edits look a block up by name and do nothing
// more than complain when it is missing. A change to the list or to a block sets par_dirty.
Block* firstB = nullptr;
Block* lastB = nullptr;
double block_colour[3] = {0, 1, 0};
int drawingBlocks = 0;
unsigned block_label_colour = 0xffffffffu;

namespace {
// Three vectors of three 4-byte floats: 3 * 3 * 4 = 36.
constexpr int block_fixed_bytes = 36;

// The copy comes from malloc, so it must be released with free, as free_block does.
char* copy(const char* s) {
    size_t n = strlen(s);
    char* p = static_cast<char*>(malloc(n + 1));
    memcpy(p, s, n + 1);
    return p;
}

void free_block(Block* b) {
    free(b->name);
    delete b;
}

// Names are not kept unique; with duplicates the earliest added block wins and hides the later
// ones from the edits.
Block* find(const char* name) {
    for (Block* b = firstB; b; b = b->next)
        if (strcmp(b->name, name) == 0) return b;
    return nullptr;
}
}  // namespace

void blockInit() {
    for (Block* b = firstB; b;) {
        // The link is read before the block holding it is freed.
        Block* next = b->next;
        free_block(b);
        b = next;
    }
    firstB = lastB = nullptr;
    drawingBlocks = 0;
    par_dirty = 1;
}

// The list takes ownership: b must come from new and its name from malloc, because free_block
// releases them that way.
void addBlock(Block* b) {
    b->next = nullptr;
    // The old tail is needed here and in the next step, so lastB moves on last.
    b->previous = lastB;
    (lastB ? lastB->next : firstB) = b;
    lastB = b;
    print_formatted("added `%s' at (%.2f, %.2f, %.2f) of size %.2f x %.2f x %.2f\n", b->name, b->position[0],
                    b->position[1], b->position[2], b->size[0], b->size[1], b->size[2]);
    print_formatted("with colour (%.2f, %.2f, %.2f)\n", b->colour[0], b->colour[1], b->colour[2]);
    drawingBlocks = 1;
    par_dirty = 1;
}

// The name and vectors are copied, so the caller keeps its own arguments.
Block* addBlock(const char* name, const double position[3], const double size[3], const double colour[3]) {
    auto* b = new Block;
    b->name = copy(name);
    memcpy(b->position, position, sizeof b->position);
    memcpy(b->size, size, sizeof b->size);
    memcpy(b->colour, colour, sizeof b->colour);
    addBlock(b);
    return b;
}

Block* addBlock(const char* name, const double position[3], const double size[3]) {
    return addBlock(name, position, size, block_colour);
}

Block* blockByName(const char* name) {
    Block* b = find(name);
    if (!b) complain("!can't find block with name `%s'", name);
    return b;
}

void blockDelete(const char* name) {
    Block* b = blockByName(name);
    if (!b) return;
    (b->previous ? b->previous->next : firstB) = b->next;
    (b->next ? b->next->previous : lastB) = b->previous;
    // Printed before the block is freed, since name may point at the block's own string.
    print_formatted("block `%s' deleted\n", name);
    free_block(b);
    par_dirty = 1;
}

void blockRename(const char* name, const char* new_name) {
    Block* b = blockByName(name);
    if (!b) return;
    // The old name is kept aside because the message comes after its storage is freed.
    std::string old = b->name;
    free(b->name);
    b->name = copy(new_name);
    print_formatted("block `%s' renamed to `%s'\n", old.c_str(), new_name);
    par_dirty = 1;
}

void blockMove(const char* name, const double v[3], bool by) {
    Block* b = blockByName(name);
    if (!b) return;
    // With by set, v is added to the position; otherwise v replaces it.
    for (int k = 0; k < 3; k++) b->position[k] = by ? b->position[k] + v[k] : v[k];
    print_formatted("block `%s' moved to (%.2f, %.2f, %.2f)\n", name, b->position[0], b->position[1], b->position[2]);
    par_dirty = 1;
}

void blockSize(const char* name, const double v[3], double factor, bool by) {
    Block* b = blockByName(name);
    if (!b) return;
    // With by set the edges are multiplied by factor and v is unused; otherwise v gives the new
    // edges and factor is unused. The position stays as it was.
    for (int k = 0; k < 3; k++) b->size[k] = by ? b->size[k] * factor : v[k];
    print_formatted("block `%s' sized to %.2f x %.2f x %.2f\n", name, b->size[0], b->size[1], b->size[2]);
    par_dirty = 1;
}

void blockList() {
    for (Block* b = firstB; b; b = b->next)
        print_formatted("%s at (%.2f, %.2f, %.2f) size %.2f x %.2f x %.2f colour (%.2f, %.2f, %.2f)\n", b->name,
                        b->position[0], b->position[1], b->position[2], b->size[0], b->size[1], b->size[2],
                        b->colour[0], b->colour[1], b->colour[2]);
}

void save_BLOK_section(FILE* f, const Block* b) {
    fwrite("BLOK", 1, 4, f);
    const int32_t n = static_cast<int32_t>(strlen(b->name));
    // The length covers the name, without its terminator, and the vectors: a block called "box"
    // gives 3 + 36 = 39.
    const int32_t length = n + block_fixed_bytes;
    write_int(&length, f);
    fwrite(b->name, 1, n, f);
    write_vector_as_fvector(b->position, f);
    write_vector_as_fvector(b->size, f);
    write_vector_as_fvector(b->colour, f);
}

int save_BLOK_sections(FILE* f) {
    for (const Block* b = firstB; b; b = b->next) save_BLOK_section(f, b);
    return firstB ? 1 : 0;
}

// The name has no length field of its own; it is what remains of the section after the 36 fixed
// bytes. A section too short for them is skipped and still returns 1, while a name cut short
// returns 0.
int handle_BLOK_section(FILE* f) {
    int32_t length;
    if (!read_section_length(f, "BLOK", &length)) return 0;
    if (length < block_fixed_bytes) {
        // too short to hold the three vectors: stepped over
        complain("!bad BLOK section");
        skip_N_bytes(f, length);
        return 1;
    }
    std::string name(length - block_fixed_bytes, '\0');
    if (fread(name.data(), 1, name.size(), f) != name.size()) {
        complain("!bad BLOK section");
        return 0;
    }
    auto* b = new Block;
    // The copy ends at the first zero byte, should the stored name contain one.
    b->name = copy(name.c_str());
    read_vector_as_fvector(b->position, f);
    read_vector_as_fvector(b->size, f);
    read_vector_as_fvector(b->colour, f);
    addBlock(b);
    return 1;
}

void blockDraw(const Block* b) { drawAxisAlignedRectangularSolid(b->position, b->size, b->colour); }

void drawBlocks() {
    // Hiding the blocks leaves the list intact.
    if (!drawingBlocks) return;
    for (const Block* b = firstB; b; b = b->next) blockDraw(b);
}

void drawBlockLabels(const double offset[3], const double*) {
    GraphicsServices& g = graphics();
    for (const Block* b = firstB; b; b = b->next) {
        double c[3], co[3], d[3], dd[3];
        for (int k = 0; k < 3; k++) {
            // c is the corner at the high end of each axis and dd the opposite one; co and d are
            // the same corners shifted by offset. On one axis, position 0, size 2 and offset 0.5
            // give c = 1, co = 1.5, d = -0.5 and dd = -1. The name is drawn at both shifted
            // corners, each joined to its box corner by a line.
            c[k] = b->position[k] + b->size[k] / 2;
            co[k] = c[k] + offset[k];
            d[k] = co[k] - b->size[k];
            dd[k] = d[k] - offset[k];
        }
        const std::string text = std::string(" ") + b->name;
        g.begin_primitive(2);
        g.vertex(c);
        g.vertex(co);
        g.end_primitive();
        draw_fw_text(co[0], co[1], co[2], text.c_str());
        draw_fw_text(d[0], d[1], d[2], text.c_str());
        g.begin_primitive(2);
        g.vertex(d);
        g.vertex(dd);
        g.end_primitive();
    }
}

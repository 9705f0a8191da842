// Entity objects: the text reader's naming, refusals and transformations, the writer's round trip, the
// bounding-box collision test, the lattice fill of a convex solid, and textured faces.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <utility>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/complain.h"
#include "workbench/eobj.h"
#include "support/recording_graphics.h"

namespace {

// One list serves all the tests. Loaded clears it before reading, so after a load it holds the
// messages of that load alone.
std::vector<std::string> complaints;
void collect(const char* text) { complaints.emplace_back(text); }

// Loads an object from text and owns it until the end of the scope, so an instance is not to be
// copied. The pointer is null when the text was refused. Complaints are observed only while
// loading; a test that wants those of a later call must install the observer itself.
struct Loaded {
    eOBJptr o;
    explicit Loaded(const std::string& text, int flags = 0) {
        complaints.clear();
        complaint_observer = collect;
        std::istringstream in(text);
        o = load_eobj(in, flags, 1.0);
        complaint_observer = nullptr;
    }
    ~Loaded() {
        if (o) delete_eobj(o);
    }
};

const char* tetra = "# tetra thing\n4\n0 0 0\n1 0 0\n0 1 0\n0 0 1\nf 0 2 1\nf 0 1 3\nf 0 3 2\nf 1 2 3\n";
// Corner numbers follow the signs: bit 0 set means x = 1, bit 1 y = 1 and bit 2 z = 1, so corner 5
// is (1, -1, 1). Each face lists the four corners that share one coordinate.
const char* cube =
    "# cube\n8\n-1 -1 -1\n1 -1 -1\n-1 1 -1\n1 1 -1\n-1 -1 1\n1 -1 1\n-1 1 1\n1 1 1\n"
    "f 0 2 3 1\nf 4 5 7 6\nf 0 1 5 4\nf 2 6 7 3\nf 0 4 6 2\nf 1 3 7 5\n";
// The last vertex, number 6, is there to be used as a normal: (0, 0, 1).
const char* seven = "7\n0 0 0\n1 0 0\n0 1 0\n1 1 0\n0 0 1\n1 0 1\n0 0 1\n";

// The name and count lines are written here and the rest by two eobj_save calls that differ in
// their third argument. Together they give text that load_eobj can read back.
std::string saved(eOBJptr o) {
    FILE* f = tmpfile();
    fprintf(f, "# %s\n%d\n", o->name, o->vertex_count);
    eobj_save(f, o, 0, 0);
    eobj_save(f, o, 1, 0);
    // The stream was just written, and C requires a repositioning call before it may be read.
    rewind(f);
    std::string s;
    int c;
    while ((c = fgetc(f)) != EOF) s += char(c);
    fclose(f);
    return s;
}

TEST(EntityObjects, NamesComeFromTheFirstLine) {
    Loaded a(tetra);
    ASSERT_TRUE(a.o);
    EXPECT_STREQ(a.o->name, "tetra thing");
    EXPECT_EQ(a.o->vertex_count, 4);
    EXPECT_TRUE(a.o->flags & eobj_cull);
    // a bare count names nothing and is read as the count; so do short first lines
    for (const char* first : {"4\n", "#\n4\n", "# a\n4\n"}) {
        // With no usable name the loader makes one up that starts with "thing ". Only this prefix
        // is checked.
        Loaded b(std::string(first) + "0 0 0\n1 0 0\n0 1 0\n0 0 1\nf 0 1 2\n");
        ASSERT_TRUE(b.o) << first;
        EXPECT_EQ(std::string(b.o->name).rfind("thing ", 0), 0u) << first;
    }
}

TEST(EntityObjects, BadTextIsRefusedWithItsLine) {
    const std::string body = "4\n0 0 0\n1 0 0\n0 1 0\n0 0 1\n";
    const struct {
        std::string text, complaint;
    } cases[] = {
        {"10000001\n", "Absurd value of 10000001 for number of vertices! (line #0)"},
        {"0\n", "Absurd value of 0 for number of vertices! (line #0)"},
        {"3\n0 0 0\n1 0\n0 1 0\n", "!error on input line, expecting three numbers (line #2)"},
        {body + "f 0 1 2\n\n", "!inappropriate character `' seen (line #6)"},
        {body + "# fine\n3 4 5\n", "!inappropriate character `3' seen (line #5)"},
        {body + "f 0 1 x\n", "!bad character `x' found"},
        {body + "f 0 1 4\n", "!alarming value of 4 found for vertex index"},
        {body + "f 0 1\n", "!bad polygon found with too few (2) vertices!"},
        {body + "l\n", "!bad polygon found with too few (0) vertices!"},
        {body + "q 0 1 2\n", "!unknown entity `q' found!"},
        {body + "c 1 0\n", "!distressing number of data elements (expected 3, found 2) (line #5)"},
        {seven + std::string("F 0 6 1 6 2\n"), "!bad fancy polygon found with too few or odd number (5) vertices!"},
        {seven + std::string("F 0 6 1 6\n"), "!bad fancy polygon found with too few or odd number (4) vertices!"},
    };
    for (const auto& c : cases) {
        Loaded l(c.text);
        EXPECT_FALSE(l.o) << c.text;
        ASSERT_FALSE(complaints.empty()) << c.text;
        // Only the first complaint is compared, because a bad entity can draw a second, general
        // one that gives the line; the case after the loop checks that pair.
        EXPECT_EQ(complaints.front(), c.complaint) << c.text;
    }
    Loaded entity(body + "f 0 1\n");
    ASSERT_EQ(complaints.size(), 2u);
    EXPECT_EQ(complaints[1], "!bad entity found (line #5)");
}

TEST(EntityObjects, FancyPolygonsTakeTheirNormalsFromTheVertexArray) {
    for (bool old : {false, true}) {
        // The flag swaps the order within each pair: by default the vertex comes first and its
        // normal second, in the old form the normal comes first. Both texts must therefore load to
        // the same indices. The flag is global, so it is put back before an assertion can leave
        // the test.
        eobj_old_fancy_normals = old;
        Loaded l(seven + std::string(old ? "F 6 0 6 1 6 2\n" : "F 0 6 1 6 2 6\n"));
        eobj_old_fancy_normals = false;
        ASSERT_TRUE(l.o);
        Entity* e = l.o->first_entity;
        ASSERT_TRUE(e);
        EXPECT_EQ(e->index_count, 3);
        EXPECT_EQ(e->flags & (entity_filled | entity_fancy), entity_filled | entity_fancy);
        for (int k = 0; k < 3; k++) {
            EXPECT_EQ(e->indices[k], k);
            EXPECT_EQ(e->normal_indices[k], 6);
        }
    }
}

TEST(EntityObjects, TransformationsApplyAtTheEnd) {
    // The turn of 90 degrees about z takes (1, 0, 0) to (0, 1, 0), although the r line comes after
    // the vertices it acts on.
    Loaded r("2\n1 0 0\n0 0 0\nr 0 0 90\np 0 1\n");
    ASSERT_TRUE(r.o);
    EXPECT_NEAR(r.o->vertices[0][0], 0, 1e-12);
    EXPECT_NEAR(r.o->vertices[0][1], 1, 1e-12);
    scenery_vertex_scale = 0.5;
    // The factor 2 and the global scale 0.5 cancel, and the origin at 1 is subtracted, so x = 3
    // becomes 2 and x = 1 becomes 0. The bounding box must describe these final positions, not the
    // ones in the text.
    Loaded s("2\n3 0 0\n1 0 0\nS 2\no 1 0 0\np 0 1\n");
    scenery_vertex_scale = 1.0;
    ASSERT_TRUE(s.o);
    EXPECT_DOUBLE_EQ(s.o->vertices[0][0], 2);
    EXPECT_DOUBLE_EQ(s.o->bbox_min[0], 0);
    EXPECT_DOUBLE_EQ(s.o->bbox_max[0], 2);
    Loaded wire(tetra, eobj_wire_frame);
    ASSERT_TRUE(wire.o);
    // The wire-frame flag turns a filled face into a closed outline while loading.
    EXPECT_EQ(wire.o->first_entity->type, entity_line_loop);
}

TEST(EntityObjects, SavedTextLoadsToTheSameBytes) {
    Loaded a(tetra);
    ASSERT_TRUE(a.o);
    const std::string first = saved(a.o);
    // The b and c lines are not in the source text: the writer spells out the defaults, culling on
    // and white. Loading this longer form must give the same text again.
    EXPECT_EQ(first,
              "# tetra thing\n4\n0.000000 0.000000 0.000000\n1.000000 0.000000 0.000000\n0.000000 1.000000 "
              "0.000000\n0.000000 0.000000 1.000000\nb 1\nc 1.000000 1.000000 1.000000\nf 0 2 1\nf 0 1 3\nf 0 3 "
              "2\nf 1 2 3\n");
    Loaded b(first);
    ASSERT_TRUE(b.o);
    EXPECT_EQ(saved(b.o), first);
    // only lines: the culling line and no faces
    Loaded lines("2\n0 0 0\n1 0 0\nb 0\nl 0 1\n");
    ASSERT_TRUE(lines.o);
    // Taking everything from the culling line to the end shows that nothing follows it, so the
    // line entity itself is not written.
    EXPECT_EQ(saved(lines.o).substr(saved(lines.o).find("b ")), "b 0\n");
}

TEST(EntityObjects, CollisionNeedsTheCollidableFlag) {
    Loaded plain(cube), active(cube, eobj_collidable);
    // The first point lies on the surface, at x = 1 and z = -1, and counts as a hit, so the box
    // includes its bounds. The second is outside by 0.01 in x alone.
    const double in[3] = {1, 0.5, -1}, out[3] = {1.01, 0, 0};
    EXPECT_FALSE(eobj_collide(plain.o, in));
    EXPECT_TRUE(eobj_collide(active.o, in));
    EXPECT_FALSE(eobj_collide(active.o, out));
}

TEST(EntityObjects, ACubeFillsItsLatticeSites) {
    Loaded c(cube);
    ASSERT_TRUE(c.o);
    std::vector<unsigned char> lattice(16 * 16 * 16, 0);
    // The lattice is a flat array with x running fastest, then y, then z. Centred on site 8, the
    // cube from -1 to 1 covers sites 7, 8 and 9 on each axis, hence 3 * 3 * 3 = 27 set sites,
    // surface included.
    eobj_lattice_fill(c.o, 3, lattice.data(), 16, 8);
    int set = 0;
    for (int z = 0; z < 16; z++)
        for (int y = 0; y < 16; y++)
            for (int x = 0; x < 16; x++)
                if (lattice[(z * 16 + y) * 16 + x]) {
                    set++;
                    EXPECT_EQ(lattice[(z * 16 + y) * 16 + x], 3);
                    EXPECT_LE(std::abs(x - 8), 1);
                    EXPECT_LE(std::abs(y - 8), 1);
                    EXPECT_LE(std::abs(z - 8), 1);
                }
    EXPECT_EQ(set, 27);
    // a box reaching past the lattice writes nothing
    std::vector<unsigned char> small(8 * 8 * 8, 0);
    // Loaded removed the observer after reading the cube, so it is installed again for this call.
    complaint_observer = collect;
    complaints.clear();
    eobj_lattice_fill(c.o, 3, small.data(), 8, 2);
    complaint_observer = nullptr;
    EXPECT_EQ(complaints.at(0), "!bounding box of object doesn't lie within lattice");
    for (unsigned char v : small) EXPECT_EQ(v, 0);
}

// textured faces: the texture of "i" and "I" lines from the services, reused for the same file name,
// refused with the line when it cannot be made; drawn with the square's corners on the first four vertices
struct TextureRecorder : RecordingGraphics {
    // Texture numbers are kept in the order they are bound, while coordinates and vertices are
    // only counted.
    std::vector<unsigned> bound;
    int coordinates = 0, vertices = 0;
    void bind_texture(unsigned id) override { bound.push_back(id); }
    void tex_coord(const double[2]) override { coordinates++; }
    void vertex(const double[3]) override { vertices++; }
};

TEST(EntityObjects, TexturedFacesLoadTheirImageOnceAndMapTheSquareOnTheirFirstFourVertices) {
    // The list is static because the loader lambda captures nothing and can reach only static
    // storage. It is cleared so that a repeated run in the same process starts empty.
    static std::vector<std::pair<std::string, bool>> asked;
    asked.clear();
    const EobjServices saved = eobj_services;
    eobj_reset_module();
    eobj_services.load_texture = [](const char* name, bool grey) -> unsigned {
        asked.push_back({name, grey});
        // The number is worked out after the name is added, so the first image gets 41 and the
        // second 42. Zero reports an image that could not be made.
        return std::string(name) == "missing.pam" ? 0 : 40 + static_cast<unsigned>(asked.size());
    };
    const std::string five = "5\n0 0 0\n1 0 0\n1 1 0\n0 1 0\n0.5 2 0\n";
    Loaded a(five + "i wood.pam 0 1 2 3 4\ni wood.pam 0 1 2\nI stone.pam 0 1 2\n");
    ASSERT_TRUE(a.o);
    // Three faces lead to two requests, since the second wood face reuses the first one's texture
    // and is the one flagged as shared below. The lower-case line asks for colour and the
    // upper-case one for grey.
    EXPECT_EQ(asked, (std::vector<std::pair<std::string, bool>>{{"wood.pam", false}, {"stone.pam", true}}));
    std::vector<unsigned> textures;
    std::vector<bool> shared;
    for (Entity* e = a.o->first_entity; e; e = e->next) {
        textures.push_back(e->texture);
        shared.push_back(e->flags & entity_shared_texture);
    }
    EXPECT_EQ(textures, (std::vector<unsigned>{41, 41, 42}));
    EXPECT_EQ(shared, (std::vector<bool>{false, true, false}));
    {
        WithGraphics<TextureRecorder> with;
        draw_eobj(a.o);
        EXPECT_EQ(with.g.bound, (std::vector<unsigned>{41, 41, 42}));
        // The faces have 5, 3 and 3 vertices, 11 in all.
        EXPECT_EQ(with.g.vertices, 11);
        EXPECT_EQ(with.g.coordinates, 4 + 3 + 3) << "the fifth vertex gets no texture coordinate";
    }
    Loaded missing(five + "i missing.pam 0 1 2\n");
    EXPECT_FALSE(missing.o && missing.o->first_entity) << "a texture that cannot be made refuses its face";
    Loaded long_name(five + "i " + std::string(222, 'x') + " 0 1 2\n");
    EXPECT_EQ(complaints, (std::vector<std::string>{"!texture file name too long", "!bad entity found (line #6)"}));
    EXPECT_FALSE(long_name.o && long_name.o->first_entity);
    eobj_services = saved;
    eobj_reset_module();
}

}  // namespace

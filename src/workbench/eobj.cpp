// eobj.cpp — entity objects: the text reader and writer, normals, colours, collisions, drawing and the
// lattice fill.
#include "workbench/eobj.h"

#include <cassert>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <istream>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/hashes.h"
#include "foundation/parameters.h"
#include "foundation/vectors.h"
#include "graphics/graphics.h"
#include "model/arrays.h"

// Swaps the meaning of each index pair on an F line. With it false the first of a pair is the
// corner and the second its normal, with it true the reverse. It is read while parsing, so
// changing it does not affect objects already loaded.
bool eobj_old_fancy_normals = false;
// Multiplied with the file's own S value in load_eobj. Any value other than 1 makes the loader
// rescale the vertices even when the file holds no S, o or r line.
double scenery_vertex_scale = 1.0;
bool draw_eobj_usenew = false;
int eobj_material = 3;
EobjServices eobj_services;

namespace {
// Feeds the "thing N" names. load_eobj advances it once per call, also when the file brings its
// own name, so the numbers may have gaps.
int default_name_counter = 1;

// the parser's texture cache: the last texture file and its texture
constexpr int texture_name_limit = 221;
char last_texture_name[texture_name_limit + 1] = "";
uint32_t last_texture_hash = 0;
unsigned last_texture = 0;
// Tells whether the three values above may be used. It must go false whenever a texture could have
// been deleted, or the parser would hand out a dead texture name.
bool have_last_texture = false;

// drawing caches: a state is changed only when it differs from these
struct DrawCache {
    // These defaults are not the state drawing starts from: reset_cache sets lighting to true, to
    // agree with the enable in begin_eobj_state.
    bool lighting = false, culling = false;
    double point_size = 1, line_width = 1;
    double colour[4] = {1, 1, 1, 1};
} cache;

// The buffer comes from calloc with one byte more than the text, so the terminator is already
// there. The owner must release it with free, as free_one does, not with delete.
char* copy_name(const std::string& s) {
    char* p = static_cast<char*>(calloc(s.size() + 1, 1));
    memcpy(p, s.data(), s.size());
    return p;
}

bool is_trim(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string_view trim(std::string_view s) {
    while (!s.empty() && is_trim(s.front())) s.remove_prefix(1);
    while (!s.empty() && is_trim(s.back())) s.remove_suffix(1);
    return s;
}

// Entities go first because the list hangs off the object. The vertices and the name come from
// calloc and the object from new, hence the two ways of release. It also works on a half-loaded
// object, which is how load_eobj uses it on its error paths.
void free_one(eOBJptr object) {
    free_entities(object);
    free(object->vertices);
    free(object->name);
    delete object;
}

void complain_char(const char* format, char c) {
    char buffer[80];
    snprintf(buffer, sizeof buffer, format, c);
    complain(buffer);
}

// one real number of a vertex line; blanks before it are skipped
bool read_real(const char*& p, const char* end, double& out) {
    while (p < end && (*p == ' ' || *p == '\t')) p++;
    if (p >= end) return false;
    // std::from_chars does not accept a leading plus sign, so it is stepped over by hand. A minus
    // sign is left for from_chars.
    if (*p == '+') p++;
    auto [next, ec] = std::from_chars(p, end, out);
    if (ec != std::errc()) return false;
    p = next;
    return true;
}

// column-order product a · b
void multiply(double out[16], const double a[16], const double b[16]) {
    // The product is built in a temporary because callers pass the same matrix as input and
    // output, as load_eobj does when it accumulates rotations.
    double t[16];
    for (int c = 0; c < 4; c++)
        for (int r = 0; r < 4; r++) {
            double s = 0;
            for (int k = 0; k < 4; k++) s += a[k * 4 + r] * b[c * 4 + k];
            t[c * 4 + r] = s;
        }
    memcpy(out, t, sizeof t);
}

// the rotation by degrees about axis 0 (x), 1 (y) or 2 (z)
void axis_rotation(double m[16], int axis, double degrees) {
    double a = degrees * M_PI / 180.0, c = cos(a), s = sin(a);
    for (int k = 0; k < 16; k++) m[k] = (k % 5 == 0) ? 1.0 : 0.0;
    // The two axes that turn are the next ones in cyclic order. For axis 2 they are i = 0 and j =
    // 1, so 90 degrees about z puts 1 into column 0, row 1, and x is carried onto y.
    int i = (axis + 1) % 3, j = (axis + 2) % 3;
    m[i * 4 + i] = c;
    m[j * 4 + j] = c;
    m[i * 4 + j] = s;  // column i, row j
    m[j * 4 + i] = -s;
}

// the entity of one body line; false after its complaint
bool parse_entity(eOBJptr object, char letter, bool own_alpha, bool culling, const char* text, const double rgba[4],
                  double point_size, double line_width) {
    // The minimum counts the indices on the line, not the corners. An F line gives two indices per
    // corner, so its minimum of 6 still means a triangle. Lines and points accept a single index.
    int type = 0, flags = 0, minimum = 1;
    bool textured = false, fancy = false;
    switch (letter) {
        case 'f': type = entity_polygon, flags = entity_filled, minimum = 3; break;
        case 'F': type = entity_polygon, flags = entity_filled | entity_fancy, minimum = 6, fancy = true; break;
        case 'g': type = entity_polygon, minimum = 3; break;
        case 'l': type = entity_line_loop; break;
        case 's': type = entity_line_strip; break;
        case 'p': type = entity_points; break;
        case 'i':
        case 'I': type = entity_polygon, flags = entity_filled, minimum = 3, textured = true; break;
        default: complain_char("!unknown entity `%c' found!", letter); return false;
    }
    const char* p = text;
    unsigned texture = 0;
    bool shared = false;
    if (textured) {
        while (*p == ' ' || *p == '\t') p++;
        const char* start = p;
        while (*p && *p != ' ' && *p != '\t') p++;
        std::string file(start, p);
        if (file.size() > static_cast<size_t>(texture_name_limit)) {
            complain("!texture file name too long");
            return false;
        }
        uint32_t hash = jenkins_hash(file.c_str());
        if (have_last_texture && hash == last_texture_hash) {
            texture = last_texture;
            // Marks the entity as a borrower of a texture that an earlier entity loaded.
            // free_entities deletes the texture through the loading entity and skips the
            // borrowers, so it is not deleted twice.
            shared = true;
            if (par_debug_mode) fprintf(stderr, "reusing texture... ");
        } else {
            texture = eobj_services.load_texture ? eobj_services.load_texture(file.c_str(), letter == 'I') : 0;
            // A zero from an installed loader fails the whole entity. With no loader installed,
            // parsing goes on and the entity is kept with texture 0, which draw_entity takes as
            // untextured.
            if (!texture && eobj_services.load_texture) return false;
            snprintf(last_texture_name, sizeof last_texture_name, "%s", file.c_str());
            last_texture_hash = hash;
            last_texture = texture;
            have_last_texture = true;
        }
    }
    std::vector<int> numbers;
    while (*p) {
        char c = *p;
        if (c == ' ' || c == '\t' || c == '\n') {
            p++;
            continue;
        }
        if ((c >= '0' && c <= '9') || c == '-') {
            char* end = nullptr;
            long v = strtol(p, &end, 10);
            // Reached by a minus sign with no digits after it: strtol then consumes nothing, and
            // without this test the loop would stand still.
            if (end == p) {
                complain_char("!bad character `%c' found", c);
                return false;
            }
            // Indices count from 0, so with 8 vertices 0 to 7 are accepted. Drawing, normals and
            // saving index the vertex table without a further check and rely on this one.
            if (v < 0 || v >= object->vertex_count) {
                complain("!alarming value of %d found for vertex index", static_cast<int>(v));
                return false;
            }
            numbers.push_back(static_cast<int>(v));
            p = end;
            continue;
        }
        complain_char("!bad character `%c' found", c);
        return false;
    }
    int n = static_cast<int>(numbers.size());
    if (fancy) {
        if (n < minimum || n % 2) {
            complain("!bad fancy polygon found with too few or odd number (%d) vertices!", n);
            return false;
        }
    } else if (n < minimum) {
        complain("!bad polygon found with too few (%d) vertices!", n);
        return false;
    }
    auto* e = new Entity;
    e->type = type;
    // Colour, alpha, sizes and culling are copied into the entity as they stand at this line of
    // the file. A later c, a, b, P or L line therefore changes only the entities that follow it.
    e->flags = flags | (culling ? entity_cull : 0) | (own_alpha ? entity_own_alpha : 0) |
               (shared ? entity_shared_texture : 0);
    e->r = rgba[0], e->g = rgba[1], e->b = rgba[2], e->alpha = rgba[3];
    e->point_size = point_size;
    e->line_width = line_width;
    e->texture = texture;
    if (fancy) {
        e->index_count = n / 2;
        e->indices = static_cast<int*>(calloc(n / 2, sizeof(int)));
        e->normal_indices = static_cast<int*>(calloc(n / 2, sizeof(int)));
        // Splits the flat list into pairs. "F 0 4 1 5 2 6" gives n = 6 and three corners: vertices
        // 0, 1, 2 with normals taken from vertex entries 4, 5, 6.
        for (int k = 0; k < n / 2; k++) {
            int v = numbers[2 * k], w = numbers[2 * k + 1];
            if (eobj_old_fancy_normals) std::swap(v, w);
            e->indices[k] = v;
            e->normal_indices[k] = w;
        }
    } else {
        e->index_count = n;
        e->indices = static_cast<int*>(calloc(n, sizeof(int)));
        memcpy(e->indices, numbers.data(), n * sizeof(int));
    }
    add_entity_to_eobj(object, e);
    return true;
}

// the bounding box over the vertices
void take_bounding_box(eOBJptr o) {
    // Starts from the first vertex, so the minima and maxima need no artificial limits. An object
    // without vertices gets a box of zeros.
    for (int a = 0; a < 3; a++) o->bbox_min[a] = o->bbox_max[a] = o->vertex_count ? o->vertices[0][a] : 0;
    for (int v = 1; v < o->vertex_count; v++)
        for (int a = 0; a < 3; a++) {
            o->bbox_min[a] = std::min(o->bbox_min[a], o->vertices[v][a]);
            o->bbox_max[a] = std::max(o->bbox_max[a], o->vertices[v][a]);
        }
}
}  // namespace

void eobj_reset_module() { have_last_texture = false; }

int count_blank_space(const char* text) {
    while (*text == ' ') text++;
    // Counts the places where a blank is followed by a non-blank, after the leading blanks are
    // skipped. "1 2  3 " gives 2: the double blank counts once and the trailing one not at all, so
    // the number of words is one more.
    int n = 0;
    for (const char* p = text; *p && p[1]; p++)
        if ((p[0] == ' ') != (p[1] == ' ') && p[0] == ' ') n++;
    return n;
}

void eobj_complain(const char* text, int line) {
    char buffer[oi_comment_size];
    snprintf(buffer, sizeof buffer, "%s (line #%d)", text, line);
    complain(buffer);
}

void add_entity_to_eobj(eOBJptr object, Entity* entity) {
    // Appending at the tail keeps the entities in file order, which is also the order of drawing
    // and saving. The link is cleared first so that the entity ends the list. The object owns the
    // entity from here on.
    entity->next = nullptr;
    if (object->last_entity)
        object->last_entity->next = entity;
    else
        object->first_entity = entity;
    object->last_entity = entity;
}

// Reads the stream to its end and parses in three stages: a header with name and vertex count,
// exactly that many vertex lines, then state and entity lines. The caller owns the result. A
// failure complains, frees the partial object and returns null. The alpha argument does not set
// any transparency here; it only decides whether a lines mark their entities as having their own.
eOBJptr load_eobj(std::istream& in, int flags, double alpha) {
    std::ostringstream whole;
    whole << in.rdbuf();
    const std::string text = whole.str();
    const char* pos = text.data();
    const char* stop = pos + text.size();
    // Hands out views into the text above, without copying. A last line with no newline is still
    // delivered.
    auto next_line = [&](std::string_view& line) {
        if (pos >= stop) return false;
        const char* nl = static_cast<const char*>(memchr(pos, '\n', stop - pos));
        const char* e = nl ? nl : stop;
        line = std::string_view(pos, e - pos);
        pos = nl ? nl + 1 : stop;
        return true;
    };

    auto* o = new _eobj;
    o->flags = flags;
    int number = default_name_counter++;
    std::string_view line;
    bool first = true, have_count = false;
    int count = 0;
    char small[80];
    while (!have_count && next_line(line)) {
        line = trim(line);
        // The first line serves twice: its words after the first become the name, then it is
        // tested for the count like any other. "# Two Cubes" names the object "Two Cubes" and is
        // skipped as a comment, while a first line of "8" is too short for a name, gives "thing N"
        // and sets the count to 8.
        if (first) {
            first = false;
            std::string name;
            if (line.size() >= 4) {
                std::vector<std::string> pieces;
                size_t s = 0;
                for (;;) {
                    size_t b = line.find(' ', s);
                    pieces.emplace_back(line.substr(s, b == std::string_view::npos ? std::string_view::npos : b - s));
                    if (b == std::string_view::npos) break;
                    s = b + 1;
                }
                for (size_t k = 1; k < pieces.size(); k++) name += (k > 1 ? " " : "") + pieces[k];
                if (pieces.size() < 2) name.clear();
                if (pieces.size() >= 2) o->name = copy_name(name);
            }
            if (!o->name) {
                snprintf(small, sizeof small, "thing %d", number);
                o->name = copy_name(small);
            }
        }
        if (line.empty() || line[0] == '#') continue;
        std::string l(line);
        if (sscanf(l.c_str(), "%d", &count) != 1) count = 0;
        have_count = true;
    }
    // The limits are checked before count sizes the allocation. A count line that does not start
    // with a number was turned into 0 and ends here too.
    if (!have_count || count <= 0 || count > eobj_max_vertices) {
        snprintf(small, sizeof small, "Absurd value of %d for number of vertices!", count);
        eobj_complain(small, 0);
        free_one(o);
        return nullptr;
    }
    if (par_verbose >= 2) print_formatted("%d vertices\n", count);
    o->vertex_count = count;
    o->vertices = static_cast<double(*)[3]>(calloc(count, sizeof(double[3])));
    // Vertex lines follow the count without a gap: blank or comment lines are not skipped here and
    // fail as missing numbers. Text after the third number is ignored.
    for (int v = 0; v < count; v++) {
        bool ok = next_line(line);
        if (ok) {
            const char* p = line.data();
            const char* e = p + line.size();
            ok = read_real(p, e, o->vertices[v][0]) && read_real(p, e, o->vertices[v][1]) &&
                 read_real(p, e, o->vertices[v][2]);
        }
        if (!ok) {
            eobj_complain("!error on input line, expecting three numbers", v + 1);
            free_one(o);
            return nullptr;
        }
    }

    double rgba[4] = {1, 1, 1, 1}, point_size = 1, line_width = 1, scale = 1, offset[3] = {0, 0, 0};
    double rotation[16];
    for (int k = 0; k < 16; k++) rotation[k] = (k % 5 == 0) ? 1.0 : 0.0;
    bool culling = true, own_alpha = false, transform = false, rotated = false;
    // The line number for complaints. It continues from the vertex count and leaves out comments,
    // so with 8 vertices the first body line is reported as 9, whatever its place in the file.
    int n = count;
    auto values = [&](const std::string& l, const char* format, double* out, int expected) {
        // Starts past the letter. The format decides how many of the three targets are filled, and
        // the count returned must match exactly. A line with no data yields EOF, which is turned
        // into 0 for the message.
        int found = sscanf(l.c_str() + 1, format, &out[0], &out[1], &out[2]);
        if (found == EOF) found = 0;
        if (found != expected) {
            char m[120];
            snprintf(m, sizeof m, "!distressing number of data elements (expected %d, found %d)", expected, found);
            eobj_complain(m, n);
            return false;
        }
        return true;
    };
    while (next_line(line)) {
        line = trim(line);
        if (!line.empty() && line[0] == '#') continue;
        n++;
        char letter = line.empty() ? 0 : line[0];
        // A blank line gives the letter 0 and is refused here, so after the vertices only comment
        // lines may separate the entries.
        if (!isalpha(static_cast<unsigned char>(letter))) {
            std::string m = "!inappropriate character `";
            if (letter) m += letter;
            m += "' seen";
            eobj_complain(m.c_str(), n);
            free_one(o);
            return nullptr;
        }
        std::string l(line);
        double v[3] = {0, 0, 0};
        bool ok = true;
        switch (letter) {
            case 'L': ok = values(l, "%lf", v, 1) && (line_width = v[0], true); break;
            case 'P': ok = values(l, "%lf", v, 1) && (point_size = v[0], true); break;
            case 'S': ok = values(l, "%lf", v, 1) && (scale = v[0], transform = true); break;
            // Besides the alpha itself, this marks the object transparent and switches culling
            // back on for the entities after it. With a nonzero alpha argument those entities are
            // also marked as having their own alpha, so eobj_set_alpha will leave them alone.
            case 'a':
                ok = values(l, "%lf", v, 1);
                if (ok) {
                    rgba[3] = v[0];
                    o->flags |= eobj_transparent;
                    culling = true;
                    if (alpha != 0) own_alpha = true;
                }
                break;
            case 'b': {
                int found = sscanf(l.c_str() + 1, "%d", &count);
                if (found != 1) {
                    values(l, "%lf", v, 1);
                    ok = false;
                } else
                    culling = count != 0;
                break;
            }
            case 'c': ok = values(l, "%lf %lf %lf", v, 3) && (rgba[0] = v[0], rgba[1] = v[1], rgba[2] = v[2], true); break;
            case 'o': ok = values(l, "%lf %lf %lf", v, 3) && (memcpy(offset, v, sizeof v), transform = true); break;
            case 'r':
                ok = values(l, "%lf %lf %lf", v, 3);
                if (ok) {
                    // Each turn is multiplied on the right, giving Rx·Ry·Rz for one line, so a
                    // column vector is turned about z first. Several r lines accumulate, whereas a
                    // later S or o replaces the earlier value.
                    for (int a = 0; a < 3; a++) {
                        double m[16];
                        axis_rotation(m, a, v[a]);
                        multiply(rotation, rotation, m);
                    }
                    transform = rotated = true;
                }
                break;
            default: {
                // Must come before parse_entity, which picks type, flags and minimum from the
                // letter. In a wire-frame object the faces thus become unlit line loops.
                if ((o->flags & eobj_wire_frame) && (letter == 'f' || letter == 'F' || letter == 'g')) letter = 'l';
                const char* rest = l.size() > 2 ? l.c_str() + 2 : "";
                ok = parse_entity(o, letter, own_alpha, culling, rest, rgba, point_size, line_width);
                if (!ok) eobj_complain("!bad entity found", n);
            }
        }
        if (!ok) {
            free_one(o);
            return nullptr;
        }
    }
    if (transform || scenery_vertex_scale != 1.0) {
        // The transform is applied once, after the whole file is read, to every vertex, wherever
        // its line stood. The offset is subtracted first, then the scale, then the rotation: with
        // offset 1 and scale 2, a coordinate of 3 becomes (3 - 1) * 2 = 4.
        double s = scenery_vertex_scale * scale;
        for (int k = 0; k < o->vertex_count; k++) {
            double* p = o->vertices[k];
            for (int a = 0; a < 3; a++) p[a] = (p[a] - offset[a]) * s;
            if (rotated) {
                double q[3];
                transform_point(q, rotation, p);
                memcpy(p, q, sizeof q);
            }
        }
    }
    // Normals and box are taken from the final coordinates. Doing this before the transform would
    // leave wrong planes for eobj_lattice_fill and a wrong box for eobj_collide.
    eobj_compute_normals(o);
    take_bounding_box(o);
    if (par_verbose >= 3)
        print_formatted("EOBJ bounding box: (%f, %f, %f) to (%f, %f, %f)\n", o->bbox_min[0], o->bbox_min[1],
                        o->bbox_min[2], o->bbox_max[0], o->bbox_max[1], o->bbox_max[2]);
    // The object flag takes the culling state left at the end of the file, while each entity keeps
    // the state from its own line.
    if (culling) o->flags |= eobj_cull;
    return o;
}

void eobj_compute_normals(eOBJptr object) {
    for (Entity* e = object->first_entity; e; e = e->next) {
        if (e->type != entity_polygon || e->index_count < 3) continue;
        // Only the first three corners define the plane, so they should not be collinear. For
        // (0,0,0), (1,0,0), (1,1,0) the edges from the middle corner are (0,1,0) and (-1,0,0), and
        // their cross product is (0,0,1): the normal faces the side from which the corners run
        // counter-clockwise.
        const double* p0 = object->vertices[e->indices[0]];
        const double* p1 = object->vertices[e->indices[1]];
        const double* p2 = object->vertices[e->indices[2]];
        double a[3], b[3], c[3];
        for (int k = 0; k < 3; k++) a[k] = p2[k] - p1[k], b[k] = p0[k] - p1[k];
        cross(c, a, b);
        double len = sqrt(dot(c, c));
        // Collinear corners give a zero normal instead of a division by zero. The plane is then
        // zero everywhere, so it excludes no point in eobj_lattice_fill.
        for (int k = 0; k < 3; k++) e->normal[k] = len > 0 ? c[k] / len : 0;
        for (int k = 0; k < 3; k++) e->plane[k] = e->normal[k];
        e->plane[3] = -dot(e->normal, p0);
    }
}

void eobj_set_colour(eOBJptr object, const double rgb[3], int low, int high) {
    object->flags |= eobj_transparent;
    // Selects by the number of corners, both limits included: low = high = 4 recolours just the
    // entities with four indices.
    for (Entity* e = object->first_entity; e; e = e->next)
        if (e->index_count >= low && e->index_count <= high) e->r = rgb[0], e->g = rgb[1], e->b = rgb[2];
}

void eobj_set_alpha(eOBJptr object, double alpha) {
    object->flags |= eobj_transparent;
    // Entities that got their alpha from an a line in the file keep it. The others also get
    // culling switched on.
    for (Entity* e = object->first_entity; e; e = e->next)
        if (!(e->flags & entity_own_alpha)) {
            e->alpha = alpha;
            e->flags |= entity_cull;
        }
}

bool eobj_collide(eOBJptr object, const double point[3]) {
    if (!(object->flags & eobj_collidable)) return false;
    // The test is against the bounding box, not the faces, and a point exactly on the box counts
    // as a hit.
    for (int a = 0; a < 3; a++)
        if (point[a] < object->bbox_min[a] || point[a] > object->bbox_max[a]) return false;
    return true;
}

void free_entities(eOBJptr object) {
    assert(object != (eOBJptr) nullptr && "eop != (eOBJptr) NULL");
    if (!object) abort();
    for (Entity* e = object->first_entity; e;) {
        // The link is read before the entity is deleted.
        Entity* next = e->next;
        if (e->texture) {
            if (e->flags & entity_shared_texture) {
                if (par_debug_mode) fprintf(stderr, "not deleting texture instance... ");
            } else
                graphics().delete_texture(e->texture);
        }
        free(e->indices);
        free(e->normal_indices);
        delete e;
        e = next;
    }
    object->first_entity = object->last_entity = nullptr;
    // The cached texture may be one of those just deleted, so the next textured entity has to load
    // its file again.
    have_last_texture = false;
}

void delete_eobj(eOBJptr object) {
    if (!object) return;
    // The count of the head decides for the whole chain. While others still hold it, a call gives
    // back one reference and frees nothing; the last call frees every object linked through next.
    if (object->references > 1) {
        object->references--;
        return;
    }
    while (object) {
        eOBJptr next = object->next;
        if (par_debug_mode) print_formatted("del: %s ", object->name ? object->name : "");
        free_one(object);
        object = next;
    }
}

eOBJptr use_current_link_as_eobj(int how, int flags) {
    if (number_of_beads < 3) {
        complain("!can't work with that");
        return nullptr;
    }
    auto* o = new _eobj;
    o->flags = flags;
    char small[40];
    snprintf(small, sizeof small, "thing %d", default_name_counter++);
    o->name = copy_name(small);
    o->vertex_count = number_of_beads;
    o->vertices = static_cast<double(*)[3]>(calloc(number_of_beads, sizeof(double[3])));
    // The bead positions are copied, so the object keeps its shape when the knot moves later. Bead
    // numbers serve directly as vertex indices, which is why all beads are copied and not just
    // those in use.
    memcpy(o->vertices, location, number_of_beads * sizeof(double[3]));
    auto make = [&](int type, int eflags, const FilamentC& c, std::vector<int> idx) {
        auto* e = new Entity;
        e->type = type;
        e->flags = eflags;
        e->r = c.colour[0], e->g = c.colour[1], e->b = c.colour[2];
        e->index_count = static_cast<int>(idx.size());
        e->indices = static_cast<int*>(calloc(idx.size(), sizeof(int)));
        memcpy(e->indices, idx.data(), idx.size() * sizeof(int));
        add_entity_to_eobj(o, e);
    };
    // Mode 1 makes one filled polygon per component and mode 4 its outline, closed or open like
    // the component. Mode 2 below spans a band of quadrilaterals between components taken in
    // pairs.
    if (how == 1 || how == 4) {
        for (int c = 0; c < number_of_components; c++) {
            std::vector<int> idx;
            for (int b = links[c].first; b <= links[c].last; b++) idx.push_back(b);
            if (how == 1)
                make(entity_polygon, entity_filled, links[c], idx);
            else
                make(links[c].closed ? entity_line_loop : entity_line_strip, 0, links[c], idx);
        }
    } else if (how == 2) {
        // Pairs are (0,1), (2,3) and so on. With five components k runs over 0 and 1, and the last
        // component is left without a partner. Pairs with unequal bead counts are skipped, since
        // beads are matched one to one.
        for (int k = 0; 2 * k < number_of_components - 1; k++) {
            const FilamentC &c1 = links[2 * k], &c2 = links[2 * k + 1];
            if (c1.last - c1.first != c2.last - c2.first) {
                complain("!skipping components %d and %d because they differ in number of beads", 2 * k, 2 * k + 1);
                continue;
            }
            int a = c1.first, b = c2.first;
            for (int i = 0; i <= c1.last - c1.first; i++) {
                make(entity_polygon, flags | 1, c1, {a, next_bead[a], next_bead[b], b});
                a = next_bead[a];
                b = next_bead[b];
            }
            print_formatted("eobj_flags are %d\n", flags);
        }
        // With no pair, or with every pair skipped, nothing was built. The object is freed here
        // because the caller gets null.
        if (!o->first_entity) {
            complain("!no entities created!");
            free_one(o);
            return nullptr;
        }
    }
    eobj_compute_normals(o);
    take_bounding_box(o);
    return o;
}

// Part 0 writes vertices and any other part the faces, so several objects can share one vertex
// table. If the first has 8 vertices, the second is saved with offset 8 and its index 0 is written
// as 8. The count line is left to the caller.
void eobj_save(FILE* file, eOBJptr object, int part, int offset) {
    if (part == 0) {
        for (int v = 0; v < object->vertex_count; v++)
            fprintf(file, "%f %f %f\n", object->vertices[v][0], object->vertices[v][1], object->vertices[v][2]);
        return;
    }
    print_formatted("saving faces with offset %d\n", offset);
    fprintf(file, "b %d\n", (object->flags & eobj_cull) ? 1 : 0);
    bool written = false;
    double last[3] = {0, 0, 0};
    for (Entity* e = object->first_entity; e; e = e->next) {
        // Lines and points are left out, and all polygons are written as plain f lines, so fancy
        // normals and textures are not kept.
        if (e->type != entity_polygon) continue;
        // A c line holds until the next one when the file is read back, so it is written just when
        // the colour changes. The flag forces it for the first polygon, even a black one.
        if (!written || e->r != last[0] || e->g != last[1] || e->b != last[2]) {
            fprintf(file, "c %f %f %f\n", e->r, e->g, e->b);
            last[0] = e->r, last[1] = e->g, last[2] = e->b;
            written = true;
        }
        fprintf(file, "f");
        for (int k = 0; k < e->index_count; k++) fprintf(file, " %d", e->indices[k] + offset);
        fprintf(file, "\n");
    }
}

void get_polygon_colour(double* r, double* g, double* b, int n) {
    static const double table[10][3] = {{0.9, 0.3, 0.3}, {0.4, 0.4, 1.0},  {0.2, 0.9, 0.3}, {0.9, 0.9, 0.2},
                                        {0.5, 0.25, 0.25}, {0.8, 0.2, 0.8}, {0.5, 0.2, 0.8}, {0.1, 0.9, 0.9},
                                        {0.5, 0.5, 0.5},  {1.0, 0.6, 0.1}};
    // The table covers 3 to 12 sides, at index n - 3: a hexagon takes entry 3, (0.9, 0.9, 0.2).
    // Other counts give the mid grey.
    if (n < 3 || n > 12) {
        *r = *g = *b = 0.5;
        return;
    }
    *r = table[n - 3][0], *g = table[n - 3][1], *b = table[n - 3][2];
}

void eobj_lattice_fill(eOBJptr object, int value, unsigned char* lattice, int n, int offset) {
    print_formatted("rasterizing scenery object `%s' into cubic lattice with value %d\n",
                    object->name ? object->name : "", value);
    int low[3], high[3];
    bool inside = true;
    for (int a = 0; a < 3; a++) {
        // The box is rounded, shifted by the offset and widened by 2 cells each way. An extent of
        // 0 to 10 with offset 20 covers cells 18 to 32, so n must be at least 33. The margin must
        // fit as well, or nothing is filled.
        low[a] = static_cast<int>(std::lround(object->bbox_min[a])) + offset - 2;
        high[a] = static_cast<int>(std::lround(object->bbox_max[a])) + offset + 2;
        if (low[a] < 0 || high[a] >= n) inside = false;
    }
    if (!inside) {
        complain("!bounding box of object doesn't lie within lattice");
        return;
    }
    print_formatted("lattice bbox: (%d, %d, %d) --> (%d, %d, %d)\n", low[0], low[1], low[2], high[0], high[1],
                    high[2]);
    for (int z = low[2]; z <= high[2]; z++)
        for (int y = low[1]; y <= high[1]; y++)
            for (int x = low[0]; x <= high[0]; x++) {
                double p[3] = {double(x - offset), double(y - offset), double(z - offset)};
                bool in = true;
                // A cell is inside when it lies on or behind every polygon's plane. The filled
                // region is thus the intersection of half-spaces, which matches the object when it
                // is convex and its normals point outward. With no polygons the whole widened box
                // is filled.
                for (Entity* e = object->first_entity; e && in; e = e->next)
                    if (e->type == entity_polygon && e->plane[0] * p[0] + e->plane[1] * p[1] + e->plane[2] * p[2] + e->plane[3] > 0)
                        in = false;
                // The index runs x fastest, then y, then z. The cast makes the product size_t, so
                // a large lattice does not overflow int.
                if (in) lattice[(static_cast<size_t>(z) * n + y) * n + x] = static_cast<unsigned char>(value);
            }
}

// ---- drawing, through the graphics services

namespace {
double widen() {
    return (eobj_services.expansion ? eobj_services.expansion() : 1.0) * par_vscale;
}

void reset_cache() {
    cache = DrawCache{};
    cache.lighting = true;
}

// Brings the graphics state and the cache to a common start before draw_entity compares against
// it. It pushes the attributes, and the caller must pop them after the last entity.
void begin_eobj_state(int material) {
    GraphicsServices& g = graphics();
    reset_cache();
    g.push_all_attributes();
    g.point_size(widen());
    g.line_width(widen());
    if (eobj_services.bind_material) eobj_services.bind_material(material);
    g.enable(GLCapability::lighting, true);
    g.colour_material(true);
    g.colour(1, 1, 1, 1);
}
}  // namespace

// Expects begin_eobj_state to have run. State calls go out only on a difference from the cache,
// and the cache is updated in the same expression, so both change together.
void draw_entity(eOBJptr object, Entity* e) {
    GraphicsServices& g = graphics();
    bool lit = e->flags & entity_filled;
    if (lit != cache.lighting) g.enable(GLCapability::lighting, cache.lighting = lit);
    bool cull = e->flags & entity_cull;
    if (cull != cache.culling) g.enable(GLCapability::cull_face, cache.culling = cull);
    double f = widen();
    if (e->point_size * f != cache.point_size) g.point_size(cache.point_size = e->point_size * f);
    if (e->line_width * f != cache.line_width) g.line_width(cache.line_width = e->line_width * f);
    double c[4] = {e->r, e->g, e->b, e->alpha};
    if (memcmp(c, cache.colour, sizeof c)) {
        memcpy(cache.colour, c, sizeof c);
        g.colour(float(c[0]), float(c[1]), float(c[2]), float(c[3]));
    }
    if (e->texture) {
        g.enable(GLCapability::texture_2d, true);
        g.bind_texture(e->texture);
    }
    switch (e->type) {
        case entity_polygon: g.begin_primitive(1); break;
        case entity_line_loop: g.begin_primitive(3); break;
        case entity_line_strip: g.begin_primitive(2); break;
        // Points come from the other family of primitives, where kind 1 means points, as in
        // dna_draw.cpp.
        default: g.begin_more_primitive(1); break;
    }
    // A flat face sends its normal once, before the corners. A fancy one sends a normal per corner
    // in the loop, read from the vertex table.
    if (lit && !(e->flags & entity_fancy)) g.normal(e->normal);
    static const double uv[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (int k = 0; k < e->index_count; k++) {
        if (e->flags & entity_fancy) g.normal(object->vertices[e->normal_indices[k]]);
        // The texture is laid out for four corners, from (0,0) round to (0,1). Further corners
        // send no coordinate of their own.
        if (e->texture && k < 4) g.tex_coord(uv[k]);
        g.vertex(object->vertices[e->indices[k]]);
    }
    g.end_primitive();
    // Texturing is not held in the cache, so it has to be switched off here or it would reach the
    // next entity.
    if (e->texture) g.enable(GLCapability::texture_2d, false);
}

void draw_eobj_original(eOBJptr object) {
    for (eOBJptr o = object; o; o = o->next) {
        begin_eobj_state(eobj_material);
        // Set without comparing, since the cache does not know the real culling state after a
        // reset. Each object has its own push and pop here, so its flag does not reach the next
        // one.
        graphics().enable(GLCapability::cull_face, cache.culling = (o->flags & eobj_cull) != 0);
        for (Entity* e = o->first_entity; e; e = e->next) draw_entity(o, e);
        graphics().pop_attributes();
    }
}

void draw_eobj_new(eOBJptr object) {
    if (!object) return;
    // One state setup serves the whole chain, so the head's culling flag is the starting point for
    // all objects. The material is fixed at 3, while draw_eobj_original uses eobj_material.
    begin_eobj_state(3);
    graphics().enable(GLCapability::cull_face, cache.culling = (object->flags & eobj_cull) != 0);
    for (eOBJptr o = object; o; o = o->next)
        for (Entity* e = o->first_entity; e; e = e->next) draw_entity(o, e);
    graphics().pop_attributes();
}

void draw_eobj(eOBJptr object) {
    if (draw_eobj_usenew)
        draw_eobj_new(object);
    else
        draw_eobj_original(object);
}

void drawAxisAlignedRectangularSolid(const double centre[3], const double size[3], const double colour[3]) {
    GraphicsServices& g = graphics();
    g.push_all_attributes();
    if (eobj_services.bind_material) eobj_services.bind_material(3);
    g.enable(GLCapability::lighting, true);
    g.colour_material(true);
    g.colour(float(colour[0]), float(colour[1]), float(colour[2]), 1);
    // The size is the full edge length, so the faces lie half of it to either side of the centre.
    double h[3] = {size[0] / 2, size[1] / 2, size[2] / 2};
    g.begin_primitive(0);
    for (int axis = 0; axis < 3; axis++)
        for (int side = -1; side <= 1; side += 2) {
            // Taking u and v in cyclic order makes u × v point along +axis, so the corner table is
            // counter-clockwise for the positive face and has to be walked backwards for the
            // negative one.
            int u = (axis + 1) % 3, v = (axis + 2) % 3;
            double nrm[3] = {0, 0, 0};
            nrm[axis] = side;
            g.normal(nrm);
            static const int corners[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
            for (int k = 0; k < 4; k++) {
                int kk = side > 0 ? k : 3 - k;  // counter-clockwise seen from outside
                double p[3];
                p[axis] = centre[axis] + side * h[axis];
                p[u] = centre[u] + corners[kk][0] * h[u];
                p[v] = centre[v] + corners[kk][1] * h[v];
                g.vertex(p);
            }
        }
    g.end_primitive();
    g.pop_attributes();
}

void drawAxisAlignedRectangularSolid2(const double centre[3], const double size[3], const double colour[3]) {
    drawAxisAlignedRectangularSolid(centre, size, colour);
}

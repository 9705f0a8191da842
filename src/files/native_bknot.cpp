// native_bknot.cpp — the builder reader and writer of the native knot file: the knot's name, its metadata
// and each component's closed flag, colour and positions; every other section is stepped over.
#include "files/native_bknot.h"

#include <cctype>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

#include "foundation/binary_fields.h"
#include "files/native_file.h"
#include "foundation/complain.h"
#include "model/filament.h"
#include "model/knot.h"

namespace {
void say_nothing(const std::string&) {}

bool fail(const std::string& text) {
    nativeIO_complaint(text);
    return false;
}

bool bad_section(const char* tag) { return fail(std::string("bad ") + tag + " section"); }

// the reader's own big-endian int32, the same as read_int
int read_int32(int32_t* v, FILE* f) { return read_int(v, f); }

// a section length: not negative and not beyond the bytes the file still holds
bool read_length(FILE* f, const char* tag, int32_t* L) {
    if (!read_int32(L, f) || *L < 0 || *L > bytes_left(f)) return bad_section(tag);
    return true;
}

// a single read into x only when all four bytes came
void read_float_kept(double* x, FILE* f) {
    float v;
    if (read_float(&v, f)) *x = v;
}

bool handle_COLR(FILE* f, BKnot* knot) {
    int32_t L;
    if (!read_length(f, "COLR", &L)) return false;
    if (L != 12) return fail("COLR section wrong size");
    float rgb[3] = {0, 0, 0};
    read_fvector(rgb, f);
    knot->setColour(rgb);
    return true;
}

bool handle_NAME(FILE* f, BKnot* knot) {
    int32_t L;
    if (!read_length(f, "NAME", &L)) return false;
    if (L > max_file_text) return bad_section("NAME");
    std::string text(static_cast<size_t>(L), '\0');
    if (L > 0 && fread(text.data(), 1, text.size(), f) != text.size()) return bad_section("NAME");
    knot->name = text;
    return true;
}

// the checks of the classic reader: a name of at least one byte inside its section, texts of at most 799 bytes
bool handle_META(FILE* f, BKnot* knot) {
    int32_t L, a;
    if (!read_length(f, "META", &L)) return false;
    if (!read_int32(&a, f)) return bad_section("META");
    if (a < 1 || L - a < 4) {
        char text[120];
        snprintf(text, sizeof text, "META section: hideous values for sizeName (%d) or sizeValue (%d)", a,
                 static_cast<int>(static_cast<int64_t>(L) - a - 4));
        return fail(text);
    }
    const int32_t b = L - a - 4;
    if (a > max_file_text || b > max_file_text) return bad_section("META");
    std::string name(static_cast<size_t>(a), '\0'), value(static_cast<size_t>(b), '\0');
    if (fread(name.data(), 1, name.size(), f) != name.size()) return bad_section("META");
    if (b > 0 && fread(value.data(), 1, value.size(), f) != value.size()) return bad_section("META");
    knot->metaMap[name] = value;
    return true;
}

// the positions of one LOC form; a section longer than its points are is stepped to its end
bool handle_LOC(FILE* f, BKnot* knot, const char* tag) {
    int32_t L;
    if (!read_length(f, tag, &L)) return false;
    const long start = ftell(f);
    const char form = tag[3];
    double p[3] = {0, 0, 0};
    if (form == 'F' && L > 11) {
        for (int i = 0; i < L / 12; i++) {
            for (double& x : p) read_float_kept(&x, f);
            knot->addPoint(p[0], p[1], p[2]);
        }
    } else if (form == 'D' && L > 23) {
        for (int i = 0; i < L / 24; i++) {
            read_dvector(p, f);
            knot->addPoint(p[0], p[1], p[2]);
        }
    } else if (form == 'I' && L > 11) {
        for (int i = 0; i < L / 12; i++) {
            for (double& x : p) {
                int32_t v;
                if (read_int32(&v, f)) x = v;
            }
            knot->addPoint(p[0], p[1], p[2]);
        }
    } else if (form == 'S') {
        float s = 0;
        read_float(&s, f);
        double origin[3];
        for (double& o : origin) {
            float v;
            o = read_float(&v, f) ? v : std::numeric_limits<double>::quiet_NaN();
        }
        if (L > 21)
            for (int i = 0; i < (L - 16) / 6; i++) {
                uint16_t q[3] = {0, 0, 0};
                read_usvector(q, f);
                knot->addPoint(q[0] * s + origin[0], q[1] * s + origin[1], q[2] * s + origin[2]);
            }
    } else if (form == 'C') {
        float scale[3] = {0, 0, 0}, first[3] = {0, 0, 0};
        read_fvector(scale, f);
        read_fvector(first, f);
        double at[3] = {first[0], first[1], first[2]};
        knot->addPoint(at[0], at[1], at[2]);
        if (L > 26)
            for (int i = 0; i < (L - 21) / 3 - 1; i++) {
                for (int k = 0; k < 3; k++) {
                    const int c = getc(f);
                    if (c != EOF) at[k] += static_cast<signed char>(c) * static_cast<double>(scale[k]);
                }
                knot->addPoint(at[0], at[1], at[2]);
            }
    }
    // keep the tags aligned whatever the payload held beyond its points
    if (start >= 0) {
        const long used = ftell(f) - start;
        if (used < L) skip_N_bytes(f, static_cast<int>(L - used));
    }
    return true;
}

// a tag this reader does not use, stepped over by the case of its letters
bool skip_unknown(FILE* f, const char* tag) {
    for (int k = 0; k < 4; k++)
        if (!isalnum(static_cast<unsigned char>(tag[k]))) return fail("found non-alphanumeric character in section name!");
    nativeIO_complaint(std::string("skipping ") + tag + " section");
    if (!isupper(static_cast<unsigned char>(tag[0]))) return true;
    int32_t v;
    if (!read_int32(&v, f)) return false;
    if (!isupper(static_cast<unsigned char>(tag[1]))) return true;
    if (v <= 0 || v > max_section_length) return false;
    if (v > bytes_left(f)) return bad_section(tag);
    skip_N_bytes(f, v);
    return !feof(f);
}

// --- writing

void write_tagged_text(FILE* f, const char* tag, const std::string& text) {
    fputs(tag, f);
    const int32_t L = static_cast<int32_t>(text.size());
    write_int(&L, f);
    fwrite(text.data(), 1, text.size(), f);
}

void write_COLR(FILE* f, const double colour[3]) {
    fputs("COLR", f);
    const int32_t L = 12;
    write_int(&L, f);
    for (int k = 0; k < 3; k++) write_real_as_float(&colour[k], f);
}

void write_vertex_float(double* location, void* data) { write_vector_as_fvector(location, static_cast<FILE*>(data)); }
void write_vertex_double(double* location, void* data) { write_dvector(location, static_cast<FILE*>(data)); }

struct WriteJob {
    FILE* f;
    NDCompFormat format;
};

// one whole filament: comp, Attr, COLR and the positions in the chosen form
void write_filament(BFilament* filament, void* data) {
    const WriteJob& job = *static_cast<WriteJob*>(data);
    FILE* f = job.f;
    // the closed flag and colour belong to the model's filament; any other builder is open and black
    const Filament* model = dynamic_cast<const Filament*>(filament);
    const double black[3] = {0, 0, 0};
    fputs("comp", f);
    fputs("Attr", f);
    const int32_t attributes = model && model->closed ? 1 : 0;
    write_int(&attributes, f);
    write_COLR(f, model ? model->colour : black);
    const bool dbl = job.format == NDCompDouble;
    fputs(dbl ? "LOCD" : "LOCF", f);
    const int32_t L = (dbl ? 24 : 12) * filament->numVertices();
    write_int(&L, f);
    filament->foreachVertex(dbl ? write_vertex_double : write_vertex_float, f);
}
}  // namespace

void (*nativeIO_complaint)(const std::string& text) = say_nothing;

bool loadBKnotFromFile(FILE* stream, BKnot* knot) {
    int c = EOF;
    for (int k = 0; k < 20; k++) {
        c = getc(stream);
        if (c == EOF || c == native_magic[0]) break;
    }
    char rest[12] = {};
    if (c != native_magic[0] || fread(rest, 1, 11, stream) != 11 || memcmp(rest, native_magic + 1, 11) != 0)
        return fail("not a Nodarium 1.0 file");
    knot->name.clear();
    for (;;) {
        c = getc(stream);
        if (c == EOF) return false;
        if (c == '\f') break;
    }
    if (getc(stream) == EOF) return false;
    for (;;) {
        char tag[5] = {};
        if (fread(tag, 1, 4, stream) != 4) return fail("end of data before end of file");
        bool ok;
        if (strcmp(tag, "endf") == 0) {
            knot->setPerFilamentAttributes();
            return true;
        }
        if (strcmp(tag, "comp") == 0) {
            knot->newFilament();
            ok = true;
        } else if (strcmp(tag, "Attr") == 0) {
            int32_t v;
            ok = read_int32(&v, stream) == 1;
            if (ok) knot->setAttributes(v);
        } else if (strcmp(tag, "NAME") == 0) {
            ok = handle_NAME(stream, knot);
        } else if (strcmp(tag, "META") == 0) {
            ok = handle_META(stream, knot);
        } else if (strcmp(tag, "COLR") == 0) {
            ok = handle_COLR(stream, knot);
        } else if (strcmp(tag, "LOCF") == 0 || strcmp(tag, "LOCD") == 0 || strcmp(tag, "LOCI") == 0 ||
                   strcmp(tag, "LOCS") == 0 || strcmp(tag, "LOCC") == 0) {
            ok = handle_LOC(stream, knot, tag);
        } else {
            ok = skip_unknown(stream, tag);
        }
        if (!ok) return false;
    }
}

bool saveBKnotToFile(FILE* stream, BKnot* knot, NDCompFormat format) {
    fputs(native_magic, stream);
    fputs("  \f\n", stream);
    if (!knot->name.empty()) write_tagged_text(stream, "NAME", knot->name);
    for (const auto& [name, value] : knot->metaMap) {
        fputs("META", stream);
        const int32_t a = static_cast<int32_t>(name.size());
        const int32_t L = a + static_cast<int32_t>(value.size()) + 4;
        write_int(&L, stream);
        write_int(&a, stream);
        fwrite(name.data(), 1, name.size(), stream);
        fwrite(value.data(), 1, value.size(), stream);
    }
    if (format == NDCompFloat || format == NDCompDouble) {
        WriteJob job{stream, format};
        knot->foreachFilament(write_filament, &job);
    } else if (format >= NDCompShort && format <= NDCompChar) {
        complain("!format not supported");
    }
    fputs("endf\n\n\n\n", stream);
    return true;
}

int loadKnotFromFile(FILE* stream, Knot* knot) { return loadBKnotFromFile(stream, knot) ? 1 : 0; }

void saveKnotToFile(FILE* stream, Knot* knot, NDCompFormat format) { saveBKnotToFile(stream, knot, format); }

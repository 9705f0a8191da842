// native_file.h — the native knot file: a header line, then tagged sections (the components with their
// positions and attributes, the knot's name, metadata, view, masses, clusters, tangle holders, ...),
// ended by "endf"; big-endian except the VIEW payload. Read into and written from the global arrays.
#pragma once

#include <cstdint>
#include <cstdio>

// the magic the loader recognises a native file by
constexpr char native_magic[] = "Nodarium 1.0";
// longest knot name, component name or metadata text a file may hold
constexpr int max_file_text = 799;
// longest command line a COMM section may hold
constexpr int max_comm_length = 180;

// the Date value of the last file read
extern int32_t file_creation_date;
// the beads already present when the load began; tangle holders read are shifted by it
extern int tangle_holder_bead_offset;
// set when the file read held a Twst section
extern bool native_twist_seen;
// the fraction of a FRAC section, numerator then denominator (0, 0 when none)
extern int native_fraction[2];
// the writer adds Twst sections (the object exporter sets it while taking its snapshot)
extern bool save_Twst_sections_to_file;
// runs the command line of a file's COMM section; the language installs it and confines the line
// (nothing that writes files or ends the program). Until then the line is read and not run.
extern void (*knot_file_command_line_runner)(const char* text);

// reads a native file from its beginning, adding components and beads after those present;
// 1 when the sections up to "endf" were read, 0 on any failure (after its complaint)
int readNodariumNativeFormat(FILE* f);
// writes the whole knot as a native file, positions in the form of format (par_save_format numbers);
// false when a CUBE component had a step that is not a unit step (the file then has no end)
bool save_native_knot_file(FILE* f, int format);


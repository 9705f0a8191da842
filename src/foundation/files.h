// files.h — opening files by name along the read, write and execute folder lists, small file
// helpers, and the scratch folder with its unique scratch names.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>

// one folder of a search list; the entry "." stands for the working folder
struct PathEntry {
    std::string folder;         // the folder, as given
    PathEntry* next = nullptr;  // the folder tried after this one
};

// the read list: first entry tried first
extern PathEntry* first_path_entry;
// the write list (modes "w" and "a")
extern PathEntry* first_write_path_entry;
// the execute list (mode "x")
extern PathEntry* first_exec_path_entry;
// a folder tried before every list, or null
extern char* temporary_path;
// the user's preferences folder, "$HOME/.Nodarium", once it exists or was made; null otherwise
extern char* preferences_folder;
// the same path with blanks, '#' and '%' escaped (see escape_spaces), for use inside command lines
extern char* preferences_folder_escaped;
// the home folder that was found at start-up, or null before that
extern char* nodarium_home;
// the home folder's "resource" sub-folder; null until the home folder is found
extern char* nodarium_resource_directory;

// when 0, the next open_file that finds nothing does not complain (one call only)
extern int open_file_complain_when_file_not_found;
// when 1, the next open_file that succeeds copies the opened path into `comment` (one call only)
extern int write_found_file_into_comment;
// when 1, the next open_file that finds nothing along its list also tries the home folder (one call)
extern int open_file_also_look_in_Nodarium_home;
// when 1, the next open_file that writes opens the file where it is, for a log or a recording that is
// read while it grows (still only a regular file: a FIFO or a device is refused) (one call)
extern int open_file_writes_in_place;
// the scratch folder, "/tmp" or ".", or null when none was found
extern const char* scratch_directory;
// non-zero while no file may be written (a knot file's own command line runs): open_file's write modes
// refuse, and every writer that does not open through open_file asks writing_refused first
extern int file_writing_refused;

// The one folder (and what lies below it) where files may be made, written, renamed or removed, or ""
// for anywhere. Only a test harness sets it (confine_writes_to), so that command lines it makes up cannot
// touch files elsewhere, whatever names or folders they give.
void confine_writes_to(const std::string& folder);
// true, after the complaint "!`%s' lies outside the folder this run may write in", when path (a file
// to be made, written or removed; links followed) would lie outside the confining folder
bool outside_confinement(const char* path);
// true when a file at path may be written now: writing is not refused and path lies in the confining
// folder (no complaint either way)
bool may_write_file(const char* path);
// removes a file the program wrote, unless it lies outside the confining folder; as remove()
int remove_file(const char* path);

// puts a copy of folder in front of a list (lists only grow; nothing removes entries)
void push_path_entry(PathEntry*& head, const char* folder);

// opens name along the list chosen by the first letter of mode ('r' read, 'w'/'a' write, 'x' execute,
// opened for reading); returns 1 with *stream open, or 0; restores the three one-call switches.
// Reading opens only regular files (without blocking on a FIFO or a device); a folder is stepped over,
// anything else refused with "!`%s' is not a regular file". Writing is refused while file_writing_refused,
// and goes through open_for_replacing: the old file is replaced only when the stream closes without error.
int open_file(const char* name, const char* mode, FILE** stream);
// opens the path itself (no list) for reading when it is a regular file, the way open_file reads; null
// otherwise (errno ENOENT, EISDIR for a folder; other kinds after the "not a regular file" complaint)
FILE* open_regular_file(const char* path, const char* mode);
// the whole of a regular file (read the way open_regular_file opens it) into text; false when it cannot
bool read_regular_file(const char* path, std::string& text);
// true, after the complaint "!%s refused: a knot file's own command line may not write files" naming
// what, while file_writing_refused is set
bool writing_refused(const char* what);
// open_file without the not-found complaint
int open_file_silently(const char* name, const char* mode, FILE** stream);
// 1 when open_file would find name for reading (silently; the stream is closed again)
int fileExists(const char* name);
// the path under which open_file finds name for reading; found false and "" when it is not found
std::string getFullPathname(const char* name, bool& found);
// closes stream; 1, or 0 after "!Error closing file" (for a replacing stream, followed by "!`%s' not written")
int close_file(FILE* stream);

// Opens path (no list) for writing as open_file's write modes do. Links are followed, so a link stays and
// its target is written. A FIFO, a device or a socket is refused with "!`%s' is not a regular file" and
// *refused set. A plain file (or a new one) is written to a temporary beside it that closing the stream
// (fclose or close_file) renames over it only when every write and the close succeeded; otherwise the
// temporary is removed, the old file kept, with "!Error closing file" and "!`%s' not written". Appending,
// a file with other hard links and a file in a folder that takes no new file are written in place. Null
// (errno set, *refused false) when nothing could be opened; a folder gives EISDIR.
// With in_place the file (a log, a recording) is written where it is, under the same rule for FIFOs and
// devices. A mode with 'x' creates exclusively: null with EEXIST when anything has the name already (a
// link or a FIFO too), and the written file takes the name at the close only if it is still free.
FILE* open_for_replacing(const char* path, const char* mode, bool* refused = nullptr, bool in_place = false);
// the temporary a replacing stream writes (for an outside program to write under its name), or null
const char* replacement_temporary(FILE* stream);
// closes stream without replacing anything: a replacing stream's temporary is removed
void abandon_file(FILE* stream);
// the folder part of a path ("." for none, "/" for a name in the root)
std::string folder_of(const std::string& path);
// the file a path names once its symbolic links are followed (the last link's target, which need not
// exist yet); the path itself when it is no link
std::string follow_links(std::string path);
// copies the text file folder/name (or name when folder is null) to stream, or to the console
// when stream is stdout; no search list
void copy_file_to_output(const char* folder, const char* name, FILE* stream);

// chooses scratch_directory by a probe file: 1 for "/tmp", 0 for ".", 1 when neither works
int find_scratch_directory();
// writes a fresh scratch name (a prefix: callers append extensions) into buffer of size bytes
void unique_file_name(char* buffer, size_t size);
template <size_t N>
void unique_file_name(char (&buffer)[N]) { unique_file_name(buffer, N); }
// removes every regular file whose path begins with prefix (the prefix is a plain path, never a pattern)
void remove_temporary_files(const char* prefix);

// the reset that clears the knot: no folder is tried before the lists
void reset_temporary_path();

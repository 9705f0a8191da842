// files.cpp — file search along the folder lists, file helpers and scratch files.
#include "foundation/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/parameters.h"
#include "foundation/run_flags.h"

PathEntry* first_path_entry = nullptr;
PathEntry* first_write_path_entry = nullptr;
PathEntry* first_exec_path_entry = nullptr;
char* temporary_path = nullptr;
char* preferences_folder = nullptr;
char* preferences_folder_escaped = nullptr;
char* nodarium_home = nullptr;
char* nodarium_resource_directory = nullptr;

int open_file_complain_when_file_not_found = 1;
int write_found_file_into_comment = 0;
int open_file_also_look_in_Nodarium_home = 0;
int open_file_writes_in_place = 0;
const char* scratch_directory = nullptr;
int file_writing_refused = 0;

namespace {

constexpr size_t path_buffer_size = 1022;
// the candidate being tried; kept for the run so the found path can be copied out afterwards
char* path_buffer = nullptr;
// two-digit counter of scratch names
int scratch_counter = 0;

const char probe_name[] = "NDxwrwye.tmp";

// the real path of the folder writes are confined to, or empty
std::string confinement;

// where path's file lies, its links followed: the real path of the folder that holds it, with the last
// name kept; "" when that folder does not exist
std::string real_location(const char* path) {
    const std::string followed = follow_links(path);
    const size_t slash = followed.rfind('/');
    const std::string last = slash == std::string::npos ? followed : followed.substr(slash + 1);
    // "x/.." and "x/." name a folder, not a file in x
    const std::string folder = last == ".." || last == "." || last.empty() ? followed : folder_of(followed);
    char* real = realpath(folder.c_str(), nullptr);
    if (!real) return "";
    std::string where = real;
    free(real);
    return last == ".." || last == "." || last.empty() ? where : where + "/" + last;
}

bool within_confinement(const char* path) {
    if (confinement.empty()) return true;
    const std::string where = real_location(path);
    return !where.empty() && where.compare(0, confinement.size(), confinement) == 0 &&
           (where.size() == confinement.size() || where[confinement.size()] == '/');
}

// the one-call switches go back to their defaults however open_file leaves
struct SwitchRestorer {
    ~SwitchRestorer() {
        open_file_complain_when_file_not_found = 1;
        write_found_file_into_comment = 0;
        open_file_also_look_in_Nodarium_home = 0;
        open_file_writes_in_place = 0;
    }
};

enum class Attempt { opened, absent, refused };

// Opens path for reading without blocking (a FIFO nobody writes would hang the open) and keeps it only
// when it is a regular file: a FIFO, a device such as /dev/zero or a socket is no file to read.
Attempt open_for_reading(const char* path, const char* mode, FILE** stream) {
    *stream = nullptr;
    const int fd = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return Attempt::absent;
    struct stat status;
    if (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        const bool folder = S_ISDIR(status.st_mode);
        close(fd);
        if (folder) {
            errno = EISDIR;
            return Attempt::absent;
        }
        complain("!`%s' is not a regular file", path);
        return Attempt::refused;
    }
    // reads block as usual from here on
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    *stream = fdopen(fd, mode);
    if (!*stream) {
        close(fd);
        return Attempt::absent;
    }
    return Attempt::opened;
}

// ---- writing: a file is replaced only once its new contents are wholly written

// One stream that writes a temporary beside its target; closing it renames the temporary over the target
// when every write and the close went well, and removes it otherwise.
struct Replacement {
    int fd = -1;
    std::string temporary, target;
    bool failed = false;     // a write went wrong
    bool abandoned = false;  // closed by abandon_file: nothing replaced
    bool exclusive = false;  // mode "wx": put in place only where no file is, never over one
};

// the open replacements by stream, so a caller can ask for the temporary or abandon one; never destroyed,
// since streams still open are finished at exit, after static objects may be gone
std::vector<std::pair<FILE*, Replacement*>>& replacements = *new std::vector<std::pair<FILE*, Replacement*>>;

ssize_t replacement_write(void* cookie, const char* data, size_t size) {
    auto* r = static_cast<Replacement*>(cookie);
    if (r->fd < 0) return 0;  // finished at exit
    size_t done = 0;
    while (done < size) {
        const ssize_t n = write(r->fd, data + done, size - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            r->failed = true;
            return 0;  // the stream's error flag is set
        }
        done += static_cast<size_t>(n);
    }
    return static_cast<ssize_t>(size);
}

ssize_t replacement_read(void* cookie, char* data, size_t size) {
    return read(static_cast<Replacement*>(cookie)->fd, data, size);
}

int replacement_seek(void* cookie, off64_t* offset, int whence) {
    const off64_t at = lseek64(static_cast<Replacement*>(cookie)->fd, *offset, whence);
    if (at < 0) return -1;
    *offset = at;
    return 0;
}

// Gives the written temporary the target's name only when no file has it: a hard link cannot replace
// anything. Where the file system has no hard links, the name is taken by an exclusive create first.
bool put_in_place_exclusively(const Replacement* r) {
    if (link(r->temporary.c_str(), r->target.c_str()) == 0) return true;
    if (errno == EEXIST) return false;
    const int claim = open(r->target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0600);
    if (claim < 0) return false;
    close(claim);
    return rename(r->temporary.c_str(), r->target.c_str()) == 0;
}

// Closes the temporary and renames it over the target, or removes it; once only. quiet: at exit, where
// the console may be gone, a failure goes to standard error.
bool finish(Replacement* r, bool quiet) {
    if (r->fd < 0) return !r->failed;
    bool ok = !r->failed;
    ok = close(r->fd) == 0 && ok;
    r->fd = -1;
    if (ok && !r->abandoned)
        ok = r->exclusive ? put_in_place_exclusively(r) : rename(r->temporary.c_str(), r->target.c_str()) == 0;
    // an exclusive target got a second name for the temporary, which goes either way
    if (!ok || r->abandoned || r->exclusive) unlink(r->temporary.c_str());
    r->failed = !ok;
    if (!ok && !r->abandoned) {
        if (quiet) {
            fprintf(stderr, "Error closing file: `%s' not written\n", r->target.c_str());
        } else {
            complain("!Error closing file");
            complain("!`%s' not written", r->target.c_str());
        }
    }
    return ok;
}

int replacement_close(void* cookie) {
    auto* r = static_cast<Replacement*>(cookie);
    for (auto it = replacements.begin(); it != replacements.end(); ++it)
        if (it->second == r) {
            replacements.erase(it);
            break;
        }
    const bool ok = finish(r, false);
    delete r;
    return ok ? 0 : -1;
}

// A recording left open until the program ends is written as it would have been in place: each open
// replacement is flushed and put over its target.
void finish_replacements_at_exit() {
    for (auto& [stream, r] : replacements) {
        if (fflush(stream) != 0) r->failed = true;
        finish(r, true);
    }
}

Replacement* replacement_of(FILE* stream) {
    for (auto& entry : replacements)
        if (entry.first == stream) return entry.second;
    return nullptr;
}

// Opens an existing regular file in place without blocking, and only when it is still one.
FILE* open_in_place(const char* path, const char* mode, bool* refused) {
    const int flags = (strchr(mode, '+') ? O_RDWR : O_WRONLY) | O_NONBLOCK | O_CLOEXEC | O_NOCTTY |
                      (mode[0] == 'a' ? O_APPEND : O_TRUNC);
    const int fd = open(path, flags);
    if (fd < 0) return nullptr;
    struct stat status;
    if (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        close(fd);
        complain("!`%s' is not a regular file", path);
        *refused = true;
        return nullptr;
    }
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    FILE* stream = fdopen(fd, mode);
    if (!stream) close(fd);
    return stream;
}

// Formats a candidate into the path buffer; false when it does not fit (never open a cut path).
bool make_candidate(const char* first, char separator, const char* second) {
    int n = second ? snprintf(path_buffer, path_buffer_size, "%s%c%s", first, separator, second)
                   : snprintf(path_buffer, path_buffer_size, "%s", first);
    return n >= 0 && static_cast<size_t>(n) < path_buffer_size;
}

// Opens the candidate in the path buffer. A write or append never touches an existing file while
// noclobber is set, whichever route the candidate came by.
Attempt try_candidate(const char* mode, bool writing, FILE** stream) {
    if (writing && par_noclobber) {
        // looked at, not opened: opening a FIFO to see whether it exists would wait for a writer
        struct stat existing;
        if (stat(path_buffer, &existing) == 0) {
            output_it("file `%s' already exists, ignoring save...\n", path_buffer);
            return Attempt::refused;
        }
    }
    // a folder is no file to read, so the search goes on past it
    if (!writing) return open_for_reading(path_buffer, mode, stream);
    bool refused = false;
    *stream = open_for_replacing(path_buffer, mode, &refused, open_file_writes_in_place != 0);
    if (refused) return Attempt::refused;
    return *stream ? Attempt::opened : Attempt::absent;
}

// Walks one list (or tries an absolute name once); the candidate that opened is in the path buffer.
Attempt search_list(const PathEntry* list, const char* name, const char* mode, bool writing, FILE** stream) {
    const bool absolute = name[0] == '/';
    for (const PathEntry* entry = list; entry || absolute; entry = entry ? entry->next : nullptr) {
        bool fits = (absolute || entry->folder == ".") ? make_candidate(name, 0, nullptr)
                                                       : make_candidate(entry->folder.c_str(), '/', name);
        if (fits) {
            if (par_debug_mode)
                output_it(writing ? "trying to save to `%s'...\n" : "looking for `%s'\n", path_buffer);
            if (par_debug_mode >= 1000) printf("try `%s'\n", path_buffer);
            Attempt attempt = try_candidate(mode, writing, stream);
            if (attempt == Attempt::refused) return attempt;
            if (par_debug_mode >= 1000) printf(attempt == Attempt::opened ? "found `%s'\n" : "not found `%s'\n", path_buffer);
            if (attempt == Attempt::opened) return attempt;
        }
        if (absolute) break;
    }
    return Attempt::absent;
}

Attempt find_and_open(const char* name, const char* caller_mode, FILE** stream) {
    if (!path_buffer) path_buffer = new char[path_buffer_size];

    char mode[4];
    snprintf(mode, sizeof mode, "%s", caller_mode);
    const PathEntry* list = nullptr;
    switch (mode[0]) {
        case 'r': list = first_path_entry; break;
        case 'w': case 'a': list = first_write_path_entry; break;
        case 'x': list = first_exec_path_entry; mode[0] = 'r'; break;
        default: return Attempt::absent;  // no list serves any other mode
    }
    const bool writing = mode[0] == 'w' || mode[0] == 'a';
    if (writing) {
        std::string what = std::string("writing `") + name + "'";
        if (writing_refused(what.c_str())) return Attempt::refused;
    }

    // The temporary location serves execute mode too, opened for reading like the lists.
    if (temporary_path && make_candidate(temporary_path, '/', name)) {
        Attempt attempt = try_candidate(mode, writing, stream);
        if (par_debug_mode) fprintf(stderr, "opened from temporary location `%s'\n", path_buffer);
        if (attempt != Attempt::absent) return attempt;
    }

    Attempt attempt = search_list(list, name, mode, writing, stream);
    if (attempt != Attempt::absent) return attempt;

    if (open_file_also_look_in_Nodarium_home && nodarium_home && make_candidate(nodarium_home, '/', name))
        return try_candidate(mode, writing, stream);
    return Attempt::absent;
}

}  // namespace

void confine_writes_to(const std::string& folder) {
    confinement.clear();
    if (folder.empty()) return;
    char* real = realpath(folder.c_str(), nullptr);
    // a folder that cannot be resolved confines to nothing that exists: every write is refused
    confinement = real ? real : "/nonexistent/confinement";
    free(real);
}

bool outside_confinement(const char* path) {
    if (within_confinement(path)) return false;
    complain("!`%s' lies outside the folder this run may write in", path);
    return true;
}

bool may_write_file(const char* path) { return !file_writing_refused && within_confinement(path); }

int remove_file(const char* path) {
    if (outside_confinement(path)) {
        errno = EACCES;
        return -1;
    }
    return remove(path);
}

void push_path_entry(PathEntry*& head, const char* folder) {
    head = new PathEntry{folder, head};
}

int open_file(const char* name, const char* mode, FILE** stream) {
    SwitchRestorer restore;
    *stream = nullptr;
    Attempt attempt = (name && mode) ? find_and_open(name, mode, stream) : Attempt::absent;
    if (attempt == Attempt::opened) {
        if (write_found_file_into_comment) snprintf(comment, sizeof comment, "%s", path_buffer);
        return 1;
    }
    *stream = nullptr;
    if (attempt == Attempt::absent && open_file_complain_when_file_not_found)
        complain("!can't open file `%s'", name ? name : "");
    return 0;
}

FILE* open_regular_file(const char* path, const char* mode) {
    FILE* stream = nullptr;
    if (!path || !mode) return nullptr;
    open_for_reading(path, mode, &stream);
    return stream;
}

bool read_regular_file(const char* path, std::string& text) {
    FILE* f = open_regular_file(path, "rb");
    if (!f) return false;
    text.clear();
    char piece[65536];
    for (size_t n; (n = fread(piece, 1, sizeof piece, f)) > 0;) text.append(piece, n);
    const bool ok = !ferror(f);
    fclose(f);
    return ok;
}

bool writing_refused(const char* what) {
    if (!file_writing_refused) return false;
    char text[400];
    snprintf(text, sizeof text, "!%s refused: %s may not write files", what,
             gated_line_source ? gated_line_source : "a knot file's own command line");
    complain(text);
    return true;
}

int open_file_silently(const char* name, const char* mode, FILE** stream) {
    open_file_complain_when_file_not_found = 0;
    return open_file(name, mode, stream);
}

int fileExists(const char* name) {
    FILE* stream;
    if (!open_file_silently(name, "r", &stream)) return 0;
    fclose(stream);
    return 1;
}

std::string getFullPathname(const char* name, bool& found) {
    FILE* stream;
    write_found_file_into_comment = 1;
    found = open_file(name, "r", &stream) != 0;
    if (!found) return "";
    std::string path = comment;
    fclose(stream);
    return path;
}

int close_file(FILE* stream) {
    // a replacing stream says itself what went wrong and that the old file is kept
    if (replacement_of(stream)) return fclose(stream) == 0 ? 1 : 0;
    if (fclose(stream) != 0) {
        complain("!Error closing file");
        return 0;
    }
    return 1;
}

void copy_file_to_output(const char* folder, const char* name, FILE* stream) {
    std::string path = folder ? std::string(folder) + '/' + name : std::string(name);
    FILE* in = open_regular_file(path.c_str(), "r");
    if (!in) {
        complain("!can't find file %s", name);
        return;
    }
    char piece[200];
    while (fgets(piece, sizeof piece, in)) {
        if (stream == stdout) output_it(piece);
        else fputs(piece, stream);
    }
    fclose(in);
}

int find_scratch_directory() {
    if (par_debug_mode) output_it("Trying to find scratch directory ... ");

    // The probe never follows a link and never truncates: /tmp is shared with other users.
    const int flags = O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC;
    char tmp_probe[64];
    snprintf(tmp_probe, sizeof tmp_probe, "/tmp/%s", probe_name);
    int result = 1;
    int probe = within_confinement(tmp_probe) ? open(tmp_probe, flags, 0600) : -1;
    if (probe >= 0) {
        scratch_directory = "/tmp";
        if (par_debug_mode) output_it("using /tmp.\n");
    } else if (within_confinement(probe_name) && (probe = open(probe_name, flags, 0600)) >= 0) {
        scratch_directory = ".";
        result = 0;
        if (par_debug_mode) output_it("using current directory.\n");
    }
    if (probe < 0) return 1;

    close(probe);
    if (par_debug_mode) {
        output_it("Found scratch directory >");
        output_it(scratch_directory);
        output_it("<\n");
        snprintf(output_buffer, sizeof output_buffer, "Removing temporary file `%s%c%s'.\n", scratch_directory, '/',
                 probe_name);
        output_it(output_buffer);
    }
    char probe_path[64];
    snprintf(probe_path, sizeof probe_path, "%s%c%s", scratch_directory, '/', probe_name);
    remove(probe_path);
    return result;
}

void unique_file_name(char* buffer, size_t size) {
    if (!scratch_directory) {
        complain("!Warning: no scratch directory found!");
        snprintf(buffer, size, "NDxyz.tmp");
        return;
    }
    snprintf(buffer, size, "%s/ND%d%s%02d", scratch_directory, static_cast<int>(getpid()), hostname, scratch_counter);
    scratch_counter = (scratch_counter + 1) % 100;
    if (par_debug_mode) {
        output_it("Using temp file `");
        output_it(buffer);
        output_it("'.\n");
    }
}

void remove_temporary_files(const char* prefix) {
    if (!prefix) {
        complain("!remove_temporary_files() passed a null pointer.");
        return;
    }
    if (par_debug_mode >= 101) {
        complain("!Not removing temporary file `%s'.", prefix);
        return;
    }
    if (par_debug_mode) printf("Attemping to execute command >/bin/rm %s*<\n", prefix);

    // Match names in the prefix's folder ourselves: no character of the prefix means anything.
    const char* slash = strrchr(prefix, '/');
    std::string folder(".");
    if (slash) folder.assign(prefix, slash == prefix ? 1 : static_cast<size_t>(slash - prefix));
    const char* start = slash ? slash + 1 : prefix;
    const size_t start_length = strlen(start);
    if (start_length == 0) return;  // a bare folder would mean every file in it
    if (outside_confinement(prefix)) return;

    DIR* dir = opendir(folder.c_str());
    if (!dir) return;
    while (const dirent* entry = readdir(dir)) {
        if (strncmp(entry->d_name, start, start_length) != 0) continue;
        if (!strcmp(entry->d_name, ".") || !strcmp(entry->d_name, "..")) continue;
        std::string path = folder;
        path += '/';
        path += entry->d_name;
        struct stat info;
        if (lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode)) unlink(path.c_str());  // never a link, folder or device
    }
    closedir(dir);
}

void reset_temporary_path() {
    free(temporary_path);
    temporary_path = nullptr;
}

std::string folder_of(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string follow_links(std::string path) {
    for (int hops = 0; hops < 40; hops++) {
        struct stat st;
        if (lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
        std::vector<char> target(static_cast<size_t>(st.st_size > 0 ? st.st_size : 255) + 2);
        const ssize_t n = readlink(path.c_str(), target.data(), target.size() - 1);
        if (n <= 0) return path;
        const std::string next(target.data(), static_cast<size_t>(n));
        path = next[0] == '/' ? next : folder_of(path) + "/" + next;
    }
    return path;
}

FILE* open_for_replacing(const char* given, const char* mode, bool* refused, bool in_place) {
    bool ignored = false;
    if (!refused) refused = &ignored;
    *refused = false;
    if (outside_confinement(given)) {
        *refused = true;
        errno = EACCES;
        return nullptr;
    }
    // an exclusive create takes no name that is there already, not even a link or a FIFO
    const bool exclusive = strchr(mode, 'x') != nullptr;
    struct stat there;
    if (exclusive && lstat(given, &there) == 0) {
        errno = EEXIST;
        return nullptr;
    }
    const std::string path = follow_links(given);
    struct stat st;
    const bool exists = stat(path.c_str(), &st) == 0;
    if (exists && S_ISDIR(st.st_mode)) {
        errno = EISDIR;
        return nullptr;
    }
    if (exists && !S_ISREG(st.st_mode)) {
        // a FIFO nobody reads would block the write for ever, and a device is no file to replace
        complain("!`%s' is not a regular file", given);
        *refused = true;
        return nullptr;
    }
    // appending, a log, and a file shared under other names are written where they are
    if (exists && (mode[0] == 'a' || in_place || st.st_nlink > 1)) return open_in_place(path.c_str(), mode, refused);
    if (mode[0] != 'w' || in_place) return fopen(path.c_str(), mode);

    std::string temporary = folder_of(path) + "/.nd-save-XXXXXX";
    std::vector<char> pattern(temporary.begin(), temporary.end());
    pattern.push_back(0);
    const int fd = mkstemp(pattern.data());
    if (fd < 0) {
        // a folder that takes no new file: an existing writable file is still written in place
        return exists ? open_in_place(path.c_str(), mode, refused) : nullptr;
    }
    fcntl(fd, F_SETFD, FD_CLOEXEC);
    mode_t permissions;
    if (exists) {
        permissions = st.st_mode & 07777;
    } else {
        const mode_t mask = umask(0);
        umask(mask);
        permissions = 0666 & ~mask;
    }
    fchmod(fd, permissions);
    auto* r = new Replacement;
    r->fd = fd;
    r->temporary = pattern.data();
    r->target = path;
    r->exclusive = exclusive;
    const cookie_io_functions_t io = {replacement_read, replacement_write, replacement_seek, replacement_close};
    FILE* stream = fopencookie(r, strchr(mode, '+') ? "w+" : "w", io);
    if (!stream) {
        close(fd);
        unlink(r->temporary.c_str());
        delete r;
        return nullptr;
    }
    static const bool finished_at_exit = atexit(finish_replacements_at_exit) == 0;
    (void)finished_at_exit;
    replacements.emplace_back(stream, r);
    return stream;
}

const char* replacement_temporary(FILE* stream) {
    const Replacement* r = replacement_of(stream);
    return r ? r->temporary.c_str() : nullptr;
}

void abandon_file(FILE* stream) {
    if (!stream) return;
    if (Replacement* r = replacement_of(stream)) r->abandoned = true;
    fclose(stream);
}

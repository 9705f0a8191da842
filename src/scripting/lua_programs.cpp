// lua_programs.cpp — os.execute and io.popen through the helpers' start (platform/child_process), in a
// process group of their own that ends with us. These two are the one place where a shell runs a line: a
// shell command line is what the library's os.execute and io.popen are given, by the user's own script,
// so splitting it into words would break every script that uses them (redirections, pipes, `&&'). Secure
// mode refuses both, and the interpreter that runs lines from outside has neither.
#include "scripting/lua_programs.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <lua.hpp>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/child_process.h"

namespace {

std::vector<std::string> shell_line(const char* command) { return {"/bin/sh", "-c", command}; }

// true or fail, "exit" or "signal", and the number, as the library answers for a child's end
int push_end(lua_State* L, bool waited, int status) {
    if (!waited) {
        // stopped by the interrupt, which has said so: the group was killed
        luaL_pushfail(L);
        lua_pushstring(L, "signal");
        lua_pushinteger(L, SIGKILL);
        return 3;
    }
    errno = 0;
    return luaL_execresult(L, status);
}

// os.execute([command]): with no command, whether a shell is there (it always is)
int execute(lua_State* L) {
    const char* command = luaL_optstring(L, 1, nullptr);
    if (!command) {
        lua_pushboolean(L, 1);
        return 1;
    }
    fflush(nullptr);
    const pid_t child = start_helper(shell_line(command), false);
    if (child < 0) return luaL_fileresult(L, 0, nullptr);
    int status = 0;
    const bool waited = wait_for_helper(child, status, HelperWatch{"os.execute"});
    return push_end(L, waited, status);
}

// a file handle of the io library that also knows the child at its other end: the library's own
// functions read, write and close it; closing waits for the child
struct PipedStream {
    luaL_Stream stream;  // first, so that the io library sees a file handle
    pid_t child;
};

int close_piped(lua_State* L) {
    auto* p = static_cast<PipedStream*>(luaL_checkudata(L, 1, LUA_FILEHANDLE));
    fclose(p->stream.f);
    p->stream.f = nullptr;
    int status = 0;
    const bool waited = wait_for_helper(p->child, status, HelperWatch{"io.popen"});
    return push_end(L, waited, status);
}

// io.popen(shell line [, mode]): "r" reads the line's standard output, "w" writes its standard input
int popen_program(lua_State* L) {
    const char* command = luaL_checkstring(L, 1);
    const char* mode = luaL_optstring(L, 2, "r");
    luaL_argcheck(L, (mode[0] == 'r' || mode[0] == 'w') && mode[1] == '\0', 2, "invalid mode");
    const bool reading = mode[0] == 'r';
    auto* p = static_cast<PipedStream*>(lua_newuserdatauv(L, sizeof(PipedStream), 0));
    p->stream.f = nullptr;
    p->stream.closef = nullptr;  // closed until it holds a stream
    p->child = -1;
    luaL_setmetatable(L, LUA_FILEHANDLE);
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) return luaL_fileresult(L, 0, command);
    // our end, and the child's end that becomes its standard output or input
    const int ours = reading ? ends[0] : ends[1];
    const int theirs = reading ? ends[1] : ends[0];
    fflush(nullptr);
    const pid_t child = start_helper(shell_line(command), false, {StreamSetup{reading ? 1 : 0, "", 0, theirs}});
    const int start_error = errno;
    close(theirs);
    if (child < 0) {
        close(ours);
        errno = start_error;
        return luaL_fileresult(L, 0, command);
    }
    p->stream.f = fdopen(ours, mode);
    if (!p->stream.f) {
        close(ours);
        kill(-child, SIGKILL);
        int status;
        waitpid(child, &status, 0);
        return luaL_fileresult(L, 0, command);
    }
    p->child = child;
    p->stream.closef = close_piped;
    return 1;
}

void replace_field(lua_State* L, const char* library, const char* field, lua_CFunction f) {
    lua_getglobal(L, library);
    if (lua_istable(L, -1)) {
        lua_pushcfunction(L, f);
        lua_setfield(L, -2, field);
    }
    lua_pop(L, 1);
}

}  // namespace

void install_program_functions(lua_State* L) {
    replace_field(L, "os", "execute", execute);
    replace_field(L, "io", "popen", popen_program);
}

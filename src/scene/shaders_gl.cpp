// shaders_gl.cpp — compiling, linking and feeding GLSL programs.
#define GL_GLEXT_PROTOTYPES 1
#include "scene/shaders_gl.h"

#include <GL/gl.h>
#include <GL/glext.h>

#include <string>

#include "foundation/complain.h"
#include "scene/noise_gl.h"
#include "scene/shaders.h"

namespace {
// the info log's first line, reported as the failure
void report(const std::string& log) {
    // Without a newline find returns npos, and substr then takes the whole log.
    const std::string first = log.substr(0, log.find('\n'));
    complain("!GLSL: %s", first.empty() ? "failed without a message" : first.c_str());
}

GLuint compile(GLenum kind, const char* source) {
    const GLuint s = glCreateShader(kind);
    glShaderSource(s, 1, &source, nullptr);
    glCompileShader(s);
    GLint ok = GL_FALSE;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint length = 0;
        glGetShaderiv(s, GL_INFO_LOG_LENGTH, &length);
        // GL's length includes the closing null; at least one byte is kept so that the buffer is
        // never empty.
        std::string log(static_cast<size_t>(length > 0 ? length : 1), '\0');
        glGetShaderInfoLog(s, length, nullptr, log.data());
        // Passing c_str() cuts the text at its first null. The padded string itself would not
        // count as empty, and report would miss its substitute message.
        report(log.c_str());
    }
    // The shader is returned even when it failed to compile. Both sources thus get their errors
    // reported, and the failed link in build does the cleaning up.
    return s;
}

bool build(const char* vertex_source, const char* fragment_source, unsigned* program, unsigned* vertex,
           unsigned* fragment) {
    const GLuint vs = compile(GL_VERTEX_SHADER, vertex_source);
    const GLuint fs = compile(GL_FRAGMENT_SHADER, fragment_source);
    const GLuint p = glCreateProgram();
    glAttachShader(p, fs);
    glAttachShader(p, vs);
    // they stay attached until the program goes
    glDeleteShader(vs);
    glDeleteShader(fs);
    glLinkProgram(p);
    GLint ok = GL_FALSE;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) {
        GLint length = 0;
        glGetProgramiv(p, GL_INFO_LOG_LENGTH, &length);
        std::string log(static_cast<size_t>(length > 0 ? length : 1), '\0');
        glGetProgramInfoLog(p, length, nullptr, log.data());
        report(log.c_str());
        // The shaders are already marked for deletion, so detaching them is what lets GL free
        // them.
        glDetachShader(p, fs);
        glDetachShader(p, vs);
        glDeleteProgram(p);
        *program = *vertex = *fragment = 0;
        return false;
    }
    // glUniform calls act on the current program, so it is made current before the caller sets its
    // presets.
    glUseProgram(p);
    *program = p;
    *vertex = vs;
    *fragment = fs;
    return true;
}

void use(unsigned program) { glUseProgram(program); }

void release(unsigned program, unsigned vertex, unsigned fragment) {
    // A name of 0 means there is no shader to detach.
    if (fragment) glDetachShader(program, fragment);
    if (vertex) glDetachShader(program, vertex);
    glDeleteProgram(program);
}

// Program 0 would raise a GL error, so it gets the answer for a missing uniform instead.
int location(unsigned program, const char* name) { return program ? glGetUniformLocation(program, name) : -1; }

// A count outside 1 to 3 sets nothing.
void uniform(int loc, int count, const float* v) {
    if (count == 1)
        glUniform1f(loc, v[0]);
    else if (count == 2)
        glUniform2f(loc, v[0], v[1]);
    else if (count == 3)
        glUniform3f(loc, v[0], v[1], v[2]);
}

void uniform_int(int loc, int v) { glUniform1i(loc, v); }

unsigned make_noise_texture() {
    GLuint t = 0;
    glGenTextures(1, &t);
    // CreateNoise3D is given no name, so the texture has to be bound before it is called.
    glBindTexture(GL_TEXTURE_3D, t);
    CreateNoise3D();
    return t;
}

void delete_texture(unsigned t) { glDeleteTextures(1, &t); }
}  // namespace

void install_shaders_gl() {
    // The table is copied on installation, so this local may go out of scope.
    GlslBackend b;
    b.build = build;
    b.use = use;
    b.release = release;
    b.location = location;
    b.uniform = uniform;
    b.uniform_int = uniform_int;
    b.make_noise_texture = make_noise_texture;
    b.delete_texture = delete_texture;
    install_glsl_backend(b);
}

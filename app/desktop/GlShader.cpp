/*
 * Turns GLSL pieces into a linked program, each stage going through compile before BuildProgram
 * links the two. Zero marks failure at either step, and the shaders or program made by then are
 * deleted first. On success the caller owns the program; a GL context must be current throughout.
 */
#include "app/desktop/GlShader.h"

#include <string>
#include <vector>

#include "app/desktop/GlProfile.h"
#include "engine/services/Log.h"

namespace app::desktop {

namespace {
GLuint compile(const char* name, GLenum kind, ShaderSource source, engine::Log& log) {
    GLuint s = glCreateShader(kind);
    // The version line (and precisions) of the GL the window or page runs on, then the pieces.
    std::vector<const char*> parts{gl::ShaderHeader()};
    parts.insert(parts.end(), source.begin(), source.end());
    glShaderSource(s, static_cast<GLsizei>(parts.size()), parts.data(), nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint len = 0;
        glGetShaderiv(s, GL_INFO_LOG_LENGTH, &len);
        // The length counts the terminating zero; the minimum of one zeroed byte leaves a valid
        // empty string when the driver has no log.
        std::vector<char> text(static_cast<size_t>(len > 1 ? len : 1));
        glGetShaderInfoLog(s, len, nullptr, text.data());
        log.error(std::string("desktop: shader ") + name + (kind == GL_VERTEX_SHADER ? " (vertex)" : " (fragment)") +
                 " does not compile: " + text.data());
        glDeleteShader(s);
        return 0;
    }
    return s;
}
}  // namespace

GLuint BuildProgram(const char* name, ShaderSource vertexSource, ShaderSource fragmentSource, engine::Log& log) {
    GLuint vs = compile(name, GL_VERTEX_SHADER, vertexSource, log);
    // Compiled even when the vertex stage failed, so one run logs the errors of both.
    GLuint fs = compile(name, GL_FRAGMENT_SHADER, fragmentSource, log);
    if (!vs || !fs) {
        if (vs) glDeleteShader(vs);
        if (fs) glDeleteShader(fs);
        return 0;
    }
    GLuint p = glCreateProgram();
    glAttachShader(p, vs);
    glAttachShader(p, fs);
    glLinkProgram(p);
    // Still attached, the shaders are only marked for deletion and go when the program does, so
    // the failure path below deletes just the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) {
        GLint len = 0;
        glGetProgramiv(p, GL_INFO_LOG_LENGTH, &len);
        std::vector<char> text(static_cast<size_t>(len > 1 ? len : 1));
        glGetProgramInfoLog(p, len, nullptr, text.data());
        log.error(std::string("desktop: shader ") + name + " does not link: " + text.data());
        glDeleteProgram(p);
        return 0;
    }
    return p;
}

}  // namespace app::desktop

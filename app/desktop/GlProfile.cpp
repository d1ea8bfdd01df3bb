/*
 * Puts one set of calls over two GLs, with __EMSCRIPTEN__ choosing between two full sets of bodies
 * at compile time. What ES lacks either takes another form there or reports itself absent through
 * false or 0, so HasCopyImage and FragmentQueryTarget are to be asked before CopyImage or a query
 * is relied on. The GL calls act on the current context and its bindings.
 */
#include "app/desktop/GlProfile.h"

namespace app::desktop::gl {

#ifdef __EMSCRIPTEN__

bool ContextIsEnough(std::string&) { return true; }  // a WebGL2 context is ES 3.0

const char* ShaderHeader() {
    return "#version 300 es\n"
           "precision highp float;\nprecision highp int;\n"
           "precision highp sampler2DArray;\nprecision highp sampler2DShadow;\n";
}

void ClampLitOutside(GLenum target) {
    glTexParameteri(target, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(target, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void NoColourBuffer() {
    const GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
}

bool HasCopyImage() { return false; }

void CopyImage(GLuint, GLuint, int) {}

int MultiDrawElements(const GLsizei* counts, const void* const* offsets, GLsizei ranges) {
    // Each offset is a byte position in the bound index buffer, passed as a pointer; zero ranges
    // draw nothing and return 0.
    for (GLsizei i = 0; i < ranges; ++i) glDrawElements(GL_TRIANGLES, counts[i], GL_UNSIGNED_INT, offsets[i]);
    return static_cast<int>(ranges);
}

GLenum FragmentQueryTarget() { return 0; }

uint64_t QueryResult(GLuint) { return 0; }

#else

bool ContextIsEnough(std::string& why) {
    if (epoxy_gl_version() >= 33) return true;
    // The version comes as major times ten plus minor, so 32 reads as 3.2.
    why = "OpenGL " + std::to_string(epoxy_gl_version() / 10) + "." + std::to_string(epoxy_gl_version() % 10) +
          " is too old (3.3 needed)";
    return false;
}

const char* ShaderHeader() { return "#version 330 core\n"; }

void ClampLitOutside(GLenum target) {
    glTexParameteri(target, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_BORDER);
    glTexParameteri(target, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_BORDER);
    const float lit[4] = {1, 1, 1, 1};
    glTexParameterfv(target, GL_TEXTURE_BORDER_COLOR, lit);
}

void NoColourBuffer() {
    glDrawBuffer(GL_NONE);
    glReadBuffer(GL_NONE);
}

bool HasCopyImage() { return epoxy_gl_version() >= 43 || epoxy_has_gl_extension("GL_ARB_copy_image"); }

void CopyImage(GLuint from, GLuint to, int size) {
    glCopyImageSubData(from, GL_TEXTURE_2D, 0, 0, 0, 0, to, GL_TEXTURE_2D, 0, 0, 0, 0, size, size, 1);
}

int MultiDrawElements(const GLsizei* counts, const void* const* offsets, GLsizei ranges) {
    glMultiDrawElements(GL_TRIANGLES, counts, GL_UNSIGNED_INT, offsets, ranges);
    return 1;
}

GLenum FragmentQueryTarget() {
    // Looked up once, on the first call, and kept for the rest of the run, so that call needs a
    // current context.
    static const bool has =
        epoxy_gl_version() >= 46 || epoxy_has_gl_extension("GL_ARB_pipeline_statistics_query");
    return has ? GL_FRAGMENT_SHADER_INVOCATIONS_ARB : 0;
}

uint64_t QueryResult(GLuint query) {
    GLuint64 n = 0;
    // Blocks until the GPU has the count, so asking right after the draw stalls the CPU.
    glGetQueryObjectui64v(query, GL_QUERY_RESULT, &n);
    return n;
}

#endif

}  // namespace app::desktop::gl

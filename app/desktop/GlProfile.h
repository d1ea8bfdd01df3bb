#pragma once
// What differs between desktop OpenGL 3.3 core and OpenGL ES 3.0 (WebGL2), in
// one place: the shaders' first lines and the calls ES lacks, each with the
// nearest ES form. Nothing else in the renderer asks which one it runs on.
#include <cstdint>
#include <string>

#include "app/desktop/GlApi.h"

namespace app::desktop::gl {

// The context the window asks for: OpenGL 3.3 core, or OpenGL ES 3.0 (WebGL2).
#ifdef __EMSCRIPTEN__
inline constexpr bool kEs = true;
inline constexpr int kMajor = 3, kMinor = 0;
#else
inline constexpr bool kEs = false;
inline constexpr int kMajor = 3, kMinor = 3;
#endif
// False with the reason when the context made is older than the renderer needs.
bool ContextIsEnough(std::string& why);

// The first lines of every shader: the GLSL version and, for GLSL ES, the
// default precisions (high throughout, as on the desktop).
const char* ShaderHeader();

// A depth texture read outside its edges: the border colour where there is
// one (GL_CLAMP_TO_BORDER), else the edge texels (the shaders fade shadows out
// before the edge, so both read as lit there).
void ClampLitOutside(GLenum target);
// A framebuffer that has no colour attachment draws and reads none.
void NoColourBuffer();
// glCopyImageSubData (GL 4.3 or ARB_copy_image); ES 3.0 has none.
bool HasCopyImage();
void CopyImage(GLuint from, GLuint to, int size);
// Several ranges of one index buffer in one call where the API has it; ES
// draws them one by one. Returns the draw calls made.
int MultiDrawElements(const GLsizei* counts, const void* const* offsets, GLsizei ranges);
// The query target counting fragment shader runs (pipeline statistics), or 0
// where there is none (ES has none); and a query's result, waited for.
GLenum FragmentQueryTarget();
uint64_t QueryResult(GLuint query);

}  // namespace app::desktop::gl

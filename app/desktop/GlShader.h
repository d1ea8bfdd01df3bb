#pragma once
// Compiling and linking GLSL 3.30 programs. A compile or link failure logs the
// driver's message and returns 0, so a broken shader shows as a missing pass,
// not a crash.
#include <epoxy/gl.h>

#include <initializer_list>

namespace engine {
class Log;
}

namespace app::desktop {

// A stage's source in pieces, which GL joins in order (the first opens with
// the #version line): a variant's shader is its pieces, never a string built.
using ShaderSource = std::initializer_list<const char*>;

GLuint BuildProgram(const char* name, ShaderSource vertex, ShaderSource fragment, engine::Log& log);

}  // namespace app::desktop

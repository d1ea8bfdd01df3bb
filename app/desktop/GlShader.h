#pragma once
// Compiling and linking the renderer's programs, written in the GLSL that 3.30
// core and ES 3.00 share; each source gets its first lines from GlProfile.h. A
// compile or link failure logs the driver's message and returns 0, so a broken
// shader shows as a missing pass, not a crash.
#include "app/desktop/GlApi.h"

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

#pragma once
// Compiling and linking the renderer's programs, written in the GLSL that 3.30
// core and ES 3.00 share; each source gets its first lines from GlProfile.h. A
// compile or link failure logs the driver's message and returns 0, so a broken
// shader shows as a missing pass, not a crash.
#include "app/desktop/GlApi.h"

#include <string>

namespace engine {
class Log;
}

namespace app::desktop {

GLuint BuildProgram(const char* name, const char* vertexSource, const char* fragmentSource, engine::Log& log);

}  // namespace app::desktop

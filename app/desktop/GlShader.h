#pragma once
// Compiling and linking GLSL 3.30 programs. A compile or link failure logs the
// driver's message and returns 0, so a broken shader shows as a missing pass,
// not a crash.
#include <epoxy/gl.h>

#include <string>

namespace engine {
class Log;
}

namespace app::desktop {

GLuint BuildProgram(const char* name, const char* vertexSource, const char* fragmentSource, engine::Log& log);

}  // namespace app::desktop

#pragma once
// The OpenGL the renderer is written against: 3.3 core through libepoxy in the
// window, OpenGL ES 3.0 (WebGL2) in the browser build. The few calls the two
// do not share go through GlProfile.h; everything else is the same code.
#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#include <epoxy/gl.h>
#endif

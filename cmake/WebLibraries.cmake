# The browser build's platform libraries: the same targets the desktop build
# finds with pkg-config, made over the static WebAssembly builds of Debian's
# sources that scripts/web-libs.sh leaves in BLADEKEEP_WEB_LIBS.
set(BLADEKEEP_WEB_LIBS "${CMAKE_SOURCE_DIR}/build/web-libs/prefix" CACHE PATH
  "The platform libraries built for WebAssembly (scripts/web-libs.sh)")
set(web_lib ${BLADEKEEP_WEB_LIBS}/lib)
set(web_inc ${BLADEKEEP_WEB_LIBS}/include)
if(NOT EXISTS ${web_lib}/libSDL2.a)
  message(FATAL_ERROR "No WebAssembly libraries in ${BLADEKEEP_WEB_LIBS}: run scripts/web-libs.sh first")
endif()

function(bladekeep_web_library name includes)
  add_library(${name} INTERFACE IMPORTED)
  set_target_properties(${name} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${includes}"
    INTERFACE_LINK_LIBRARIES "${ARGN}")
endfunction()

bladekeep_web_library(PkgConfig::SQLITE3 ${web_inc} ${web_lib}/libsqlite3.a)
bladekeep_web_library(PkgConfig::BULLET ${web_inc}/bullet
  ${web_lib}/libBulletDynamics.a ${web_lib}/libBulletCollision.a ${web_lib}/libLinearMath.a)
bladekeep_web_library(Recast::Recast ${web_inc}/recastnavigation
  ${web_lib}/libDetourCrowd.a ${web_lib}/libDetour.a ${web_lib}/libRecast.a)
# SDL's audio reaches Web Audio through two of Emscripten's library functions
# that it does not declare itself. Their names begin with '$', which neither
# ninja nor the shell would pass on untouched: the option goes in a response file.
set(sdl_link_rsp ${CMAKE_BINARY_DIR}/sdl-link.rsp)
file(WRITE ${sdl_link_rsp} "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=$autoResumeAudioContext,$dynCall\n")
bladekeep_web_library(PkgConfig::SDL2 ${web_inc}/SDL2 ${web_lib}/libSDL2.a)
set_target_properties(PkgConfig::SDL2 PROPERTIES INTERFACE_LINK_OPTIONS "@${sdl_link_rsp}")
# The page's GL is WebGL2 (OpenGL ES 3.0); there is no libepoxy.
bladekeep_web_library(PkgConfig::EPOXY "" "-sMIN_WEBGL_VERSION=2" "-sMAX_WEBGL_VERSION=2")
# stb is headers only: Debian's own, the folder holds nothing else.
set(STB_INCLUDE_DIR /usr/include/stb)

set(GTest_DIR ${web_lib}/cmake/GTest)
find_package(GTest REQUIRED CONFIG)

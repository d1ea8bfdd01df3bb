# The layer libraries. Each layer globs its own sources, so adding a file needs
# no edit here; include paths start at the repository root ("engine/core/...").

# The standard headers nearly every file includes (through the engine's core
# headers), parsed once per target instead of once per file: the clean builds of
# CI spend most of their time here. Only standard headers, so a file that forgets
# an include of its own still fails in a build without them.
set(BLADEKEEP_PRECOMPILED <algorithm> <array> <chrono> <cmath> <cstdint>
  <functional> <map> <memory> <optional> <string> <string_view> <unordered_map> <utility>
  <variant> <vector>)
function(bladekeep_precompile target)
  target_precompile_headers(${target} PRIVATE ${BLADEKEEP_PRECOMPILED} ${ARGN})
endfunction()

# bladekeep_engine_part(PART LIBRARY...): engine/PART, built on its own so that
# it alone sees the platform LIBRARY's headers; its objects go into the engine.
function(bladekeep_engine_part part)
  set_property(GLOBAL APPEND PROPERTY BLADEKEEP_ENGINE_PARTS ${part})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/engine/${part}/*.cpp)
  if(srcs)
    add_library(bk_engine_${part} OBJECT ${srcs})
    target_include_directories(bk_engine_${part} PUBLIC ${CMAKE_SOURCE_DIR})
    target_link_libraries(bk_engine_${part} PRIVATE ${ARGN})
    bladekeep_precompile(bk_engine_${part})
  endif()
endfunction()

# bladekeep_engine_core(NAME): the engine library: every folder of engine/ that
# is not a part, with the parts' objects (and their libraries, for linking only).
function(bladekeep_engine_core name)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/engine/*.cpp)
  get_property(parts GLOBAL PROPERTY BLADEKEEP_ENGINE_PARTS)
  foreach(part IN LISTS parts)
    list(FILTER srcs EXCLUDE REGEX "^${CMAKE_SOURCE_DIR}/engine/${part}/")
  endforeach()
  add_library(${name} STATIC ${srcs})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  bladekeep_precompile(${name})
  foreach(part IN LISTS parts)
    if(TARGET bk_engine_${part})
      target_link_libraries(${name} PRIVATE bk_engine_${part})
    endif()
  endforeach()
endfunction()

# bladekeep_layer(NAME FOLDER BELOW... [EXCLUDE SUBFOLDER...]): the library of
# one layer over the layers below it, without the subfolders named after
# EXCLUDE (built as libraries of their own). A layer with no code yet is an
# empty interface.
function(bladekeep_layer name dir)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "EXCLUDE")
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
  list(FILTER srcs EXCLUDE REGEX "/tests?/")
  foreach(sub IN LISTS arg_EXCLUDE)
    list(FILTER srcs EXCLUDE REGEX "^${CMAKE_SOURCE_DIR}/${dir}/${sub}/")
  endforeach()
  set(below ${arg_UNPARSED_ARGUMENTS})
  if(srcs)
    add_library(${name} STATIC ${srcs})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${below})
    bladekeep_precompile(${name})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${below})
  endif()
endfunction()

# Recast/Detour (Debian's librecast-dev) ships no pkg-config or CMake files:
# Recast::Recast is made here from its headers and libraries.
find_path(RECAST_INCLUDE_DIR DetourNavMesh.h PATH_SUFFIXES recastnavigation REQUIRED)
find_library(RECAST_LIBRARY Recast REQUIRED)
find_library(DETOUR_LIBRARY Detour REQUIRED)
find_library(DETOUR_CROWD_LIBRARY DetourCrowd REQUIRED)
add_library(Recast::Recast INTERFACE IMPORTED)
set_target_properties(Recast::Recast PROPERTIES
  INTERFACE_INCLUDE_DIRECTORIES ${RECAST_INCLUDE_DIR}
  INTERFACE_LINK_LIBRARIES "${DETOUR_CROWD_LIBRARY};${DETOUR_LIBRARY};${RECAST_LIBRARY}")

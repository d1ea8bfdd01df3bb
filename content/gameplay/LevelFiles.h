#pragma once
// The level layout files (assets/levels/*.txt), built into the game by
// cmake/EmbedFiles.cmake so it needs no files beside it. Sorted by name.
#include <span>
#include <string_view>

namespace content {

struct EmbeddedFile {
    std::string_view name;  // "level01.txt"
    std::string_view text;
};

std::span<const EmbeddedFile> EmbeddedLevelFiles();

}  // namespace content

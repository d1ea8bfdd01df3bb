# Writes a C++ source that holds every *.txt file of DIR as bytes, so the game
# carries its data inside the binary. Run at build time:
#   cmake -DDIR=<folder> -DOUT=<file.cpp> -P EmbedFiles.cmake
# The source defines content::EmbeddedLevelFiles() (content/gameplay/LevelFiles.h).
file(GLOB files RELATIVE ${DIR} ${DIR}/*.txt)
list(SORT files)
set(body "")
set(table "")
set(index 0)
foreach(name IN LISTS files)
  file(READ ${DIR}/${name} hex HEX)
  string(LENGTH "${hex}" hexLength)
  math(EXPR size "${hexLength} / 2")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  string(APPEND body "const unsigned char kFile${index}[] = {${bytes} 0};\n")
  string(APPEND table "    {\"${name}\", {reinterpret_cast<const char*>(kFile${index}), ${size}}},\n")
  math(EXPR index "${index} + 1")
endforeach()
file(WRITE ${OUT}.tmp "// Made by cmake/EmbedFiles.cmake from ${DIR}; do not edit.
#include \"content/gameplay/LevelFiles.h\"

namespace content {

namespace {
${body}}  // namespace

std::span<const EmbeddedFile> EmbeddedLevelFiles() {
    static const EmbeddedFile files[] = {
${table}    };
    return files;
}

}  // namespace content
")
# Only a changed file is written again, so nothing rebuilds for nothing.
file(COPY_FILE ${OUT}.tmp ${OUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUT}.tmp)

#pragma once
// A float read from the whole of `text` as std::from_chars reads one (no
// leading space or '+', the "C" locale whatever the process's), false when any
// of it is not the number. libc++ 14 (the browser build's) has no from_chars
// for floats; this is the one place that knows.
#include <string_view>

namespace engine {

bool ParseFloat(std::string_view text, float& value);

}  // namespace engine

#include "engine/services/ParseFloat.h"

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <string>

namespace engine {

bool ParseFloat(std::string_view text, float& value) {
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc{} && end == text.data() + text.size();
#else
    // strtof also takes what from_chars refuses: leading space, a '+', hex.
    if (text.empty() || text[0] == '+' || text[0] == ' ' || (text[0] >= '\t' && text[0] <= '\r')) return false;
    for (char c : text)
        if (c == 'x' || c == 'X') return false;
    std::string copy(text);
    char* end = nullptr;
    errno = 0;
    float v = std::strtof(copy.c_str(), &end);
    // Out of a float's range is no number, as from_chars says.
    if (end != copy.c_str() + copy.size() || errno == ERANGE) return false;
    value = v;
    return true;
#endif
}

}  // namespace engine

#pragma once
// How the driver reads a script line: words split at blanks, numbers that must
// be the whole word. Shared by the commands (DriverVerbs.cpp) and the queries.
#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>

namespace app::drivertext {

inline std::string Trim(const std::string& s) {
    size_t b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return "";
    size_t e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

// Splits "word rest of line".
inline std::pair<std::string, std::string> Head(const std::string& s) {
    std::string t = Trim(s);
    size_t sp = t.find_first_of(" \t");
    if (sp == std::string::npos) return {t, ""};
    return {t.substr(0, sp), Trim(t.substr(sp + 1))};
}

// A finite number that is the whole text.
inline bool ParseNumber(const std::string& text, double& out) {
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    return !text.empty() && end && *end == '\0' && std::isfinite(out);
}

}  // namespace app::drivertext

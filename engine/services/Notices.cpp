/*
 * Keeps each notice, then delivers it by one route.
 */
#include "engine/services/Notices.h"

#include <cstdio>

namespace engine {

void Notices::show(const std::string& text) {
    // Stored first, so onShow already finds it in shown().
    shown_.push_back(text);
    if (onShow) {
        onShow(text);
        return;
    }
    std::fprintf(stderr, "%s\n", text.c_str());
    std::fflush(stderr);
}

}  // namespace engine

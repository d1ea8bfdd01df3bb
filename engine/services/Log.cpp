#include "engine/services/Log.h"

namespace engine {

Log::Log() = default;

Log::~Log() {
    if (file_) std::fclose(file_);
}

void Log::line(std::string_view text) {
    recent_.emplace_back(text);
    while (recent_.size() > kKept) recent_.pop_front();
    if (echo_) {
        std::fwrite(text.data(), 1, text.size(), stderr);
        std::fputc('\n', stderr);
    }
    if (file_) {
        std::fwrite(text.data(), 1, text.size(), file_);
        std::fputc('\n', file_);
        // Flushed per line so the log still tells what happened when the game is killed.
        std::fflush(file_);
    }
}

bool Log::attachFile(const std::string& path) {
    std::FILE* f = std::fopen(path.c_str(), "a");
    if (!f) return false;
    if (file_) std::fclose(file_);
    file_ = f;
    return true;
}

std::vector<std::string> Log::recent() const { return {recent_.begin(), recent_.end()}; }

bool Log::contains(std::string_view text) const {
    for (const std::string& l : recent_)
        if (l == text) return true;
    return false;
}

}  // namespace engine

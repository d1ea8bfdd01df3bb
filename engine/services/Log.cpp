#include "engine/services/Log.h"

#include <filesystem>
#include <system_error>

namespace engine {

namespace {
const char* prefixOf(LogLevel level) {
    switch (level) {
        case LogLevel::Warning: return "warning: ";
        case LogLevel::Error: return "error: ";
        default: return "";
    }
}
}  // namespace

Log::Log() = default;

Log::~Log() {
    if (file_) std::fclose(file_);
}

void Log::write(LogLevel level, std::string_view text) {
    // Kept as logged, without the level's prefix: tests look lines up by their text.
    recent_.emplace_back(text);
    while (recent_.size() > kKept) recent_.pop_front();
    const char* prefix = prefixOf(level);
    if (echo_ && terminalStream_ && level >= terminal_) {
        std::fputs(prefix, terminalStream_);
        std::fwrite(text.data(), 1, text.size(), terminalStream_);
        std::fputc('\n', terminalStream_);
    }
    if (!file_) return;
    std::fputs(prefix, file_);
    std::fwrite(text.data(), 1, text.size(), file_);
    std::fputc('\n', file_);
    // Flushed per line so the log still tells what happened when the game is killed.
    std::fflush(file_);
    fileBytes_ += std::char_traits<char>::length(prefix) + text.size() + 1;
    if (fileBytes_ > maxBytes_) rotate();
}

bool Log::attachFile(const std::string& path, uint64_t maxBytes) {
    if (file_) std::fclose(file_);
    file_ = nullptr;
    path_ = path;
    maxBytes_ = maxBytes > 0 ? maxBytes : kDefaultFileBytes;
    std::error_code ec;
    // A file already past its size (left by an earlier run) is moved aside first.
    if (std::filesystem::file_size(path_, ec) > maxBytes_ && !ec) rotate();
    if (!file_ && !openFile()) {
        path_.clear();
        return false;
    }
    return true;
}

bool Log::openFile() {
    file_ = std::fopen(path_.c_str(), "a");
    if (!file_) return false;
    std::error_code ec;
    auto size = std::filesystem::file_size(path_, ec);
    fileBytes_ = ec ? 0 : size;
    return true;
}

void Log::rotate() {
    if (file_) std::fclose(file_);
    file_ = nullptr;
    std::error_code ec;
    for (int i = kOldFilesKept; i >= 1; --i) {
        std::string older = path_ + "." + std::to_string(i);
        std::string newer = i == 1 ? path_ : path_ + "." + std::to_string(i - 1);
        if (i == kOldFilesKept) std::filesystem::remove(older, ec);
        std::filesystem::rename(newer, older, ec);
    }
    if (!openFile()) {
        // The terminal still gets the lines that matter; the file is given up.
        path_.clear();
        std::fputs("warning: the log file cannot be reopened; logging to the terminal only\n", stderr);
    }
}

std::vector<std::string> Log::recent() const { return {recent_.begin(), recent_.end()}; }

bool Log::contains(std::string_view text) const {
    for (const std::string& l : recent_)
        if (l == text) return true;
    return false;
}

}  // namespace engine

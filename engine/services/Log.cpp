#include "engine/services/Log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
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
    fileError_.clear();
    maxBytes_ = maxBytes > 0 ? maxBytes : kDefaultFileBytes;
    std::error_code ec;
    // A file already past its size (left by an earlier run) is moved aside
    // first; what a link points at is never looked at.
    const auto status = std::filesystem::symlink_status(path_, ec);
    if (!ec && std::filesystem::is_regular_file(status) && std::filesystem::file_size(path_, ec) > maxBytes_ && !ec)
        rotate();
    if (!file_ && !openFile()) {
        path_.clear();
        return false;
    }
    return true;
}

bool Log::openFile() {
    // O_NOFOLLOW: a link planted at the path is refused, not written through.
    // O_NONBLOCK: a FIFO there cannot hold the start; it is refused below.
    const int fd = ::open(path_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    if (fd < 0) {
        fileError_ = errno == ELOOP ? "it is a symbolic link" : std::strerror(errno);
        return false;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        fileError_ = "it is not a regular file";
        return false;
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    // Private like the profile beside it, also when an older run made it wider.
    if ((st.st_mode & 0077) != 0) ::fchmod(fd, 0600);
    file_ = ::fdopen(fd, "a");
    if (!file_) {
        fileError_ = std::strerror(errno);
        ::close(fd);
        return false;
    }
    fileBytes_ = static_cast<uint64_t>(st.st_size);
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
        const std::string why = "warning: the log file " + path_ + " cannot be reopened (" + fileError_ +
                                "); logging to the terminal only\n";
        path_.clear();
        std::fputs(why.c_str(), stderr);
    }
}

std::vector<std::string> Log::recent() const { return {recent_.begin(), recent_.end()}; }

bool Log::contains(std::string_view text) const {
    for (const std::string& l : recent_)
        if (l == text) return true;
    return false;
}

}  // namespace engine

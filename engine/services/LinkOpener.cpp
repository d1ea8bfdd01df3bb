#include "engine/services/LinkOpener.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/services/Log.h"

namespace engine {

namespace {

bool startsWithNoCase(std::string_view s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        char c = s[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}

// Links come from the settings file; a control character in one must not be
// able to forge or split a log line.
std::string printable(std::string_view url) {
    static const char* hex = "0123456789abcdef";
    std::string out;
    for (char ch : url) {
        auto c = static_cast<unsigned char>(ch);
        if (c < 0x20 || c == 0x7f) {
            out += "\\x";
            out += hex[c >> 4];
            out += hex[c & 0xf];
        } else {
            out += ch;
        }
    }
    return out;
}

}  // namespace

bool LinkOpener::isAllowed(std::string_view url) {
    std::string_view rest;
    for (std::string_view scheme : {"http://", "https://", "market://"}) {
        if (startsWithNoCase(url, scheme)) {
            rest = url.substr(scheme.size());
            break;
        }
    }
    if (rest.empty()) return false;  // no allowed scheme, or nothing after it
    for (char ch : url) {
        auto c = static_cast<unsigned char>(ch);
        if (c <= 0x20 || c == 0x7f) return false;  // controls, NUL and the space
    }
    return true;
}

bool LinkOpener::open(std::string_view url, Log& log) {
    if (!isAllowed(url)) {
        log.warning("link refused: " + printable(url));
        return false;
    }
    std::string link(url);
    if (!launch(link, log)) return false;
    opened_.push_back(std::move(link));
    return true;
}

bool LoggingLinkOpener::launch(const std::string& url, Log& log) {
    log.line("open link: " + url);
    return true;
}

bool SystemLinkOpener::launch(const std::string& url, Log& log) {
    // The link is handed over as one argument with no shell in between, so
    // nothing in it is ever interpreted. Everything the children need is made
    // before fork: between fork and exec only async-signal-safe calls are made.
    char program[] = "xdg-open";
    std::string arg = url;
    char* argv[] = {program, arg.data(), nullptr};

    // The grandchild writes its errno here when exec fails; the pipe closes on a
    // successful exec, so the parent learns the outcome without waiting for the opener.
    int report[2];
    if (pipe2(report, O_CLOEXEC) != 0) {
        log.warning(std::string("open link failed: no pipe (") + std::strerror(errno) + ")");
        return false;
    }

    pid_t child = fork();
    if (child < 0) {
        int err = errno;
        close(report[0]);
        close(report[1]);
        log.warning(std::string("open link failed: cannot fork (") + std::strerror(err) + ")");
        return false;
    }
    if (child == 0) {
        // Double fork: the opener is adopted by init, so the game never has a
        // child left to reap and never blocks on one.
        close(report[0]);
        pid_t grandchild = fork();
        if (grandchild != 0) _exit(grandchild < 0 ? 1 : 0);
        setsid();
        int devnull = ::open("/dev/null", O_RDWR);
        if (devnull >= 0) {
            dup2(devnull, STDIN_FILENO);
            dup2(devnull, STDOUT_FILENO);
            dup2(devnull, STDERR_FILENO);
            if (devnull > STDERR_FILENO) close(devnull);
        }
        execvp(program, argv);
        int err = errno;
        ssize_t ignored = write(report[1], &err, sizeof err);
        (void)ignored;
        _exit(127);
    }

    close(report[1]);
    // The middle child exits at once after its fork.
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        close(report[0]);
        log.warning("open link failed: cannot start xdg-open");
        return false;
    }
    int execErr = 0;
    ssize_t n;
    while ((n = read(report[0], &execErr, sizeof execErr)) < 0 && errno == EINTR) {
    }
    close(report[0]);
    if (n > 0) {
        log.warning(std::string("open link failed: cannot start xdg-open (") + std::strerror(execErr) + ")");
        return false;
    }
    log.line("open link: " + url);
    return true;
}

}  // namespace engine

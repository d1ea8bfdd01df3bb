#pragma once
// A virtual X display for the window tests: Xvfb, started by the test with
// -displayfd so it picks a free display number itself, and stopped (by its
// process id) when the display object goes.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

namespace testsupport {

class VirtualDisplay {
public:
    static bool Installed() {
        std::istringstream path(std::getenv("PATH") ? std::getenv("PATH") : "/usr/bin");
        std::string dir;
        while (std::getline(path, dir, ':'))
            if (!dir.empty() && ::access((std::filesystem::path(dir) / "Xvfb").c_str(), X_OK) == 0) return true;
        return false;
    }

    // Starts the server; name() is empty (and why() says why) when it did not come up.
    VirtualDisplay() {
        int fds[2];
        if (::pipe(fds) != 0) {
            why_ = "no pipe";
            return;
        }
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(fds[0]);
            int devnull = ::open("/dev/null", O_WRONLY);
            ::dup2(devnull, 1);
            ::dup2(devnull, 2);
            std::string fd = std::to_string(fds[1]);
            ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x720x24", "-nolisten", "tcp",
                     static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(fds[1]);
        std::string number;
        pollfd p{fds[0], POLLIN, 0};
        char c = 0;
        // The server writes its display number and a newline once it accepts clients.
        while (::poll(&p, 1, 15000) > 0 && ::read(fds[0], &c, 1) == 1 && c != '\n') number += c;
        ::close(fds[0]);
        if (number.empty()) why_ = "Xvfb did not start";
        else name_ = ":" + number;
    }
    ~VirtualDisplay() {
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    const std::string& name() const { return name_; }
    const std::string& why() const { return why_; }

private:
    pid_t pid_ = -1;
    std::string name_, why_;
};

}  // namespace testsupport

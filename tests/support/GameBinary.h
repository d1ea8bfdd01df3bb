#pragma once
// The real game binary, run as from a shell in a folder of its own: a fresh
// profile there unless told otherwise, scripts written there, standard output
// and standard error captured apart.
//
//   GameBinary game;
//   BinaryRun r = game.run("--headless --script " + game.script("frames 3\nprint scene\n"));
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>

#include "support/TempDir.h"

namespace testsupport {

struct BinaryRun {
    int exitCode = -1;  // -1 when it did not exit normally
    std::string out, err;
};

class GameBinary {
public:
    // The game that ships by default; BLADEKEEP_DEV_BINARY is the one with the bench scenes.
    explicit GameBinary(std::string binary = BLADEKEEP_BINARY) : binary_(std::move(binary)) {}
    const std::filesystem::path& dir() const { return dir_.path(); }
    // A profile file in the folder (none is made until the game makes it).
    std::string profile(const std::string& name = "p.db") const { return (dir_ / name).string(); }
    // Writes a script into the folder and returns its path.
    std::string script(const std::string& text, const std::string& name = "script.txt") const {
        std::ofstream(dir_ / name) << text;
        return (dir_ / name).string();
    }

    // Runs the binary with args (shell words; the caller quotes what needs it)
    // and, unless args name one, the folder's profile. environment goes before
    // the command, as in "SDL_AUDIODRIVER=dummy" or "env -u DISPLAY".
    BinaryRun run(const std::string& args, const std::string& environment = "") const {
        const bool ownProfile = args.find("--profile") == std::string::npos;
        const std::string errFile = (dir_ / "stderr.txt").string();
        const std::string cmd = environment + " " + binary_ + (ownProfile ? " --profile " + profile() : "") +
                                " " + args + " 2>" + errFile;
        BinaryRun r;
        FILE* p = ::popen(cmd.c_str(), "r");
        if (!p) {
            r.err = "cannot run " + cmd;
            return r;
        }
        std::array<char, 512> buf{};
        while (std::fgets(buf.data(), buf.size(), p)) r.out += buf.data();
        const int status = ::pclose(p);
        r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        std::ifstream err(errFile);
        r.err.assign(std::istreambuf_iterator<char>(err), {});
        return r;
    }

private:
    std::string binary_;
    TempDir dir_{"bladekeep-run"};
};

}  // namespace testsupport

#pragma once
// The command line.
#include <optional>
#include <string>

#include "app/GameApp.h"

namespace app {
// Fills options from argv; on a bad option returns the message to print.
std::optional<std::string> ParseOptions(int argc, char** argv, AppOptions& options);
extern const char* const kUsage;
}  // namespace app

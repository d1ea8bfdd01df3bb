#pragma once
// The command line.
#include <optional>
#include <string>

#include "app/GameApp.h"
#include "app/campaign/CampaignOptions.h"

namespace app {
// Fills options (and campaign, for --campaign) from argv; on a bad option
// returns the message to print (empty for --help).
std::optional<std::string> ParseOptions(int argc, char** argv, AppOptions& options,
                                        std::optional<campaign::CampaignOptions>& campaign);
extern const char* const kUsage;
}  // namespace app

#include "game/state/GameStateFields.h"

#include <functional>
#include <map>

#include "game/state/GameContants.h"

namespace {
using G = GameContants;
std::string b(bool v) { return v ? "true" : "false"; }

const std::map<std::string, std::function<std::string()>, std::less<>>& fields() {
    static const std::map<std::string, std::function<std::string()>, std::less<>> table = {
        {"currentGameQualityLevel", [] { return std::to_string(G::currentGameQualityLevel); }},
        {"currentGPMOde", [] { return std::to_string(static_cast<int>(G::currentGPMOde)); }},
        {"isDungeonModeActivated", [] { return b(G::isDungeonModeActivated); }},
        {"isGPCameraFixed", [] { return b(G::isGPCameraFixed); }},
        {"isPrefInitialized", [] { return b(G::isPrefInitialized); }},
        {"isLevelSelectionMenu", [] { return b(G::isLevelSelectionMenu); }},
        {"isAllGameUnlocked", [] { return b(G::isAllGameUnlocked); }},
        {"currentLevel", [] { return std::to_string(G::currentLevel); }},
        {"currentPlayer", [] { return std::to_string(G::currentPlayer); }},
        {"currentOpponentPlayer", [] { return std::to_string(G::currentOpponentPlayer); }},
        {"currentOpponentOrder", [] { return std::to_string(G::currentOpponentOrder); }},
        {"currentSimpleSword", [] { return std::to_string(G::currentSimpleSword); }},
        {"currentKatanaSword", [] { return std::to_string(G::currentKatanaSword); }},
        {"currentShuriken", [] { return std::to_string(G::currentShuriken); }},
        {"currentShield", [] { return std::to_string(G::currentShield); }},
        {"currentScene", [] { return std::to_string(G::currentScene); }},
        {"currentGameState", [] { return std::to_string(G::currentGameState); }},
        {"coinsInHand", [] { return std::to_string(G::coinsInHand); }},
        {"spinInHand", [] { return std::to_string(G::spinInHand); }},
        {"UnlockedLevel", [] { return std::to_string(G::UnlockedLevel); }},
        {"UnlockOpponentPlayers", [] { return std::to_string(G::UnlockOpponentPlayers); }},
    };
    return table;
}
}  // namespace

std::optional<std::string> GameStateField(std::string_view name) {
    auto it = fields().find(name);
    if (it == fields().end()) return std::nullopt;
    return it->second();
}

std::vector<std::string> GameStateFieldNames() {
    std::vector<std::string> out;
    for (auto& [k, v] : fields()) out.push_back(k);
    return out;
}

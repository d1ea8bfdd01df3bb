#include "game/GameSettings.h"

const engine::Settings::Values& GameSettingsDefaults() {
    static const engine::Settings::Values defaults = {
        {"link.more_games", "https://example.com/bladekeep/more-games"},
        {"link.rate_us", "market://details?id=com.example.bladekeep"},
        {"link.privacy_policy", "https://example.com/bladekeep/privacy"},

        // Network B: a 7-digit game id per platform, short placement names.
        {"netb.android_game_id", "1234567"},
        {"netb.ios_game_id", "1234568"},
        {"netb.test_mode", "true"},
        {"netb.interstitial", "Interstitial_Android"},
        {"netb.rewarded", "Rewarded_Android"},
        {"netb.banner", "Banner_Android"},

        // Network A: a 16-digit publisher number, then the app ('~') or unit ('/') number.
        {"neta.app_id", "pub-0000000000000000~0000000000"},
        {"neta.banner", "pub-0000000000000000/0000000001"},
        {"neta.interstitial", "pub-0000000000000000/0000000002"},
        {"neta.rewarded_interstitial", "pub-0000000000000000/0000000003"},
        {"neta.rewarded", "pub-0000000000000000/0000000003"},
        {"neta.app_open", "pub-0000000000000000/0000000004"},
    };
    return defaults;
}

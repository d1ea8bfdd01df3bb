/*
 * Answers `print music` and `print sound` with one line about the sound manager's matching audio
 * player. One builder makes both queries, and each passes it a small function that picks its
 * player. The manager is looked up at every print, so registering works before it exists.
 */
#include "app/driver/AudioQueries.h"

#include "app/driver/Driver.h"
#include "engine/audio/AudioSource.h"
#include "game/audio/SoundManager.h"

namespace app {

namespace {

using PlayerOf = engine::AudioSource* (*)(SoundManager&);

// The query keeps the `what` pointer, not a copy, so pass a string literal.
DriverQuery Describe(const char* what, PlayerOf playerOf) {
    return [what, playerOf](const std::string& argument, std::string& error) -> std::optional<std::string> {
        if (!argument.empty()) {
            error = std::string("print ") + what + " takes no argument";
            return std::nullopt;
        }
        SoundManager* manager = SoundManager::Instance();
        if (!manager) {
            error = "no sound manager is running";
            return std::nullopt;
        }
        engine::AudioSource* player = playerOf(*manager);
        if (!player) {
            error = std::string("the sound manager has no ") + what + " player";
            return std::nullopt;
        }
        // A player without a clip still gives a full line.
        std::string clip = player->clip ? player->clip->name() : "none";
        return clip + (player->isPlaying() ? " playing" : " stopped") + " volume " + FormatFloat(player->volume) +
               (player->mute ? " muted" : " unmuted");
    };
}

}  // namespace

void RegisterAudioQueries() {
    AddDriverQuery("music", Describe("music", [](SoundManager& m) { return m.musicAudioSource.get(); }));
    AddDriverQuery("sound", Describe("sound", [](SoundManager& m) { return m.soundAudioSource.get(); }));
}

}  // namespace app

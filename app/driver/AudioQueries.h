#pragma once
namespace app {
// Adds `print music` and `print sound` to the driver. Each prints
//   CLIP STATE volume V MUTE
// for the music player or the sound player: CLIP is the clip's name ("none"
// before anything was put on the player), STATE "playing" or "stopped", V the
// player's volume as print shows floats, MUTE "muted" or "unmuted". For the
// sound player that is the sound it last started.
void RegisterAudioQueries();
}  // namespace app

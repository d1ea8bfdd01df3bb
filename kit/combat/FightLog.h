#pragma once
// The fight's record for the scene that runs: what passed between the two
// sides since the scene started, as counts (the driver's `print fight`, the
// bot's summary), and the hook for whatever shows it (the cue and parry
// sounds, the effects): every event is handed to the running scene's
// listeners as it happens.
//
//   Cue      a guard's blow is coming (its wind-up starts): what a player reads
//   Landed   a blow got through (health lost)
//   Blocked  a blow met a held block
//   Parried  a blow met a block raised just in time: its dealer staggers
//   Dodged   a blow met the invulnerable part of a dodge
//   Riposte  the blow that answered a parry got through (it is Landed too)
//   Stagger  a character reels: parried, or flinching from a blow
//   Kill     a blow felled its target
//
// Each event says which side acted (`by`: the one whose blow it was, or who
// staggered or felled the other), the two characters' objects (either may be
// gone, or none: a thrown blade has no dealer) and where it happened.
//
// - The log is the running scene's: the first event or read after another
//   scene started finds it empty and with no listeners.
// - A listener is kept with a component and dropped when that component goes.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "kit/combat/Faction.h"

namespace kit {

struct FightEvent {
    enum class Kind { Cue, Landed, Blocked, Parried, Dodged, Riposte, Stagger, Kill };
    static constexpr int kKinds = 8;

    Kind kind = Kind::Landed;
    Faction by = Faction::Fighter;
    engine::Ref<engine::GameObject> actor;   // who dealt the blow, staggered or felled (may be none)
    engine::Ref<engine::GameObject> target;  // who it happened to
    engine::Vec3 at;                         // where: the blow's point, or the actor's feet
    bool unblockable = false;                // a Cue: the blow coming goes through a held block
};

class FightLog {
public:
    using Listener = std::function<void(const FightEvent&)>;

    // The running scene's log (of the running engine).
    static FightLog& Current();

    void Record(const FightEvent& event);
    // Events of `kind` whose side was `by`, since the scene started.
    int Count(FightEvent::Kind kind, Faction by) const;
    int Count(FightEvent::Kind kind) const { return Count(kind, Faction::Fighter) + Count(kind, Faction::Guard); }
    // "fighter landed 4, guards landed 1, fighter blocked 1, guards blocked 2,
    // parried 1, dodged 2, ripostes 1, staggers 2, kills 1" (fighter blocked:
    // the guards' blows on the fighter's block; staggers and kills: of guards).
    std::string Summary() const;

    // Hands every event of the running scene to `listener` while `owner` lasts.
    void Listen(engine::Component& owner, Listener listener);

private:
    void Refresh() const;  // empties the log when another scene has started
    struct Subscriber {
        engine::Ref<engine::Component> owner;
        Listener listener;
    };
    mutable uint64_t scene_ = 0;
    mutable std::array<std::array<int, 2>, FightEvent::kKinds> counts_{};
    mutable std::vector<Subscriber> listeners_;
};

}  // namespace kit

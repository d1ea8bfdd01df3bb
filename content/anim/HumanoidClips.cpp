/*
 * Gathers the rig's clips into one shared set, filled by four makers on the first request and
 * handed back unchanged after that.
 */
#include "content/anim/HumanoidClips.h"

namespace content::anim {

std::vector<engine::ClipRef> HumanoidClips::all() const {
    // Written out by hand, so a clip added to the struct must be added here too. The three combo
    // swings follow at indices 27 to 29.
    std::vector<engine::ClipRef> out = {idle,   idleArmed, walk,  run,     sprint,       walkArmed,
                                        runArmed, sprintArmed, jump, fall, land,         climb,
                                        strongAttack, block, blockHit, hitReaction, death, shurikenThrow,
                                        draw,   sheathe,   menuPlay, menuIdle, windUp, strongWindUp, dodge,
                                        stagger, recoil};
    out.insert(out.end(), combo.begin(), combo.end());
    return out;
}

const HumanoidClips& HumanoidClipLibrary() {
    static const HumanoidClips clips = [] {
        HumanoidClips c;
        MakeLocomotionClips(c);
        MakeCombatClips(c);
        MakeActionClips(c);
        MakeMenuClips(c);
        return c;
    }();
    return clips;
}

}  // namespace content::anim

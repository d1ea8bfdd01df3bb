/*
 * Builds a character in one pass: the rig from the look's proportions, then the dressing on it,
 * then the pose animator.
 */
#include "content/models/Figure.h"

#include "content/anim/FighterAnimator.h"
#include "content/models/FigureDresser.h"
#include "engine/anim/PoseAnimator.h"

namespace content {

engine::GameObject& BuildFigure(engine::GameObject& parent, const FigureLook& look) {
    engine::GameObject& figure = parent.createChild(look.name);
    engine::GameObject& root = engine::BuildHumanoidRig(figure, look.body);
    const figure::Dresser d{look, root};
    figure::DressTorso(d);
    // The second argument picks the side, so each limb is dressed once for -1 and once for 1.
    figure::DressArm(d, -1);
    figure::DressArm(d, 1);
    figure::DressLeg(d, -1);
    figure::DressLeg(d, 1);
    figure::DressHead(d);
    figure.addComponent<engine::PoseAnimator>(anim::FighterAnimatorController());
    return figure;
}

}  // namespace content

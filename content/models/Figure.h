#pragma once
// Figures: the humanoid rig dressed in simple shaded shapes, one builder for
// every character of the game (the shop's fighters, guards, captains, royal
// guards, the king, the duel opponents), each told apart at a glance by its
// look: proportions, colours, headgear and armour pieces.
//
// BuildFigure makes an object `look.name` under `parent`: the rig (its Root the
// first child; joints and sockets by engine::rig names) with every part
// parented to the joint it moves with, and a pose animator playing the
// fighters' controller (content/anim/FighterAnimator.h). The figure faces +z;
// its feet are at its origin. Weapons are not part of it: parent them to the
// rig's sockets.
#include <string>

#include "engine/anim/HumanoidRig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/render/MeshRenderer.h"

namespace content {

enum class Headgear {
    Hair,            // bare head, hair on top
    Headband,        // hair and a band round the brow (accent)
    Bald,            // no hair: brows and beard show (hair colour)
    GreatHelm,       // flat-topped bucket with an eye slit; a plume if `plume`
    TemplarHelm,     // white great helm with a cross (accent)
    DarkHornedHelm,  // great helm with horns and a glowing slit (accent)
    CrestedHelm,     // rounded bronze helm with a crest from front to back (accent)
    Kabuto,          // domed helm, wide brim, a golden crescent (accent), a face mask
    Hood,            // deep hood, the face in shadow, eyes lit (accent)
    MailCoif,        // a hood of rings round the face
    NinjaMask,       // a wrap that shows only the eyes, a band (accent)
    HornedHelm,      // round helm with a nose guard and two horns
    KettleHat,       // a guard's round hat with a wide brim
    PlumedHelm,      // a crested hat with a tall plume (accent): a captain
    RoyalHelm,       // golden great helm with a crest (accent)
    Crown,           // a golden crown with jewels (accent) on hair
};

struct FigureLook {
    std::string name;
    engine::HumanoidProportions body;
    float build = 1;  // how thickset: torso and limbs
    engine::Color skin{0.9f, 0.72f, 0.58f, 1};
    engine::Color hair{0.3f, 0.2f, 0.12f, 1};
    engine::Color tunic{0.5f, 0.5f, 0.52f, 1};
    engine::Color trousers{0.3f, 0.3f, 0.32f, 1};
    engine::Color boots{0.3f, 0.19f, 0.1f, 1};
    engine::Color metal{0.74f, 0.76f, 0.8f, 1};  // helmet and armour
    // What `metal` is made of: gilt for the royal guard, cloth for a hood or a wrap.
    engine::MeshRenderer::Material metalMaterial = engine::MeshRenderer::Material::Metal;
    engine::Color trim{0.36f, 0.22f, 0.12f, 1};  // belt, tabard edge, bracers
    engine::Color accent{0.7f, 0.12f, 0.1f, 1};  // plume, crest, band, jewels
    Headgear headgear = Headgear::Hair;
    bool beard = false;
    bool plume = false;
    bool breastplate = false;
    bool pauldrons = false;
    bool bracers = false;     // armoured forearms
    bool gauntlets = false;   // armoured hands
    bool greaves = false;     // armoured shins
    bool tabard = false;      // cloth over the front, trim-coloured edge
    bool cape = false;
    engine::Color capeColor{0.55f, 0.08f, 0.08f, 1};
    bool robe = false;        // a long skirt to the ankles (the king)
    bool sash = false;        // a cloth band across the chest (accent)
    bool bareArms = false;    // sleeves end at the shoulder
};

engine::GameObject& BuildFigure(engine::GameObject& parent, const FigureLook& look);

// The looks the game uses. Fighter i is also duel opponent i (opponent
// index = fighter slot), matching the portraits.
const FigureLook& FighterLook(int index);  // 0..10
FigureLook GuardLook();
FigureLook CaptainLook();
FigureLook RoyalGuardLook();
FigureLook KingLook();

}  // namespace content

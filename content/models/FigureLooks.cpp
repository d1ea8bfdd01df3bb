// Who is who: the eleven fighters (who are also the eleven duel opponents, as
// their portraits show them) and the castle's people.
#include <array>

#include "content/models/Figure.h"

namespace content {

using engine::Color;

namespace {

constexpr Color kSteel{0.74f, 0.76f, 0.8f, 1};
constexpr Color kDarkSteel{0.3f, 0.3f, 0.34f, 1};
constexpr Color kBronze{0.78f, 0.56f, 0.26f, 1};
// The same numbers as kGold in FigureDresser.h but a separate constant, so a change to one does
// not reach the other.
constexpr Color kGold{0.92f, 0.74f, 0.24f, 1};
constexpr Color kLeather{0.42f, 0.27f, 0.14f, 1};
constexpr Color kDarkLeather{0.26f, 0.17f, 0.1f, 1};
constexpr Color kRed{0.72f, 0.12f, 0.1f, 1};
constexpr Color kWhite{0.88f, 0.87f, 0.84f, 1};
constexpr Color kBlack{0.1f, 0.1f, 0.12f, 1};
constexpr Color kSkin{0.9f, 0.72f, 0.58f, 1};
constexpr Color kSkinWarm{0.8f, 0.58f, 0.42f, 1};
constexpr Color kSkinDark{0.62f, 0.44f, 0.32f, 1};

// A look starts from FigureLook's defaults, and fields its builder does not set keep them. A
// changed default therefore shows on several figures at once.
FigureLook Look(const char* name) {
    FigureLook k;
    k.name = name;
    return k;
}

// A fighter's place in the array is the number FighterLook is asked for, so reordering the blocks'
// indices would give fighters each other's looks. The array holds eleven, 0 to 10, and the range
// check in FighterLook has to change with it.
std::array<FigureLook, 11> MakeFighters() {
    std::array<FigureLook, 11> f;
    {  // 0 DiMaggio: a knight in a great helm with a red plume.
        // The assignment yields a reference to the array's own element, so the lines that follow
        // edit the stored look and not a copy.
        FigureLook& k = f[0] = Look("DiMaggio");
        k.headgear = Headgear::GreatHelm;
        k.plume = true;
        k.accent = kRed;
        k.metal = kSteel;
        k.tunic = {0.45f, 0.47f, 0.52f, 1};
        k.trousers = {0.28f, 0.28f, 0.32f, 1};
        k.trim = {0.55f, 0.12f, 0.1f, 1};
        k.breastplate = k.pauldrons = k.gauntlets = k.greaves = k.bracers = true;
        // With a breastplate the tabard has only its panels below the belt; Armour leaves the
        // chest piece out.
        k.tabard = true;
        // Widens the chest and moves the yoke's round ends out, from 0.155 to 0.19 * 1.06 - 0.035
        // = 0.166, without thickening the limbs as build would.
        k.body.shoulderWidth = 1.06f;
    }
    {  // 1: a bronze-helmed warrior with a red crest, bare-armed.
        FigureLook& k = f[1] = Look("Fighter1");
        k.headgear = Headgear::CrestedHelm;
        k.metal = kBronze;
        k.accent = {0.75f, 0.1f, 0.08f, 1};
        k.skin = kSkinWarm;
        k.tunic = {0.55f, 0.16f, 0.12f, 1};
        k.trousers = {0.5f, 0.15f, 0.12f, 1};
        k.trim = kLeather;
        k.breastplate = true;
        // Skin on the upper arms and shoulders, and no cuffs. Pauldrons, if they were set, would
        // still cover the shoulders.
        k.bareArms = true;
        k.greaves = true;
        k.cape = true;
        k.capeColor = {0.6f, 0.1f, 0.08f, 1};
        k.build = 1.08f;
    }
    {  // 2: a templar, all in white with a red cross.
        FigureLook& k = f[2] = Look("Fighter2");
        k.headgear = Headgear::TemplarHelm;
        k.metal = kWhite;
        // Paints the helm's cross and the tabard alike.
        k.accent = kRed;
        k.tunic = kWhite;
        k.trousers = {0.6f, 0.6f, 0.62f, 1};
        k.trim = {0.7f, 0.6f, 0.4f, 1};
        k.tabard = true;
        k.cape = true;
        k.capeColor = kWhite;
        k.gauntlets = true;
    }
    {  // 3: a bearded woodsman with a red headband, in leather.
        FigureLook& k = f[3] = Look("Fighter3");
        k.headgear = Headgear::Headband;
        k.hair = {0.35f, 0.2f, 0.1f, 1};
        k.beard = true;
        k.accent = {0.6f, 0.08f, 0.06f, 1};
        k.tunic = {0.45f, 0.3f, 0.18f, 1};
        k.trousers = {0.25f, 0.3f, 0.18f, 1};
        k.trim = kDarkLeather;
        k.bracers = true;
        k.build = 1.12f;
    }
    {  // 4 Fajita: a samurai in dark red with a golden crescent.
        FigureLook& k = f[4] = Look("Fajita");
        k.headgear = Headgear::Kabuto;
        k.metal = {0.55f, 0.1f, 0.1f, 1};
        // Gilds the crescents on the helm, and colours the sash as cloth.
        k.accent = kGold;
        k.tunic = {0.4f, 0.08f, 0.08f, 1};
        k.trousers = {0.15f, 0.12f, 0.14f, 1};
        k.trim = kBlack;
        k.breastplate = k.pauldrons = true;
        k.bracers = true;
        k.sash = true;
        k.skin = kSkin;
    }
    {  // 5: a ranger in a green hood, eyes glinting.
        FigureLook& k = f[5] = Look("Fighter5");
        k.headgear = Headgear::Hood;
        k.metal = {0.16f, 0.34f, 0.18f, 1};
        // The hood is painted with the look's metal, like a helm, so this is what makes it cloth.
        // It also applies to the forearms, which bracers paint with the same metal.
        k.metalMaterial = engine::MeshRenderer::Material::Cloth;
        // With no tabard, sash or plume, the accent shows only in the two glowing eyes.
        k.accent = {0.98f, 0.88f, 0.3f, 1};
        k.tunic = {0.2f, 0.38f, 0.2f, 1};
        k.trousers = kLeather;
        k.trim = kDarkLeather;
        k.cape = true;
        k.capeColor = {0.14f, 0.3f, 0.16f, 1};
        k.bracers = true;
        k.body.height = 0.97f;
        k.build = 0.92f;
    }
    {  // 6: a bearded man-at-arms in mail, purple surcoat.
        FigureLook& k = f[6] = Look("Fighter6");
        k.headgear = Headgear::MailCoif;
        // The same numbers as the tunic, so the body under the surcoat matches the coif in colour,
        // though the tunic is still drawn as cloth.
        k.metal = {0.6f, 0.62f, 0.66f, 1};
        k.beard = true;
        k.hair = {0.3f, 0.2f, 0.12f, 1};
        k.tunic = {0.6f, 0.62f, 0.66f, 1};
        k.accent = {0.38f, 0.14f, 0.44f, 1};
        k.trim = kGold;
        k.tabard = true;
        k.trousers = {0.45f, 0.46f, 0.5f, 1};
        k.gauntlets = true;
    }
    {  // 7 Ziggy: a ninja, black from head to toe, a red band.
        FigureLook& k = f[7] = Look("Ziggy");
        k.headgear = Headgear::NinjaMask;
        k.metal = kBlack;
        // Turns the head wrap and the forearms to cloth, since both are painted as metal.
        k.metalMaterial = engine::MeshRenderer::Material::Cloth;
        k.accent = {0.75f, 0.1f, 0.1f, 1};
        k.tunic = {0.13f, 0.13f, 0.15f, 1};
        k.trousers = {0.11f, 0.11f, 0.13f, 1};
        k.boots = {0.08f, 0.08f, 0.09f, 1};
        k.trim = {0.6f, 0.1f, 0.1f, 1};
        k.sash = true;
        k.bracers = true;
        k.body.height = 0.96f;
        k.build = 0.9f;
    }
    {  // 8 Fiji: a viking with horns and an orange beard.
        FigureLook& k = f[8] = Look("Fiji");
        k.headgear = Headgear::HornedHelm;
        k.metal = {0.56f, 0.57f, 0.6f, 1};
        k.beard = true;
        // This helm adds no hair, so the colour shows in the beard and brows.
        k.hair = {0.85f, 0.42f, 0.12f, 1};
        k.tunic = {0.25f, 0.35f, 0.5f, 1};
        k.trousers = {0.35f, 0.26f, 0.18f, 1};
        k.trim = kLeather;
        k.pauldrons = true;
        k.metal = {0.56f, 0.57f, 0.6f, 1};
        k.bracers = true;
        k.build = 1.15f;
        k.body.height = 1.04f;
        // Shoulder width and build multiply: the ribs come to 0.335 * 1.1 * 1.15 = 0.42 wide,
        // against 0.335 for the ordinary figure.
        k.body.shoulderWidth = 1.1f;
    }
    {  // 9: a black knight, horned, a red glow in the slit.
        FigureLook& k = f[9] = Look("Fighter9");
        k.headgear = Headgear::DarkHornedHelm;
        k.metal = kDarkSteel;
        k.accent = {0.95f, 0.25f, 0.1f, 1};
        k.tunic = {0.16f, 0.15f, 0.18f, 1};
        k.trousers = {0.14f, 0.13f, 0.15f, 1};
        k.boots = {0.12f, 0.11f, 0.12f, 1};
        k.trim = {0.45f, 0.08f, 0.06f, 1};
        k.breastplate = k.pauldrons = k.gauntlets = k.greaves = true;
        k.cape = true;
        k.capeColor = {0.35f, 0.05f, 0.05f, 1};
        k.body.height = 1.06f;
        k.build = 1.1f;
    }
    {  // 10: an old master, bald and white-bearded, in saffron.
        FigureLook& k = f[10] = Look("Fighter10");
        k.headgear = Headgear::Bald;
        k.beard = true;
        // Colours the beard and the brows; the bald head itself takes the skin colour.
        k.hair = {0.92f, 0.92f, 0.9f, 1};
        k.skin = kSkinDark;
        k.tunic = {0.85f, 0.5f, 0.12f, 1};
        k.trousers = {0.7f, 0.38f, 0.1f, 1};
        k.trim = {0.45f, 0.22f, 0.06f, 1};
        // The same numbers as the trim, so sash and belt match.
        k.accent = {0.45f, 0.22f, 0.06f, 1};
        k.sash = true;
        k.body.height = 0.98f;
    }
    return f;
}

}  // namespace

// Any index outside 0 to 10 gives fighter 0, so -1 and 11 both return DiMaggio. The test comes
// before the cast, which would turn a negative index into a huge one. The looks are built once, on
// the first call, and the reference stays valid until the program ends.
const FigureLook& FighterLook(int index) {
    static const std::array<FigureLook, 11> fighters = MakeFighters();
    return fighters[static_cast<size_t>(index < 0 || index > 10 ? 0 : index)];
}

// The castle's colours: blue and gold.
FigureLook GuardLook() {
    // Also the base of the captain and the royal guard. It is returned by value, so they change
    // their own copies; a field altered here reaches both unless they set it again.
    FigureLook k = Look("Guard");
    k.headgear = Headgear::KettleHat;
    k.metal = {0.6f, 0.62f, 0.66f, 1};
    k.tunic = {0.55f, 0.56f, 0.6f, 1};  // mail
    k.trousers = {0.28f, 0.26f, 0.24f, 1};
    k.accent = {0.16f, 0.26f, 0.55f, 1};
    k.trim = kGold;
    k.tabard = true;
    k.hair = {0.25f, 0.17f, 0.1f, 1};
    return k;
}

// Keeps the guard's tunic, trousers, trim, hair colour and tabard. The breastplate added here
// takes the place of the tabard's chest piece, so the blue cloth shows only below the belt.
FigureLook CaptainLook() {
    FigureLook k = GuardLook();
    k.name = "Captain";
    k.headgear = Headgear::PlumedHelm;
    k.accent = {0.16f, 0.26f, 0.55f, 1};
    k.metal = kSteel;
    k.breastplate = k.pauldrons = true;
    k.cape = true;
    k.capeColor = {0.14f, 0.22f, 0.5f, 1};
    k.beard = true;
    k.body.height = 1.06f;
    k.build = 1.1f;
    return k;
}

FigureLook RoyalGuardLook() {
    FigureLook k = GuardLook();
    k.name = "RoyalGuard";
    k.headgear = Headgear::RoyalHelm;
    k.metal = kGold;
    // Colour and material are separate fields: kGold alone would give gold-coloured plates with
    // whatever material the guard has.
    k.metalMaterial = engine::MeshRenderer::Material::Gold;
    k.accent = {0.45f, 0.12f, 0.5f, 1};
    k.tunic = {0.45f, 0.12f, 0.5f, 1};
    k.trim = kGold;
    k.breastplate = k.pauldrons = k.gauntlets = k.greaves = true;
    k.body.height = 1.04f;
    return k;
}

FigureLook KingLook() {
    FigureLook k = Look("King");
    k.headgear = Headgear::Crown;
    k.hair = {0.9f, 0.9f, 0.88f, 1};
    k.beard = true;
    k.accent = kRed;
    k.tunic = {0.55f, 0.08f, 0.12f, 1};
    k.trousers = {0.4f, 0.06f, 0.1f, 1};
    k.trim = kGold;
    // A cone in the tunic's colour from the hips down. The legs are still built inside it.
    k.robe = true;
    k.cape = true;
    k.capeColor = {0.5f, 0.05f, 0.1f, 1};
    k.sash = true;
    // Colours the sash and the jewel of the crown.
    k.accent = kGold;
    k.gauntlets = false;
    k.body.height = 1.08f;
    // At this build the robe's foot is 0.62 * 1.2 = 0.74 wide.
    k.build = 1.2f;
    return k;
}

}  // namespace content

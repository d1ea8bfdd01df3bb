// The humanoid clips on a real figure: where the blade, the hands and the feet
// are at the moments that matter (a fast swing inside its hit window, a
// guard's wind-up held where its swing begins, a hand that meets the
// holstered grip, feet on the ground when they land).
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "content/anim/BodyPose.h"
#include "content/anim/FighterAnimator.h"
#include "content/anim/HumanoidClips.h"
#include "content/models/Figure.h"
#include "engine/anim/PoseAnimator.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/FrontEnd.h"
#include "engine/store/MemoryStore.h"

namespace {

using engine::GameObject;
using engine::Vec3;
namespace rig = engine::rig;
namespace anim = content::anim;

constexpr float kBladeLength = 0.85f;  // grip to tip of the figure-sized sword

class FigureClips : public ::testing::Test {
protected:
    void SetUp() override {
        eng_ = std::make_unique<engine::Engine>(std::make_unique<engine::MemoryStore>(),
                                                std::make_unique<engine::LoggingLinkOpener>());
        eng_->log().setEchoToStderr(false);
        eng_->scenes().registerBuilder(1, "Figure", [this](engine::Scene& s) {
            figure_ = &content::BuildFigure(s.createRoot("World"), content::FighterLook(0));
        });
        eng_->scenes().loadScene(1);
        engine::FrontEnd front(*eng_);
        front.runFrame(0);
        front.runFrame(1.0f / 60);
        animator_ = figure_->getComponent<engine::PoseAnimator>();
        ASSERT_NE(animator_, nullptr);
        animator_->setEnabled(false);  // posed by hand below
    }

    // The figure in `state` at `seconds` of its clip (of `clip`, in a blend).
    void PoseAt(const std::string& state, float seconds, size_t layer = 0, const engine::AnimationClip* clip = nullptr) {
        const auto& c = *animator_->controller();
        int s = c.stateIndex(layer, state);
        ASSERT_GE(s, 0) << state;
        if (!clip) clip = c.layers()[layer].states[static_cast<size_t>(s)].motions.front().clip.get();
        if (layer > 0) animator_->play("IdleArmed");
        animator_->play(state, layer, seconds / clip->duration);
        std::vector<engine::StateMachine::Notice> ignored;
        animator_->advance(0, ignored);
    }
    GameObject& Joint(const char* name) { return *figure_->findDescendant(name); }
    Vec3 At(const char* name) { return Joint(name).transform().worldPosition(); }
    Vec3 BladeDirection() { return Joint(rig::RightHandSocket).transform().up(); }
    Vec3 BladeTip() { return At(rig::RightHandSocket) + BladeDirection() * kBladeLength; }
    float LowerFoot() { return std::min(At(rig::LeftFoot).y, At(rig::RightFoot).y) - engine::rig::kAnkle; }

    static float Degrees(Vec3 a, Vec3 b) {
        float d = engine::dot(a.normalized(), b.normalized());
        return std::acos(std::clamp(d, -1.0f, 1.0f)) * 180.0f / 3.14159265f;
    }

    std::unique_ptr<engine::Engine> eng_;
    GameObject* figure_ = nullptr;
    engine::PoseAnimator* animator_ = nullptr;
};

TEST_F(FigureClips, APoseIsSolvedSoTheLimbsAndTheBladePointWhereItSays) {
    // A pose keyed alone, then read back off the figure's joints.
    content::anim::BodyPose pose;
    pose.chest = {10, 30, 0};
    pose.rightArm = {{0.8f, -0.2f, 0.4f}, {0.1f, 0.5f, 1}, {-0.3f, 0.9f, 0.2f}};
    pose.leftArm = {{-0.3f, -1, 0.6f}, {0.4f, -0.2f, 1}, {0, 0, 1}};
    pose.rightLeg = {{0.1f, -1, 0.5f}, {0, -1, -0.4f}, {0.2f, 0, 1}};
    engine::ClipBuilder b("Test", 1);
    anim::KeyPose(b, 0, pose);
    auto clip = b.build();
    engine::AnimatorController c;
    c.addLayer("Base").addState("Test", clip);
    animator_->setController(c.build());
    std::vector<engine::StateMachine::Notice> ignored;
    animator_->advance(0, ignored);

    const engine::Quat chest = Joint(rig::Chest).transform().worldRotation();
    auto segment = [&](const char* from, const char* to) { return At(to) - At(from); };
    EXPECT_LT(Degrees(segment(rig::RightUpperArm, rig::RightLowerArm), chest.rotate(pose.rightArm.upper)), 1);
    EXPECT_LT(Degrees(segment(rig::RightLowerArm, rig::RightHand), chest.rotate(pose.rightArm.fore)), 1);
    EXPECT_LT(Degrees(BladeDirection(), chest.rotate(pose.rightArm.blade)), 1);
    EXPECT_LT(Degrees(segment(rig::LeftLowerArm, rig::LeftHand), chest.rotate(pose.leftArm.fore)), 1);
    // Legs are given in the figure's frame, and the knee bends backwards.
    EXPECT_LT(Degrees(segment(rig::RightUpperLeg, rig::RightLowerLeg), pose.rightLeg.thigh), 1);
    EXPECT_LT(Degrees(segment(rig::RightLowerLeg, rig::RightFoot), pose.rightLeg.shin), 1);
    EXPECT_LT(Degrees(Joint(rig::RightFoot).transform().forward(), pose.rightLeg.foot), 1);
    // Grounded: the lower foot stands on the ground.
    EXPECT_NEAR(LowerFoot(), 0, 0.01f);
}

struct AttackCase {
    const char* state;
};

class FigureAttacks : public FigureClips, public ::testing::WithParamInterface<AttackCase> {};

TEST_P(FigureAttacks, TheBladeSweepsFastInsideTheHitWindowAndAGuardsWindUpHoldsWhereTheSwingBegins) {
    const auto& clips = anim::HumanoidClipLibrary();
    const std::string state = GetParam().state;
    const bool strong = state == "StrongAttack";
    engine::ClipRef clip = strong ? clips.strongAttack : clips.combo[state.back() - '1'];
    const engine::AnimationEvent* open = clip->findEvent(anim::kEventHitOpen);
    const engine::AnimationEvent* close = clip->findEvent(anim::kEventHitClose);
    ASSERT_TRUE(open && close);
    ASSERT_LT(open->time, close->time);
    // The tip's speed through the clip, in steps of 5 ms (figure frame: it stands at the origin).
    constexpr float kStep = 0.005f;
    std::vector<float> speed;
    Vec3 last;
    for (float t = 0; t <= clip->duration; t += kStep) {
        PoseAt(state, t);
        Vec3 tip = BladeTip();
        speed.push_back(t > 0 ? (tip - last).length() / kStep : 0);
        last = tip;
    }
    float fastest = 0, fastestAt = 0;
    for (size_t i = 0; i < speed.size(); ++i)
        if (speed[i] > fastest) fastest = speed[i], fastestAt = static_cast<float>(i) * kStep;
    // The fastest moment of the blade is inside the hit window, and it is fast.
    EXPECT_GE(fastestAt, open->time - 0.02f) << state;
    EXPECT_LE(fastestAt, close->time + 0.02f) << state;
    EXPECT_GT(fastest, 8.0f) << state << ": the swing is no faster than " << fastest << " m/s";
    // The fighter's swing answers at once: a weak one can hurt within five
    // frames, the cleave within eighteen.
    EXPECT_LE(open->time, strong ? 0.3f : 0.09f) << state;
    // Through the window the tip covers ground: a swing, not a poke.
    PoseAt(state, open->time);
    Vec3 from = BladeTip();
    PoseAt(state, close->time);
    EXPECT_GT((BladeTip() - from).length(), 0.9f) << state;
    // It hits in front of the fighter, about chest high.
    PoseAt(state, (open->time + close->time) / 2);
    Vec3 mid = BladeTip();
    EXPECT_GT(mid.z, 0.4f) << state;
    EXPECT_GT(mid.y, 0.5f) << state;
    EXPECT_LT(mid.y, 2.0f) << state;

    // The swings a guard opens (the first of the combo and the cleave) start
    // from the wind-up it holds while its cue plays: the blade all but still
    // there, and where the swing's own wind-up puts it.
    if (state != "Attack1" && !strong) return;
    const char* windUp = strong ? "StrongWindUp" : "WindUp";
    PoseAt(windUp, 0.3f);
    const Vec3 held = BladeTip();
    PoseAt(windUp, 0.45f);
    EXPECT_LT((BladeTip() - held).length(), 0.08f) << windUp << " holds";
    const float windUpAt = open->time - 0.04f;  // the swing's wind-up key, just before it cuts
    PoseAt(state, strong ? windUpAt : 0.045f);
    EXPECT_LT((BladeTip() - held).length(), 0.15f) << state << " begins where " << windUp << " holds";
}

INSTANTIATE_TEST_SUITE_P(Swings, FigureAttacks,
                         ::testing::Values(AttackCase{"Attack1"}, AttackCase{"Attack2"}, AttackCase{"Attack3"},
                                           AttackCase{"StrongAttack"}),
                         [](const auto& info) { return std::string(info.param.state); });

TEST_F(FigureClips, DrawingAndSheathingMeetTheHolsteredGrip) {
    const GameObject& holster = Joint(rig::BackSwordHolster);
    for (auto [state, event] : {std::pair{"Draw", anim::kEventDraw}, std::pair{"Sheathe", anim::kEventSheathe}}) {
        const auto& clips = anim::HumanoidClipLibrary();
        engine::ClipRef clip = std::string(state) == "Draw" ? clips.draw : clips.sheathe;
        const engine::AnimationEvent* e = clip->findEvent(event);
        ASSERT_NE(e, nullptr) << state;
        PoseAt(state, e->time, 1);
        // The sword changes place at that moment: the hand must be where it is held.
        EXPECT_LT((At(rig::RightHandSocket) - holster.transform().worldPosition()).length(), 0.12f) << state;
        EXPECT_LT(Degrees(BladeDirection(), holster.transform().up()), 25) << state;
    }
}

TEST_F(FigureClips, AFootstepFiresAsThatFootLandsAndTheFeetStayOnTheGround) {
    const auto& clips = anim::HumanoidClipLibrary();
    for (engine::ClipRef clip : {clips.walk, clips.run, clips.sprint, clips.walkArmed}) {
        const std::string state = clip->name.find("Armed") != std::string::npos ? "MoveArmed" : "Move";
        ASSERT_EQ(clip->events.size(), 2u) << clip->name;
        for (const engine::AnimationEvent& e : clip->events) {
            // Sampled through the blend state at that clip's own speed.
            float speed = clip->name.find("Walk") != std::string::npos ? 1.5f : clip->name.find("Sprint") != std::string::npos ? 7.0f : 4.0f;
            animator_->setFloat("Speed", speed);
            PoseAt(state, e.time, 0, clip.get());
            const bool right = std::get<int>(e.arg) == 1;
            float landing = At(right ? rig::RightFoot : rig::LeftFoot).y, other = At(right ? rig::LeftFoot : rig::RightFoot).y;
            EXPECT_LE(landing, other + 0.01f) << clip->name << " at " << e.time;
            EXPECT_NEAR(LowerFoot(), 0, 0.03f) << clip->name << " at " << e.time;
            // The landing foot is the one ahead.
            float ahead = At(right ? rig::RightFoot : rig::LeftFoot).z - At(right ? rig::LeftFoot : rig::RightFoot).z;
            EXPECT_GT(ahead, 0.2f) << clip->name;
        }
    }
    for (const char* state : {"Idle", "IdleArmed", "MenuIdle"})
        for (float t : {0.0f, 0.7f, 1.4f}) {
            PoseAt(state, t);
            EXPECT_NEAR(LowerFoot(), 0, 0.03f) << state << " at " << t;
        }
}

}  // namespace

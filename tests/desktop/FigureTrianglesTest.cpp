// What a figure costs the window: the triangles of its shapes at the finest
// detail (figures far away draw coarser round shapes, app/desktop/InstanceBatch).
// A castle fight draws a dozen figures at once, so each stays within a budget.
#ifdef BLADEKEEP_HAS_DESKTOP
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/desktop/MeshLibrary.h"
#include "content/models/Figure.h"
#include "engine/render/MeshRenderer.h"

namespace {

using engine::GameObject;

size_t TrianglesUnder(const GameObject& o) {
    size_t n = 0;
    if (auto* mesh = o.getComponent<engine::MeshRenderer>())
        n += app::desktop::MakeShapeMesh(mesh->shape, 0).indices.size() / 3;
    for (const auto& child : o.children()) n += TrianglesUnder(*child);
    return n;
}

// Of the figures as they were drawn before their bodies were closed at the
// joints, the heaviest (the captain) came to 9.1 thousand triangles; half as much again is
// what the frame can spare for them.
constexpr size_t kBudget = 13600;

TEST(FigureTriangles, EveryFigureStaysWithinTheWindowsBudget) {
    std::vector<content::FigureLook> looks;
    for (int i = 0; i < 11; ++i) looks.push_back(content::FighterLook(i));
    for (auto look : {content::GuardLook(), content::CaptainLook(), content::RoyalGuardLook(), content::KingLook()})
        looks.push_back(look);
    for (const content::FigureLook& look : looks) {
        GameObject stage("Stage");
        const size_t n = TrianglesUnder(content::BuildFigure(stage, look));
        EXPECT_LE(n, kBudget) << look.name;
    }
}

}  // namespace

#endif  // BLADEKEEP_HAS_DESKTOP

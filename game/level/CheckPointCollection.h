#pragma once
// A check point: a marker that vanishes when the fighter (the Fighter side's
// character) walks into its trigger volume. Nothing is counted.
#include "engine/core/Component.h"

class CheckPointCollection : public engine::Component {
    BK_COMPONENT(CheckPointCollection)
public:
    void onTriggerEnter(engine::GameObject& other) override;
};

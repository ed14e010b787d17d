#pragma once
/// CreditManager: scrolls the credits up through their view, one unit a frame, while the credits
/// tab is shown; they start again from below each time the tab is entered.

#include "engine/scene/Component.h"
#include "engine/scene/Type.h"

namespace shell {

class CreditManager : public engine::Component {
public:
    static void Describe(engine::Type<CreditManager>&) {}

    float txtHeight = 0;
    float txtPosY = 0;
    bool isFocused = false;

    void Start() override;
    void Update() override;
    void Init();

private:
    engine::Routine CoWaitForScreen();
    engine::Ref<engine::Object> textRef_;
};

} // namespace shell

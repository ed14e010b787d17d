#pragma once
/// InputField: a box the player types into. Tapping it selects it; while selected it takes the
/// typed text (backspace removes the last letter, return ends the edit), shows it in its `label`
/// with a blinking caret, and shows `placeholder` while empty. `onEndEdit` gets the text. A
/// `password` field shows a dot for each letter instead.

#include "engine/scene/Component.h"
#include "engine/scene/Type.h"
#include "engine/ui/PointerHandler.h"

#include <string>

namespace engine::ui {

class Text;

class InputField : public Component, public PointerHandler {
public:
    static void Describe(Type<InputField>& type);

    std::string text;
    int characterLimit = 0; // 0: none
    bool interactable = true;
    bool password = false;
    Ref<Text> label;
    Ref<Object> placeholder;
    std::string onValueChanged, onEndEdit;

    void SetText(std::string value);
    bool IsFocused() const;

    void OnClick(const PointerData& data) override;
    void Update() override;
    void LateUpdate() override;

private:
    bool wasFocused_ = false;
};

} // namespace engine::ui

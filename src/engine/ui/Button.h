#pragma once
/// Button: calls `onClick` when pressed and released on it (or when its key is pressed);
/// `onDown` and `onUp` follow the pointer. Bindings read "Operation", "Operation(arg)" or
/// "path:Type.Operation(arg)" (see Binding.h). Repeated clicks are the caller's to ignore.

#include "engine/ui/Selectable.h"

namespace engine::ui {

class Button : public Selectable {
public:
    static void Describe(Type<Button>& type);

    std::string onClick, onDown, onUp;

    /// Clicks it from code, as a completed press would.
    void Click();

protected:
    void Pressed() override;
    void Down() override;
    void Up() override;
};

} // namespace engine::ui

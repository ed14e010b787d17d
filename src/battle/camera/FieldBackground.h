#pragma once
/// FieldBackground: the battle's backdrop, built from one region's four layers (sky, far, mid,
/// ground), each a strip that repeats across the field. The ground stays put and spans the
/// field; the far and mid strips follow the camera part way, so that they seem to lie further
/// off, and the sky stays with the camera. It sits on the object the camera measures.

#include "engine/scene/Component.h"
#include "engine/scene/Type.h"

#include <string>
#include <string_view>

namespace engine::render {
class Camera;
}

namespace battle {

class FieldBackground : public engine::Component {
public:
    static void Describe(engine::Type<FieldBackground>& type);

    float width = 40;        // the field the units walk, centred on the object
    float farFollow = 0.6f;  // the part of the camera's movement the far strip follows
    float midFollow = 0.35f; // the same for the mid strip
    float farBottom = -0.1f; // the strips' lower edges, in world units
    float midBottom = -0.6f;
    float groundBottom = -2.8125f;
    std::string region; // the set shown, such as "bg1"

    /// Shows the region's layers (sprites "<region>/<region>_<layer>"); false, and nothing
    /// changed, when the region has no ground.
    bool Show(std::string_view name);
    float Left() const { return transform().Position().x - width / 2; }
    float Right() const { return transform().Position().x + width / 2; }

    void Start() override;
    void LateUpdate() override;

private:
    void Layer(std::string_view layer, float follow, float bottom, float depth);
    void Follow();
    void CoverView(const engine::render::Camera& camera);
};

} // namespace battle

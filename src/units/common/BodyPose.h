#pragma once
/// BodyPose: the pose records of a unit's direct children, keyed by the clip that was playing. The
/// first time a clip starts its pose is captured; each later start puts it back, so a clip that
/// left a part moved or hidden cannot leak into the next.

#include "engine/core/Math.h"
#include "engine/scene/Ref.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Object;
namespace render {
struct Sprite;
}
} // namespace engine

namespace units {

struct BodyPart {
    std::string name;
    engine::Ref<engine::Object> transform;
    const engine::render::Sprite* sprite = nullptr;
    engine::Vec3 position;
    float rotation = 0;
    engine::Vec2 scale{1, 1};
    bool isActive = true;
    engine::Color color = engine::Color::White();
};

class BodyPose {
public:
    /// The clip event at the start of clips; `clip` is the clip now playing.
    void InitBodyPart(engine::Object& unit, const std::string& clip);

    std::vector<std::shared_ptr<BodyPart>> bodyPartList;
    std::map<std::string, std::vector<std::shared_ptr<BodyPart>>> bodyPartDic;
};

} // namespace units

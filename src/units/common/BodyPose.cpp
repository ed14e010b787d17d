/*
 * Copies each direct child's transform, active flag, sprite and colour into a record at a clip's
 * first start, and writes the records back to the children by name at its later starts.
 */
#include "units/common/BodyPose.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Object.h"

namespace units {

void BodyPose::InitBodyPart(engine::Object& unit, const std::string& clip) {
    auto found = bodyPartDic.find(clip);
    if (found == bodyPartDic.end()) {
        // The records are built once, from the direct children; later new clips refill the same
        // ones, so a child added afterwards has none.
        if (bodyPartList.empty())
            for (auto& child : unit.Children()) {
                auto part = std::make_shared<BodyPart>();
                part->name = child->Name();
                part->transform = child.get();
                bodyPartList.push_back(part);
            }
        bodyPartDic[clip] = bodyPartList; // the records are shared: the latest capture wins
        for (auto& part : bodyPartList) {
            engine::Object* o = part->transform.Get();
            // A part whose object is gone is skipped and its record keeps the last values.
            if (!o) continue;
            part->position = o->transform.LocalPosition();
            part->rotation = o->transform.LocalRotation();
            part->scale = o->transform.LocalScale();
            part->isActive = o->ActiveSelf();
            if (auto* sr = o->Get<engine::render::SpriteRenderer>()) {
                part->sprite = sr->GetSprite();
                part->color = sr->color;
            }
        }
        return;
    }
    for (auto& part : found->second) {
        engine::Object* o = unit.Find(part->name);
        if (!o) continue;
        // Values that already match are not written again.
        if (!(o->transform.LocalPosition() == part->position)) o->transform.SetLocalPosition(part->position);
        if (o->transform.LocalRotation() != part->rotation) o->transform.SetLocalRotation(part->rotation);
        if (!(o->transform.LocalScale() == part->scale)) o->transform.SetLocalScale(part->scale);
        o->SetActive(part->isActive);
        if (auto* sr = o->Get<engine::render::SpriteRenderer>())
            if (sr->GetSprite() != part->sprite) {
                // The colour goes back only along with a changed sprite; a tint on the same sprite
                // stays.
                sr->SetSprite(part->sprite);
                sr->color = part->color;
            }
    }
}

} // namespace units

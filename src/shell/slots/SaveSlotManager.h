#pragma once
/// SaveSlotManager: the save-slot screen's list of five rows. Every rendering reads the slot-list
/// file again, so a deletion or a new game shows at once.

#include "engine/scene/Component.h"
#include "engine/scene/Type.h"
#include "save/SavedSlotInfo.h"

#include <array>
#include <vector>

namespace shell {

class SlotItem;

class SaveSlotManager : public engine::Component {
public:
    static constexpr int kSlotCount = 5;

    static void Describe(engine::Type<SaveSlotManager>& type) {
        type.Child("ContentBox", &SaveSlotManager::contentBox, "ScrollView/Viewport/Content");
        type.Child("deleteModal", &SaveSlotManager::deleteModal, "/Canvas/ModalGrp/deletePopup");
        type.Operation("RenderSlotList", &SaveSlotManager::RenderSlotList);
        type.Operation("OnHideDeleteModal", &SaveSlotManager::OnHideDeleteModal);
    }

    static inline engine::Ref<SaveSlotManager> instance;

    std::vector<save::SavedSlotInfo> savedSlotInfoList;
    engine::Ref<engine::Object> contentBox;
    std::array<engine::Ref<SlotItem>, kSlotCount> slots;
    std::array<bool, kSlotCount> haveSlotId{};
    int maxSlotCount = kSlotCount;
    engine::Ref<engine::Object> deleteModal;

    void Awake() override;
    void Start() override;

    void RenderSlotList();
    void OnHideDeleteModal();

private:
    void LoadData();
    void SetScrollContentHeight();
    void MakeSlots();
};

} // namespace shell

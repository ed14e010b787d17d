#pragma once
/// ModalGetRewardDailyManager: the popup that hands over the bonus for a day of missions all
/// done. The dialog that opens it decides whether the bonus can be taken; until then it stays.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Type.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <functional>

namespace economy::daily {

class ModalGetRewardDailyManager : public engine::Component {
public:
    static void Describe(engine::Type<ModalGetRewardDailyManager>& type) {
        type.Child("imgItem", &ModalGetRewardDailyManager::imgItem, "panel/frame/body/itemZone/item");
        type.Child("txtItemCnt", &ModalGetRewardDailyManager::txtItemCnt,
                   "panel/frame/body/itemZone/count/txt");
        type.Operation("OnGetItem", &ModalGetRewardDailyManager::OnGetItem);
        type.Operation("OnClose", &ModalGetRewardDailyManager::OnClose);
    }

    engine::Ref<engine::ui::Image> imgItem;
    engine::Ref<engine::ui::Text> txtItemCnt;
    std::function<bool()> itemGetFunc;

    void OnOpen(int itemID, int cnt, std::function<bool()> callback);
    void OnGetItem();
    void OnClose();
};

} // namespace economy::daily

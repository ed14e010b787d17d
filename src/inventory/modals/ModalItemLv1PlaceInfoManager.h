#pragma once
/// ModalItemLv1PlaceInfoManager: where a level-1 item comes from. It lists the stages that drop
/// it (highest chance first) with a way into each cleared one, and buys it for rubies or for one
/// ad coin, or earns an ad coin by an advert. A caller's after-purchase refresh belongs to one
/// opening and is dropped when it ends.

#include "economy/AdBlockerManager.h"
#include "engine/scene/Component.h"
#include "inventory/modals/ItemPlaceDataRowManager.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Type.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <functional>
#include <map>
#include <vector>

namespace inventory {

class ModalItemLv1PlaceInfoManager : public engine::Component {
public:
    static void Describe(engine::Type<ModalItemLv1PlaceInfoManager>& type) {
        type.Child("imgItem", &ModalItemLv1PlaceInfoManager::imgItem, "frame/body/item/icon");
        type.Child("txtItemName", &ModalItemLv1PlaceInfoManager::txtItemName, "frame/body/item/name");
        type.Child("guideMsg", &ModalItemLv1PlaceInfoManager::guideMsg, "frame/body/guide");
        type.Child("rubyBuyBtn", &ModalItemLv1PlaceInfoManager::rubyBuyBtn, "frame/body/buttons/btnRuby");
        type.Child("adBuyBtn", &ModalItemLv1PlaceInfoManager::adBuyBtn, "frame/body/buttons/btnAd");
        type.Child("adBlockerMgr", &ModalItemLv1PlaceInfoManager::adBlockerMgr,
                   "frame/body/buttons/btnWatch/AdBlocker");
        type.Field("dataRows", &ModalItemLv1PlaceInfoManager::dataRows);
        type.Operation("OnBuyItemByRuby", &ModalItemLv1PlaceInfoManager::OnBuyItemByRuby);
        type.Operation("OnBuyItemByAD", &ModalItemLv1PlaceInfoManager::OnBuyItemByAD);
        type.Operation("OnTryWatchAd", &ModalItemLv1PlaceInfoManager::OnTryWatchAd);
        type.Operation("OnCloseModal", &ModalItemLv1PlaceInfoManager::OnCloseModal);
        type.Operation("OnClose", &ModalItemLv1PlaceInfoManager::OnClose);
    }

    static inline int itemId = -1;
    static inline bool callBySkillModal = false;
    static inline engine::Ref<engine::Object> bg;
    static inline std::function<void()> sharedBuyAction;
    static inline engine::Ref<ModalItemLv1PlaceInfoManager> instance;

    engine::Ref<engine::ui::Image> imgItem;
    engine::Ref<engine::ui::Text> txtItemName, guideMsg, rubyBuyBtn, adBuyBtn;
    engine::Ref<economy::AdBlockerManager> adBlockerMgr;
    std::vector<engine::Ref<ItemPlaceDataRowManager>> dataRows;
    std::function<void()> buyAction;
    std::map<int, int> sortDic;
    int guideMsgId = 29;

    /// `background` is hidden while this shows and shown again on close; `onBuy` runs after a purchase.
    static void OnOpenModal(int itemId, engine::Object* background, bool callBySkillModal,
                            std::function<void()> onBuy = {});
    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OpenModal(int id);
    void OnBuyItemByRuby();
    void OnBuyItemByAD();
    void OnTryWatchAd();
    void OnCloseModal(bool isBought);
    void OnClose() { OnCloseModal(false); }
    void SetCanModalClose(bool value) {
        if (value) OnCloseModal(true);
    }
};

} // namespace inventory

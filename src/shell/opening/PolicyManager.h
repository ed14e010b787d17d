#pragma once
/// PolicyManager: the consent popup. The player checks the terms of service and the privacy
/// policy (each opens its page), then agrees to all; closing the popup quits the game. Each
/// document's button shows the label its row of the consent table names.

#include "data/Enums.h"
#include "data/Rows.h"
#include "engine/scene/Component.h"
#include "engine/scene/Type.h"
#include "engine/ui/Text.h"

#include <map>
#include <string>
#include <vector>

namespace shell {

class PolicyManager : public engine::Component {
public:
    static void Describe(engine::Type<PolicyManager>& type) {
        type.Child("popup", &PolicyManager::popup, "popupPolicy");
        type.Child("description", &PolicyManager::description, "popupPolicy/txtNotice");
        type.Child("consentBtnTxt", &PolicyManager::consentBtnTxt, "popupPolicy/btnOK");
        type.Field("checkMarks", &PolicyManager::checkMarks);
        type.Field("labelTxts", &PolicyManager::labelTxts);
        type.Operation("OnToggle", &PolicyManager::OnToggle);
        type.Operation("OnLink", &PolicyManager::OnLink);
        type.Operation("OnAllConsent", &PolicyManager::OnAllConsent);
        type.Operation("OnClose", &PolicyManager::OnClose);
    }

    /// One document of the popup: its toggle's state and the label on its button.
    struct Contract {
        bool isChecked = false;
        struct UI {
            data::PolicyTypeEnumData type = data::PolicyTypeEnumData::Terms;
            engine::Ref<engine::ui::Text> labelTxt;
        } ui;
    };

    engine::Ref<engine::Object> popup;
    engine::Ref<engine::ui::Text> description, consentBtnTxt;
    /// The check marks and the button labels of the two documents, in display order.
    std::vector<engine::Ref<engine::Object>> checkMarks;
    std::vector<engine::Ref<engine::ui::Text>> labelTxts;
    /// The documents in display order: 0 the privacy policy, 1 the terms of service.
    std::vector<Contract> contractList;
    std::map<data::PolicyTypeEnumData, data::PolicyContractData> contractDic;

    void Awake() override;
    void Start() override;
    void OnToggle(int i);
    void OnLink(int i);
    void OnAllConsent();
    void OnClose();

private:
    engine::Routine CoStart();
};

} // namespace shell

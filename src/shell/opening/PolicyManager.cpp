/*
 * Runs the consent popup from loaded tables to the player's answer. Awake fixes which list slot is
 * which document, and CoStart keeps the popup hidden until the tables, settings and user status
 * exist, then fills in the texts. The toggles and the agree button both write to the policy in the
 * user status, but only agreeing calls its SetData.
 */
#include "shell/opening/PolicyManager.h"

#include "common/LocalizationUtil.h"
#include "data/GlobalState.h"
#include "engine/Engine.h"
#include "engine/core/Error.h"
#include "engine/scene/Object.h"
#include "platform/Services.h"
#include "save/UserStatus.h"
#include "shell/OpenLink.h"
#include "shell/analytics/AnalyticsManager.h"
#include "shell/audio/AudioManager.h"
#include "shell/modals/ModalManager.h"
#include "shell/TextKey.h"
#include "shell/opening/PolicyPages.h"

namespace shell {

using data::GlobalState;

namespace {

constexpr int kNoticeText = 45;      // timed row of the notice
constexpr int kConsentAllText = 108; // GUI row of the agree-to-all button

} // namespace

// The slots follow PolicyPages::Document, so the index a button passes means the same in OnToggle
// and OnLink. With fewer labels than documents, the rest keep an empty label reference.
void PolicyManager::Awake() {
    contractList.assign(2, {});
    contractList[PolicyPages::Privacy].ui.type = data::PolicyTypeEnumData::Privacy;
    contractList[PolicyPages::Terms].ui.type = data::PolicyTypeEnumData::Terms;
    for (size_t i = 0; i < contractList.size() && i < labelTxts.size(); ++i)
        contractList[i].ui.labelTxt = labelTxts[i];
}

void PolicyManager::Start() {
    StartRoutine(CoStart());
}

engine::Routine PolicyManager::CoStart() {
    if (popup->ActiveSelf()) popup->SetActive(false);
    // The popup's handlers use userStatus without a check, so the popup must not appear before
    // this wait ends.
    co_await engine::Until([] {
        return data::HasRows(GlobalState::localizationLabelDatas) &&
               data::HasRows(GlobalState::policyContractData) && common::LocalizationUtil::instance &&
               ModalManager::instance && GlobalState::settings && GlobalState::userStatus;
    });
    contractDic.clear();
    for (const auto& row : data::RowsOf(GlobalState::policyContractData, "PolicyContract"))
        if (!contractDic.emplace(row.PolicyType, row).second)
            engine::Fail("PolicyContract: the document type {} stands twice",
                         static_cast<int>(row.PolicyType));
    popup->SetActive(true);
    description->SetText(TextKey::Timed(kNoticeText));
    consentBtnTxt->SetText(TextKey::Gui(kConsentAllText));
    for (auto& contract : contractList) {
        auto row = contractDic.find(contract.ui.type);
        // A document without a table row keeps the text its label already has.
        if (row != contractDic.end() && contract.ui.labelTxt)
            contract.ui.labelTxt->SetText(TextKey::Gui(row->second.labelTxtID));
    }
}

void PolicyManager::OnToggle(int i) {
    if (i < 0 || static_cast<size_t>(i) >= contractList.size()) return;
    auto& contract = contractList[static_cast<size_t>(i)];
    contract.isChecked = !contract.isChecked;
    auto& policy = GlobalState::userStatus->policy;
    if (contract.ui.type == data::PolicyTypeEnumData::Terms)
        policy.isTerms = contract.isChecked;
    else
        policy.isPrivacy = contract.isChecked;
    // The state has changed by now even if this document has no check mark to show it.
    if (static_cast<size_t>(i) < checkMarks.size() && checkMarks[static_cast<size_t>(i)])
        checkMarks[static_cast<size_t>(i)]->SetActive(contract.isChecked);
}

void PolicyManager::OnLink(int i) {
    // The guard comes before the cast, so Url receives only 0 or 1.
    if (i != PolicyPages::Privacy && i != PolicyPages::Terms) return;
    OpenLink(PolicyPages::Url(static_cast<PolicyPages::Document>(i)));
}

void PolicyManager::OnAllConsent() {
    AudioManager::Play(data::SFXKeyEnumData::OK);
    auto& policy = GlobalState::userStatus->policy;
    // Both flags are set whatever the toggles say: with neither box checked, both still end up
    // true. SetData comes after them so that it works on the new values.
    policy.isPrivacy = true;
    policy.isTerms = true;
    policy.SetData();
    object().SetActive(false);
    if (AnalyticsManager::instance) AnalyticsManager::instance->OnSetFirstAccept();
}

void PolicyManager::OnClose() {
    engine::Engine::Get().RequestQuit();
}

} // namespace shell

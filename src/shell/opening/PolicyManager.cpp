#include "shell/opening/PolicyManager.h"

#include "data/GlobalState.h"
#include "engine/Engine.h"
#include "engine/scene/Object.h"
#include "platform/Services.h"
#include "save/UserStatus.h"
#include "shell/analytics/AnalyticsManager.h"
#include "shell/audio/AudioManager.h"
#include "shell/modals/ModalManager.h"
#include "shell/opening/PolicyPages.h"

namespace shell {

using data::GlobalState;

void PolicyManager::Start() {
    StartRoutine(CoStart());
}

engine::Routine PolicyManager::CoStart() {
    if (popup->ActiveSelf()) popup->SetActive(false);
    co_await engine::Until([] {
        return data::HasRows(GlobalState::localizationLabelDatas) &&
               data::HasRows(GlobalState::policyContractData) && ModalManager::instance &&
               GlobalState::settings && GlobalState::userStatus;
    });
    popup->SetActive(true);
}

void PolicyManager::OnToggle(int i) {
    if (i < 0 || i > 1) return;
    isChecked[i] = !isChecked[i];
    auto& policy = GlobalState::userStatus->policy;
    if (static_cast<Document>(i) == Document::Terms)
        policy.isTerms = isChecked[i];
    else
        policy.isPrivacy = isChecked[i];
    if (static_cast<size_t>(i) < checkMarks.size() && checkMarks[static_cast<size_t>(i)])
        checkMarks[static_cast<size_t>(i)]->SetActive(isChecked[i]);
}

void PolicyManager::OnLink(int i) {
    if (i != PolicyPages::Privacy && i != PolicyPages::Terms) return;
    platform::Services::Get().Opener().Open(PolicyPages::Url(static_cast<PolicyPages::Document>(i)));
}

void PolicyManager::OnAllConsent() {
    AudioManager::Play(data::SFXKeyEnumData::OK);
    auto& policy = GlobalState::userStatus->policy;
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

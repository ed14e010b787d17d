#include "shell/scenes/NetworkMarkManager.h"

#include "data/GlobalState.h"
#include "platform/Network.h"
#include "save/SavedSlotInfoList.h"
#include "shell/TextKey.h"

namespace shell {

using data::GlobalState;

namespace {

constexpr int kNoNetworkText = 102; // guide row of the notice

} // namespace

void NetworkMarkManager::Awake() {
    if (object().ChildCount() > 0) msgBox = &object().Child(0);
    if (!msgBox) return;
    // A slot in a tutorial phase starts with the notice put away; the frame check below still
    // brings it back when the network is gone.
    if (GlobalState::savedSlotInfoList && GlobalState::currentSaveSlotId >= 0) {
        auto* info = GlobalState::savedSlotInfoList->GetListData(GlobalState::currentSaveSlotId);
        if (info && info->GetCurrentPhase() != data::PhaseTypeEnumData::None) msgBox->SetActive(false);
    }
}

void NetworkMarkManager::OnEnable() {
    SetTxt();
}

void NetworkMarkManager::SetTxt() {
    if (!txt) return;
    const std::string key = TextKey::Guide(kNoNetworkText);
    if (txt->text != key) txt->SetText(key);
}

void NetworkMarkManager::Update() {
    if (!msgBox) return;
    const bool offline = !platform::Network::IsReachable();
    if (offline && !msgBox->ActiveSelf())
        msgBox->SetActive(true);
    else if (!offline && msgBox->ActiveSelf())
        msgBox->SetActive(false);
}

} // namespace shell

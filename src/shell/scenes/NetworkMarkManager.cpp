#include "shell/scenes/NetworkMarkManager.h"

#include "platform/Network.h"
#include "save/SavedSlotInfoList.h"
#include "shell/TextKey.h"

namespace shell {

namespace {

constexpr int kNoNetworkText = 102; // guide row of the notice

} // namespace

void NetworkMarkManager::Awake() {
    if (object().ChildCount() > 0) msgBox = &object().Child(0);
    if (!msgBox) return;
    // A slot in a tutorial phase starts with the notice put away; the frame check below still
    // brings it back when the network is gone.
    if (save::SavedSlotInfoList::CurrentPhase() != data::PhaseTypeEnumData::None) msgBox->SetActive(false);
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

/*
 * Parses the configured entries into templates and hands out scene objects copied from them. Three
 * maps share the work: modalTemplates keeps what Start parsed, modals begins equal to it and has a
 * kind's entry replaced by its newest copy, and renderedModals remembers the first copy handed
 * out. Start must run before InitModal, which logs an error for a kind it can't find in modals.
 * MgmtScene calls SetDefault after a scene load, which puts the templates back and looks up the
 * new modal group.
 */
#include "shell/modals/ModalManager.h"

#include "common/VexilUtil.h"
#include "engine/core/Error.h"
#include "engine/scene/StaticInstance.h"
#include "engine/scene/World.h"
#include "engine/scene/SceneLoader.h"
#include "shell/modals/ModalShortMsgManager.h"

#include <fmt/format.h>

namespace shell {

using common::VexilUtil;

void ModalManager::Awake() {
    engine::ClaimKeptInstance(instance, this);
}

void ModalManager::Start() {
    if (instance.Get() != this) return;
    SetRootUI(modalGrpTagName);
    modalTemplates.clear();
    for (const std::string& entry : modalsToRender) {
        auto eq = entry.find('=');
        // Without '=' eq is npos and substr(0, npos) is the whole entry, so parsing first does no
        // harm. The check has to come before substr(eq + 1), because npos + 1 wraps to 0.
        auto kind = data::ParseEnum<Modal>(entry.substr(0, eq));
        if (eq == std::string::npos || !kind)
            throw engine::Error("modal entry \"" + entry + "\" is not Kind=Template");
        if (modalTemplates.count(*kind))
            throw engine::Error("modal kind " + data::EnumName(*kind) + " is registered twice");
        engine::Object* templ = engine::SceneLoader::Template(entry.substr(eq + 1));
        if (!templ)
            throw engine::Error("no template \"" + entry.substr(eq + 1) + "\" for modal " +
                                entry.substr(0, eq));
        modalTemplates[*kind] = templ;
    }
    renderedModals.clear();
    modals = modalTemplates;
}

bool ModalManager::IsShortMessageLive() const {
    // SetDefault doesn't clear this reference, so the toast counts as live only while its parent
    // is the current modal group.
    return shortMsgModalInHierarchy && modalGrpTransform &&
           shortMsgModalInHierarchy->Parent() == modalGrpTransform.Get();
}

engine::Object* ModalManager::InitModal(Modal type, bool& isAlreadyAdded, bool canDuplicate) {
    // count comes first because operator[] would insert an empty entry for a kind not yet shown.
    isAlreadyAdded = renderedModals.count(type) && renderedModals[type];
    auto current = modals.find(type);
    if (current == modals.end() || !current->second) {
        VexilUtil::DebugLogError(
            fmt::format("{0} 모달이 대기중이지 않습니다. ModalManager > modalsToRender 변수에 해당 모달이 "
                        "추가 되어 있는 지 확인 해 보세요.",
                        data::EnumName(type)));
        return nullptr;
    }
    if (!canDuplicate && isAlreadyAdded) {
        engine::Object& existing = *renderedModals[type];
        // Over every other dialog, the toast alone staying above it.
        existing.SetAsLastSibling();
        if (type != Modal::ShortMessage && IsShortMessageLive()) shortMsgModalInHierarchy->SetAsLastSibling();
        VexilUtil::DebugLogWarning(
            "모달 추가가 중복으로 허용되지 않았습니다. 중복 불허라면 이 메시지를 무시하시고, 중복 허용하려면 "
            "InitModal()의 canDuplicate 값을 true로 바꾸세요. ");
        return &existing;
    }
    if (!modalGrpTransform) {
        VexilUtil::DebugLogError("modalGrpTransform가 null입니다.");
        return nullptr;
    }
    // current->second is the template on the first request and the newest copy after that, so a
    // duplicate is cloned from that copy.
    engine::Object& copy = engine::World::Get().Instantiate(*current->second, modalGrpTransform.Get());
    copy.transform.SetLocalPosition({0, 0, 0});
    copy.transform.SetLocalRotation(0);
    if (!copy.ActiveSelf()) copy.SetActive(true);
    copy.SetAsLastSibling();
    // The new copy was just placed last, so a live toast must move after it again; a new toast is
    // already last.
    if (type == Modal::ShortMessage)
        shortMsgModalInHierarchy = &copy;
    else if (IsShortMessageLive())
        shortMsgModalInHierarchy->SetAsLastSibling();
    copy.transform.Stretch();
    copy.transform.SetLocalScale({1, 1});
    modals[type] = &copy;
    // The first copy stays here while modals moves on to the newest, so a later call without
    // canDuplicate returns the first.
    if (!renderedModals.count(type) || !renderedModals[type]) renderedModals[type] = &copy;
    return &copy;
}

void ModalManager::SetDefault() {
    SetRootUI(modalGrpTagName);
    renderedModals.clear();
    modals = modalTemplates;
}

void ModalManager::SetRootUI(const std::string& tag) {
    // The field wins; the argument counts only while the field is empty.
    const std::string& use = modalGrpTagName.empty() ? tag : modalGrpTagName;
    if (engine::Object* group = engine::World::Get().FindWithTag(use)) modalGrpTransform = group;
}

void ModalManager::ShowShortMessage(int shortMsgID) {
    // The toast's component on the template serves as the way in before the first copy exists.
    if (auto* toast = Current<ModalShortMsgManager>(Modal::ShortMessage)) toast->OnOpenModal(shortMsgID);
}

void ModalManager::OnOpenModal(int modalIdx) {
    auto it = modals.find(static_cast<Modal>(modalIdx));
    // Kinds not copied yet, and numbers that match no registered kind, are ignored.
    if (it != modals.end() && it->second && !it->second->IsTemplate()) it->second->SetActive(true);
}

void ModalManager::OnOpenModalInvenHelp() {
    // The help sheet opens itself: its component makes the scene's copy on the first request (it
    // sits on the template until then) and shows that copy again later.
    auto it = modals.find(Modal::InventoryHelp);
    if (it == modals.end() || !it->second) return;
    for (auto& c : it->second->Components())
        if (c->HasOperation("OnOpenModal")) {
            c->Call("OnOpenModal");
            return;
        }
}

} // namespace shell

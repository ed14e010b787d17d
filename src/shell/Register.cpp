#include "shell/Register.h"

#include "data/GlobalState.h"
#include "engine/scene/Type.h"
#include "engine/ui/Text.h"
#include "save/Settings.h"
#include "shell/analytics/AnalyticsManager.h"
#include "shell/audio/AudioManager.h"
#include "shell/loading/AppUpdateManager.h"
#include "shell/loading/LoadingManager.h"
#include "shell/loading/UpdatePopupManager.h"
#include "shell/modals/ModalManager.h"
#include "shell/modals/ModalShortMsgManager.h"
#include "shell/modals/QuitGameManager.h"
#include "shell/opening/OpeningManager.h"
#include "shell/opening/PolicyManager.h"
#include "shell/scenes/CloseManager.h"
#include "shell/scenes/MgmtScene.h"

namespace shell {

namespace {

template <class Row> std::optional<std::string> RowText(const data::Table<Row>& table, int id) {
    if (!table || id < 0 || id >= static_cast<int>(table->size())) return std::nullopt;
    const Row& row = (*table)[static_cast<size_t>(id)];
    bool english =
        !data::GlobalState::settings || data::GlobalState::settings->Lang() == data::LangCodeEnumData::EN;
    return english ? row.EN : row.KR;
}

// Labels name their row as "Sheet:id"; until the tables are read they show nothing.
std::optional<std::string> LookUpText(std::string_view key) {
    auto colon = key.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    std::string_view sheet = key.substr(0, colon);
    int id = 0;
    try {
        id = std::stoi(std::string(key.substr(colon + 1)));
    } catch (...) {
        return std::nullopt;
    }
    using G = data::GlobalState;
    std::optional<std::string> text;
    if (sheet == "GUI")
        text = RowText(G::localizationGUITextDatas, id);
    else if (sheet == "Desc")
        text = RowText(G::localizationDescriptionDatas, id);
    else if (sheet == "Guide")
        text = RowText(G::localizationGuideMessageDatas, id);
    else if (sheet == "Timed")
        text = RowText(G::localizationTimedMessageDatas, id);
    else if (sheet == "Label")
        text = RowText(G::localizationLabelDatas, id);
    else
        return std::nullopt;
    return text ? text : std::optional<std::string>("");
}

} // namespace

void RegisterShellComponents() {
    engine::ui::SetTextLookup(LookUpText);
    engine::Register<MgmtScene>("MgmtScene");
    engine::Register<CloseManager>("CloseManager");
    engine::Register<ModalManager>("ModalManager");
    engine::Register<ModalShortMsgManager>("ModalShortMsgManager");
    engine::Register<QuitGameManager>("QuitGameManager");
    engine::Register<AudioManager>("AudioManager");
    engine::Register<AnalyticsManager>("AnalyticsManager");
    engine::Register<AppUpdateManager>("AppUpdateManager");
    engine::Register<UpdatePopupManager>("UpdatePopupManager");
    engine::Register<LoadingManager>("LoadingManager");
    engine::Register<OpeningManager>("OpeningManager");
    engine::Register<PolicyManager>("PolicyManager");
}

} // namespace shell

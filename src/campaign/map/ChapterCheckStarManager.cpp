/*
 * Tells the player how many stars the next chapter needs, putting the count given to OnOpen into a
 * localised sentence.
 */
#include "campaign/map/ChapterCheckStarManager.h"

#include "campaign/ScreenKit.h"

namespace campaign {

void ChapterCheckStarManager::OnEnable() {
    kit::SetText(object(), "txtFieldName", kit::Gui(localGuiTitle));
    kit::SetText(object(), "txtScript", kit::Desc(localDescScript));
    kit::SetText(object(), "txtOK", kit::Gui(localGuiOK));
    SetExplain();
}

void ChapterCheckStarManager::OnOpen(int starCount) {
    starCntToPass = starCount;
    // OnEnable does not run for a dialog that is already active, so the new count has to be
    // written here.
    if (object().ActiveSelf()) SetExplain();
    object().SetActive(true);
    kit::Sfx(data::SFXKeyEnumData::PopupOpen);
}

void ChapterCheckStarManager::OnClose() {
    object().SetActive(false);
    kit::Sfx(data::SFXKeyEnumData::PopupClose);
}

void ChapterCheckStarManager::SetExplain() {
    std::string text = kit::Desc(localDescExplain);
    // Replaces the first placeholder: with 24, "[N] stars" reads "24 stars". A text without the
    // placeholder is shown unchanged.
    if (auto at = text.find(parameter); at != std::string::npos)
        text.replace(at, parameter.size(), std::to_string(starCntToPass));
    kit::SetText(object(), "txtExplain", text);
}

} // namespace campaign

/*
 * Picks the address of a policy document, preferring the configured one over the shipped page.
 */
#include "shell/opening/PolicyPages.h"

#include "data/GlobalState.h"
#include "engine/assets/Assets.h"
#include "platform/Services.h"
#include "save/Settings.h"

#include <filesystem>

namespace shell {

std::string PolicyPages::Url(Document document) {
    auto& settings = platform::Services::Get().Settings();
    const std::string& configured = document == Privacy ? settings.privacyUrl : settings.termsUrl;
    if (!configured.empty()) return configured;
    // Texts are English only for English; every other language reads the Korean page.
    bool english =
        data::GlobalState::settings && data::GlobalState::settings->Lang() == data::LangCodeEnumData::EN;
    // Missing settings count as not English. Terms in English gives policy/terms_en.html, and in
    // any other language policy/terms_kr.html.
    std::string page = std::string("StreamingAssets/policy/") + (document == Privacy ? "privacy" : "terms") +
                       (english ? "_en" : "_kr") + ".html";
    // A file URL needs a full path, so a relative asset path is made absolute first.
    return "file://" + std::filesystem::absolute(engine::Assets::Path(page)).string();
}

} // namespace shell

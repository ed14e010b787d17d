/*
 * A mail request gathers build, user and device facts into a MailFacts, formats them as a text
 * body, percent-encodes that body into a mailto link and opens it. Body, link and encoding are
 * static functions of their arguments alone, so they work without a live screen. The policy pages
 * take a separate, shorter path straight to a link.
 */
#include "shell/settings/CustomerServiceManager.h"

#include "data/GlobalState.h"
#include "engine/ui/Text.h"
#include "platform/Platform.h"
#include "platform/Services.h"
#include "save/UserStatus.h"
#include "shell/OpenLink.h"
#include "shell/audio/AudioManager.h"
#include "shell/opening/PolicyPages.h"
#include "shell/settings/SettingAchieveManager.h"

#include <cstdio>

namespace shell {

namespace {

const char* const kOfflineUser = "off-line User";

// A missing value and an empty one are treated alike, so the mail never shows a blank user field.
std::string OrOffline(const std::optional<std::string>& value) {
    return value && !value->empty() ? *value : kOfflineUser;
}

} // namespace

std::string CustomerServiceManager::PercentEncode(const std::string& text) {
    std::string out;
    // Reading bytes as unsigned keeps values above 127 positive. A negative char would widen to a
    // negative int, and %02X would print more than two digits.
    for (unsigned char c : text) {
        bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                          c == '-' || c == '_' || c == '.' || c == '~';
        if (unreserved) {
            out += static_cast<char>(c);
        } else {
            // Room for the percent sign, two hex digits and the closing zero. A space becomes %20
            // and a line break %0A.
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            out += hex;
        }
    }
    return out;
}

std::string CustomerServiceManager::MailBody(const MailFacts& f) {
    return "\n\n\n\n\n\n\n\n********************************** \nversion : " + f.version + " (" +
           f.bundleVersion + ") \nUser : " + f.userId + " \nUser Game E-mail : " + f.email +
           " \nDevice Model : " + f.deviceModel + " \nDevice OS : " + f.deviceOs +
           " \n********************************** \n";
}

std::string CustomerServiceManager::MailLink(const MailFacts& f) {
    return "mailto:" + f.address + "?subject=" + PercentEncode("KVD-[Error]") +
           "&body=" + PercentEncode(MailBody(f));
}

void CustomerServiceManager::OnEmail() {
    MailFacts facts;
    facts.address = platform::Services::Get().Settings().supportMail;
    facts.version = platform::AppVersion();
    if (auto* screen = SettingAchieveManager::instance.Get()) facts.bundleVersion = screen->bundleVersion;
    // With no user status loaded, both the id and the e-mail fall back to the offline text.
    auto& status = data::GlobalState::userStatus;
    facts.userId = OrOffline(status ? status->GoogleUid() : std::nullopt);
    facts.email = OrOffline(status ? status->GoogleEmail() : std::nullopt);
    facts.deviceModel = platform::DeviceModel();
    facts.deviceOs = platform::OsName();
    OpenLink(MailLink(facts));
}

void CustomerServiceManager::OnContract(int i) {
    // The cast below accepts any number, so other values are dropped here.
    if (i != 0 && i != 1) return;
    OpenLink(PolicyPages::Url(static_cast<PolicyPages::Document>(i)));
}

} // namespace shell

#pragma once
/// ServiceSettings: the addresses of the outside services, from the optional services.json in
/// the data folder. A missing file or key leaves the embedded default, which contacts nobody:
///
///     { "timeUrl": "https://example.org/", "configUrl": "https://example.org/config.json",
///       "worldTimeUrl": "https://example.org/api/ip",
///       "homeUrl": "...", "forumUrl": "...", "supportMail": "...", "privacyUrl": "...", "termsUrl": "...",
///       "cloudFolder": "/home/me/Sync/kestrava", "cloudUrl": "https://dav.example.org/saves/" }
///
/// An address written without a scheme is taken as HTTPS; every request checks certificates. The
/// links the settings screen opens must be http, https or mailto addresses, and the mailbox a
/// plain address; any other value is logged and the default stays (for the policy pages, the
/// game's own copies).

#include <filesystem>
#include <string>

namespace platform {

struct ServiceSettings {
    std::string timeUrl;      // a site whose answers carry a "date" header
    std::string configUrl;    // a JSON object of configuration values
    std::string worldTimeUrl; // a service answering the time as JSON (offered, not used by play)
    // The maker's pages and mailbox, opened from the settings screen. Empty policy pages mean
    // the short local copies that ship with the game.
    std::string homeUrl = "https://kestrava.example/";
    std::string forumUrl = "https://forum.kestrava.example/";
    std::string supportMail = "support@kestrava.example";
    std::string privacyUrl, termsUrl;
    // Where cloud backups go: a WebDAV server when `cloudUrl` is set, else the folder
    // `cloudFolder` (empty: "cloud" in the data folder, beside but outside the saves).
    std::string cloudFolder, cloudUrl;

    /// Reads `folder`/services.json; a file that does not parse is logged and ignored.
    static ServiceSettings Load(const std::filesystem::path& folder);
    /// "host/path" becomes "https://host/path"; an address with a scheme, or none, stays.
    static std::string WithScheme(const std::string& address);
    /// Whether a link read from the file may be opened: an http, https or mailto address.
    static bool IsOpenableLink(const std::string& link);
    /// Whether `address` is a plain mailbox ("name@host"), with nothing that could reach the
    /// mail program as an option or as more fields of the message.
    static bool IsMailbox(const std::string& address);
};

} // namespace platform

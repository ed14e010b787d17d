#include "shell/cloud/GameDataManager.h"

#include "common/VexilUtil.h"
#include "data/GlobalState.h"
#include "engine/ui/EventSystem.h"
#include "platform/CloudStore.h"
#include "platform/Crypto.h"
#include "platform/Files.h"
#include "platform/Network.h"
#include "platform/Preferences.h"
#include "platform/Services.h"
#include "save/LocalStorage.h"
#include "save/SavedSlotInfoList.h"
#include "save/Settings.h"
#include "save/UserStatus.h"
#include "shell/ScreenToast.h"
#include "shell/TextKey.h"
#include "shell/audio/AudioManager.h"
#include "shell/cloud/CloudArchive.h"
#include "shell/cloud/GameDataFile.h"
#include "shell/scenes/MgmtScene.h"
#include "shell/settings/SettingAchieveManager.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace fs = std::filesystem;
using common::VexilUtil;
using data::GlobalState;
using platform::CloudStore;

namespace shell {

namespace {

// Timed messages of the tab.
constexpr int kAlreadySignedIn = 36, kNotSignedIn = 37, kTransferFailed = 41, kBadData = 42, kSignedOut = 63;
constexpr int kWrongAccount = 80, kNotAnAddress = 81;
// The sign-in dialog explains the account in one of two ways.
constexpr int kFolderAccountText = 1190, kServerAccountText = 1191;

CloudStore& Cloud() {
    return platform::Services::Get().Cloud();
}

bool SafeName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\\') == std::string::npos;
}

std::string Trim(std::string text) {
    auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// Decrypts save text under a key that is not installed (yet): a downloaded backup is read before
// anything of this machine changes.
std::optional<std::string> DecryptWith(const std::string& keyText, const std::string& base64) {
    auto& iv = save::LocalStorage::ivByteString;
    if (!iv) return std::nullopt;
    auto cipher = platform::Crypto::Base64Decode(base64);
    if (!cipher) return std::nullopt;
    return platform::Crypto::AesCbcDecrypt(platform::Crypto::Sha256(keyText), *iv, *cipher);
}

} // namespace

fs::path GameDataManager::Root() const {
    return fs::path(save::LocalStorage::GetStoragePath());
}

void GameDataManager::Awake() {
    if (!instance) instance = this;
    resultFromRemote.clear();
    for (auto* popup : {loginPopup.Get(), waitPopup.Get(), logoutPopup.Get()})
        if (popup) popup->SetActive(false);
    // The account belongs to the platform and outlives this screen: the tab shows its state at once.
    cloudTicket_ = Cloud().Subscribe([this] { HandleAuthStateChanged(); });
    OnCloudCheckUser();
    if (!save::LocalStorage::ivByteString) save::LocalStorage::GetIVContent();
}

void GameDataManager::OnDestroy() {
    Cloud().Unsubscribe(cloudTicket_);
}

// Account -------------------------------------------------------------------------------------

bool GameDataManager::CheckInternet() {
    if (platform::Network::IsReachable()) return true;
    ShowShortMessage(cantConnectionNetworkTxtId);
    return false;
}

void GameDataManager::ShowShortMessage(int shortMsgID) {
    ShowToast(shortMsgID);
}

void GameDataManager::AddStatusText(const std::string& text) {
    // The panel is for developers; the log keeps the same lines for a look after the fact.
    VexilUtil::DebugLog("[GameData] " + text);
    messages.push_back(text);
    std::string all;
    for (auto& line : messages)
        all += "\n" + line;
    if (statusText) statusText->SetText(all);
}

void GameDataManager::OnSignIn() {
    if (!CheckInternet()) return;
    if (Cloud().CurrentUser()) {
        ShowShortMessage(kAlreadySignedIn);
        return;
    }
    AudioManager::Play(data::SFXKeyEnumData::OK);
    OnGoogleSignIn();
}

void GameDataManager::OnGoogleSignIn() {
    AddStatusText("Calling SignIn");
    ShowSignInDialog();
}

void GameDataManager::ShowSignInDialog() {
    const auto& last = GlobalState::userStatus ? GlobalState::userStatus->GoogleEmail() : std::nullopt;
    emailField->SetText(last.value_or(""));
    passwordField->SetText("");
    passwordRow->SetActive(Cloud().AsksPassword());
    txtLoginDesc->SetText(
        TextKey::Description(Cloud().AsksPassword() ? kServerAccountText : kFolderAccountText));
    loginPopup->SetActive(true);
}

void GameDataManager::OnConfirmSignIn() {
    std::string email = Trim(emailField->text);
    // The password leaves the dialog at once: nothing keeps it but the store's sign-in.
    std::string password = passwordField->text;
    passwordField->SetText("");
    StartRoutine(CoSignIn(std::move(email), std::move(password)));
}

engine::Routine GameDataManager::CoSignIn(std::string email, std::string password) {
    ShowWait(true);
    auto call = Cloud().SignIn(email, password);
    password.assign(password.size(), '\0');
    co_await engine::Until([call] { return call->IsCompleted(); });
    ShowWait(false);
    if (call->IsFaulted()) {
        AddStatusText(fmt::format("Got Error: {0} {1}", call->Code(), call->Error()));
        VexilUtil::DebugLogWarning("[SignIn] " + call->Error());
        loginPopup->SetActive(false);
        ShowShortMessage(call->Code() == CloudStore::kNotAuthenticated ? kWrongAccount
                         : call->Code() == CloudStore::kRefused        ? kNotAnAddress
                                                                       : kTransferFailed);
        co_return;
    }
    auto& user = *call->Result();
    AddStatusText("Welcome: " + user.displayName + "!");
    AddStatusText("Email = " + user.email);
    VexilUtil::DebugLog("[SignIn] " + user.displayName);
}

void GameDataManager::OnSignInSilently() {
    AddStatusText("Calling SignIn Silently");
    const auto& last = GlobalState::userStatus ? GlobalState::userStatus->GoogleEmail() : std::nullopt;
    // An empty address would sign out instead; a place that checks a password cannot be entered
    // without asking for it.
    if (!last || last->empty() || Cloud().AsksPassword()) {
        AddStatusText("Got Error: no account to sign in with silently");
        return;
    }
    StartRoutine(CoSignIn(*last, ""));
}

void GameDataManager::OnGamesSignIn() {
    AddStatusText("Calling Games SignIn");
    ShowSignInDialog();
}

void GameDataManager::OnDisconnect() {
    AddStatusText("Calling Disconnect");
    Cloud().SignOut();
}

void GameDataManager::OnCancelSignIn() {
    AddStatusText("Canceled");
    passwordField->SetText("");
    loginPopup->SetActive(false);
}

void GameDataManager::OnCloudCheckUser() {
    const auto& user = Cloud().CurrentUser();
    if (user) {
        authDisplayName = user->displayName;
        authUserEmail = user->email;
        authUid = user->uid;
        for (auto& line : {std::string("[User is already Logged in!]"), "UserID: " + authUid,
                           "Name: " + authDisplayName + " Email: " + authUserEmail})
            AddStatusText(line);
        if (GlobalState::userStatus) {
            GlobalState::userStatus->SetGoogleEmail(authUserEmail);
            GlobalState::userStatus->SetGoogleUid(authUid);
        }
        accountLoggedIn->SetActive(true);
        accountLoggedOut->SetActive(false);
        txtUserInfo->SetText(authUserEmail);
        loginPopup->SetActive(false);
    } else {
        AddStatusText("[Nobody is logged in]");
        accountLoggedIn->SetActive(false);
        accountLoggedOut->SetActive(true);
    }
}

void GameDataManager::OnSignOut() {
    if (Cloud().CurrentUser())
        logoutPopup->SetActive(true);
    else
        ShowShortMessage(kSignedOut);
}

void GameDataManager::OnCancelSignOut() {
    logoutPopup->SetActive(false);
}

void GameDataManager::OnConfirmSignOut() {
    if (!CheckInternet()) return;
    AudioManager::Play(data::SFXKeyEnumData::OK);
    if (Cloud().CurrentUser())
        OnGoogleSignOut();
    else
        ShowShortMessage(kSignedOut);
}

void GameDataManager::OnGoogleSignOut() {
    AddStatusText("Calling SignOut");
    Cloud().SignOut();
    logoutPopup->SetActive(false);
}

void GameDataManager::ShowWait(bool shown) {
    // The wait covers the whole screen; a text box still selected underneath would go on taking
    // the keyboard, so nothing stays selected.
    if (shown) engine::ui::EventSystem::SetSelected(nullptr);
    waitPopup->SetActive(shown);
}

// Backup --------------------------------------------------------------------------------------

std::optional<std::string> GameDataManager::GetStorageReference(const std::string& path) const {
    return StorageReference(authUserEmail, authUid, path);
}

std::optional<std::string> GameDataManager::StorageReference(const std::string& email, const std::string& uid,
                                                             const std::string& path) {
    // Both become folder names in the store: nothing that could climb out of the account.
    if (!SafeName(email) || !SafeName(uid)) return std::nullopt;
    return email + "/" + uid + "/" + path;
}

std::map<std::string, std::string>
GameDataManager::StringToMetadataChange(const std::string& metadataString) {
    std::map<std::string, std::string> metadata;
    size_t start = 0;
    while (start <= metadataString.size()) {
        size_t end = metadataString.find('\n', start);
        if (end == std::string::npos) end = metadataString.size();
        std::string line = Trim(metadataString.substr(start, end - start));
        start = end + 1;
        if (line.empty()) continue;
        int tokens = 1;
        for (char c : line)
            tokens += c == '=';
        auto eq = line.find('=');
        if (tokens != 2 || eq == 0) {
            VexilUtil::DebugLogWarning(
                fmt::format("Ignoring malformed metadata line '{0}' tokens={1}", line, tokens));
            continue;
        }
        metadata[line.substr(0, eq)] = line.substr(eq + 1);
    }
    return metadata;
}

std::optional<std::string> GameDataManager::GatherFilesAndZip() {
    try {
        return save::LocalStorage::Encrypt(CloudArchive::Gather(Root()));
    } catch (const std::exception& e) {
        VexilUtil::DebugLogWarning(std::string("[GatherFilesAndZip] ") + e.what());
        return std::nullopt;
    }
}

void GameDataManager::OnSaveData() {
    if (!CheckInternet()) return;
    if (!Cloud().CurrentUser()) {
        ShowShortMessage(kNotSignedIn);
        return;
    }
    AudioManager::Play(data::SFXKeyEnumData::OK);
    ShowWait(true);
    uploadRoutine_ = StartRoutine(OnCloudStorageSaveData());
}

engine::Routine GameDataManager::OnCloudStorageSaveData() {
    if (!Cloud().CurrentUser()) {
        VexilUtil::DebugLog("[StorageSaveData] No Login!");
        AddStatusText("No Login!");
        ShowWait(false);
        OnSignIn();
        co_return;
    }
    co_await UploadKeyAndGameData();
}

engine::Routine GameDataManager::UploadKeyAndGameData() {
    isErrorStopNetwork = false;
    // Everything that can fail here fails before the cloud changes.
    auto bundle = GatherFilesAndZip();
    if (!bundle) {
        ShowShortMessage(kTransferFailed);
        ShowWait(false);
        co_return;
    }
    // The key object already in the cloud goes back if the data cannot follow a new key: an older
    // backup stays whole.
    std::optional<std::string> previousKey;
    co_await GetContentFromRemote(remoteKeyFileName);
    if (isErrorStopNetwork) {
        isErrorStopNetwork = false;
        if (lastCode_ != CloudStore::kNoSuchObject) {
            ShowShortMessage(kTransferFailed);
            ShowWait(false);
            co_return;
        }
    } else {
        previousKey = resultFromRemote[remoteKeyFileName];
    }
    std::string key = nlohmann::ordered_json{{"k", platform::Preferences::Get("k").value_or("")}}.dump(2);
    co_await UploadFromByte(remoteKeyFileName, key);
    if (isErrorStopNetwork) {
        isErrorStopNetwork = false;
        ShowShortMessage(kTransferFailed);
        ShowWait(false);
        co_return;
    }
    co_await UploadFromByte(remoteDataFileName, *bundle);
    if (isErrorStopNetwork) {
        isErrorStopNetwork = false;
        if (previousKey && *previousKey != key) {
            co_await UploadFromByte(remoteKeyFileName, *previousKey);
            isErrorStopNetwork = false;
        }
        ShowShortMessage(kTransferFailed);
    }
    ShowWait(false);
}

engine::Routine GameDataManager::UploadFromByte(std::string remotePath, std::string fileContents) {
    auto reference = GetStorageReference(remotePath);
    if (!reference) {
        AddStatusText("[UploadFromByte] the account cannot name a cloud folder");
        isErrorStopNetwork = true;
        co_return;
    }
    AddStatusText(fmt::format("[UploadFromByte] Uploading From Byte to '{0}'", *reference));
    auto metadata = StringToMetadataChange("user=" + authDisplayName + "\nemail=" + authUserEmail);
    auto call = Cloud().Upload(
        *reference, std::move(fileContents), std::move(metadata), [remotePath](size_t sent, size_t total) {
            VexilUtil::DebugLog(
                fmt::format("[in Process] Uploading {0}: {1} out of {2}", remotePath, sent, total));
        });
    co_await engine::Until([call] { return call->IsCompleted(); });
    if (call->IsFaulted()) {
        VexilUtil::DebugLogWarning("[UploadFromByte] " + call->Error());
        isErrorStopNetwork = true;
        co_return;
    }
    AddStatusText("-----Finished uploading---" + remotePath + "-----");
}

// Restore -------------------------------------------------------------------------------------

void GameDataManager::OnLoadData() {
    if (!CheckInternet()) return;
    if (!Cloud().CurrentUser()) {
        ShowShortMessage(kNotSignedIn);
        return;
    }
    AudioManager::Play(data::SFXKeyEnumData::OK);
    if (auto* screen = SettingAchieveManager::instance.Get(); screen && screen->gamedataWarningModal)
        screen->gamedataWarningModal->SetActive(true);
}

void GameDataManager::OnCloudStorageLoadData() {
    if (!Cloud().CurrentUser()) {
        OnSignIn();
        return;
    }
    if (restoring_) return;
    ShowWait(true);
    if (auto* screen = SettingAchieveManager::instance.Get(); screen && screen->gamedataWarningModal)
        screen->gamedataWarningModal->SetActive(false);
    loadRoutine_ = StartRoutine(LoadGameData());
}

engine::Routine GameDataManager::LoadGameData() {
    restoring_ = true;
    Before before{GlobalState::isLoaded,   save::LocalStorage::keyContent, platform::Preferences::Get("k"),
                  GlobalState::userStatus, GlobalState::settings,          GlobalState::savedSlotInfoList};
    GlobalState::isLoaded = false;
    failure_ = 0;
    download_.reset();
    written_.clear();
    co_await DownloadData();
    if (!download_) {
        EndRestore(before, failure_ ? failure_ : kTransferFailed);
        co_return;
    }
    // From here on this machine's saves change, and any fault puts them back.
    try {
        CloudArchive::MoveToArchive(Root());
    } catch (const std::exception& e) {
        VexilUtil::DebugLogWarning(std::string("[LoadGameData] ") + e.what());
        Rollback(before, kTransferFailed);
        co_return;
    }
    co_await engine::Until([this] { return CloudArchive::IsFileExist(Root()); });
    save::LocalStorage::keyContent = download_->key;
    platform::Preferences::Set("k", download_->key);
    platform::Preferences::Save();
    co_await WriteFiles();
    if (failure_) {
        Rollback(before, failure_);
        co_return;
    }
    // A file that came back but does not read is a fault like any other.
    auto userStatus = save::UserStatus::Load();
    auto settings = save::Settings::Load();
    if ((!userStatus && download_->hasUserStatus) || (!settings && download_->hasSettings)) {
        VexilUtil::DebugLogWarning("Exception -- a restored account file does not read");
        Rollback(before, kTransferFailed);
        co_return;
    }
    GlobalState::userStatus = userStatus ? userStatus : std::make_shared<save::UserStatus>();
    GlobalState::settings = settings ? settings : std::make_shared<save::Settings>();
    co_await engine::NextFrame();
    // The restored volumes and mutes are heard at once, as at start-up.
    if (auto* audio = AudioManager::instance.Get()) audio->ApplySettings();
    ShowWait(false);
    restoring_ = false;
    if (auto* scenes = MgmtScene::instance.Get())
        scenes->OnPushHistory(static_cast<int>(data::SceneEnumData::SaveSlot), true);
}

engine::Routine GameDataManager::DownloadData() {
    isErrorStopNetwork = false;
    for (auto* name : {&remoteKeyFileName, &remoteDataFileName}) {
        co_await GetContentFromRemote(*name);
        if (isErrorStopNetwork) {
            isErrorStopNetwork = false;
            failure_ = kTransferFailed;
            co_return;
        }
    }
    download_ = CheckDownload();
}

std::optional<GameDataManager::Download> GameDataManager::CheckDownload() {
    auto bad = [this](const std::string& why) -> std::optional<Download> {
        VexilUtil::DebugLogWarning("[DownloadData] " + why);
        AddStatusText("==> " + why);
        failure_ = kBadData;
        return std::nullopt;
    };
    Download download;
    auto keyJson = nlohmann::json::parse(resultFromRemote[remoteKeyFileName], nullptr, false);
    if (!keyJson.is_object() || !keyJson.contains("k") || !keyJson["k"].is_string() ||
        keyJson["k"].get<std::string>().empty())
        return bad("the key object holds no key");
    download.key = keyJson["k"].get<std::string>();
    auto text = DecryptWith(download.key, resultFromRemote[remoteDataFileName]);
    if (!text) return bad("the data object does not decrypt with its key");
    std::string why;
    auto bundle = GameDataFile::Parse(*text, &why);
    if (!bundle) return bad(why);
    fs::path root = Root();
    auto add = [&](const fs::path& file, const std::optional<std::string>& stored) {
        if (stored) download.files.emplace_back(file, *stored);
    };
    // The account files must read under the key, or the restored game would start afresh.
    for (auto* stored : {&bundle->SavedSlotInfoList, &bundle->Settings, &bundle->UserStatus})
        if (*stored) {
            auto plain = DecryptWith(download.key, **stored);
            if (!plain || !nlohmann::json::accept(*plain))
                return bad("an account file of the backup does not read");
        }
    download.hasUserStatus = bundle->UserStatus.has_value();
    download.hasSettings = bundle->Settings.has_value();
    add(root / "SavedSlotInfoList.kv", bundle->SavedSlotInfoList);
    add(root / "Settings.kv", bundle->Settings);
    add(root / "UserStatus.kv", bundle->UserStatus);
    for (auto& [id, slot] : bundle->slots) {
        fs::path folder = root / save::LocalStorage::slotRootDirName / std::to_string(id);
        add(folder / "AllyMinion.kv", slot.AllyMinion);
        add(folder / "Commander.kv", slot.Commander);
        add(folder / "Inventory.kv", slot.Inventory);
        add(folder / "Stage.kv", slot.Stage);
    }
    return download;
}

engine::Routine GameDataManager::WriteFiles() {
    platform::Files::CreateFolder(Root() / save::LocalStorage::slotRootDirName);
    for (auto& [file, text] : download_->files) {
        std::string error;
        if (!platform::Files::CreateFolder(file.parent_path()) ||
            !platform::Files::WriteAtomic(file, save::LocalStorage::EncodeFile(text), &error)) {
            VexilUtil::DebugLogWarning("[DownloadData] cannot write " + file.string() + ": " + error);
            failure_ = kTransferFailed;
            co_return;
        }
        written_.push_back(file);
        co_await engine::NextFrame();
    }
}

void GameDataManager::Rollback(const Before& before, int message) {
    fs::path root = Root();
    // Every slot folder now was written by the restore: the old ones are in the archive.
    platform::Files::DeleteFolder(root / save::LocalStorage::slotRootDirName);
    for (auto& file : written_) {
        platform::Files::Delete(file);
        platform::Files::Delete(fs::path(file.string() + ".unreadable"));
    }
    written_.clear();
    try {
        CloudArchive::MoveFromArchive(root);
    } catch (const std::exception& e) {
        VexilUtil::DebugLogWarning(std::string("[MoveFromArchive] ") + e.what());
    }
    save::LocalStorage::keyContent = before.keyContent;
    platform::Preferences::Set("k", before.preferenceKey.value_or(""));
    platform::Preferences::Save();
    GlobalState::userStatus = before.userStatus;
    GlobalState::settings = before.settings;
    GlobalState::savedSlotInfoList = before.slotList;
    EndRestore(before, message);
}

void GameDataManager::EndRestore(const Before& before, int message) {
    GlobalState::isLoaded = before.isLoaded;
    download_.reset();
    ShowWait(false);
    restoring_ = false;
    ShowShortMessage(message);
}

engine::Routine GameDataManager::GetContentFromRemote(std::string remotePath) {
    auto reference = GetStorageReference(remotePath);
    if (!reference) {
        AddStatusText("==> the account cannot name a cloud folder");
        lastCode_ = CloudStore::kRefused;
        isErrorStopNetwork = true;
        co_return;
    }
    AddStatusText("Downloading " + *reference);
    resultFromRemote.erase(remotePath);
    auto address = Cloud().GetDownloadUrl(*reference);
    co_await engine::Until([address] { return address->IsCompleted(); });
    if (address->IsFaulted()) {
        FailCallback(address->Code(), address->Error());
        VexilUtil::DebugLogWarning(fmt::format("[Fetch exception] {0}", address->Error()));
        lastCode_ = address->Code();
        isErrorStopNetwork = true;
        co_return;
    }
    // The status panel names the object, never its address.
    AddStatusText("[success] --- " + *reference);
    auto body = Cloud().Fetch(*address->Result());
    co_await engine::Until([body] { return body->IsCompleted(); });
    if (body->IsFaulted()) {
        VexilUtil::DebugLogWarning((body->Code() == CloudStore::kProtocolError ? "HTTP Error: " : "") +
                                   body->Error());
        lastCode_ = body->Code();
        isErrorStopNetwork = true;
        co_return;
    }
    resultFromRemote[remotePath] = *body->Result();
}

void GameDataManager::FailCallback(int code, const std::string& error) {
    AddStatusText(code == CloudStore::kNoSuchObject ? "==> Failed 존재하지 않음!" : "==> " + error);
}

// Developer operations ------------------------------------------------------------------------

void GameDataManager::TempToggleStatus() {
    statusArea->SetActive(!statusArea->ActiveSelf());
}

void GameDataManager::TempClearLog() {
    messages.clear();
    statusText->SetText("");
}

void GameDataManager::TempBackupGameData() {
    uploadRoutine_ = StartRoutine(UploadKeyAndGameData());
}

void GameDataManager::TempRestoreGameData() {
    restoreRoutine_ = StartRoutine(LoadGameData());
}

void GameDataManager::TempMoveToArchive() {
    CloudArchive::MoveToArchive(Root());
}

void GameDataManager::TempMoveFromArchive() {
    CloudArchive::MoveFromArchive(Root());
}

void GameDataManager::TempClearStorage() {
    save::LocalStorage::ClearData();
}

void GameDataManager::TempDownloadManually() {
    StartRoutine(OnCloudCheckStoragePath(inputField->text));
}

std::optional<fs::path> GameDataManager::ManualTarget(const std::string& uid, const std::string& address,
                                                      const fs::path& root) {
    if (!SafeName(uid)) return std::nullopt;
    auto at = address.find("/" + uid + "/");
    if (at == std::string::npos) return std::nullopt;
    fs::path tail = address.substr(at + uid.size() + 2);
    if (tail.empty() || tail.is_absolute()) return std::nullopt;
    fs::path base = root.lexically_normal();
    fs::path target = (base / tail).lexically_normal();
    auto inside = target.lexically_relative(base);
    if (inside.empty() || *inside.begin() == ".." || *inside.begin() == "." || target.filename().empty())
        return std::nullopt;
    return target;
}

engine::Routine GameDataManager::OnCloudCheckStoragePath(std::string address) {
    auto target = ManualTarget(authUid, address, platform::Files::DataRoot() / rootLocalStorageName);
    if (!target) {
        AddStatusText("----> refused: " + address + " would be written outside the saves");
        co_return;
    }
    if (!platform::Files::FolderExists(target->parent_path())) {
        AddStatusText("Creating a new directory -- " + target->parent_path().string());
        platform::Files::CreateFolder(target->parent_path());
    }
    auto location = Cloud().GetDownloadUrl(address);
    co_await engine::Until([location] { return location->IsCompleted(); });
    if (location->IsFaulted()) {
        FailCallback(location->Code(), location->Error());
        co_return;
    }
    auto body = Cloud().Fetch(*location->Result());
    co_await engine::Until([body] { return body->IsCompleted(); });
    if (body->IsFaulted()) {
        FailCallback(body->Code(), body->Error());
        co_return;
    }
    if (!platform::Files::WriteAtomic(*target, *body->Result())) {
        AddStatusText("==> cannot write " + target->string());
        co_return;
    }
    AddStatusText(fmt::format("----> Finished downloading file {0} (size: {1})", target->string(),
                              body->Result()->size()));
    std::string name = target->stem().string();
    if (name == "UserStatus") {
        if (auto loaded = save::UserStatus::Load()) GlobalState::userStatus = loaded;
    } else if (name == "Settings") {
        if (auto loaded = save::Settings::Load()) GlobalState::settings = loaded;
    }
}

} // namespace shell

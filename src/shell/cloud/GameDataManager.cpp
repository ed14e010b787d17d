/*
 * Runs the account, backup and restore actions of the game-data tab, mostly as routines waiting on
 * CloudStore calls. Transfers report through shared members: `isErrorStopNetwork` tells of a
 * failure and is cleared by the routine that awaited it, and downloaded bytes wait in
 * `resultFromRemote`. Transfers must therefore run one after another. A restore downloads and
 * checks, writes to staging, then swaps the files in; a failure ends in Rollback or EndRestore,
 * which put back the state saved in `Before`.
 */
#include "shell/cloud/GameDataManager.h"

#include "common/VexilUtil.h"
#include "data/GlobalState.h"
#include "engine/scene/StaticInstance.h"
#include "engine/scene/Value.h"
#include "engine/ui/EventSystem.h"
#include "platform/CloudStore.h"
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
#include "shell/cloud/CloudBackupRules.h"
#include "shell/cloud/RestoreSwap.h"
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

} // namespace

fs::path GameDataManager::Root() const {
    return fs::path(save::LocalStorage::GetStoragePath());
}

void GameDataManager::Awake() {
    engine::ClaimInstance(instance, this);
    resultFromRemote.clear();
    for (auto* popup : {loginPopup.Get(), waitPopup.Get(), logoutPopup.Get()})
        if (popup) popup->SetActive(false);
    // The account belongs to the platform and outlives this screen: the tab shows its state at once.
    cloudTicket_ = Cloud().Subscribe([this] { HandleAuthStateChanged(); });
    // Fills the tab from an account that is already signed in, without waiting for the store to
    // report a change.
    OnCloudCheckUser();
    // ReadBackup refuses every backup while the IV is absent, so it is loaded here if nothing has
    // done so yet.
    if (!save::LocalStorage::ivByteString) save::LocalStorage::GetIVContent();
}

void GameDataManager::OnDestroy() {
    // The subscribed callback captures this object, so it has to go before the object does.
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
    // The panel text is rebuilt from all kept messages on each call, every line preceded by a line
    // break. Without a panel the message is still logged and kept.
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
    // The conditional yields a temporary optional; binding it to a const reference keeps it alive
    // to the end of the method. With no user status or no stored address the field starts empty.
    const auto& last = GlobalState::userStatus ? GlobalState::userStatus->GoogleEmail() : std::nullopt;
    emailField->SetText(last.value_or(""));
    passwordField->SetText("");
    passwordRow->SetActive(Cloud().AsksPassword());
    txtLoginDesc->SetText(
        TextKey::Description(Cloud().AsksPassword() ? kServerAccountText : kFolderAccountText));
    loginPopup->SetActive(true);
}

void GameDataManager::OnConfirmSignIn() {
    std::string email = engine::Trim(emailField->text);
    // The password leaves the dialog at once: nothing keeps it but the store's sign-in.
    std::string password = passwordField->text;
    passwordField->SetText("");
    StartRoutine(CoSignIn(std::move(email), std::move(password)));
}

// The texts are taken by value because the routine goes on after its caller has returned;
// references to the caller's strings would dangle after the first wait. On success the dialog is
// not closed here: OnCloudCheckUser does that once it finds a user.
engine::Routine GameDataManager::CoSignIn(std::string email, std::string password) {
    ShowWait(true);
    auto call = Cloud().SignIn(email, password);
    // Overwrites the routine's copy, which would otherwise stay in its frame through the whole
    // wait. SignIn must therefore not go on reading the string by reference after it has returned.
    password.assign(password.size(), '\0');
    co_await engine::Until([call] { return call->IsCompleted(); });
    ShowWait(false);
    const auto* answer = call->Answer();
    // The answer can be missing without a fault being set, so both are tested before it is
    // dereferenced. The dialog closes on failure too, and a new try has to open it again.
    if (call->IsFaulted() || !answer) {
        AddStatusText(fmt::format("Got Error: {0} {1}", call->Code(), call->Error()));
        VexilUtil::DebugLogWarning("[SignIn] " + call->Error());
        loginPopup->SetActive(false);
        ShowShortMessage(call->Code() == CloudStore::kNotAuthenticated ? kWrongAccount
                         : call->Code() == CloudStore::kRefused        ? kNotAnAddress
                                                                       : kTransferFailed);
        co_return;
    }
    const auto& user = *answer;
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

// Copies the signed-in account into the fields that GetStorageReference builds cloud paths from,
// so it must run for the present user before any transfer. With nobody signed in it leaves those
// fields as they were: ask CurrentUser, not the fields, whether there is an account.
void GameDataManager::OnCloudCheckUser() {
    const auto& user = Cloud().CurrentUser();
    if (user) {
        authDisplayName = user->displayName;
        authUserEmail = user->email;
        authUid = user->uid;
        for (auto& line : {std::string("[User is already Logged in!]"), "UserID: " + authUid,
                           "Name: " + authDisplayName + " Email: " + authUserEmail})
            AddStatusText(line);
        // ShowSignInDialog later offers this address again, and OnSignInSilently signs in with it.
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
    // The account can have gone while the confirmation was open, so it is looked up again.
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
    return shell::StorageReference(authUserEmail, authUid, path);
}

// Gather throws when a record cannot be read; here that becomes an absent result, which the upload
// routine can answer with a message. The bundle is encrypted on top of texts that are already
// encrypted, and ReadBackup opens both layers with the one key uploaded beside it.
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

// The key object and the data object only work as a pair, since the data can be read only under
// the key stored with it. The key goes up first, then the data; the steps around them keep an
// older pair usable when one of the uploads fails.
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
        // A missing key object is normal for a first backup, which goes on without `previousKey`.
        // Any other failure stops here with the cloud unchanged, because the old key could not be
        // put back later.
        if (lastCode_ != CloudStore::kNoSuchObject) {
            ShowShortMessage(kTransferFailed);
            ShowWait(false);
            co_return;
        }
    } else {
        previousKey = resultFromRemote[remoteKeyFileName];
    }
    // ReadBackup looks the key up under this same member name. The comparison with `previousKey`
    // further down is on the exact text, indentation included, so a change of format would count
    // as a new key.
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
        // An unchanged key still fits the old data, and a first backup has no old key, so neither
        // sends anything. The outcome of putting the key back is not examined; the flag is cleared
        // so that it does not carry over into a later transfer.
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
        // Raised like a network fault, so that callers need only one check after the wait.
        isErrorStopNetwork = true;
        co_return;
    }
    AddStatusText(fmt::format("[UploadFromByte] Uploading From Byte to '{0}'", *reference));
    // A display name containing '=' makes a malformed line, which the parser drops; the object is
    // then uploaded without that entry.
    auto metadata = ParseMetadataLines("user=" + authDisplayName + "\nemail=" + authUserEmail);
    auto call = Cloud().Upload(
        *reference, std::move(fileContents), metadata, [remotePath](size_t sent, size_t total) {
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
    // Only opens the warning. The restore itself starts in OnCloudStorageLoadData, which closes
    // the warning again.
    if (auto* screen = SettingAchieveManager::instance.Get(); screen && screen->gamedataWarningModal)
        screen->gamedataWarningModal->SetActive(true);
}

void GameDataManager::OnCloudStorageLoadData() {
    if (!Cloud().CurrentUser()) {
        OnSignIn();
        return;
    }
    // A second restore would take the half-restored state as its `Before` and would share
    // `download_` and `failure_` with the first.
    if (restoring_) return;
    ShowWait(true);
    if (auto* screen = SettingAchieveManager::instance.Get(); screen && screen->gamedataWarningModal)
        screen->gamedataWarningModal->SetActive(false);
    loadRoutine_ = StartRoutine(LoadGameData());
}

// Runs a restore from download to the save-slot screen. Up to the swap the live files are
// untouched; from Begin on, each failing path has to go through Rollback, and each one before it
// at least through EndRestore, or `restoring_` would stay set and block the next try.
engine::Routine GameDataManager::LoadGameData() {
    restoring_ = true;
    // Taken before the first change, so that every way out can put it back. User status and
    // settings are held as pointers: replacing them in GlobalState can be undone, but an edit of
    // the same object in between could not.
    Before before{GlobalState::isLoaded,   save::LocalStorage::keyContent, platform::Preferences::Get("k"),
                  GlobalState::userStatus, GlobalState::settings,          GlobalState::savedSlotInfoList};
    // EndRestore puts this back after a failure; a successful restore leaves it false when it
    // moves on to the save-slot screen.
    GlobalState::isLoaded = false;
    failure_ = 0;
    download_.reset();
    co_await DownloadData();
    if (!download_) {
        // Nothing has been written yet, so no files need undoing. The transfer message stands in
        // when no step chose one of its own.
        EndRestore(before, failure_ ? failure_ : kTransferFailed);
        co_return;
    }
    // The backup is written beside the saves first, so that a kill while it is written leaves
    // this machine's saves untouched; the swap after it can be undone at the next start.
    co_await WriteFiles();
    if (failure_) {
        Rollback(before, failure_);
        co_return;
    }
    try {
        // The order matters. Begin is given the old key before anything moves, the live saves
        // leave before the staged ones come in, and the new key is installed before the loads
        // below, which have to read the restored files with it.
        RestoreSwap::Begin(before.preferenceKey.value_or(""));
        RestoreSwap::ArchiveLive(Root());
        RestoreSwap::MoveInStaged(Root());
        RestoreSwap::InstallKey(download_->key);
    } catch (const std::exception& e) {
        VexilUtil::DebugLogWarning(std::string("[LoadGameData] ") + e.what());
        Rollback(before, kTransferFailed);
        co_return;
    }
    // A file that came back but does not read is a fault like any other.
    auto userStatus = save::UserStatus::Load();
    auto settings = save::Settings::Load();
    // A file the backup did not hold may be missing; only one that it did hold counts as a fault.
    // This is tested before Finish, while GlobalState still points to the old objects.
    if ((!userStatus && download_->hasUserStatus) || (!settings && download_->hasSettings)) {
        VexilUtil::DebugLogWarning("Exception -- a restored account file does not read");
        // The storage set the backup's unreadable copy aside; it is not this machine's to keep.
        if (!userStatus) platform::Files::Delete(Root() / "UserStatus.kv.unreadable");
        if (!settings) platform::Files::Delete(Root() / "Settings.kv.unreadable");
        Rollback(before, kTransferFailed);
        co_return;
    }
    try {
        RestoreSwap::Finish();
    } catch (const std::exception& e) {
        VexilUtil::DebugLogWarning(std::string("[LoadGameData] ") + e.what());
        Rollback(before, kTransferFailed);
        co_return;
    }
    // Null here means that the backup had no such file, so a fresh object takes its place and the
    // pointer is never left null.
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
    // Key and data are fetched one after the other because they share the error flag. The first
    // failure ends the loop, so CheckDownload runs only when both objects have arrived.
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

// Judges the two objects entirely in memory, before any file is written. A backup that arrived but
// cannot be used sets kBadData, so the player sees a different message from that of a failed
// transfer.
std::optional<BackupDownload> GameDataManager::CheckDownload() {
    std::string why;
    auto download =
        ReadBackup(resultFromRemote[remoteKeyFileName], resultFromRemote[remoteDataFileName], Root(), why);
    if (!download) {
        VexilUtil::DebugLogWarning("[DownloadData] " + why);
        AddStatusText("==> " + why);
        failure_ = kBadData;
    }
    return download;
}

engine::Routine GameDataManager::WriteFiles() {
    if (!download_) co_return;
    fs::path root = Root();
    RestoreSwap::PrepareStaging(root);
    // The paths in `download_->files` are the final ones below the save root; Staged turns each
    // into its place in the staging folder. Parent folders are made per file, since slot files lie
    // deeper than account files.
    for (auto& [file, text] : download_->files) {
        fs::path staged = RestoreSwap::Staged(root, file);
        std::string error;
        if (!platform::Files::CreateFolder(staged.parent_path()) ||
            !platform::Files::WriteAtomic(staged, save::LocalStorage::EncodeFile(text), &error)) {
            VexilUtil::DebugLogWarning("[DownloadData] cannot write " + staged.string() + ": " + error);
            failure_ = kTransferFailed;
            co_return;
        }
        // Gives the frame back after each file. The loop is still iterating over
        // `download_->files` while suspended, so nothing may reset `download_` until this routine
        // has ended.
        co_await engine::NextFrame();
    }
}

void GameDataManager::Rollback(const Before& before, int message) {
    fs::path root = Root();
    try {
        // A failure in WriteFiles comes here before any swap has begun; Undo then has nothing to
        // reverse and the staging folder is what remains to be cleared away.
        if (!RestoreSwap::Undo(root)) platform::Files::DeleteFolder(root / RestoreSwap::kStagingDirName);
    } catch (const std::exception& e) {
        // The note of the swap stays, so the next start tries again.
        VexilUtil::DebugLogWarning(std::string("[MoveFromArchive] ") + e.what());
    }
    // The state in memory is put back even when Undo threw, so the running game goes on with the
    // key, account and settings it had before the restore.
    save::LocalStorage::keyContent = before.keyContent;
    GlobalState::userStatus = before.userStatus;
    GlobalState::settings = before.settings;
    GlobalState::savedSlotInfoList = before.slotList;
    EndRestore(before, message);
}

// The shared end of every failed restore, reached directly while the disk is untouched and through
// Rollback after that. It frees the screen and lets a new restore start before it shows the
// message.
void GameDataManager::EndRestore(const Before& before, int message) {
    GlobalState::isLoaded = before.isLoaded;
    download_.reset();
    ShowWait(false);
    restoring_ = false;
    ShowShortMessage(message);
}

// Works in two requests: the object's path is first exchanged for a download address, and that
// address is then fetched. On failure the reason is left in `lastCode_`, which is meaningful only
// while `isErrorStopNetwork` is set, as success does not reset it.
engine::Routine GameDataManager::GetContentFromRemote(std::string remotePath) {
    auto reference = GetStorageReference(remotePath);
    if (!reference) {
        AddStatusText("==> the account cannot name a cloud folder");
        // Set so that the caller does not judge by the code of an earlier request; a leftover
        // kNoSuchObject would look like a first backup to UploadKeyAndGameData.
        lastCode_ = CloudStore::kRefused;
        isErrorStopNetwork = true;
        co_return;
    }
    AddStatusText("Downloading " + *reference);
    // The old bytes go before the request is made, so a failed download cannot leave an earlier
    // one to be taken for the new.
    resultFromRemote.erase(remotePath);
    auto address = Cloud().GetDownloadUrl(*reference);
    co_await engine::Until([address] { return address->IsCompleted(); });
    const std::string* url = address->Answer();
    if (address->IsFaulted() || !url) {
        FailCallback(address->Code(), address->Error());
        VexilUtil::DebugLogWarning(fmt::format("[Fetch exception] {0}", address->Error()));
        lastCode_ = address->Code();
        isErrorStopNetwork = true;
        co_return;
    }
    // The status panel names the object, never its address.
    AddStatusText("[success] --- " + *reference);
    auto body = Cloud().Fetch(*url);
    co_await engine::Until([body] { return body->IsCompleted(); });
    const std::string* bytes = body->Answer();
    if (body->IsFaulted() || !bytes) {
        VexilUtil::DebugLogWarning((body->Code() == CloudStore::kProtocolError ? "HTTP Error: " : "") +
                                   body->Error());
        lastCode_ = body->Code();
        isErrorStopNetwork = true;
        co_return;
    }
    resultFromRemote[remotePath] = *bytes;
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

// The previous archive is deleted first, so running this twice in a row leaves an empty archive
// rather than the saves of the first run.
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

// Fetches a single object by a typed address and writes it straight into the save folder, without
// the staging and swap of a full restore. The target is settled before the request, so a refused
// address downloads nothing. It depends on `authUid`, which OnCloudCheckUser fills in.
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
    // The store is asked for the whole address, while the local path uses only the part after the
    // user id.
    auto location = Cloud().GetDownloadUrl(address);
    co_await engine::Until([location] { return location->IsCompleted(); });
    const std::string* url = location->Answer();
    if (location->IsFaulted() || !url) {
        FailCallback(location->Code(), location->Error());
        co_return;
    }
    auto body = Cloud().Fetch(*url);
    co_await engine::Until([body] { return body->IsCompleted(); });
    const std::string* bytes = body->Answer();
    if (body->IsFaulted() || !bytes) {
        FailCallback(body->Code(), body->Error());
        co_return;
    }
    if (!platform::Files::WriteAtomic(*target, *bytes)) {
        AddStatusText("==> cannot write " + target->string());
        co_return;
    }
    AddStatusText(
        fmt::format("----> Finished downloading file {0} (size: {1})", target->string(), bytes->size()));
    // Only these two files have their object in GlobalState renewed here, chosen by file name
    // alone. If the load gives nothing, the old object stays, so the pointer does not become null.
    std::string name = target->stem().string();
    if (name == "UserStatus") {
        if (auto loaded = save::UserStatus::Load()) GlobalState::userStatus = loaded;
    } else if (name == "Settings") {
        if (auto loaded = save::Settings::Load()) GlobalState::settings = loaded;
    }
}

} // namespace shell

#pragma once
/// GameDataManager: the game-data tab of the settings screen: signing in to a cloud account, and
/// backing the whole local save up to it or restoring it from there (for a new machine). One lives
/// in each settings scene; the account itself belongs to the platform and outlives the scene.
///
/// A restore touches nothing local until both cloud objects are downloaded, decrypted and read;
/// if anything fails after that, the saves, the key and the records in memory are put back as
/// they were, so a failed restore costs nothing and later progress is still saved.

#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Type.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "shell/cloud/CloudBackupRules.h"

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace save {
class Settings;
class UserStatus;
class SavedSlotInfoList;
} // namespace save

namespace shell {

class GameDataManager : public engine::Component {
public:
    static void Describe(engine::Type<GameDataManager>& type) {
        type.Field("rootLocalStorageName", &GameDataManager::rootLocalStorageName);
        type.Field("cantConnectionNetworkTxtId", &GameDataManager::cantConnectionNetworkTxtId);
        auto status = type.Below("/Canvas/Contents/TEMP_Status");
        status.Child("statusArea", &GameDataManager::statusArea, ".")
            .Child("statusText", &GameDataManager::statusText, "ScrollLog/Viewport/Content")
            .Child("inputField", &GameDataManager::inputField, "InputFieldLoadPath");
        auto account = type.Below("/Canvas/Contents/Tab4_gamedata/data");
        account.Child("accountLoggedIn", &GameDataManager::accountLoggedIn, "accountLoggedIn")
            .Child("accountLoggedOut", &GameDataManager::accountLoggedOut, "accountLoggedOut")
            .Child("txtUserInfo", &GameDataManager::txtUserInfo, "accountLoggedIn/userInfo/Text");
        auto modals = type.Below("/Canvas/ModalGrp");
        modals.Child("loginPopup", &GameDataManager::loginPopup, "loginPopup")
            .Child("waitPopup", &GameDataManager::waitPopup, "waitPopup")
            .Child("logoutPopup", &GameDataManager::logoutPopup, "popupLogout");
        auto login = type.Below("/Canvas/ModalGrp/loginPopup/frame/body");
        login.Child("emailField", &GameDataManager::emailField, "fields/email/TextBox")
            .Child("passwordField", &GameDataManager::passwordField, "fields/password/TextBox")
            .Child("passwordRow", &GameDataManager::passwordRow, "fields/password")
            .Child("txtLoginDesc", &GameDataManager::txtLoginDesc, "desc");
        // clang-format off
        type.Operation("OnSignIn", &GameDataManager::OnSignIn);
        type.Operation("OnConfirmSignIn", &GameDataManager::OnConfirmSignIn);
        type.Operation("OnCancelSignIn", &GameDataManager::OnCancelSignIn);
        type.Operation("OnSignOut", &GameDataManager::OnSignOut);
        type.Operation("OnCancelSignOut", &GameDataManager::OnCancelSignOut);
        type.Operation("OnConfirmSignOut", &GameDataManager::OnConfirmSignOut);
        type.Operation("OnSaveData", &GameDataManager::OnSaveData);
        type.Operation("OnLoadData", &GameDataManager::OnLoadData);
        type.Operation("OnSignInSilently", &GameDataManager::OnSignInSilently);
        type.Operation("OnGamesSignIn", &GameDataManager::OnGamesSignIn);
        type.Operation("OnDisconnect", &GameDataManager::OnDisconnect);
        type.Operation("TempToggleStatus", &GameDataManager::TempToggleStatus);
        type.Operation("TempClearLog", &GameDataManager::TempClearLog);
        type.Operation("TempBackupGameData", &GameDataManager::TempBackupGameData);
        type.Operation("TempRestoreGameData", &GameDataManager::TempRestoreGameData);
        type.Operation("TempMoveToArchive", &GameDataManager::TempMoveToArchive);
        type.Operation("TempMoveFromArchive", &GameDataManager::TempMoveFromArchive);
        type.Operation("TempClearStorage", &GameDataManager::TempClearStorage);
        type.Operation("TempDownloadManually", &GameDataManager::TempDownloadManually);
        // clang-format on
    }

    static inline engine::Ref<GameDataManager> instance;

    std::string rootLocalStorageName = "Kestrava";
    std::map<std::string, std::string> resultFromRemote;
    engine::Ref<engine::Object> statusArea;
    engine::Ref<engine::ui::Text> statusText;
    engine::Ref<engine::ui::InputField> inputField;
    std::string fileExt = ".kv";
    std::string remoteKeyFileName = "key" + fileExt;
    std::string remoteDataFileName = "data" + fileExt;
    std::string archiveDirName = "archive";
    std::string authUserEmail, authUid, authDisplayName;
    engine::Ref<engine::Object> accountLoggedIn, accountLoggedOut;
    engine::Ref<engine::ui::Text> txtUserInfo;
    engine::Ref<engine::Object> loginPopup, waitPopup, logoutPopup;
    engine::Ref<engine::ui::InputField> emailField, passwordField;
    engine::Ref<engine::Object> passwordRow;
    engine::Ref<engine::ui::Text> txtLoginDesc;
    bool isErrorStopNetwork = false;
    int cantConnectionNetworkTxtId = 2;
    std::vector<std::string> messages;

    void Awake() override;
    void OnDestroy() override;

    // Account.
    void OnSignIn();
    void OnGoogleSignIn();
    /// The sign-in dialog's OK: checks the typed account with the cloud.
    void OnConfirmSignIn();
    void OnCancelSignIn();
    void HandleAuthStateChanged() { OnCloudCheckUser(); }
    void OnCloudCheckUser();
    void OnSignOut();
    void OnCancelSignOut();
    void OnConfirmSignOut();
    void OnGoogleSignOut();
    // Developer buttons of the status panel: sign in again with the last account without asking,
    // open the account dialog without the player's checks, and drop the account.
    void OnSignInSilently();
    void OnGamesSignIn();
    void OnDisconnect();
    bool CheckInternet();
    void ShowShortMessage(int shortMsgID);
    void AddStatusText(const std::string& text);

    // Backup and restore.
    void OnSaveData();
    void OnLoadData();
    /// The warning dialog's OK.
    void OnCloudStorageLoadData();
    /// The relative path of an object of the signed-in account, or absent when the e-mail or the
    /// user id could not safely name a folder.
    std::optional<std::string> GetStorageReference(const std::string& path) const;
    /// The bundle of every local save file, encrypted; absent when the cipher is not ready or a
    /// file cannot be read.
    std::optional<std::string> GatherFilesAndZip();

    // Developer operations of the status panel.
    void TempToggleStatus();
    void TempClearLog();
    void TempBackupGameData();
    void TempRestoreGameData();
    void TempMoveToArchive();
    void TempMoveFromArchive();
    void TempClearStorage();
    void TempDownloadManually();

private:
    /// What a restore must be able to put back.
    struct Before {
        bool isLoaded = false;
        std::optional<std::string> keyContent, preferenceKey;
        std::shared_ptr<save::UserStatus> userStatus;
        std::shared_ptr<save::Settings> settings;
        std::shared_ptr<save::SavedSlotInfoList> slotList;
    };

    engine::Routine CoSignIn(std::string email, std::string password);
    void ShowSignInDialog();
    engine::Routine OnCloudStorageSaveData();
    engine::Routine UploadKeyAndGameData();
    engine::Routine UploadFromByte(std::string remotePath, std::string fileContents);
    engine::Routine LoadGameData();
    engine::Routine DownloadData();
    engine::Routine WriteFiles();
    engine::Routine GetContentFromRemote(std::string remotePath);
    engine::Routine OnCloudCheckStoragePath(std::string address);
    void FailCallback(int code, const std::string& error);
    /// Reads the two downloaded objects; on a fault sets `failure` and returns absent.
    std::optional<BackupDownload> CheckDownload();
    void Rollback(const Before& before, int message);
    void EndRestore(const Before& before, int message);
    void ShowWait(bool shown);
    std::filesystem::path Root() const;

    int cloudTicket_ = 0;
    bool restoring_ = false;
    int failure_ = 0;  // the message a failed step of a restore asks for
    int lastCode_ = 0; // the cloud's code of the last failed download
    std::optional<BackupDownload> download_;
    engine::RoutineHandle uploadRoutine_, loadRoutine_, restoreRoutine_;
};

} // namespace shell

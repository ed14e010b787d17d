#pragma once
/// LocalStorage: the encrypted save-file engine. A record's JSON (with its observable containers
/// moved to top-level "observable_" keys) is encrypted with AES-256-CBC under the SHA-256 of the
/// install's key text and the packaged IV, Base64-encoded and written with a 7-bit-group length
/// prefix. Files are replaced atomically; an unreadable file is set aside and reads as absent.

#include "engine/routines/Routine.h"
#include "save/StorageType.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace save {

class LocalStorage {
public:
    static inline const std::string rootName = "Kestrava";
    static inline std::string rootPath;
    static inline const std::string slotRootDirName = "slots";
    static inline std::optional<std::string> keyContent;
    static inline std::optional<std::vector<std::uint8_t>> ivByteString;

    enum class Mode { Load = 0, Save = 1 };

    /// What the player is told about the saves: each is shown by the screens' notice (see
    /// `onNotice`), the details go to the log.
    enum class Notice {
        KeyNotStored,   // the save key could not be stored: nothing is saved this run
        SaveFailed,     // a record could not be written
        FolderReadOnly, // a record could not be written because its folder refuses writes
        DiskFull,       // a record could not be written because the disk is full
        SetAside,       // a damaged save file was moved aside and a fresh record took its place
    };
    /// Set by the screens; called on the main thread, possibly before any screen can show it.
    static inline std::function<void(Notice)> onNotice;
    static void Notify(Notice notice);

    /// Why nothing may be written this run (the key could not be stored), or absent.
    static inline std::optional<std::string> savingOff;
    /// The second place the key is kept, beside the preferences, so that a lost or damaged
    /// preferences file does not make every save unreadable.
    static std::filesystem::path KeyCopyPath();

    static std::string GetStoragePath();
    static std::filesystem::path FilePath(StorageType::Type type, int slotIndex);
    static bool CheckFilePath(StorageType::Type type, int slotIndex);

    /// While set, no save file is written: a write leaves the file as it was and reports success,
    /// and the records play on in memory only. A designers' test bench sets it for its battle.
    static inline bool writesHeld = false;

    /// Writes a record given as its JSON text. False (old file untouched) when the IV is not
    /// loaded yet or the write failed; a failure is logged.
    static bool SaveData(const std::string& recordJson, StorageType::Type type, int slotIndex);
    /// The same write for text already in the file's layout (a record's `ToSaveText`).
    static bool SaveText(const std::string& fileText, StorageType::Type type, int slotIndex);
    /// The record's JSON text with its containers back in place, or absent when the file is
    /// missing or unreadable (an unreadable file is logged and kept beside, renamed). Before the
    /// key set-up has finished nothing reads: that is logged as an error and the file stays put.
    static std::optional<std::string> LoadData(StorageType::Type type, int slotIndex);
    /// A record read with `parse` from its file's JSON, or none. A file whose JSON holds a value
    /// of the wrong type (the parse throws) is set aside like any other damaged file.
    template <class Parse>
    static auto LoadRecord(StorageType::Type type, int slotIndex, Parse parse) -> decltype(parse("")) {
        auto text = LoadData(type, slotIndex);
        if (!text) return nullptr;
        try {
            return parse(*text);
        } catch (const std::exception& e) {
            SetAside(type, slotIndex, e.what());
            return nullptr;
        }
    }
    /// Renames a damaged file out of the way (kept for a later look, never over an earlier one)
    /// and logs why. A file that cannot be moved is never written over for the rest of the run.
    static void SetAside(StorageType::Type type, int slotIndex, const std::string& fault);

    static std::optional<std::string> Encrypt(const std::string& text);
    static std::optional<std::string> Decrypt(const std::string& base64);
    static std::string GenerateKeyContent(int size);

    /// Prepares IV and key. The key is the stored one, or the copy kept beside it, whichever
    /// reads the saves; a first visit with no save to read makes a new one. A key that cannot be
    /// stored turns saving off for the run (`savingOff`) and tells the player.
    static engine::Routine SetKeyIVContent(bool isFirstVisit);
    /// The same set-up at once, for callers without a frame loop (the IV is a packaged file).
    static void PrepareKeyAndIV(bool isFirstVisit);
    static void GetIVContent(const std::function<void(const std::vector<std::uint8_t>&)>& callback = {});
    /// Reads a text file and hands its text to `callback`; a path holding "://" is an address and
    /// is fetched by a web request. A failure is logged and the callback is not called.
    static engine::Routine Fetch(std::string filePath, std::function<void(const std::string&)> callback);
    static bool RemoveSlotData(int slotId);
    static void ClearData();

    // The file layout and the container moves, public for the cloud copy and the tests.
    static std::string EncodeFile(const std::string& text);
    static std::optional<std::string> DecodeFile(const std::string& bytes);
    /// The dotted paths of the record's containers that the file keeps under top-level keys.
    static const std::vector<std::string>& ObservablePaths(StorageType::Type type);
    static std::string ParseDataToSave(StorageType::Type type, const std::string& json, Mode mode);
    static std::string ParseDataToLoad(StorageType::Type type, const std::string& json);

    /// While a record is being read its setters must not write files.
    static bool IsReading() { return readingDepth > 0; }
    struct ReadingScope {
        ReadingScope() { ++readingDepth; }
        ~ReadingScope() { --readingDepth; }
    };

    /// Stores the key in the preferences and in its copy in the data folder; false, with saving
    /// turned off and the player told, when neither holds it.
    static bool StoreKey(const std::string& key);

private:
    static void ChooseKey(bool isFirstVisit);
    static inline int readingDepth = 0;
};

} // namespace save

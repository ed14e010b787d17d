#pragma once
/// RestoreSwap: puts a downloaded backup in place of this machine's saves so that the game can
/// be killed at any moment and still find, at its next start, either the old saves under the
/// old key or the new saves under the new key, never a mix that no key reads.
///
/// The backup's files are first written to a staging folder beside the saves, where a kill only
/// leaves litter. The swap itself is noted in the preferences before it begins (the old key, and
/// whether the old saves have all gone to the archive), and `Undo` at the next start reads that
/// note and puts the old saves and key back. A swap is done once `Finish` has dropped the note.

#include <filesystem>
#include <string>

namespace shell {

class RestoreSwap {
public:
    static constexpr const char* kStagingDirName = "incoming";

    /// Where the backup's copy of `file` (a save file below `root`) waits before the swap.
    static std::filesystem::path Staged(const std::filesystem::path& root, const std::filesystem::path& file);
    /// Clears what an earlier, unfinished staging left behind; the archive of an earlier restore
    /// goes too, so that nothing older than this machine's saves can come back in an undo.
    static void PrepareStaging(const std::filesystem::path& root);

    /// The swap, in order. Each step throws when the files cannot move; the caller then undoes.
    static void Begin(const std::string& oldKey);
    static void ArchiveLive(const std::filesystem::path& root);
    static void MoveInStaged(const std::filesystem::path& root);
    static void InstallKey(const std::string& newKey);
    static void Finish();

    /// Puts back the old saves and key of a swap that did not finish; true when there was one.
    /// Safe to run again when it is itself cut short.
    static bool Undo(const std::filesystem::path& root);
};

} // namespace shell

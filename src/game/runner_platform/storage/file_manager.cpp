/*
 * Maps the names that the game uses to places on disk, and reads, writes and fetches what is
 * stored there. Records go through Read and Write, which choose encryption by the ending of the
 * requested name and share one cached cipher. Pictures take another path: their name becomes an
 * address, and a coroutine loads it and hands the decoded texture to a callback.
 */
#include "game/runner_platform/storage/file_manager.h"

#include "base/crypto.h"
#include "base/files.h"
#include "base/log.h"
#include "base/text.h"
#include "engine/net/http.h"
#include "engine/render/picture_header.h"
#include "engine/render/texture.h"
#include "engine/scene/resources.h"
#include "engine/storage/paths.h"
#include "game/runner_platform/utils/data_utils.h"

namespace runner {
namespace {

// This must be asked with the requested name and not the stored one, since ".wtf" isn't among the
// endings. The comparison is case-sensitive.
bool IsEncrypted(const std::string& fileName) {
    return fileName.ends_with(".json") || fileName.ends_with(".xml") || fileName.ends_with(".txt");
}

// "GameSave.json" becomes "GameSave.wtf". Names that differ only in these endings share a file:
// "a.json" and "a.txt" both become "a.wtf".
std::string StoredName(const std::string& fileName) {
    return IsEncrypted(fileName) ? fileName.substr(0, fileName.rfind('.')) + ".wtf" : fileName;
}

// None comes back only for a "Content" file that isn't found. The other two kinds of name are
// turned into an address without checking that anything is there.
std::optional<std::string> ImageAddress(const std::string& fileName) {
    if (fileName.starts_with('@')) return FileManager::GetStreamedFileURL(fileName);
    if (fileName.starts_with("http:") || fileName.starts_with("https:")) return fileName;
    return FileManager::GetFileUrl("Content/" + fileName);
}

}  // namespace

std::filesystem::path FileManager::StoredPath(const std::string& fileName) {
    return Paths::Data() / StoredName(fileName);
}

std::optional<std::filesystem::path> FileManager::GetFilePath(const std::string& fileName) {
    for (const std::filesystem::path& folder : {Paths::Data(), Resources::Folder()}) {
        for (const std::string& name : {StoredName(fileName), fileName}) {
            if (FileExists(folder / name)) return folder / name;
        }
    }
    return std::nullopt;
}

std::optional<std::string> FileManager::GetFileUrl(const std::string& fileName) {
    const std::optional<std::filesystem::path> path = GetFilePath(fileName);
    return path ? std::optional(ZentavoUtils::FileUrl(*path)) : std::nullopt;
}

std::string FileManager::GetStreamedFileURL(const std::string& fileName) {
    // The substr drops the leading "@", so the name must not be empty.
    return ZentavoUtils::FileUrl(Resources::Folder() / fileName.substr(1));
}

// Deriving the key takes a while, so it is kept for as long as the device's pass phrase stays the same.
const AesCipher& FileManager::GetDecryptor() {
    static std::string phrase;
    static std::optional<AesCipher> cipher;
    std::string current = ZentavoUtils::SecretEncryptionKey();
    // The phrase is compared at each call, so a change of it replaces the cipher. The returned
    // reference is to that one static object and is meant for immediate use.
    if (!cipher || current != phrase) {
        phrase = std::move(current);
        cipher.emplace(AesCipher::FromPassword(phrase, phrase, ZentavoUtils::kKeyIterations, Padding::AnsiX923));
    }
    return *cipher;
}

// For a missing file parse isn't called at all, which is how GetJSONObject comes to return none.
// Only the data folder is searched, not the resources.
void FileManager::Read(const std::string& fileName, const std::function<void(std::string_view)>& parse) {
    const std::filesystem::path file = StoredPath(fileName);
    if (!FileExists(file)) return;
    const std::string stored = ReadFile(file);
    try {
        // A FormatError from decrypting and one from parse end the same way. The text may be a
        // temporary that lives only for this call, so parse must not keep the view.
        parse(IsEncrypted(fileName) ? AsText(GetDecryptor().Decrypt(stored)) : stored);
    } catch (const FormatError& error) {
        // Kept, rather than deleted, so that a player or a later build can still recover it.
        const std::optional<std::filesystem::path> aside = SetAside(file);
        Log::Warning(Concat(file.string(), " cannot be read (", error.what(), ")",
                            aside ? Concat(", and has been set aside as ", aside->string()) : ""));
    }
}

void FileManager::Write(const std::string& fileName, const std::string& text) {
    // The mark is put in front before encryption, so it is part of the encrypted text.
    const std::string marked = Concat(kByteOrderMark, text);
    ReplaceFileOrThrow(StoredPath(fileName), IsEncrypted(fileName) ? GetDecryptor().Encrypt(marked) : ToBytes(marked));
}

void FileManager::GetImageFileAsync(const std::string& fileName, ContentRecievedDelegate<Ref<Texture>> func) {
    Start(GetImageFileRoutine(fileName, std::move(func)));
}

// Both parameters are copies, because the routine goes on after GetImageFileAsync has returned.
Routine FileManager::GetImageFileRoutine(std::string fileName, ContentRecievedDelegate<Ref<Texture>> func) {
    Ref<Texture> image;
    if (const std::optional<std::string> url = ImageAddress(fileName)) {
        // File access is allowed only when the address itself begins with "file:", so a web
        // address is requested without it. The size limit applies to both.
        const HttpResponse response =
            co_await Http::Send({.url = *url, .allowFiles = url->starts_with("file:"), .mostBytes = kMostPictureBytes});
        if (response.Succeeded()) {
            image = Texture::Decode(response.body);
        } else {
            Log::Info("error of load : " + response.error);
        }
    }
    // The callback gets the name as it was requested, not the address, so a caller with several
    // pictures under way can match them. An unknown file and a failed load arrive here too, with
    // an empty image.
    Call(func, fileName, image);
}

}  // namespace runner

// The runner's one door to files. A record whose name ends in ".json", ".xml" or ".txt" is stored encrypted, with
// ".wtf" in place of that ending; docs/runner-saves.md has the format. The component itself is needed only to load
// pictures.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "base/record.h"
#include "engine/scene/component.h"

class AesCipher;
class Texture;

namespace runner {

template <class T>
using ContentRecievedDelegate = std::function<void(const std::string& fileName, T fileContent)>;

class FileManager : public Component {
public:
    static inline Ref<FileManager> Instance;

    // The first that exists of: the encrypted and the plain name in the data folder, then the same among the resources.
    static std::optional<std::filesystem::path> GetFilePath(const std::string& fileName);
    static std::optional<std::string> GetFileUrl(const std::string& fileName);
    // The address of a packaged file, for a name that begins with "@".
    static std::string GetStreamedFileURL(const std::string& fileName);
    // Where a record of this name is stored.
    static std::filesystem::path StoredPath(const std::string& fileName);

    // None for a missing file, and for a damaged one, which is logged and set aside. `content` looks in the "Content"
    // folder. Throws FileError when the file is there but cannot be opened.
    template <class T>
    static std::optional<T> GetJSONObject(const std::string& fileName, bool content = false) {
        std::optional<T> record;
        Read(content ? "Content/" + fileName : fileName,
             [&](std::string_view text) { record = FromJson<std::optional<T>>(text); });
        return record;
    }

    // Throws FileError, and then leaves the old file.
    template <class T>
    static void SaveJSONObject(const std::string& fileName, const T& content) {
        Write(fileName, ToJson(content));
    }

    // The name is "@" and a packaged file, a web address, or a file of the "Content" folder. The texture is empty when
    // there is no such picture.
    void GetImageFileAsync(const std::string& fileName, ContentRecievedDelegate<Ref<Texture>> func);

private:
    void AtCreation() override { Instance = this; }

    static const AesCipher& GetDecryptor();
    static void Read(const std::string& fileName, const std::function<void(std::string_view)>& parse);
    static void Write(const std::string& fileName, const std::string& text);

    Routine GetImageFileRoutine(std::string fileName, ContentRecievedDelegate<Ref<Texture>> func);
};

}  // namespace runner

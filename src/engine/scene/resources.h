// The packaged resources, by path. They are baked from assets/ into share/brickmoor beside the program's folder.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/scene/asset.h"
#include "engine/scene/routine.h"
#include "engine/scene/time.h"

// A load that ends in a later frame: poll IsDone or `co_await` it, then take the Result.
template <class T>
class Loading {
public:
    explicit Loading(std::function<T()> load) : load_(std::move(load)) {}

    bool IsDone() const { return Time::FrameNumber() > frame_; }
    float Progress() const { return IsDone() ? 1 : 0; }
    T Result() const { return load_(); }

    Wait operator co_await() const {
        return Until([this] { return IsDone(); });
    }

private:
    std::function<T()> load_;
    int64_t frame_ = Time::FrameNumber();
};

class Template;

class Resources {
public:
    static const std::filesystem::path& Folder();
    static void SetFolder(std::filesystem::path folder);

    // The content of the file with exactly this path.
    static std::optional<std::string> Bytes(std::string_view path);
    // The same, where the path may leave out ".txt", ".json" or ".csv".
    static std::optional<std::string> Text(std::string_view path);

    // Each asset is read once and shared. T needs `static Ref<T> ReadPackaged(const std::string& path)`, which gives an
    // empty Ref for an unknown path. Find passes that on, and Load throws.
    template <class T>
    static Ref<T> Find(std::string_view path) {
        return FindAsset(typeid(T), path, Read<T>).template As<T>();
    }
    template <class T>
    static Ref<T> Load(std::string_view path) {
        if (Ref<T> found = Find<T>(path)) return found;
        ThrowMissing(path);
    }

    static Loading<Template> TemplateLater(std::string path);
    static Loading<std::optional<std::string>> TextLater(std::string path);

    // Lets go of the assets that nothing else refers to.
    static void UnloadUnused();

private:
    using Reader = Ref<Asset> (*)(const std::string& path);

    template <class T>
    static Ref<Asset> Read(const std::string& path) {
        return T::ReadPackaged(path);
    }
    static Ref<Asset> FindAsset(std::type_index type, std::string_view path, Reader read);
    [[noreturn]] static void ThrowMissing(std::string_view path);
};

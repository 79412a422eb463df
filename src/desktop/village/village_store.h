// The villages that players have shared, with their likes and views, in one SQLite file. Not for several threads at
// once.
//
// An owner's id is public, as every list shows it, so a village belongs to the first secret that an upload under its id
// brought; the packaged villages belong to secrets that nobody has. A secret is kept only as its SHA-256 digest. An
// empty secret is none: a caller without one may still share under an id that no secret holds, and changes no count.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;
class Json;

namespace desktop {

struct Village {
    std::string userid, name, platform, country, savepoint;
    int likes = 0;
    int views = 0;
    int64_t upload = 0;  // rises with every upload of any village
    bool likedByAsker = false;
};

enum class VillageOrder { Newest, MostLiked, HighestScore };

struct VillageQuery {
    VillageOrder order = VillageOrder::Newest;
    int page = 1;
    std::string askerId;
    std::string namePart;  // empty for all villages
};

// Every operation throws std::runtime_error when the database fails.
class VillageStore {
public:
    static constexpr int kPageSize = 50;

    enum class File { Archive, Avatar };

    explicit VillageStore(const std::filesystem::path& file);

    static constexpr int kViewSeconds = 60 * 60;  // a caller's views of a village count once in this time

    // Replaces the owner's village, and keeps its likes and views. Without an avatar, the old one stays. False, and
    // nothing changes, when the id belongs to another secret than the one given.
    bool Save(const Village& village, const std::string& archive, const std::optional<std::string>& avatar,
              const std::string& secret);
    // Adds the villages that `folder` lists in villages.json, each with its <userid>.zip and <userid>.jpg, unless they
    // are already there.
    void Seed(const std::filesystem::path& folder);

    std::vector<Village> List(const VillageQuery& query);
    int PageCount(const std::string& namePart);
    std::optional<Village> Find(const std::string& userid);
    std::optional<std::string> Read(int64_t upload, File file);

    // Both are false, and count nothing, for an unknown village and for a caller without a secret. A like counts once
    // for each secret and each player, and a view once in kViewSeconds for each secret.
    bool Like(const std::string& userid, const std::string& playerId, const std::string& secret);
    bool View(const std::string& userid, const std::string& secret);

private:
    class Statement;

    void Execute(const char* sql);
    // Commits what `work` did, or undoes it when it throws.
    template <class Work>
    auto InTransaction(Work work);
    void SeedFrom(const std::filesystem::path& folder, const Json& list);
    void Replace(const Village& village, const std::string& archive, const std::optional<std::string>& avatar);
    bool MayUpload(const std::string& userid, const std::string& secret);

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
};

}  // namespace desktop

// The villages that players have shared, with their likes and views, in one SQLite file. Not for several threads at
// once.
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

    // Replaces the owner's village, and keeps its likes and views. Without an avatar, the old one stays.
    void Save(const Village& village, const std::string& archive, const std::optional<std::string>& avatar);
    // Adds the villages that `folder` lists in villages.json, each with its <userid>.zip and <userid>.jpg, unless they
    // are already there.
    void Seed(const std::filesystem::path& folder);

    std::vector<Village> List(const VillageQuery& query);
    int PageCount(const std::string& namePart);
    std::optional<Village> Find(const std::string& userid);
    std::optional<std::string> Read(int64_t upload, File file);

    // Both are false for an unknown village, and the first also when this player has liked it before.
    bool Like(const std::string& userid, const std::string& playerId);
    bool View(const std::string& userid);

private:
    class Statement;

    void Execute(const char* sql);
    void SeedFrom(const std::filesystem::path& folder, const Json& list);

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
};

}  // namespace desktop

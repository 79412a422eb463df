/*
 * Keeps shared villages, their owners and their likes and views in one SQLite database. Statement
 * prepares, binds and steps a single query and throws on any error; InTransaction groups several,
 * so that a failure undoes them together. Secrets are reduced to hashes before they reach a table:
 * an upload is checked against the owner's hash, while likes and views are limited by the hash of
 * whoever sends them. Lists and lookups share kSelect, whose columns ToVillage reads by position.
 */
#include "desktop/village/village_store.h"

#include <sqlite3.h>

#include "base/clock.h"
#include "base/crypto.h"
#include "base/files.h"
#include "base/json.h"

namespace desktop {
namespace {

// A village uploaded again gets a new row, and AUTOINCREMENT never hands out an old number again,
// so an upload number stands for one upload for good. The other tables go by userid and so outlive
// the replacement. The trigger alone raises the like count; an ignored duplicate inserts no row
// and does not fire it.
constexpr auto kSchema = R"(
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = NORMAL;
    CREATE TABLE IF NOT EXISTS villages (
        upload INTEGER PRIMARY KEY AUTOINCREMENT, userid TEXT UNIQUE, name TEXT, platform TEXT, country TEXT,
        savepoint TEXT, likes INTEGER, views INTEGER, avatar BLOB, archive BLOB);
    CREATE TABLE IF NOT EXISTS likes (userid TEXT, player TEXT, PRIMARY KEY (userid, player)) WITHOUT ROWID;
    CREATE TRIGGER IF NOT EXISTS count_like AFTER INSERT ON likes BEGIN
        UPDATE villages SET likes = likes + 1 WHERE userid = new.userid;
    END;
    CREATE TABLE IF NOT EXISTS owners (userid TEXT PRIMARY KEY, secret_hash BLOB NOT NULL) WITHOUT ROWID;
    CREATE TABLE IF NOT EXISTS liked_by (userid TEXT, secret_hash BLOB, PRIMARY KEY (userid, secret_hash)) WITHOUT ROWID;
    CREATE TABLE IF NOT EXISTS viewed_by (
        userid TEXT, secret_hash BLOB, seconds INTEGER, PRIMARY KEY (userid, secret_hash)) WITHOUT ROWID;)";

// ?1 is the player who asks.
constexpr std::string_view kSelect = R"(
    SELECT userid, name, platform, country, savepoint, likes, views, upload,
           EXISTS (SELECT 1 FROM likes WHERE likes.userid = villages.userid AND player = ?1)
    FROM villages )";

// In the order of VillageOrder.
constexpr std::array kOrders{"upload DESC", "likes DESC, upload DESC", "likes + views DESC, upload DESC"};

// Makes BindAt store a string's bytes as a blob and not as text, and allows NULL. It borrows the
// string, which must live until it is bound.
struct Blob {
    const std::string* bytes;  // null for none
};

constexpr size_t kSecretBytes = 32;

// An empty secret has a hash like any other, so callers have to test for it themselves.
Bytes HashOf(const std::string& secret) { return Sha256(ByteView(secret)); }

}  // namespace

// One prepared query, finalized on destruction. It uses the store's connection and must not
// outlive it.
class VillageStore::Statement {
public:
    template <class... Values>
    Statement(VillageStore& store, const std::string& sql, const Values&... values)
        : connection_(store.connection_.get()) {
        sqlite3_stmt* statement = nullptr;
        Check(sqlite3_prepare_v2(connection_, sql.c_str(), -1, &statement, nullptr));
        // A failed prepare leaves the pointer null, so the throw in the line before leaks nothing.
        statement_.reset(statement);
        // The comma fold runs from left to right, so the first value goes to ?1, the second to ?2.
        // Queries without values leave the index unused.
        [[maybe_unused]] int index = 0;
        (Check(BindAt(++index, values)), ...);
    }

    // True while there is a row to read.
    bool Step() { return Check(sqlite3_step(statement_.get())) == SQLITE_ROW; }
    // The count belongs to the connection's latest finished change, so it is read right after this
    // statement has run and before another can replace it. Changes made by triggers are not in it.
    bool ChangesRows() { return !Step() && sqlite3_changes(connection_) > 0; }

    int64_t Number(int column) const { return sqlite3_column_int64(statement_.get(), column); }
    // Reading by length keeps zero bytes inside archives and pictures. NULL and an empty blob both
    // come back as a null pointer, and so as "".
    std::string Text(int column) const {
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement_.get(), column));
        return bytes ? std::string(bytes, sqlite3_column_bytes(statement_.get(), column)) : "";
    }

    // A row of kSelect.
    Village ToVillage() const {
        // The order must follow both the columns of kSelect and the fields of Village.
        return {Text(0),
                Text(1),
                Text(2),
                Text(3),
                Text(4),
                static_cast<int>(Number(5)),
                static_cast<int>(Number(6)),
                Number(7),
                Number(8) != 0};
    }

private:
    int BindAt(int index, int64_t number) { return sqlite3_bind_int64(statement_.get(), index, number); }
    int BindAt(int index, const std::string& text) {
        // SQLITE_TRANSIENT makes SQLite copy the bytes. MayUpload, for one, binds a temporary hash
        // that is gone by the time the statement is stepped.
        return sqlite3_bind_text64(statement_.get(), index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    }
    int BindAt(int index, const Bytes& bytes) {
        return sqlite3_bind_blob64(statement_.get(), index, bytes.data(), bytes.size(), SQLITE_TRANSIENT);
    }
    int BindAt(int index, Blob blob) {
        if (!blob.bytes) return sqlite3_bind_null(statement_.get(), index);
        return sqlite3_bind_blob64(statement_.get(), index, blob.bytes->data(), blob.bytes->size(), SQLITE_TRANSIENT);
    }

    int Check(int result) const {
        if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return result;
        throw std::runtime_error(sqlite3_errmsg(connection_));
    }

    sqlite3* connection_;
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement_{nullptr, sqlite3_finalize};
};

// SQLite creates the file but not its folder, hence CreateFolder first. A failed open usually
// still hands out a handle that must be closed, so it is owned at once; the failure then surfaces
// as an exception when the schema is executed.
VillageStore::VillageStore(const std::filesystem::path& file) : connection_(nullptr, sqlite3_close) {
    CreateFolder(file.parent_path());
    sqlite3* connection = nullptr;
    sqlite3_open(file.c_str(), &connection);
    connection_.reset(connection);
    Execute(kSchema);
}

void VillageStore::Execute(const char* sql) {
    if (sqlite3_exec(connection_.get(), sql, nullptr, nullptr, nullptr) == SQLITE_OK) return;
    throw std::runtime_error(sqlite3_errmsg(connection_.get()));
}

// Only an exception rolls back: work that returns false is still committed. The work must return a
// value, and must not call InTransaction itself, since SQLite refuses a BEGIN within a
// transaction.
template <class Work>
auto VillageStore::InTransaction(Work work) {
    Execute("BEGIN");
    try {
        auto done = work();
        Execute("COMMIT");
        return done;
    } catch (...) {
        Execute("ROLLBACK");
        throw;
    }
}

bool VillageStore::Save(const Village& village, const std::string& archive, const std::optional<std::string>& avatar,
                        const std::string& secret) {
    return InTransaction([&] {
        // Claiming the id and storing the village share the transaction, so a failed write does
        // not leave the id taken.
        if (!MayUpload(village.userid, secret)) return false;
        Replace(village, archive, avatar);
        return true;
    });
}

// The first secret that comes with an upload under an id takes it.
bool VillageStore::MayUpload(const std::string& userid, const std::string& secret) {
    Statement owner(*this, "SELECT secret_hash = ?2 FROM owners WHERE userid = ?1", userid, HashOf(secret));
    // An id with an owner accepts only that owner's secret. One without an owner accepts any
    // upload, and is taken only if a secret came along.
    if (owner.Step()) return !secret.empty() && owner.Number(0) != 0;
    if (!secret.empty()) Statement(*this, "INSERT INTO owners VALUES (?1, ?2)", userid, HashOf(secret)).Step();
    return true;
}

void VillageStore::Replace(const Village& village, const std::string& archive,
                           const std::optional<std::string>& avatar) {
    // The old row is read before it is replaced. Joining from a single dummy row yields exactly
    // one result even for a new id, where ifnull falls back to the given counts. A village with 5
    // likes and 40 views that is uploaded again without an avatar keeps all three, but gets a new
    // upload number and so leads the newest.
    Statement(*this, R"(
        INSERT OR REPLACE INTO villages (userid, name, platform, country, savepoint, likes, views, avatar, archive)
        SELECT ?1, ?2, ?3, ?4, ?5, ifnull(likes, ?6), ifnull(views, ?7), ifnull(?8, avatar), ?9
        FROM (SELECT 1) LEFT JOIN villages ON userid = ?1)",
              village.userid, village.name, village.platform, village.country, village.savepoint, village.likes,
              village.views, Blob{avatar ? &*avatar : nullptr}, Blob{&archive})
        .Step();
}

void VillageStore::Seed(const std::filesystem::path& folder) {
    // A missing list counts as an empty one, so nothing is seeded.
    const Json list = Json::Parse(TryReadFile(folder / "villages.json").value_or("[]"));
    // One transaction, so that the disk is synchronised once and not for each village.
    InTransaction([&] {
        SeedFrom(folder, list);
        return true;
    });
}

void VillageStore::SeedFrom(const std::filesystem::path& folder, const Json& list) {
    for (const Json& entry : list.Items()) {
        const Village village{.userid = entry["userid"].AsText(),
                              .name = entry["name"].AsText(),
                              .platform = "Android",
                              .country = entry["country"].TextOr(),
                              .savepoint = entry["savepoint"].AsText(),
                              .likes = entry["like"].AsInt(),
                              .views = entry["view"].AsInt()};
        // Made up and forgotten, so that no player can replace the village; also in a database from before owners had
        // secrets, where the village is there already.
        Statement(*this, "INSERT OR IGNORE INTO owners VALUES (?1, ?2)", village.userid,
                  Sha256(RandomBytes(kSecretBytes)))
            .Step();
        // Seeding runs at each opening of the store, so a village that is already there is left
        // alone with the likes and views it has gathered.
        if (Find(village.userid)) continue;
        Replace(village, ReadFile(folder / (village.userid + ".zip")), ReadFile(folder / (village.userid + ".jpg")));
    }
}

std::vector<Village> VillageStore::List(const VillageQuery& query) {
    // The order cannot be a bound value, so it is picked from fixed texts, while what the caller
    // typed is bound. Unlike LIKE, instr takes "%" and "_" literally, and it finds an empty name
    // part in every name.
    const std::string sql = Concat(kSelect, "WHERE instr(lower(name), lower(?2)) ORDER BY ",
                                   kOrders.at(static_cast<int>(query.order)), " LIMIT ?3 OFFSET ?4");
    // Page 1 starts at offset 0. The subtraction and product are done in 64 bits, since a large
    // page number would overflow an int.
    Statement rows(*this, sql, query.askerId, query.namePart, kPageSize, (query.page - int64_t{1}) * kPageSize);
    std::vector<Village> villages;
    while (rows.Step()) villages.push_back(rows.ToVillage());
    return villages;
}

int VillageStore::PageCount(const std::string& namePart) {
    Statement count(*this, "SELECT count(*) FROM villages WHERE instr(lower(name), lower(?1))", namePart);
    count.Step();
    // Rounds up: one village more than two full pages makes 3, and no match makes 0. The filter
    // has to stay the same as in List.
    return static_cast<int>((count.Number(0) + kPageSize - 1) / kPageSize);
}

std::optional<Village> VillageStore::Find(const std::string& userid) {
    // ?1 is also the asker in kSelect, so likedByAsker tells here whether the player likes their
    // own village.
    Statement row(*this, Concat(kSelect, "WHERE userid = ?1"), userid);
    return row.Step() ? std::optional(row.ToVillage()) : std::nullopt;
}

std::optional<std::string> VillageStore::Read(int64_t upload, File file) {
    // A column cannot be a bound value either, so its name comes from the two constants.
    Statement row(*this,
                  Concat("SELECT ", file == File::Avatar ? "avatar" : "archive", " FROM villages WHERE upload = ?1"),
                  upload);
    if (!row.Step()) return std::nullopt;
    std::string content = row.Text(0);
    // A village without an avatar holds NULL, which reads as empty and is reported like an unknown
    // upload.
    return content.empty() ? std::nullopt : std::optional(std::move(content));
}

bool VillageStore::Like(const std::string& userid, const std::string& playerId, const std::string& secret) {
    if (secret.empty()) return false;
    return InTransaction([&] {
        // A like has to be new twice over: for the sender's secret and for the player id. A known
        // secret stops at the first insert; a new secret with a known player id is recorded there,
        // but the count stays and the answer is false. Selecting from villages makes an unknown
        // village insert nothing.
        return Statement(*this, "INSERT OR IGNORE INTO liked_by SELECT userid, ?2 FROM villages WHERE userid = ?1",
                         userid, HashOf(secret))
                   .ChangesRows() &&
               Statement(*this, "INSERT OR IGNORE INTO likes SELECT userid, ?2 FROM villages WHERE userid = ?1", userid,
                         playerId)
                   .ChangesRows();
    });
}

bool VillageStore::View(const std::string& userid, const std::string& secret) {
    if (secret.empty()) return false;
    return InTransaction([&] {
        // The time moves only when a view counts. If kViewSeconds were 60, a view counted at 1000
        // would shut out one at 1059 and let one at 1060 count. The WHERE of the SELECT also keeps
        // SQLite from reading ON CONFLICT as a join's ON.
        return Statement(*this, R"(
                   INSERT INTO viewed_by SELECT userid, ?2, ?3 FROM villages WHERE userid = ?1
                   ON CONFLICT (userid, secret_hash) DO UPDATE SET seconds = excluded.seconds
                   WHERE viewed_by.seconds <= excluded.seconds - ?4)",
                         userid, HashOf(secret), Clock::UnixSeconds(), int64_t{kViewSeconds})
                   .ChangesRows() &&
               Statement(*this, "UPDATE villages SET views = views + 1 WHERE userid = ?1", userid).ChangesRows();
    });
}

}  // namespace desktop

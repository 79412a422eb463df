/*
 * Answers HTTP requests on the loopback address from a background thread with a small pool of
 * workers. The constructor sets up the HTTP server, registers the routes and only then listens, so
 * no request meets a half-built table. Village operations and stored files go through WithStore,
 * which opens the database on first need and admits one request at a time; promoted pictures, the
 * policy, the clock and logged events do without it. A handler refuses by throwing Refusal, which
 * SendFailure turns into a status and a JSON message.
 */
#include "desktop/village/village_service.h"

#include <httplib.h>

#include <mutex>
#include <thread>

#include "base/archive.h"
#include "base/bind.h"
#include "base/clock.h"
#include "base/files.h"
#include "base/json.h"
#include "base/log.h"
#include "desktop/village/village_store.h"
#include "engine/render/picture_header.h"
#include "engine/scene/resources.h"

namespace desktop {
namespace {

using httplib::Request;
using httplib::Response;

constexpr auto kLoopback = "127.0.0.1";
// 64 MiB, or 67,108,864 bytes. It bounds the whole request body in Configure, and the archive and
// avatar together in Upload.
constexpr size_t kLargestUpload = size_t{64} << 20;
constexpr int kThreads = 3;
constexpr int kBadRequest = 400, kForbidden = 403, kNotFound = 404, kTooLarge = 413, kServerError = 500;
// A caller proves who it is with "Authorization: Bearer <its secret>".
constexpr std::string_view kSecretScheme = "Bearer ";
constexpr size_t kLoggedIdBytes = 100;

struct Category {
    const char* name;
    VillageOrder order;
};

// Each name forms two paths and one key: "trend" gives /api/gettrend, /api/getsearchtrend and the
// "trend" list in the answer to getdata.
constexpr Category kCategories[] = {
    {"trend", VillageOrder::Newest},
    {"like", VillageOrder::MostLiked},
    {"top", VillageOrder::HighestScore},
};

// Thrown from any depth of a handler to end the request with this status; the text goes to the
// caller as the message.
struct Refusal : std::runtime_error {
    Refusal(int status, const std::string& why) : runtime_error(why), status(status) {}
    int status;
};

// A missing parameter reads as an empty string, so has_param is what tells it from one sent empty.
// With mayBeEmpty, the parameter must still be present.
std::string Parameter(const Request& request, const std::string& name, bool mayBeEmpty = false) {
    std::string value = request.get_param_value(name);
    if (!request.has_param(name) || (value.empty() && !mayBeEmpty)) throw Refusal(kBadRequest, name + " is missing");
    return value;
}

// Empty when the caller sent none.
std::string SecretOf(const Request& request) {
    const std::string credentials = request.get_header_value("Authorization");
    // A header shorter than the scheme fails this comparison, so the substr below cannot start
    // past the end, which would throw.
    if (!EqualsIgnoringCase(std::string_view(credentials).substr(0, kSecretScheme.size()), kSecretScheme)) return "";
    return Trim(std::string_view(credentials).substr(kSecretScheme.size()));
}

int PageOf(const Request& request) {
    // Text that is no number becomes 0 and is refused together with 0 and negative pages.
    const int page = TryParseInt(Parameter(request, "page")).value_or(0);
    if (page < 1) throw Refusal(kBadRequest, "pages count from 1");
    return page;
}

// The status here is the game's own, inside the JSON: a repeated like answers 0 with "nothing
// changed", yet the HTTP request itself succeeds.
Json Answer(bool done = true) {
    return Json::Object{{"status", done ? 1 : 0}, {"message", done ? "ok" : "nothing changed"}};
}

// The avatar address has to keep matching the pattern in AddFiles. At most 8 bytes of the id give
// at most 16 hex digits, so upload 12 of the id "ab" becomes /avatar/12-6162.jpg.
Json Describe(const std::vector<Village>& villages) {
    Json list = Json::Array{};
    for (const Village& village : villages) {
        // The game keeps a picture for ever under its address, so that names both the upload and the owner.
        const std::string owner = ToHex(ByteView(village.userid).first(std::min<size_t>(village.userid.size(), 8)));
        list.Add(Json::Object{
            {"userid", village.userid},
            {"name", village.name},
            {"platform", village.platform},
            {"country", village.country},
            {"like", village.likes},
            {"status_like", village.likedByAsker},
            {"view", village.views},
            {"score", village.likes + village.views},
            {"avatar", Concat(kVillageBase, "/avatar/", village.upload, "-", owner, ".jpg")},
            {"savepoint", village.savepoint},
            {"file", Concat(kVillageBase, "/file/", village.upload, ".zip")},
        });
    }
    return list;
}

// Every player may fetch what is stored, so it must be what the game reads: a zip archive, and a picture within the
// limits that the game holds pictures from others to.
void CheckUploadedFiles(const std::string& userid, const std::string& archive, const std::string& avatar) {
    std::optional<std::string> refusal;
    if (!IsZipArchive(archive)) {
        refusal = "file is not a zip archive";
    } else if (!avatar.empty()) {
        // An upload without an avatar passes, since the picture is optional.
        if (std::optional<std::string> why = PictureRefusal(avatar)) refusal = "avatar is refused: " + *why;
    }
    if (!refusal) return;
    // The id is any text that the caller chose, and is logged printable so that it cannot start a line of its own.
    Log::Warning(Concat("The village service refuses an upload from ",
                        PercentEncode(std::string_view(userid).substr(0, kLoggedIdBytes)), ": ", *refusal));
    throw Refusal(kBadRequest, *refusal);
}

// No content means 404, so callers can hand over the result of a lookup or a file read as it is.
void Send(Response& response, std::optional<std::string> content, const char* type) {
    if (!content) throw Refusal(kNotFound, "there is no such file");
    response.set_content(*content, type);
}

// Rethrowing is the way to look inside an exception_ptr. A Refusal is an expected answer and keeps
// its status; any other standard exception is logged and becomes a 500.
void SendFailure(const Request&, Response& response, std::exception_ptr failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        const auto* refusal = dynamic_cast<const Refusal*>(&error);
        if (!refusal) Log::Error(Concat("The village service failed: ", error.what()));
        response.status = refusal ? refusal->status : kServerError;
        response.set_content(Json(Json::Object{{"status", 0}, {"message", error.what()}}).Dump(), "application/json");
    }
}

}  // namespace

class VillageService::Server {
public:
    int port;

    // Listen comes last because requests are served as soon as it runs. If it throws, the thread
    // has not been started, so there is nothing to join although the destructor does not run.
    explicit Server(Options options) : port(options.port), options_(std::move(options)) {
        Configure();
        AddVillageApi();
        AddFiles();
        Listen();
    }

    // The stop makes listen_after_bind return, which lets the join finish. Destroying a thread
    // that is still joinable would end the program.
    ~Server() {
        http_.stop();
        thread_.join();
    }

private:
    using Operation = std::function<Json(VillageStore&, const Request&)>;

    void Configure() {
        // The HTTP server takes ownership of the pool and deletes it when listening ends.
        http_.new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
        // An idle connection would hold up the game's exit.
        http_.set_keep_alive_max_count(1);
        http_.set_payload_max_length(kLargestUpload);
        http_.set_exception_handler(SendFailure);
        // SO_REUSEADDR lets a fixed port be bound again while connections of an earlier run are
        // still winding down. FD_CLOEXEC keeps the listening socket, and with it the port, from
        // being inherited by programs that the game starts.
        http_.set_socket_options([](socket_t socket) {
            const int yes = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
            fcntl(socket, F_SETFD, FD_CLOEXEC);
        });
    }

    void Listen() {
        // Both ways of binding report failure as a negative port. On success the member holds the
        // real port, also when 0 was asked for, and Address depends on that.
        port = port == 0 ? http_.bind_to_any_port(kLoopback) : http_.bind_to_port(kLoopback, port) ? port : -1;
        if (port < 0) throw std::runtime_error("the port is not available");
        thread_ = std::thread([this] {
            http_.listen_after_bind();
            // Without this flag, the wait below would spin for ever if listening failed at once
            // and is_running never became true.
            hasEnded_ = true;
        });
        // A stop before this point would be lost.
        while (!http_.is_running() && !hasEnded_) std::this_thread::yield();
    }

    // The store is opened for the first request that needs it; most runs of the game make none.
    template <class Use>
    auto WithStore(Use use) {
        // The lock is held until the use is over, so the workers take turns on the one connection
        // and its transactions do not mix.
        std::lock_guard lock(storeMutex_);
        if (!store_) {
            VillageStore opened(options_.folder / "villages.sqlite");
            opened.Seed(resources_ / "villages");
            // The store is kept only after seeding has succeeded. An exception before this line
            // leaves store_ empty, and the next request opens it afresh.
            store_ = std::move(opened);
        }
        return use(*store_);
    }

    void AddOperation(const std::string& name, Operation operation) {
        // An exception from the operation skips set_content and goes to SendFailure.
        http_.Post("/api/" + name, [this, operation](const Request& request, Response& response) {
            const Json answer = WithStore([&](VillageStore& store) { return operation(store, request); });
            response.set_content(answer.Dump(), "application/json");
        });
    }

    void AddVillageApi() {
        for (const auto& [name, order] : kCategories) {
            AddOperation(Concat("get", name), [order](VillageStore& store, const Request& request) {
                return Page(store, {.order = order, .page = PageOf(request), .askerId = Parameter(request, "userid")});
            });
            // The name has to be sent but may be empty, which then matches every name. No asker is
            // passed on, unlike in the plain lists.
            AddOperation(Concat("getsearch", name), [order](VillageStore& store, const Request& request) {
                return Page(store,
                            {.order = order, .page = PageOf(request), .namePart = Parameter(request, "name", true)});
            });
        }
        AddOperation("getdata", FirstPages);
        AddOperation("getmyinfo", OwnCounts);
        AddOperation("savedata", Upload);
        // The first id is the village that is liked, the second the player who likes it.
        AddOperation("uplike", [](VillageStore& store, const Request& request) {
            return Answer(
                store.Like(Parameter(request, "userid"), Parameter(request, "userid_like"), SecretOf(request)));
        });
        AddOperation("upview", [](VillageStore& store, const Request& request) {
            return Answer(store.View(Parameter(request, "userid"), SecretOf(request)));
        });
        // The device id only has to be present; its value is not used here. The target loses its
        // leading slash, so "/api/logStart?deviceid=7" is reported as "api/logStart?deviceid=7".
        http_.Post("/api/(log[a-zA-Z]+|AdsMaxConversionData)", [this](const Request& request, Response& response) {
            Parameter(request, "deviceid");
            Call(options_.onEvent, request.target.substr(1), PercentDecode(request.body));
            response.set_content(Answer().Dump(), "application/json");
        });
    }

    static Json Page(VillageStore& store, const VillageQuery& query) {
        Json answer = Answer();
        // The count follows the name filter alone, since neither order nor page changes how many
        // villages match.
        answer.Set("total_page", store.PageCount(query.namePart));
        answer.Set("data", Describe(store.List(query)));
        return answer;
    }

    static Json FirstPages(VillageStore& store, const Request&) {
        Json answer = Answer();
        Json& data = answer.Set("data", nullptr);
        for (const auto& [name, order] : kCategories) data.Set(name, Describe(store.List({.order = order})));
        return answer;
    }

    static Json OwnCounts(VillageStore& store, const Request& request) {
        // An id without a village gets the counts of an empty one and not a 404.
        const Village own = store.Find(Parameter(request, "userid")).value_or(Village());
        Json answer = Answer();
        answer.Set("data", Json::Object{{"like", own.likes}, {"view", own.views}});
        return answer;
    }

    // The cheap checks come first and the database last, so an upload that is malformed or too
    // large does not claim its id.
    static Json Upload(VillageStore& store, const Request& request) {
        const Village village{.userid = Parameter(request, "userid"),
                              .name = Parameter(request, "name"),
                              .platform = Parameter(request, "platform"),
                              .country = Parameter(request, "country", true),
                              .savepoint = Parameter(request, "savepoint")};
        // A part that was not sent reads as empty content, so a missing file and an empty one are
        // treated alike.
        const std::string archive = request.get_file_value("file").content;
        const std::string avatar = request.get_file_value("avatar").content;
        if (archive.empty()) throw Refusal(kBadRequest, "file is missing");
        // The library's own limit does not cover a body that comes in chunks.
        if (archive.size() + avatar.size() > kLargestUpload) throw Refusal(kTooLarge, "the village is too large");
        CheckUploadedFiles(village.userid, archive, avatar);
        // Without a new avatar nullopt is passed, which makes the store keep the picture it has.
        if (!store.Save(village, archive, avatar.empty() ? std::nullopt : std::optional(avatar), SecretOf(request))) {
            // The id is a stranger's, and printable whatever it holds; the secret is never shown.
            Log::Warning(Concat("The village service refused an upload under the id ",
                                PercentEncode(std::string_view(village.userid).substr(0, kLoggedIdBytes)),
                                ", which belongs to another player"));
            throw Refusal(kForbidden, "this village belongs to another player");
        }
        return Answer();
    }

    void AddStoredFile(const std::string& pattern, VillageStore::File file, const char* type) {
        http_.Get(pattern, [this, file, type](const Request& request, Response& response) {
            // The patterns allow 18 digits at most, which fits in an int64_t, whose largest value
            // has 19.
            const int64_t upload = TryParseLong(request.matches[1].str()).value_or(0);
            // The content is read into a string under the lock, which is released before Send
            // fills the response.
            Send(response, WithStore([&](VillageStore& store) { return store.Read(upload, file); }), type);
        });
    }

    void AddFiles() {
        // The game asks for an archive with "123" after its address.
        AddStoredFile(R"(/file/(\d{1,18})\.zip123)", VillageStore::File::Archive, "application/zip");
        // Only the upload number is looked up. The owner's part merely makes the address differ,
        // so it is matched but not compared with the village.
        AddStoredFile(R"(/avatar/(\d{1,18})-[0-9a-f]{0,16}\.jpg)", VillageStore::File::Avatar, "image/jpeg");
        http_.Get("/promo/(.{1,100})", [this](const Request& request, Response& response) {
            const std::vector<std::filesystem::path> pictures = ListFiles(resources_ / "promo");
            // The name is compared with those of the listed files and is not joined to a path, so
            // one like "../x" finds nothing.
            const auto found = std::ranges::find_if(
                pictures, [&](const auto& file) { return file.filename() == request.matches[1].str(); });
            Send(response, found == pictures.end() ? std::nullopt : TryReadFile(*found), "image/png");
        });
        http_.Get("/policy", [this](const Request&, Response& response) {
            Send(response, TryReadFile(resources_ / "desktop/policy.html"), "text/html; charset=utf-8");
        });
        http_.Get("/clock", [](const Request&, Response& response) {
            const std::string now = ToText(Clock::UtcNow(), kHttpDatePattern);
            response.set_header("Date", now);
            response.set_content(now, "text/plain");
        });
    }

    const Options options_;
    // Taken when the service starts, since its workers read from it while the game's thread may point the resources
    // elsewhere, as tests do.
    const std::filesystem::path resources_ = Resources::Folder();
    // Guards store_, both its opening and each use of it.
    std::mutex storeMutex_;
    std::optional<VillageStore> store_;
    httplib::Server http_;
    std::atomic<bool> hasEnded_ = false;
    std::thread thread_;
};

VillageService::VillageService(Options options) : server_(std::make_unique<Server>(std::move(options))) {}
// Defined here and not in the header, because unique_ptr needs the complete Server to delete it.
VillageService::~VillageService() = default;

std::string VillageService::Address() const { return Concat("http://", kLoopback, ":", server_->port); }

}  // namespace desktop

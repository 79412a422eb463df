/*
 * Turns each call of the village service into an address, a body and a set of options, and posts
 * them with the caller's callback. The parameters travel in the query, even though the requests
 * are posts; the upload alone adds files as a form. The options separate reading, which may accept
 * a cached answer, from changing, which goes out with the secret.
 */
#include "game/sharing/village_api.h"

#include "engine/storage/settings.h"
#include "game/ads/config/app_config.h"
#include "game/creatures/player/player_keys.h"
#include "game/services/fir_helper.h"
#include "game/sharing/visit_util.h"
#include "game/startup/device/game_helper.h"

namespace {

constexpr ApiOptions kFresh{.timeout = 10};
// For the lists and the like count, where an older answer will do. A search uses kFresh instead.
constexpr ApiOptions kMayBeCached{.timeout = 10, .isgetCache = true};
constexpr ApiOptions kChange{.timeout = 10, .withSecret = true};
// A shorter picture path counts as none: "a.b", with 3 characters, uploads the world without an
// avatar.
constexpr size_t kShortestPath = 4;

template <class... Values>
std::string Address(std::string_view pattern, const Values&... values) {
    // Values are encoded and the pattern is not, so a village named "a&b" goes out as "a%26b" and
    // cannot start a parameter of its own.
    return platform::DeviceSetting("addresses.api") + "/" + Format(pattern, PercentEncode(ToText(values))...);
}

const char* CategoryName(int typeCate) { return typeCate == 0 ? "trend" : typeCate == 1 ? "like" : "top"; }

}  // namespace

void VisitDataWithCate::getData(int typeCate, int page, const std::string& userId, Callback callBack) {
    // Category 0 and page 2 give "api/gettrend?page=2" and the rest.
    const std::string url = Address("api/{0}?page={1}&userid={2}&version={3}", Concat("get", CategoryName(typeCate)),
                                    page, userId, AppConfig::verapp);
    PostRequest(NewRequest(std::move(callBack)), url, HttpBody::Empty(), kMayBeCached);
}

void VisitDataSearchWithCate::getData(const std::string& keySearch, int typeCate, int page, Callback callBack) {
    const std::string url = Address("api/getsearch{0}?name={1}&page={2}", CategoryName(typeCate), keySearch, page);
    PostRequest(NewRequest(std::move(callBack)), url, HttpBody::Empty(), kFresh);
}

void VisitDataAll::getData(Callback callBack) {
    PostRequest(NewRequest(std::move(callBack)), Address("api/getdata"), HttpBody::Empty(), kMayBeCached);
}

void VisitGetLikeView::getInfo(const std::string& userid, Callback callBack) {
    PostRequest(NewRequest(std::move(callBack)), Address("api/getmyinfo?userid={0}", userid), HttpBody::Empty(),
                kMayBeCached);
}

void VisitPushData::PushData(const std::string& name, const std::string& pathFileAvatar, Callback callBack) {
    const GameHelper& device = *GameHelper::Instance;
    const std::string url =
        Address("api/savedata?userid={0}&name={1}&platform={2}&country={3}&gcmid={4}&savepoint={5}&version={6}",
                device.deviceid, name, "Android", device.countryCode, FIRhelper::Instance->gcm_id,
                Settings::GetText(player_key::SavePoint(), "0,-1000000,0"), AppConfig::verapp);
    // The archive is made within this call, before the request is posted.
    ApiForm form{.dicfiles = {{"file", VisitUtil::zipdataMap()}}};
    if (pathFileAvatar.size() >= kShortestPath) form.dicfiles["avatar"] = pathFileAvatar;
    PostRequest(NewRequest(std::move(callBack)), url, form, kChange);
}

void VisitUpdateLike::update(const std::string& userid, const std::string& otherId, Callback callBack) {
    // Both ids are plain strings, so swapped arguments would compile and name the wrong owner.
    const std::string url = Address("api/uplike?userid={0}&userid_like={1}", userid, otherId);
    PostRequest(NewRequest(std::move(callBack)), url, HttpBody::Empty(), kChange);
}

void VisitUpdateView::update(const std::string& userid, Callback callBack) {
    PostRequest(NewRequest(std::move(callBack)), Address("api/upview?userid={0}", userid), HttpBody::Empty(), kChange);
}

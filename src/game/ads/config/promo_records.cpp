/*
 * Writes promo entries as one line of "key:value" parts and reads them back. Reading cuts the text
 * with Parts, gives up before touching a field when there are too few parts, and finds each value
 * by its prefix, so the order of parts does not matter.
 */
#include "game/ads/config/promo_records.h"

#include "base/text.h"

namespace {

constexpr int kShortestEntry = 11;

class Parts {
public:
    // A text under 11 characters leaves no parts, so the count checks in fromString reject it.
    explicit Parts(std::string_view text) {
        if (CharacterCount(text) >= kShortestEntry) parts_ = Split(text, ',');
    }

    size_t Count() const { return parts_.size(); }

    // When several parts begin with the key, the last one wins.
    void Read(std::string_view key, std::string& field) const {
        for (const std::string& part : parts_) {
            if (part.starts_with(key)) field = part.substr(key.size());
        }
    }

    // The number keeps its old value when the part is missing or does not parse.
    void Read(std::string_view key, int& field) const {
        std::string text;
        Read(key, text);
        field = TryParseInt(text).value_or(field);
    }

private:
    std::vector<std::string> parts_;
};

}  // namespace

std::string MoreGameOb::ToString() const {
    return Concat("name:", gameName, ",icon:", icon, ",gid:", gameId, ",play:", playOnClient, ",stic:", isStatic,
                  ",ads:", playAbleAds, linkStore.empty() ? "" : ",link:", linkStore);
}

bool MoreGameOb::fromString(std::string_view text) {
    const Parts parts(text);
    if (parts.Count() < 5) return false;
    parts.Read("name:", gameName);
    parts.Read("icon:", icon);
    parts.Read("gid:", gameId);
    parts.Read("play:", playOnClient);
    parts.Read("stic:", isStatic);
    parts.Read("ads:", playAbleAds);
    parts.Read("link:", linkStore);
    return true;
}

std::string MyOpenAdsOb::ToString() const {
    return Concat("id:", idOb, ",link:", linkAds, gameId.empty() ? "" : ",gid:", gameId);
}

bool MyOpenAdsOb::fromString(std::string_view text) {
    const Parts parts(text);
    if (parts.Count() < 2) return false;
    parts.Read("id:", idOb);
    parts.Read("link:", linkAds);
    parts.Read("gid:", gameId);
    return true;
}

/*
 * Parses the texts of the ad configuration into the lists and fields of ObjectAdsCf. Step lists
 * for banners, interstitials and rewarded ads first pass through a regional rewrite, then through
 * ParseStepList. An empty step text keeps the networks already set, whereas the interval,
 * level-range and special-window parsers replace their lists. Most parsers drop or log bad input,
 * but parSerSpecial lets FormatError out to its caller.
 */
#include "game/ads/config/object_ads_cf.h"

#include "base/json.h"
#include "base/log.h"
#include "base/text.h"
#include "game/ads/ads_helper.h"
#include "game/startup/device/game_helper.h"

namespace {

constexpr int kOneHour = 3600000;  // ms
// "[{}]", the shortest array that holds a window, has four characters.
constexpr size_t kShortestWindowList = 4;

void ParseSteps(std::string_view logName, const std::string& text, std::vector<int>& circle, std::vector<int>& re) {
    if (text.empty()) return;
    Log::Info(Concat("diror: ", logName, "=", text));
    ParseStepList(text, circle, re);
}

}  // namespace

// An empty campaign becomes "default" and others are lower-cased. The country is stored as given,
// and the regional rewrite compares it with a lower-case "ru".
ObjectAdsCf::ObjectAdsCf(std::string country, std::string_view campaign)
    : countrycode(std::move(country)), mediaCampain(campaign.empty() ? "default" : ToLower(campaign)) {}

void ObjectAdsCf::checkFlagVn() {
    const int flag = GameHelper::getFlagVn();
    // The two values are sets of bits, and one shared bit is enough: 3 and 2 share a bit, so the
    // limits below apply, while 4 and 2 share none.
    if ((full2Flag4VN & flag) < 1) return;
    full2TypeShow = 0;
    full2Sessiontime = kOneHour;
    Log::Info(Format("diror: ads full in nc ta={0}, cf={1}", flag, full2Flag4VN));
}

// Players in Russia who came through LevelPlay get that network (3) first, and myTarget (8) last.
std::string ObjectAdsCf::RewrittenForRegion(std::string steps) const {
    // The manager may not exist yet; the steps then stay as they are.
    const bool prefersLevelPlay = AdsHelper::Instance && AdsHelper::Instance->statusLogicIron == 1;
    if (!prefersLevelPlay || countrycode != "ru" || !steps.starts_with("cir:8")) return steps;
    steps = ReplaceAll(steps, "cir:8", "cir:3");
    // "cir:8,0#re:10" becomes "cir:3,0#re:10,8": the 8 joins whichever list ends the text. With
    // "cir:8#re:0,8" an 8 is still there after the replacement, so none is added.
    return Contains(steps, "8") ? steps : steps + ",8";
}

void ObjectAdsCf::parSerStepBN(const std::string& text) {
    ParseSteps("parSerStepBN", RewrittenForRegion(text), bnStepShowCircle, bnStepShowRe);
}

void ObjectAdsCf::parSerStepFull(const std::string& text) {
    ParseSteps("parSerStepFull", RewrittenForRegion(text), fullStepShowCircle, fullStepShowRe);
}

void ObjectAdsCf::parSerStepGift(const std::string& text) {
    ParseSteps("parSerStepGift", RewrittenForRegion(text), giftStepShowCircle, giftStepShowRe);
}

void ObjectAdsCf::parSerStepFull2(const std::string& text) {
    // Steps for the second ad skip the regional rewrite.
    ParseSteps("parSerStepFull2", text, full2StepShowCircle, full2StepShowRe);
}

void ObjectAdsCf::parSerStepNative(const std::string& text) {
    // A plain list such as "3,0", without the "cir:" and "re:" tags.
    if (!text.empty()) nativeStepShow = ParseNetworkCodes(text);
}

void ObjectAdsCf::parSerExcluseFull(const std::string& text) {
    if (text.empty()) return;
    Log::Info("diror: parSerExcluseFull=" + text);
    fullExcluseShowRunning = ParseNetworkCodes(text);
}

void ObjectAdsCf::parserIntervalnumoverShow(const std::string& text, bool isFull) {
    std::vector<IntervalLevelShowfull>& list = isFull ? fullListIntervalShow : clListIntervalShow;
    // Cleared even for an empty text, which therefore removes all intervals.
    list.clear();
    for (const std::string& entry : Split(text, ';')) {
        // "1,10,30;20,5,60" keeps only the first entry, because the second starts above its end
        // and stays at -1. A spacing of 0 is valid and kept.
        if (IntervalLevelShowfull interval(entry); interval.deltal4Show >= 0) list.push_back(interval);
    }
}

std::string ObjectAdsCf::listIntervaltoString(const std::vector<IntervalLevelShowfull>& list) {
    std::vector<std::string> entries;
    for (const auto& interval : list) {
        // The same form that parserIntervalnumoverShow reads, so the list can be saved and parsed
        // again.
        entries.push_back(Format("{0},{1},{2}", interval.startlevel, interval.endLevel, interval.deltal4Show));
    }
    return Join(entries, ";");
}

void ObjectAdsCf::parserFullStepLevelShow(const std::string& text) {
    fullListStepLevelShow.clear();
    // Ranges are separated by "&" because ";" already divides the parts of each one, as in
    // "1;10;cir:3#re:0&11;50;cir:0".
    for (const std::string& entry : Split(text, '&')) {
        StepLevelShowfull range(entry);
        if (range.fullStepShowCircle.empty() && range.fullStepShowRe.empty()) continue;
        fullListStepLevelShow.push_back(std::move(range));
    }
}

const StepLevelShowfull* ObjectAdsCf::GetStepLevelShowfull(int level) const {
    for (const StepLevelShowfull& range : fullListStepLevelShow) {
        // Both ends count, and the earlier range wins an overlap: with 1 to 10 before 10 to 20,
        // level 10 gets the first. The pointer leads into the list and must not be kept across
        // another parserFullStepLevelShow.
        if (range.startlevel <= level && level <= range.endLevel) return &range;
    }
    return nullptr;
}

void ObjectAdsCf::parserFullRw(const std::string& text) try {
    const std::vector<std::string> parts = Split(text, ',');
    if (parts.size() < std::size(kFullRwFields)) return;
    // The order of kFullRwFields decides which number goes where. Extra numbers are ignored, and a
    // bad one ends the loop with the earlier fields already changed.
    for (size_t i = 0; i < std::size(kFullRwFields); ++i) this->*kFullRwFields[i] = ParseInt(parts[i]);
} catch (const FormatError& error) {
    Log::Info(Concat("diror: parserFullRw ex=", error.what()));
}

void ObjectAdsCf::parSerSpecial(const Json& special) {
    listSpecialShow.clear();
    if (special.IsNull() || RequireObject(special).Size() == 0) return;
    specialType = special.Has("type") ? special["type"].AsInt() : 0;

    const Json& windows = special["data"];
    if (!windows.IsNull() && !windows.IsArray()) throw FormatError("the special windows are not an array");
    if (windows.Size() == 0) return;
    std::vector<std::string> texts;
    for (const Json& window : windows.Items()) {
        // A null window is let through: its constructor logs the error and leaves zeros and empty
        // lists. Any other value that is not an object throws.
        if (!window.IsNull()) RequireObject(window);
        texts.push_back(listSpecialShow.emplace_back(window).toJsonOb());
    }
    // Built from the parsed windows and not copied from the input, in the array form that
    // parSerSpecialStep reads.
    specialData = "[" + Join(texts, ",") + "]";
}

void ObjectAdsCf::parSerSpecialStep(const std::string& text) {
    // Too short a text leaves the present windows in place, since this comes before the clearing.
    if (text.size() < kShortestWindowList) return;
    listSpecialShow.clear();
    // A text that is not valid JSON becomes a null value here instead of an exception.
    const Json windows = Json::TryParse(text).value_or(nullptr);
    for (const Json& window : windows.Items()) listSpecialShow.emplace_back(window);
}

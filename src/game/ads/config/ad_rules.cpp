/*
 * Turns short configuration texts into lists of network codes and small records, and writes
 * special windows back as JSON. The three fromStringData methods catch FormatError themselves and
 * log it, so a malformed text leaves a record marked invalid, empty or partly filled instead of
 * stopping the caller. RequireText and RequireObject do throw, and code that calls them elsewhere
 * must be ready for that.
 */
#include "game/ads/config/ad_rules.h"

#include "base/json.h"
#include "base/log.h"
#include "base/text.h"

namespace {

// "re:3", a tag with a single one-digit code, has four characters; toJsonOb leaves out anything
// shorter.
constexpr size_t kShortestStepList = 4;

}  // namespace

std::vector<int> ParseNetworkCodes(std::string_view text) {
    std::vector<int> codes;
    for (const std::string& entry : Split(text, ',')) {
        // "3,x,10" gives 3 and 10; the order of the text is kept, and so are duplicates.
        if (const std::optional<int> code = TryParseInt(entry)) codes.push_back(*code);
    }
    return codes;
}

void ParseStepList(std::string_view text, std::vector<int>& circle, std::vector<int>& re) {
    for (const std::string& part : Split(text, '#')) {
        // The tags may come in either order, and the last one wins if a tag is repeated. A tag
        // without any number after it empties its list, while a missing tag leaves the list alone.
        if (part.starts_with("cir:")) circle = ParseNetworkCodes(part.substr(4));
        if (part.starts_with("re:")) re = ParseNetworkCodes(part.substr(3));
    }
}

void IntervalLevelShowfull::fromStringData(std::string_view text) try {
    // Set first, so that every early way out, an exception included, leaves the record marked
    // invalid.
    deltal4Show = -1;
    const std::vector<std::string> parts = Split(text, ',');
    if (parts.size() != 3) return;
    startlevel = ParseInt(parts[0]);
    endLevel = ParseInt(parts[1]);
    // The start must lie below the end: "10,20,30" gives a spacing of 30, but "10,10,30" stays at
    // -1.
    if (startlevel < endLevel) deltal4Show = ParseInt(parts[2]);
} catch (const FormatError& error) {
    Log::Info(Concat("diror: fromStringData ex=", error.what()));
}

void StepLevelShowfull::fromStringData(std::string_view text) try {
    // Both lists are emptied before anything can fail, because parserFullStepLevelShow recognises
    // a bad entry by its two empty lists.
    fullStepShowCircle.clear();
    fullStepShowRe.clear();
    const std::vector<std::string> parts = Split(text, ';');
    if (parts.size() != 3) return;
    startlevel = ParseInt(parts[0]);
    endLevel = ParseInt(parts[1]);
    parSerStepFull(parts[2]);
} catch (const FormatError& error) {
    Log::Info(Concat("diror: StepLevelShowfull fromStringData ex=", error.what()));
}

void StepLevelShowfull::parSerStepFull(const std::string& step) {
    if (step.empty()) return;
    Log::Info("diror: StepLevelShowfull fromStringData data=" + step);
    ParseStepList(step, fullStepShowCircle, fullStepShowRe);
}

void SpecialConditionShow::fromStringData(const Json& window) try {
    // The start and end are not reset here, so a missing key leaves their earlier values, which
    // are 0 in a new record. If a later value is of the wrong kind, the fields already read keep
    // their new values.
    deltal4Show = 0;
    stepFull.clear();
    stepGift.clear();
    RequireObject(window);
    if (window.Has("start")) startCon = window["start"].AsInt();
    if (window.Has("end")) endCon = window["end"].AsInt();
    if (window.Has("delta")) deltal4Show = window["delta"].AsInt();
    if (window.Has("full")) stepFull = RequireText(window["full"]);
    if (window.Has("gift")) stepGift = RequireText(window["gift"]);
} catch (const FormatError& error) {
    Log::Info(Concat("diror: fromStringData ex=", error.what()));
}

std::string SpecialConditionShow::toJsonOb() const {
    Json window = Json::Object{{"start", startCon}, {"end", endCon}, {"delta", deltal4Show}};
    // A list left out here is read back as an empty text, since fromStringData clears both lists
    // first.
    if (stepFull.size() >= kShortestStepList) window.Set("full", stepFull);
    if (stepGift.size() >= kShortestStepList) window.Set("gift", stepGift);
    return window.Dump();
}

std::string RequireText(const Json& value) {
    if (!value.IsText()) throw FormatError("a text was expected, not " + value.Dump());
    return value.AsText();
}

// Returns its own argument so that a check can be chained, as in RequireObject(special).Size().
// The reference is good only as long as that value lives.
const Json& RequireObject(const Json& value) {
    if (!value.IsObject()) throw FormatError("an object was expected, not " + value.Dump());
    return value;
}

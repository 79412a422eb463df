// The small texts of which the ad configuration is made, and the records that they parse into.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class Json;

// "1,2,3". Entries that are not numbers are skipped.
std::vector<int> ParseNetworkCodes(std::string_view text);

// A step list, "cir:3,0#re:10": networks to ask in rotation, then networks to ask in order. A list whose tag is missing
// stays as it was.
void ParseStepList(std::string_view text, std::vector<int>& circle, std::vector<int>& re);

// "start,end,spacing"
struct IntervalLevelShowfull {
    int startlevel = 0;
    int endLevel = 0;
    int deltal4Show = -1;  // -1: the text was not valid

    explicit IntervalLevelShowfull(std::string_view text) { fromStringData(text); }
    void fromStringData(std::string_view text);
};

// "start;end;step list": the interstitial networks for a range of levels.
struct StepLevelShowfull {
    int startlevel = 0;
    int endLevel = 0;
    std::vector<int> fullStepShowCircle;
    std::vector<int> fullStepShowRe;

    explicit StepLevelShowfull(std::string_view text) { fromStringData(text); }
    void fromStringData(std::string_view text);
    void parSerStepFull(const std::string& step);
};

// A window of levels or play time with its own spacing and networks, as a JSON object.
struct SpecialConditionShow {
    int startCon = 0;
    int endCon = 0;
    int deltal4Show = 0;
    std::string stepFull;
    std::string stepGift;

    explicit SpecialConditionShow(const Json& window) { fromStringData(window); }
    void fromStringData(const Json& window);
    std::string toJsonOb() const;
};

// Remote values are held to their kinds: these throw FormatError for anything else.
std::string RequireText(const Json& value);
const Json& RequireObject(const Json& value);

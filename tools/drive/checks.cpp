// `expect` and `until`, and the conditions on settings and the log.

#include <optional>

#include "base/text.h"
#include "drive/session.h"
#include "drive/vocabulary.h"
#include "engine/render/display.h"
#include "engine/scene/scripted_run.h"
#include "engine/scene/time.h"
#include "engine/storage/settings.h"

namespace drive {

// Takes the condition's words once, up front, and returns a check that can be asked again and
// again. Expect asks it once, Until after each frame.
Check ReadCondition(Session& session, Words& words) {
    bool wanted = !words.Accept("no");
    Check check = Vocabulary<Condition>::Take(words, "a condition").read(session, words);
    return [wanted, check = std::move(check)] {
        Finding finding = check();
        // Comparing with `wanted` turns the result round for `no`: a finding of false becomes
        // true, and true becomes false. What was seen stays as it is, so a failure still tells the
        // real state.
        finding.holds = finding.holds == wanted;
        return finding;
    };
}

namespace {

void Expect(Session& session, Words& words) {
    Check check = ReadCondition(session, words);
    words.ExpectEnd();
    if (Finding finding = check(); !finding.holds) throw Failure(finding.seen.empty() ? "it is not so" : finding.seen);
}

void Until(Session& session, Words& words) {
    Check check = ReadCondition(session, words);
    double seconds = words.Accept("within") ? words.Seconds() : kPatienceSeconds;
    words.ExpectEnd();
    // Asked before the first step, so a condition that holds already costs no frame. Each later
    // step is followed by a check, the last one too.
    Finding finding = check();
    for (int left = ScriptedRun::FramesIn(seconds); left > 0 && !finding.holds; --left) {
        session.Step();
        finding = check();
    }
    if (!finding.holds) Fail("after {} s, {}", seconds, finding.seen.empty() ? "it is still not so" : finding.seen);
}

void Forget(Session& session, Words&) { session.Forget(); }

std::string Written(const Settings::Value& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return Quoted(*text);
    // The # keeps the decimal point, so that a stored float of 2 does not read like the integer 2.
    if (const auto* decimal = std::get_if<float>(&value)) return fmt::format("{:#}", *decimal);
    return std::to_string(std::get<int>(value));
}

Check SettingIs(Session&, Words& words) {
    std::string key = words.Word();
    std::optional<Settings::Value> wanted;
    // The value is optional, and a bare `within` belongs to Until: `setting coins within 5` asks
    // only that coins is stored. A quoted "within" is still taken as the value.
    if (words.NextIsQuoted() || (!words.AtEnd() && words.Peek() != "within")) wanted = words.TypedValue();
    return [key, wanted]() -> Finding {
        const Settings::Value* value = Settings::Find(key);
        if (!value) return {false, fmt::format("{} is not stored", key)};
        // The variants are equal only if they hold the same type, so an integer 1 does not match a
        // float 1.0.
        return {!wanted || *value == *wanted, fmt::format("{} is {}", key, Written(*value))};
    };
}

Check LogHas(Session& session, Words& words) {
    // `searched` counts the lines that are known not to match, so that an Until which asks at each
    // frame does not read them again. The line that matches is not counted, and a repeated check
    // finds it once more.
    return [&session, part = words.Text(), searched = size_t(0)]() mutable -> Finding {
        for (const std::string& line : session.LogLines(searched)) {
            if (Contains(line, part)) return {true, "the log has " + Quoted(line)};
            ++searched;
        }
        return {false, "no line of the log contains " + Quoted(part)};
    };
}

Check GameIsRunning(Session& session, Words&) {
    return [&session] { return Finding{session.IsRunning(), session.IsRunning() ? "the game runs" : "no game runs"}; };
}

Check ScreenIsUpright(Session&, Words&) {
    return [] {
        const bool upright = Display::Height() > Display::Width();
        return Finding{upright, fmt::format("the screen is {}x{}", Display::Width(), Display::Height())};
    };
}

// The game's own scale, which a stand-in's hold on time leaves as it is.
Check TimeScaleIs(Session&, Words& words) {
    return [wanted = words.Number()] {
        return Finding{Time::Scale() == wanted, fmt::format("the time scale is {}", Time::Scale())};
    };
}

const Vocabulary<Command> kCommands = {
    {"expect [no] CONDITION", Expect, Command::Anytime},
    {"until [no] CONDITION [within SECONDS]", Until},
    {"forget", Forget, Command::Anytime},
};

const Vocabulary<Condition> kConditions = {
    {"setting KEY [VALUE]", SettingIs}, {"log \"text\"", LogHas},     {"running", GameIsRunning},
    {"upright", ScreenIsUpright},       {"timescale N", TimeScaleIs},
};

}  // namespace
}  // namespace drive

/*
 * Keeps one map of texts, filled from the default table and then from the chosen language's, which
 * the static lookups read. A new instance has an empty map, so until initRes has run a lookup
 * gives back the key. Labels are filled through their TextMutil, which calls getStringWithKey here
 * in turn; setLang rebuilds the map before it has them do so again.
 */
#include "game/startup/language/mutil_language.h"

#include <algorithm>
#include <array>
#include <optional>

#include "base/json.h"
#include "base/log.h"
#include "engine/scene/frame.h"
#include "engine/scene/object.h"
#include "engine/scene/resources.h"
#include "engine/storage/settings.h"
#include "engine/ui/text/text.h"
#include "game/startup/device/game_helper.h"
#include "game/startup/language/text_mutil.h"

namespace {

constexpr const char* kChosenLanguageKey = "mem_set_lang";
constexpr std::array<std::string_view, 4> listCountryChangeFont{"vi", "th", "ja", "ko"};
constexpr int kShortestTable = 10;

// Made at the first use in each run of the game.
std::optional<MutilLanguage> instance;
const FrameTask kForgetTheTable(FramePhase::ShutDown, [] { instance.reset(); });

std::string WantedLanguage() {
    // A stored choice such as "ja" wins over the device. A stored "default" counts as no choice,
    // so the device's language is taken when GameHelper exists.
    std::string code = Settings::GetText(kChosenLanguageKey, MutilLanguage::langDefault);
    if (code == MutilLanguage::langDefault && GameHelper::Instance) code = GameHelper::Instance->languageCode;
    return code.empty() ? std::string(MutilLanguage::langDefault) : code;
}

// Null for a language without one.
Json ReadTable(std::string_view language) {
    const std::optional<std::string> text = Resources::Text(Concat("Langs/", language));
    // A text of 9 characters is treated like a missing table; one of 10 is parsed.
    return text && CharacterCount(*text) >= kShortestTable ? Json::Parse(*text) : Json();
}

std::string Capitalised(std::string_view text) {
    return text.empty() ? "" : ToUpper(Substring(text, 0, 1)) + Substring(text, 1);
}

}  // namespace

// "new GAME" becomes "New GAME" with FirstCap and "New game" with FirstCapOnly.
std::string MutilLanguage::WithCase(std::string text, StateCapText state) {
    switch (state) {
        case StateCapText::FirstCap: return Capitalised(text);
        case StateCapText::FirstCapOnly: return Capitalised(ToLower(text));
        case StateCapText::AllCap: return ToUpper(text);
        case StateCapText::AllLow: return ToLower(text);
        case StateCapText::None: break;
    }
    return text;
}

MutilLanguage& MutilLanguage::Instance() { return instance ? *instance : instance.emplace(); }

void MutilLanguage::initRes() {
    Log::Info("diror: mutil lang initRes 0");
    languageCode4mutil = WantedLanguage();
    const Json own = languageCode4mutil == langDefault ? Json() : ReadTable(languageCode4mutil);
    // Without a table of its own, even "ja" shows the default texts, and so keeps the usual font.
    isChangeFont = !own.IsNull() && std::ranges::count(listCountryChangeFont, languageCode4mutil) > 0;

    dicStringCurr_.clear();
    // The default goes first so that the language's own texts overwrite it. In the other order
    // English would win wherever both have the key.
    for (const Json& table : {ReadTable(langDefault), own}) {
        for (const auto& [key, text] : table.Members()) dicStringCurr_[key] = text.AsText();
    }
    Log::Info("diror: mutil lang initRes 1");
}

void MutilLanguage::reInitRes() {
    Log::Info("diror: mutil lang reInitRes 0");
    initRes();
    Log::Info("diror: mutil lang reInitRes 1");
}

void MutilLanguage::setLang(std::string_view lang) {
    // Stored before initRes, which reads the choice back from the settings.
    Settings::SetText(kChosenLanguageKey, lang);
    initRes();
    // The loop runs over a copy, so a change to `listTxt` while labels are rewritten cannot upset
    // it.
    for (const Ref<TextMutil>& label : std::vector(listTxt)) {
        if (label) label->setText();
    }
}

std::string MutilLanguage::getStringWithKey(std::string_view key, StateCapText stateCap, FormatText stateFormat,
                                            const FormatArgument& obFormat, std::string_view defaulttxt) {
    if (!instance) return WithCase(std::string(defaulttxt), stateCap);
    const auto found = instance->dicStringCurr_.find(key);
    // An unknown key becomes the text, and `defaulttxt` is not used. Format and case apply to it
    // as well. With the argument "5", "Level {0}" becomes "Level 5".
    std::string text = found == instance->dicStringCurr_.end() ? std::string(key) : found->second;
    if (stateFormat != FormatText::None) text = FormatList(text, {obFormat});
    return WithCase(std::move(text), stateCap);
}

std::string MutilLanguage::getStringWithKeyNormal(std::string_view key, std::string_view defaulttxt) {
    return getStringWithKey(key, StateCapText::None, FormatText::None, "", defaulttxt);
}

void MutilLanguage::setText(ui::Text& textui, std::string_view defaulttxt) {
    const Ref<TextMutil> label = textui.object.Get<TextMutil>();
    // The label's own setText fails without a key or on an error. An object that has no TextMutil
    // takes the same path to `defaulttxt`.
    if (!(label && label->setText()) && defaulttxt != kKeepText) textui.SetText(std::string(defaulttxt));
}

void MutilLanguage::setTextWithKey(ui::Text& textui, std::string_view key, std::string_view defaulttxt) {
    // The key must be in place before setText reads it. Without a TextMutil it is dropped.
    if (const Ref<TextMutil> label = textui.object.Get<TextMutil>()) label->key = key;
    setText(textui, defaulttxt);
}

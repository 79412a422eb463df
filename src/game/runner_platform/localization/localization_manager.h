// Turns the runner's text keys into the player's language.
//
// A table, "localization_" + the language's code, has one "key;value" a line. Keys ignore case. In a value, $key stands
// for another entry, $key{a,b} for that entry with its {0} and {1} filled, \n for a line break and &nbsp; for a space
// that does not break.
#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "base/date_time.h"
#include "base/ordered_map.h"
#include "engine/scene/routine.h"
#include "game/runner_platform/event_callback.h"

namespace runner {

class LocalizationManager {
public:
    static constexpr std::array<std::string_view, 5> SupportedLocales{"de", "en", "es", "fr", "it"};

    static LocalizationManager& Instance();

    // Formats by ISO code, in which {0} is the whole units and {1} the hundredths.
    std::map<std::string, std::string> Currencies;
    bool ForceInternationnalFont = false;

    // ---- The language. One without a table falls back to English.

    static std::string LanguageCodeSuffix();
    static std::string LocalizationFileName() { return "localization_" + LanguageCodeSuffix(); }
    bool NeedsInternationnalFont() const { return needsInternationnalFont_ || ForceInternationnalFont; }

    // The current language, some frames from now.
    void LoadLocalization(EventCallback loadingCallback);
    // Another language at once, which is also stored as the player's choice.
    void LoadLocalization(const std::string& languageCode);
    void LoadLocalizationFile(std::string_view content, bool loadCurrencies = false);

    // Without a code, of the current language.
    static std::string GetLanguageNativeName(std::string_view code = {});
    static std::vector<std::string> LanguagesNamesList();
    // "--" for an unknown name.
    static std::string GetLanguageCodeFromName(std::string_view name);

    // ---- Texts. An unknown key shows as itself.

    std::string Localize(std::string_view text) const { return Expand(text, 0); }
    std::vector<std::string> Localize(const std::vector<std::string>& text) const;
    std::string Localize(std::string_view text, int64_t amount) const;
    std::string LocalizePlural(std::string_view key) const;
    // Fills the key's placeholders with the translations of the arguments, or with the arguments as they are.
    std::string Format(std::string_view key, const std::vector<std::string>& args) const;
    std::string FormatVerbatim(std::string_view key, const std::vector<std::string>& args) const;
    // The two largest units. With `lowPrecision`, minutes come without seconds.
    std::string LocalizeTime(TimeSpan span, bool shortTime, bool lowPrecision = false) const;

    // Colours the names of the elements, in their own colours times `mulColor` plus `addcolor`.
    std::string PrettyPrint(std::string text, float mulColor = 1, float addcolor = 0) const;
    static std::string AutoCaps(std::string_view input);

private:
    Routine LoadAtStartUp(EventCallback loadingComplete);
    void InitLocale(std::string_view code);
    std::string Expand(std::string_view key, int depth) const;
    OrderedMap<std::string, std::string> ElementColors() const;

    std::map<std::string, std::string> localizer_;
    bool needsInternationnalFont_ = false;
};

inline std::string Localize(std::string_view key) { return LocalizationManager::Instance().Localize(key); }

}  // namespace runner

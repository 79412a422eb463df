/*
 * Chooses the player's language, loads its table and lists the languages by their native names.
 * The start-up load runs as a routine on the CallbackInvoker, while a change of language loads
 * within the call; both fill the same map through LoadLocalizationFile. The file name comes from
 * the stored locale, so that has to be set before a table is looked up.
 */
#include "game/runner_platform/localization/localization_manager.h"

#include "base/log.h"
#include "base/text.h"
#include "engine/scene/frame.h"
#include "engine/scene/resources.h"
#include "game/runner_platform/callback_invoker.h"
#include "game/runner_platform/native_features_manager.h"
#include "game/runner_platform/storage/user_settings.h"

namespace runner {
namespace {

constexpr auto kEnglish = "en";
constexpr auto kEnglishTable = "localization_en";
// Codes that need the international font. They are compared exactly, so "zh-Hans" would not match.
constexpr std::array<std::string_view, 5> kWideScripts{"zh", "zh-hans", "zh-hant", "ja", "ko"};

// Has more languages than SupportedLocales. A supported code without an entry here would be listed
// as "Unknown".
constexpr std::pair<std::string_view, std::string_view> kNativeNames[] = {
    {"de", "Deutsch"},  {"en", "English"},   {"es", "Español"},       {"fr", "Français"},
    {"it", "Italiano"}, {"id", "Indonesia"}, {"ms", "Bahasa Melayu"}, {"nb", "Norsk bokmål"},
};

bool IsSupported(std::string_view code) { return std::ranges::count(LocalizationManager::SupportedLocales, code) > 0; }

void StoreLocale(const std::string& code) {
    UserSettings::CurrentSettings().Locale = code;
    UserSettings::SaveSettings();
}

}  // namespace

LocalizationManager& LocalizationManager::Instance() {
    static LocalizationManager instance;
    return instance;
}

namespace {

// A game started again in the same process loads its language afresh.
const FrameTask kForgetTheTexts(FramePhase::ShutDown, [] { LocalizationManager::Instance() = {}; });

}  // namespace

std::string LocalizationManager::LanguageCodeSuffix() {
    const std::string device = NativeFeaturesManager::GetDeviceLanguageCode();
    // A stored choice wins and is not checked against SupportedLocales. Without one, the device's
    // language counts only if it is supported.
    return UserSettings::CurrentSettings().Locale.value_or(IsSupported(device) ? device : kEnglish);
}

void LocalizationManager::InitLocale(std::string_view code) {
    needsInternationnalFont_ = std::ranges::count(kWideScripts, code) > 0;
}

void LocalizationManager::LoadLocalization(EventCallback loadingCallback) {
    // The routine runs on the invoker, so that component must exist before this is called.
    CallbackInvoker::Instance->Start(LoadAtStartUp(std::move(loadingCallback)));
}

Routine LocalizationManager::LoadAtStartUp(EventCallback loadingComplete) {
    Log::Info("Loading loc : " + LocalizationFileName());
    InitLocale(LanguageCodeSuffix());
    const auto loading = Resources::TextLater(LocalizationFileName());
    co_await loading;
    std::optional<std::string> table = loading.Result();
    // The fallback leaves the stored locale alone, so LanguageCodeSuffix goes on naming the
    // language without a table; only the font choice and the texts become English.
    if (!table) {
        InitLocale(kEnglish);
        table = Resources::Text(kEnglishTable);
    }
    LoadLocalizationFile(table.value_or(""));
    Log::Info("Loading loc complete");
    // Reached even when the English table is missing too, so whoever waits for the callback is not
    // left hanging.
    Call(loadingComplete, std::any());
}

void LocalizationManager::LoadLocalization(const std::string& languageCode) {
    // Loading only adds or overwrites entries, so without this, keys missing from the new table
    // would still show the old language.
    localizer_.clear();
    Currencies.clear();
    // Stored first because LocalizationFileName reads the stored locale; looked up earlier, it
    // would name the previous language's table.
    StoreLocale(languageCode);
    // Here the fallback is stored as well, so the two lines below resolve to English.
    if (!Resources::Text(LocalizationFileName())) StoreLocale(kEnglish);
    InitLocale(LanguageCodeSuffix());
    LoadLocalizationFile(Resources::Text(LocalizationFileName()).value_or(""));
}

void LocalizationManager::LoadLocalizationFile(std::string_view content, bool loadCurrencies) {
    for (const std::string& line : SplitLines(DecodeText(content))) {
        const size_t end = line.find(';');
        // Skips lines that have no semicolon or nothing before it. Only the first semicolon
        // separates: "Play;a;b" gives the key "play" and the value "a;b". Currency keys keep their
        // case, and a repeated key takes its last value.
        if (end == 0 || end == std::string::npos) continue;
        const std::string key = line.substr(0, end);
        (loadCurrencies ? Currencies[key] : localizer_[ToLower(key)]) = line.substr(end + 1);
    }
}

std::string LocalizationManager::GetLanguageNativeName(std::string_view code) {
    const std::string wanted = code.empty() ? LanguageCodeSuffix() : std::string(code);
    for (const auto& [known, name] : kNativeNames) {
        if (known == wanted) return std::string(name);
    }
    return "Unknown";
}

std::vector<std::string> LocalizationManager::LanguagesNamesList() {
    std::vector<std::string> names;
    for (std::string_view code : SupportedLocales) names.push_back(GetLanguageNativeName(code));
    std::ranges::sort(names);
    const std::string own = GetLanguageNativeName(NativeFeaturesManager::GetDeviceLanguageCode());
    // Moves the device's language to the front and, being stable, keeps the rest sorted: "fr"
    // gives Français, Deutsch, English, Español, Italiano. For "pt" the name is "Unknown", and
    // nothing moves.
    std::ranges::stable_partition(names, [&](const std::string& name) { return name == own; });
    return names;
}

std::string LocalizationManager::GetLanguageCodeFromName(std::string_view name) {
    for (std::string_view code : SupportedLocales) {
        // Searches the supported languages only, so "Indonesia" gives "--" although it has a
        // native name above.
        if (GetLanguageNativeName(code) == name) return std::string(code);
    }
    return "--";
}

}  // namespace runner

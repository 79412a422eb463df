/*
 * Hands reads straight to Settings, but writes and deletions only while DontSave is off. A
 * suspended write is dropped, not queued, so a later read still gives the old value.
 */
#include "game/startup/settings/pref.h"

#include "engine/scene/frame.h"
#include "engine/storage/settings.h"
#include "game/startup/util/sdk_util.h"

namespace {

// Whatever held the writing back ended with the game; the next run of it saves.
const FrameTask kSaveAgain(FramePhase::ShutDown, [] { Pref::DontSave = false; });

}  // namespace

int Pref::GetInt(std::string_view key, int defaultValue) { return Settings::GetInt(key, defaultValue); }

float Pref::GetFloat(std::string_view key, float defaultValue) { return Settings::GetFloat(key, defaultValue); }

std::string Pref::GetString(std::string_view key, std::string_view defaultValue) {
    return Settings::GetText(key, defaultValue);
}

bool Pref::HasKey(std::string_view key) { return Settings::Has(key); }

void Pref::SetInt(std::string_view key, int value) {
    if (!DontSave) Settings::SetInt(key, value);
}

void Pref::SetFloat(std::string_view key, float value) {
    if (!DontSave) Settings::SetFloat(key, value);
}

void Pref::SetString(std::string_view key, std::string_view value) {
    if (!DontSave) Settings::SetText(key, value);
}

void Pref::DeleteKey(std::string_view key) {
    if (!DontSave) Settings::Delete(key);
}

bool Pref::StoresXml() {
    constexpr int kLastXmlVersion = 132;
    // Without a stored version the running one decides. A stored 132 means XML and 133 means JSON,
    // so changing that number changes how existing records are parsed.
    return Settings::GetInt("mem_ver_app_ins", SdkUtil::kAppVersion) <= kLastXmlVersion;
}

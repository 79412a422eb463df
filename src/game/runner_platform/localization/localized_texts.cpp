/*
 * Replaces the text of the ui::Text on the same object with a translation, which requires that the
 * object has one.
 */
#include "game/runner_platform/localization/localized_texts.h"

#include "engine/ui/text/text.h"
#include "game/runner_platform/localization/localization_manager.h"

namespace runner {

void LocalizedTextField::AtStart() {
    // Without a key, the label keeps its text.
    if (!localizedText_.empty()) SetLocalizedText(localizedText_);
}

void LocalizedTextField::SetLocalizedText(std::string key) {
    localizedText_ = std::move(key);
    object.Get<ui::Text>()->SetText(Localize(localizedText_));
}

void TextLocalizer::LocalizeText() {
    ui::Text& label = *object.Get<ui::Text>();
    // InputData fills the placeholders untranslated.
    label.SetText(LocalizationManager::Instance().FormatVerbatim(LocKey.empty() ? label.GetText() : LocKey, InputData));
}

}  // namespace runner

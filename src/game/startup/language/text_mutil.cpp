/*
 * Fills a label from its key and keeps it in the language's list from its start to its
 * destruction, so that setLang can reach it.
 */
#include "game/startup/language/text_mutil.h"

#include "base/log.h"
#include "engine/scene/object.h"
#include "engine/ui/text/text.h"

bool TextMutil::setText() {
    if (key.empty()) return false;
    try {
        // Creates the instance if need be; without one, getStringWithKey would return its empty
        // default instead of the key.
        MutilLanguage::Instance();
        if (typeText == TypeText::Text_UI) {
            object.Get<ui::Text>()->SetText(MutilLanguage::getStringWithKey(key, stateCap, stateFormat, objectFormat));
        }
        // Also true for the other text types, though nothing was written.
        return true;
    } catch (const std::exception& error) {
        Log::Info(Concat("diror: ex=", error.what()));
        return false;
    }
}

bool TextMutil::setText(std::string newKey) {
    key = std::move(newKey);
    return setText();
}

void TextMutil::Initialized(bool isSetStart, bool isSetAwake) {
    setOnStart = isSetStart;
    setOnAwake = isSetAwake;
    GetFontSize();
}

void TextMutil::GetFontSize() {
    const Ref<ui::Text> label = object.Get<ui::Text>();
    // Zero means not yet taken, so a later change of the label's size is not picked up.
    if (label && typeText == TypeText::Text_UI && fontSize == 0) fontSize = label->FontSize();
}

void TextMutil::AtCreation() {
    if (setOnAwake) setText();
}

void TextMutil::AtStart() {
    GetFontSize();
    if (setOnStart) setText();
    // A language change before this point misses the label, but the fill at start already uses the
    // new table.
    MutilLanguage::Instance().listTxt.push_back(this);
}

void TextMutil::AtDestruction() { std::erase(MutilLanguage::Instance().listTxt, this); }

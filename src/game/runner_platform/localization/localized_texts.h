// Labels that show the translation of a key. Each lies beside the label's ui::Text.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace runner {

// Translates at its start, and whenever it is given a key.
class LocalizedTextField : public Component {
public:
    explicit LocalizedTextField(std::string key = {}) : localizedText_(std::move(key)) {}

    const std::string& LocalizedText() const { return localizedText_; }
    void SetLocalizedText(std::string key);

private:
    void AtStart() override;

    std::string localizedText_;
};

// Translates each time that it is enabled, so it follows a change of language.
class TextLocalizer : public Component {
public:
    explicit TextLocalizer(std::string key = {}) : LocKey(std::move(key)) {}

    std::string LocKey;                  // when empty, the label's text is the key
    std::vector<std::string> InputData;  // for the translation's placeholders

    void LocalizeText();

private:
    void AtEnable() override { LocalizeText(); }
    void AtStart() override { LocalizeText(); }
};

}  // namespace runner

// Fills the label on its object from the language table: `label.GetObject().Add<TextMutil>("egg_noti_msg")`.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "game/startup/language/mutil_language.h"

// Only a Text_UI, which is a ui::Text, is filled.
enum class TypeText { Text_UI, Text_Mesh_pro_ui, Text_Mesh_pro, Text_UI_Label };

class TextMutil : public Component {
public:
    std::string key;
    TypeText typeText = TypeText::Text_UI;
    StateCapText stateCap = StateCapText::None;
    bool isView = false;
    bool setOnStart = true;
    bool setOnAwake = false;
    FormatText stateFormat = FormatText::None;
    std::string objectFormat;
    float fontSize = 0;

    explicit TextMutil(std::string key = {}) : key(std::move(key)) {}

    // False without a key, and on an error, which is logged.
    bool setText();
    bool setText(std::string newKey);
    void Initialized(bool isSetStart, bool isSetAwake);
    // Takes the label's size into `fontSize`, once.
    void GetFontSize();

private:
    void AtCreation() override;
    void AtEnable() override { isView = true; }
    void AtStart() override;
    void AtDisable() override { isView = false; }
    void AtDestruction() override;
};

// The game's texts by key. The tables are assets/Langs/CODE.lang; what a language lacks comes from the English
// "default", and a key that is missing there too is shown as it is.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "base/ref.h"
#include "base/text.h"
#include "engine/ui/fwd.h"

class TextMutil;

enum class StateCapText {
    None,
    FirstCap,      // the rest is kept
    FirstCapOnly,  // the rest in lower case
    AllCap,
    AllLow,
};

// With any but None, the argument takes the place of "{0}".
enum class FormatText { None, F_String, F_Int, F_Float };

class MutilLanguage {
public:
    static constexpr std::string_view langDefault = "default";

    std::string languageCode4mutil;
    // The language in use has a table of its own, and needs another font.
    bool isChangeFont = false;
    std::vector<Ref<TextMutil>> listTxt;

    // Loads no table: GameHelper does that when it is created.
    static MutilLanguage& Instance();

    // `defaulttxt` serves only while there is no instance.
    static std::string getStringWithKey(std::string_view key, StateCapText stateCap = StateCapText::None,
                                        FormatText stateFormat = FormatText::None, const FormatArgument& obFormat = "",
                                        std::string_view defaulttxt = "");
    static std::string getStringWithKeyNormal(std::string_view key, std::string_view defaulttxt = "");
    static std::string WithCase(std::string text, StateCapText state);

    // Loads the table of the chosen language, or else of the device's.
    void initRes();
    void reInitRes();
    // Stores the choice, and rewrites every TextMutil.
    void setLang(std::string_view lang);

    // Through the label's TextMutil. When that fails the label gets `defaulttxt`, unless that is kKeepText.
    static constexpr std::string_view kKeepText = "0d0o";
    static void setText(ui::Text& textui, std::string_view defaulttxt = kKeepText);
    static void setTextWithKey(ui::Text& textui, std::string_view key, std::string_view defaulttxt = kKeepText);

private:
    std::map<std::string, std::string, std::less<>> dicStringCurr_;
};

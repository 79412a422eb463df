/*
 * Writes label texts and holds small helpers for screens. Both text setters hand one writer a
 * function that makes the text, instead of the finished text, so that an exception thrown while
 * formatting or looking up a key is caught and logged there too.
 */
#include "game/screens/widgets/ui_extention.h"

#include <functional>

#include "base/log.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "game/startup/language/text_mutil.h"

namespace {

void Write(const Ref<ui::Text>& label, const std::function<std::string()>& text) {
    try {
        // Has to come before SetText, so that the label's own component is initialized by the time
        // the new text is written.
        label->object.GetOrAdd<TextMutil>().Initialized(false, false);
        label->SetText(text());
    } catch (const std::exception& error) {
        Log::Info(Concat("diror: ex=", error.what()));
    }
}

}  // namespace

void UIExtention::SetValue(const Ref<ui::Text>& label, const FormatArgument& value) {
    Write(label, [&] { return value.Write(""); });
}

void UIExtention::SetText(const Ref<ui::Text>& label, std::string_view key, StateCapText stateCap,
                          FormatText stateFormat, std::initializer_list<FormatArgument> values) {
    if (key.empty()) return;
    Write(label, [&] {
        const std::string text = MutilLanguage::getStringWithKey(key);
        // The case is applied last, so it also affects the values that were filled in.
        return MutilLanguage::WithCase(stateFormat == FormatText::None ? text : FormatList(text, values), stateCap);
    });
}

void UIExtention::SetInteractable(ui::ButtonWidget& button, bool interactable) {
    button.SetInteractable(interactable);
    for (const Ref<ui::Graphic>& graphic : button.object.GetAllInChildren<ui::Graphic>()) {
        graphic->SetColor(interactable ? button.normalColor : button.disabledColor);
    }
}

int UIExtention::SumRange(const std::vector<int>& collection, int min, int max) {
    int sum = 0;
    // For {1, 2, 3} with min 1 and max 5 the sum is 5; a min above max gives 0.
    for (int index = min; index <= max && index < std::ssize(collection); ++index) sum += collection.at(index);
    return sum;
}

// How screens write their labels: what is written here is safe from the label's own TextMutil, which would otherwise
// put its key's text back when it starts.
#pragma once

#include <algorithm>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/text.h"
#include "engine/ui/fwd.h"
#include "game/startup/language/mutil_language.h"

struct UIExtention {
    // A text or a number. These never throw: an error is logged, and the label stays as it was.
    static void SetValue(const Ref<ui::Text>& label, const FormatArgument& value);
    // The key's text in the player's language. An empty key does nothing. Unless the format is None, the values take
    // the places of "{0}", "{1}" and so on.
    static void SetText(const Ref<ui::Text>& label, std::string_view key, StateCapText stateCap = StateCapText::None,
                        FormatText stateFormat = FormatText::None, std::initializer_list<FormatArgument> values = {});

    // Also gives the button's active graphics its normal or its disabled colour.
    static void SetInteractable(ui::ButtonWidget& button, bool interactable);

    // From `min` to `max` inclusive, or to the end. Throws std::out_of_range for a negative `min`.
    static int SumRange(const std::vector<int>& collection, int min, int max);

    // -1 when none matches.
    template <class Range, class Predicate>
    static int IndexOf(const Range& collection, Predicate predicate) {
        const auto found = std::find_if(std::begin(collection), std::end(collection), predicate);
        return found == std::end(collection) ? -1 : static_cast<int>(std::distance(std::begin(collection), found));
    }
};

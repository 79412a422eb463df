/*
 * Sets up the canvas that pages are shown on, and creates pages from the template registered for
 * their type. SetUpCanvas records the canvas's order, to which ResetOrder later returns, so it has
 * to run before the order is changed.
 */
#include "game/startup/pages/page_host.h"

#include <stdexcept>

#include "engine/render/display.h"
#include "engine/ui/canvas.h"
#include "game/startup/util/sdk_util.h"

void PageHost::SetSortingOrder(int order) { canvas->SetOrder(order); }

void PageHost::SetUpCanvas(float tabletMatch) {
    defaultSortingOrder_ = canvas->Order();
    const auto fitScreen = [this, tabletMatch] { canvas->SetMatch(SdkUtil::isiPad() ? tabletMatch : 1); };
    fitScreen();
    // The screen can change shape while the game runs; the lambda keeps its own copy of
    // tabletMatch for that.
    Display::sizeChanged.Add(this, fitScreen);
}

Object& PageHost::InstantiatePage(const PageTemplates& templates, std::type_index type) const {
    const auto found = templates.find(type);
    if (found == templates.end()) throw std::logic_error(object.name + " has no template for " + type.name());
    return Instantiate(found->second, {.parent = parent});
}

Object& PageHost::LoadLasting(const std::string& name) {
    Object& instance = Instantiate(name, {.name = "[" + name + "]"});
    instance.SurviveSceneLoads();
    return instance;
}

#include "engine/render/drawing.h"

#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/gl/surface.h"
#include "engine/render/pipeline/compositor.h"
#include "engine/render/pipeline/painter.h"
#include "engine/render/pipeline/visibility.h"
#include "engine/render/render_target.h"
#include "engine/scene/frame.h"

namespace {

bool isEnabled = false;

void DrawFrame() {
    if (isEnabled) {
        Display::Open();
        DrawScreen({.area = {Display::Corner(), Display::Size()}, .size = Display::WindowSize()});
        Display::Present();
    }
    Visibility::UpdateSeen();
}

const FrameTask kDrawFrame(FramePhase::Draw, DrawFrame);
// A game started again in the same process draws nothing until it is shown to a person, as the first did.
const FrameTask kStopDrawing(FramePhase::Close, [] { isEnabled = false; });

}  // namespace

void Drawing::SetEnabled(bool enabled) { isEnabled = enabled; }

bool Drawing::IsEnabled() { return isEnabled; }

Bitmap Drawing::ReadScreen() {
    RenderTarget film(Display::Size());
    DrawScreen(Destination::Of(film.GetSurface()));
    // The scene may change before the frame's end.
    Visibility::Forget();
    Bitmap picture = film.Read();
    picture.MakeOpaque();
    return picture;
}

Drawing::Statistics Drawing::LastStatistics() { return Painter::statistics; }

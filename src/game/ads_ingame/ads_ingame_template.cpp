#include "game/ads_ingame/ads_ingame_template.h"

#include "engine/scene/object.h"
#include "game/ads_ingame/audio/ad_audio_helper.h"
#include "game/ads_ingame/boards/ad_canvas_helper.h"

Object& AddAdCanvasHelper(Object& parent) {
    auto& hub = parent.AddChild("AdCanvasHelper").Add<AdCanvasHelper>();
    return hub.object;
}

Object& AddAdAudioHelper(Object& parent) {
    auto& audio = parent.AddChild("AdAudioHelper").Add<AdAudioHelper>();
    return audio.object;
}

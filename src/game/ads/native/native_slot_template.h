// The panel of a native-ad slot, for the screens that have one.
#pragma once

#include "engine/ui/kit/built.h"
#include "game/ads/native/ads_native_wrapper.h"

// Nothing shows until the slot has content. A horizontal one is 304 by 280, and a vertical one 232 by 392.
ui::Built<AdsNativeWrapper> NativeAdSlot(ui::Parent parent, E_PlacementNative placement,
                                         MyAdNativeOrient orientation = MyAdNativeOrient::Horizontal);

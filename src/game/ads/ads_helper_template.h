// The ad manager as the start-up scene holds it, with its adapters and overlays.
#pragma once

class Object;

// It must come after GameHelper, whose start stores the rules for app-open ads.
Object& AddAdsHelper(Object& parent);

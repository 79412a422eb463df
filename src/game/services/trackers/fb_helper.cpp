/*
 * Keeps the first component created as the shared instance across scene loads and destroys any
 * later one.
 */
#include "game/services/trackers/fb_helper.h"

#include "engine/scene/object.h"
#include "game/startup/util/sdk_util.h"

void FBHelper::AtCreation() {
    if (Instance) {
        SdkUtil::logd("FBHelper exists already");
        return object.Destroy();
    }
    SdkUtil::logd("FBHelper created");
    Instance = this;
    object.SurviveSceneLoads();
}

// The start-up scene's root.
#pragma once

#include <string>

class Object;

// Adds SDKManager, with its canvases and the wait overlay beneath it.
void BuildSDKManager(Object& root);

// A hidden cover with a spinner, which says that an ad is coming.
Object& BuildWaitOverlay(Object& host, std::string name);

// The start-up scene's root.
#pragma once

class Object;

// Adds SDKManager, with its canvases and the wait overlay beneath it.
void BuildSDKManager(Object& root);

/*
 * Keeps a renderer listed in Visibility while it is enabled.
 */
#include "engine/render/renderer.h"

#include "engine/render/pipeline/visibility.h"

void Renderer::AtEnable() { Visibility::Add(*this); }

void Renderer::AtDisable() { Visibility::Remove(*this); }

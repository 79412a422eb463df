// The sources of the engine's own shaders and includes.
#pragma once

#include <optional>
#include <string_view>

std::optional<std::string_view> BuiltInShader(std::string_view name);

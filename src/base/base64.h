// Base64 with the standard alphabet and padding, and no line breaks.
#pragma once

#include <string>
#include <string_view>

#include "base/bytes.h"

std::string ToBase64(ByteView data);
// Skips blanks and line breaks. Throws FormatError for anything else that is not Base64.
Bytes FromBase64(std::string_view text);

// Reads the product catalogue: for each country code and for "default", the groups "sub", "consum" and "non_consum".
// See docs/services.md.
#pragma once

#include <string>
#include <string_view>

#include "game/services/purchases/pkg_object.h"

class Json;

class InappUtil {
public:
    // Replaces what `listAll` holds. Throws FormatError for a malformed catalogue.
    static void parserDataSkus(std::string_view text, OrderedMap<std::string, InappCountryOb>& listAll);
    static void getReceiver(const Json& product, PkgObject& record);

    // A day pack's progress, to and from the scrambled settings.
    static void LoadDayPack(PkgObject& pack);
    static void SaveDayPack(const PkgObject& pack);
};

/*
 * Turns the reward texts of a product into maps and answers lookups from them. Each list getter
 * hands Parsed its own cache, source text and value parser, and the lookups by name go through
 * those getters, so nothing is parsed before it is first asked for. Once a cache holds an entry, a
 * later change to its text goes unnoticed.
 */
#include "game/services/purchases/inapp_rcv_object.h"

#include "base/log.h"
#include "base/text.h"

namespace {

// "1#2" becomes the list {1, 2}, so "hat:1#2,boots:7" gives hat two values and boots one.
InappRcvItemsObject ParseValues(std::string_view text) {
    InappRcvItemsObject values;
    for (const std::string& value : Split(text, '#')) values.listValue.push_back(ParseInt(value));
    return values;
}

// Fills `cache` from "name:value,name:value", unless that has been done.
template <class Value>
const OrderedMap<std::string, Value>& Parsed(OrderedMap<std::string, Value>& cache, std::string_view text,
                                             Value (*parse)(std::string_view)) {
    // Emptiness stands for "not parsed yet", so a text that yields no entry is gone through again
    // at each call.
    if (!cache.empty()) return cache;
    try {
        for (const std::string& entry : Split(text, ',')) {
            const std::vector<std::string> parts = Split(entry, ':');
            if (parts.size() != 2) continue;
            // The throw leaves the loop, yet entries read before the repeated name stay in the
            // cache.
            if (!cache.try_emplace(parts[0], parse(parts[1])).second) throw FormatError(parts[0] + " is listed twice");
        }
    } catch (const FormatError& error) {
        Log::Error(Concat("diror: ex=", error.what()));
    }
    return cache;
}

}  // namespace

const InappRcvObject::Amounts& InappRcvObject::getMoneys() { return Parsed(dicMoneys, money, ParseInt); }

const InappRcvObject::Amounts& InappRcvObject::getItems() { return Parsed(dicItems, items, ParseInt); }

const InappRcvObject::Equipments& InappRcvObject::getEquipments() {
    return Parsed(dicEquipments, equipments, ParseValues);
}

int InappRcvObject::getMoney(std::string_view key) { return key.empty() ? 0 : ValueOr(getMoneys(), key); }

int InappRcvObject::getItem(std::string_view key) { return key.empty() ? 0 : ValueOr(getItems(), key); }

const InappRcvItemsObject* InappRcvObject::getEquipment(std::string_view key) { return FindIn(getEquipments(), key); }

#include "base/json.h"

#include <algorithm>
#include <cmath>

namespace {

const Json& Null() {
    static const Json null;
    return null;
}

template <class T>
T Required(std::optional<T> value, const Json& json, std::string_view wanted) {
    constexpr int kCharactersShown = 40;
    if (!value)
        throw FormatError(Concat("Expected ", wanted, " but found ", Substring(json.Dump(), 0, kCharactersShown)));
    return *value;
}

}  // namespace

Json::Json() = default;
Json::Json(std::nullptr_t) {}
Json::Json(float value) : value_(ParseDouble(ToText(value))) {}
Json::Json(double value) : value_(value) {}
Json::Json(const char* text) : value_(std::string(text)) {}
Json::Json(std::string_view text) : value_(std::string(text)) {}
Json::Json(std::string text) : value_(std::move(text)) {}
Json::Json(Array items) : value_(std::move(items)) {}
Json::Json(Object members) : value_(std::move(members)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json::~Json() = default;

// By value, so that a value may be replaced by one of its own members.
Json& Json::operator=(Json other) noexcept {
    value_ = std::move(other.value_);
    return *this;
}

bool Json::operator==(const Json& other) const { return value_ == other.value_; }

std::optional<bool> Json::ToBool() const {
    if (IsBool()) return std::get<bool>(value_);
    if (auto number = ToDouble()) return *number != 0;
    return IsText() ? TryParseBool(std::get<std::string>(value_)) : std::nullopt;
}

std::optional<int> Json::ToInt() const {
    auto number = ToLong();
    if (!number || !std::in_range<int>(*number)) return std::nullopt;
    return static_cast<int>(*number);
}

std::optional<int64_t> Json::ToLong() const {
    if (IsInteger()) return std::get<int64_t>(value_);
    if (IsText()) return TryParseLong(std::get<std::string>(value_));
    auto number = ToDouble();
    if (!number || !(std::abs(*number) < 0x1p63)) return std::nullopt;
    return std::llrint(*number);
}

std::optional<double> Json::ToDouble() const {
    if (IsInteger()) return static_cast<double>(std::get<int64_t>(value_));
    if (IsNumber()) return std::get<double>(value_);
    return IsText() ? TryParseDouble(std::get<std::string>(value_)) : std::nullopt;
}

bool Json::AsBool() const { return Required(ToBool(), *this, "true or false"); }
int Json::AsInt() const { return Required(ToInt(), *this, "a 32-bit whole number"); }
int64_t Json::AsLong() const { return Required(ToLong(), *this, "a whole number"); }
double Json::AsDouble() const { return Required(ToDouble(), *this, "a number"); }

std::string Json::AsText() const {
    bool isScalar = IsText() || IsNumber() || IsBool();
    return Required(isScalar ? std::optional(TextOr()) : std::nullopt, *this, "a text");
}

std::string Json::TextOr(std::string_view fallback) const {
    if (IsText()) return std::get<std::string>(value_);
    if (IsBool()) return ToText(std::get<bool>(value_));
    if (IsInteger()) return ToText(std::get<int64_t>(value_));
    if (IsNumber()) return ToText(std::get<double>(value_));
    return std::string(fallback);
}

const Json::Array& Json::Items() const {
    static const Array none;
    return IsArray() ? std::get<Array>(value_) : none;
}

const Json::Object& Json::Members() const {
    static const Object none;
    return IsObject() ? std::get<Object>(value_) : none;
}

const Json* Json::Find(std::string_view key) const {
    for (const auto& [name, value] : Members()) {
        if (name == key) return &value;
    }
    return nullptr;
}

const Json& Json::operator[](std::string_view key) const {
    const Json* member = Find(key);
    return member ? *member : Null();
}

const Json& Json::operator[](size_t index) const { return index < Items().size() ? Items()[index] : Null(); }

const Json& Json::At(std::string_view key) const {
    if (const Json* member = Find(key)) return *member;
    throw FormatError(Concat("The member \"", key, "\" is missing"));
}

Json& Json::Set(std::string_view key, Json value) {
    if (IsNull()) value_ = Object();
    auto& members = std::get<Object>(value_);
    for (auto& [name, member] : members) {
        if (name == key) return member = std::move(value);
    }
    return members.emplace_back(key, std::move(value)).second;
}

Json& Json::Add(Json item) {
    if (IsNull()) value_ = Array();
    return std::get<Array>(value_).emplace_back(std::move(item));
}

void Json::Remove(std::string_view key) {
    if (IsObject()) std::erase_if(std::get<Object>(value_), [key](const auto& member) { return member.first == key; });
}

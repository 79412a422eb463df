// A loose JSON value whose objects keep their members in order. To read and write whole structs, see base/record.h.
//
//     Json config = Json::Parse(text);
//     int delay = config["ads"]["delay"].IntOr(30);           // whatever is missing reads as null
//     for (const auto& [name, value] : config.Members()) ...
//     std::string body = Json(Json::Object{{"id", 7}, {"tags", Json::Array{"a", "b"}}}).Dump();
#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "base/text.h"

class Json {
public:
    using Array = std::vector<Json>;
    using Object = std::vector<std::pair<std::string, Json>>;

    Json();
    Json(std::nullptr_t);
    template <std::integral T>
    Json(T value) : value_(static_cast<std::conditional_t<std::same_as<T, bool>, bool, int64_t>>(value)) {}
    // Keeps the digits that the float shows: 0.1f is written as 0.1.
    Json(float value);
    Json(double value);
    Json(const char* text);
    Json(std::string_view text);
    Json(std::string text);
    Json(Array items);
    Json(Object members);

    // Out of line, to keep the variant's code out of every file that uses one.
    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(Json other) noexcept;
    ~Json();

    // The text must hold exactly one value, after an optional byte-order mark. Parse throws FormatError.
    static Json Parse(std::string_view text);
    static std::optional<Json> TryParse(std::string_view text);
    // Compact. Decimals always have a point or an exponent: 60.0.
    std::string Dump() const;

    bool IsNull() const { return std::holds_alternative<std::nullptr_t>(value_); }
    bool IsBool() const { return std::holds_alternative<bool>(value_); }
    // A number written without a point or an exponent.
    bool IsInteger() const { return std::holds_alternative<int64_t>(value_); }
    bool IsNumber() const { return IsInteger() || std::holds_alternative<double>(value_); }
    bool IsText() const { return std::holds_alternative<std::string>(value_); }
    bool IsArray() const { return std::holds_alternative<Array>(value_); }
    bool IsObject() const { return std::holds_alternative<Object>(value_); }

    // These convert where that makes sense ("12" to 12, 2.5 to 2, 1 to true, 12 to "12") and otherwise throw
    // FormatError.
    bool AsBool() const;
    int AsInt() const;
    int64_t AsLong() const;
    float AsFloat() const { return static_cast<float>(AsDouble()); }
    double AsDouble() const;
    std::string AsText() const;

    // The same, with a fallback in place of the error.
    bool BoolOr(bool fallback) const { return ToBool().value_or(fallback); }
    int IntOr(int fallback) const { return ToInt().value_or(fallback); }
    int64_t LongOr(int64_t fallback) const { return ToLong().value_or(fallback); }
    float FloatOr(float fallback) const { return static_cast<float>(DoubleOr(fallback)); }
    double DoubleOr(double fallback) const { return ToDouble().value_or(fallback); }
    std::string TextOr(std::string_view fallback = "") const;

    // Empty for a value of another kind.
    const Array& Items() const;
    const Object& Members() const;
    size_t Size() const { return Items().size() + Members().size(); }

    bool Has(std::string_view key) const { return Find(key) != nullptr; }
    const Json* Find(std::string_view key) const;
    // Null when missing.
    const Json& operator[](std::string_view key) const;
    const Json& operator[](size_t index) const;
    // Throws FormatError when missing.
    const Json& At(std::string_view key) const;

    // A null value becomes an object or an array as needed. Both return the stored value.
    Json& Set(std::string_view key, Json value);
    Json& Add(Json item);
    void Remove(std::string_view key);

    bool operator==(const Json& other) const;

private:
    std::optional<bool> ToBool() const;
    std::optional<int> ToInt() const;
    std::optional<int64_t> ToLong() const;
    std::optional<double> ToDouble() const;
    void DumpTo(std::string& text) const;

    std::variant<std::nullptr_t, bool, int64_t, double, std::string, Array, Object> value_;
};

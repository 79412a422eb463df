// Holds an amount or an id that matters to the runner's economy. It reads and writes like the plain value, and is
// stored as {"Value": v}.
#pragma once

#include <fmt/format.h>

#include <concepts>
#include <mutex>
#include <string>

#include "base/log.h"
#include "base/record.h"

namespace runner {

template <class T>
class SecureValue {
public:
    SecureValue(T initialValue = {}) : value_(std::move(initialValue)) {}
    SecureValue(const char* text)
        requires std::same_as<T, std::string>
        : value_(text) {}
    SecureValue(const SecureValue& other) : value_(other.Value()) {}
    SecureValue& operator=(const SecureValue& other) {
        SetValue(other.Value());
        return *this;
    }

    T Value() const {
        std::lock_guard lock(mutex_);
        return value_;
    }
    void SetValue(T value) {
        std::lock_guard lock(mutex_);
        value_ = std::move(value);
    }
    operator T() const { return Value(); }

    // Equality is that of the texts, so decimals that agree in 15 digits (7 for a float) are equal.
    std::string ToString() const {
        if constexpr (std::floating_point<T>) {
            return fmt::format("{:.{}G}", Value(), std::same_as<T, float> ? 7 : 15);
        } else {
            return ToText(Value());
        }
    }
    template <std::convertible_to<SecureValue> Other>
    bool operator==(const Other& other) const {
        return ToString() == SecureValue(other).ToString();
    }

    Json Encode(RecordForm form) const;
    void Decode(const Json& json, RecordForm form);

private:
    mutable std::mutex mutex_;
    T value_;
};

// The form inside compressed records: the bare value.
template <class T>
struct SecureValueConverter {
    template <class Other>
    static constexpr bool CanConvert() {
        return std::same_as<Other, SecureValue<T>>;
    }

    static Json WriteJson(const SecureValue<T>& value) { return EncodeValue(value.Value()); }

    // Also takes an object with one member of any name. What cannot be read is logged, and gives none.
    static std::optional<SecureValue<T>> ReadJson(const Json& json) try {
        if (json.IsObject() && json.Size() != 1) {
            throw FormatError(Concat("Error reading Token type at depth 1 should have found ",
                                     json.Size() == 0 ? "a property name" : "an object end"));
        }
        const Json& bare = json.IsObject() ? json.Members().front().second : json;
        T value{};
        if (!bare.IsNull()) DecodeValue(bare, value);
        return value;
    } catch (const FormatError& error) {
        Log::Info(error.what());
        return std::nullopt;
    }
};

template <class T>
Json SecureValue<T>::Encode(RecordForm form) const {
    Json bare = SecureValueConverter<T>::WriteJson(*this);
    return form == RecordForm::TerseJson ? bare : Json::Object{{"Value", bare}};
}

template <class T>
void SecureValue<T>::Decode(const Json& json, RecordForm form) {
    T value{};
    if (form == RecordForm::TerseJson) {
        value = SecureValueConverter<T>::ReadJson(json).value_or(value);
    } else if (json.IsObject()) {
        FieldMapper(json, form)("Value", value);
    } else if (!json.IsNull()) {
        DecodeValue(json, value, form);
    }
    SetValue(std::move(value));
}

}  // namespace runner

/*
 * Stores values under keys whose letters are swapped through a fixed table, with numbers also
 * changed by reversible arithmetic and strings left as they are. Unless checkHas is off, a getter
 * first looks for the plain key and moves its value through the matching setter, so the next read
 * takes the scrambled path. Integers have two stored forms, and setInt picks one by testing
 * whether Scramble and Unscramble give the value back.
 */
#include "game/startup/settings/player_prefs_base.h"

#include <bit>
#include <cstdint>
#include <optional>

#include "base/text.h"
#include "engine/storage/settings.h"

namespace {

// Players' settings depend on all of these: never change them.
constexpr std::string_view kLetters = "qwzkxjvhpbmgfydtclonsriaeu";
constexpr uint32_t kMultiplier = 0x9E3779B1;
constexpr uint32_t kInverseMultiplier = 0x0E8B2F51;
constexpr uint32_t kAddend = 0x2B5C7D19;
constexpr float kFloatMultiplier = -8;
constexpr float kFloatAddend = 0.25f;
static_assert(kMultiplier * kInverseMultiplier == 1 && kAddend % 2 == 1);

// The value is doubled first, so the odd addend always sets the lowest bit: that is the marker.
int Scramble(int value) {
    return static_cast<int>(std::rotl(static_cast<uint32_t>(value) * 2 * kMultiplier + kAddend, 16));
}

std::optional<int> Unscramble(int stored) {
    // Two turns of 16 bits make a full 32, so the same rotation undoes the one in Scramble.
    const uint32_t word = std::rotl(static_cast<uint32_t>(stored), 16);
    if (word % 2 == 0) return std::nullopt;
    // Doubling leaves 31 bits, so only -2^30 to 2^30 - 1 come back: 2^30 doubles to 2^31, which
    // reads as negative and halves to -2^30.
    return static_cast<int>((word - kAddend) * kInverseMultiplier) / 2;
}

}  // namespace

PlayerPrefsBase& PlayerPrefsBase::Instance() {
    static PlayerPrefsBase instance;
    return instance;
}

int PlayerPrefsBase::getInt(std::string_view key, int valdef) {
    if (HasPlain(key)) {
        const int value = Settings::GetInt(key, valdef);
        Settings::Delete(key);
        setInt(key, value);
        return value;
    }
    const std::string scrambledKey = getKey(key);
    // Text is tried first, as setInt uses it for wide values; the same XOR restores the number.
    if (const std::optional<int> wide = TryParseInt(Settings::GetText(scrambledKey))) return *wide ^ kAddend;
    return Unscramble(Settings::GetInt(scrambledKey)).value_or(valdef);
}

void PlayerPrefsBase::setInt(std::string_view key, int val) {
    // The marker costs one bit. What needs all 32, such as a time in seconds, is stored as text.
    if (Unscramble(Scramble(val)) == val) {
        Settings::SetInt(getKey(key), Scramble(val));
    } else {
        Settings::SetText(getKey(key), ToText(static_cast<int>(val ^ kAddend)));
    }
}

float PlayerPrefsBase::getFloat(std::string_view key, float valdef) {
    if (HasPlain(key)) {
        const float value = Settings::GetFloat(key, valdef);
        Settings::Delete(key);
        setFloat(key, value);
        return value;
    }
    // The default must bypass the arithmetic. 1.5 is held as 1.5 * -8 + 0.25 = -11.75, and (-11.75
    // - 0.25) / -8 gives 1.5 again.
    return HasKey(key) ? (Settings::GetFloat(getKey(key)) - kFloatAddend) / kFloatMultiplier : valdef;
}

void PlayerPrefsBase::setFloat(std::string_view key, float val) {
    Settings::SetFloat(getKey(key), val * kFloatMultiplier + kFloatAddend);
}

std::string PlayerPrefsBase::getString(std::string_view key, std::string_view valdef) {
    if (HasPlain(key)) {
        const std::string value = Settings::GetText(key, valdef);
        Settings::Delete(key);
        setString(key, value);
    }
    return Settings::GetText(getKey(key), valdef);
}

void PlayerPrefsBase::setString(std::string_view key, std::string_view val) { Settings::SetText(getKey(key), val); }

bool PlayerPrefsBase::HasKey(std::string_view key) const { return Settings::Has(getKey(key)); }

// A key without letters is its own scrambled form.
bool PlayerPrefsBase::HasPlain(std::string_view key) const {
    // If a key that maps to itself passed, setInt's scrambled number would be read as a plain one
    // and scrambled again.
    return checkHas && Settings::Has(key) && getKey(key) != key;
}

std::string PlayerPrefsBase::getKey(std::string_view key) const {
    std::string scrambled(key);
    for (char& letter : scrambled) {
        if (letter >= 'a' && letter <= 'z') {
            letter = kLetters[letter - 'a'];
        } else if (letter >= 'A' && letter <= 'Z') {
            // Capitals use the same table and stay capitals, so "Sound" becomes "Odsyk".
            letter = static_cast<char>(kLetters[letter - 'A'] - 'a' + 'A');
        }
    }
    return scrambled;
}

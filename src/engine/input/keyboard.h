// The keys behind Input: translates the keyboard's keys into those that reach the game, or into edits of a text.
#pragma once

#include <array>
#include <bitset>
#include <deque>
#include <span>
#include <string>
#include <vector>

#include "engine/input/input.h"

class Keyboard {
public:
    struct Change {
        enum class Kind { Down, Up, Text, ReleaseAll };
        Kind kind;
        Key key = Key::A;
        std::string text;
    };

    // Counted, as tricks may share a letter.
    static void HoldForTrick(Key letter);
    static void ReleaseFromTrick(Key letter);

    void Queue(Change change) { queue_.push_back(std::move(change)); }
    void BeginFrame(bool enteringText);

    bool Pressed(Key key) const { return Held(key) && !heldBefore_[Index(key)]; }
    bool Held(Key key) const { return held_[Index(key)]; }
    bool Released(Key key) const { return !Held(key) && heldBefore_[Index(key)]; }
    bool AnyPressed() const { return (held_ & ~heldBefore_).any(); }
    std::span<const TextEdit> Edits() const { return edits_; }

private:
    using Keys = std::bitset<kKeyCount>;

    static size_t Index(Key key) { return static_cast<size_t>(key); }
    bool MustWait(const Change& change) const;
    void Apply(const Change& change, bool enteringText);
    void Down(Key key, bool enteringText);
    Keys Translate(Key key) const;

    std::deque<Change> queue_;
    Keys down_;     // as on the keyboard
    Keys changed_;  // went down or up in this frame
    // What each key that is down means to the game. It is settled at the press, so that every release matches one.
    std::array<Keys, kKeyCount> meanings_;
    Keys held_;
    Keys heldBefore_;
    std::vector<TextEdit> edits_;
};

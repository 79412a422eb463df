/*
 * Queued changes are applied in order at the start of a frame. Each key that goes down gets a set
 * of meanings, and the union of these sets is what the game sees as held. Presses and releases are
 * the differences from the union of the frame before. While text is entered, changes become edits
 * instead and no key has a meaning.
 */
#include "engine/input/keyboard.h"

#include <utility>

namespace {

constexpr std::pair<Key, Key> kArrowLetters[] = {
    {Key::W, Key::Up}, {Key::A, Key::Left}, {Key::S, Key::Down}, {Key::D, Key::Right}};

using Edit = TextEdit::Kind;
constexpr std::pair<Key, Edit> kEditKeys[] = {{Key::Backspace, Edit::Backspace}, {Key::Delete, Edit::Delete},
                                              {Key::Left, Edit::Left},           {Key::Right, Edit::Right},
                                              {Key::Home, Edit::Home},           {Key::End, Edit::End},
                                              {Key::Return, Edit::Submit},       {Key::Escape, Edit::Cancel}};

// How many tricks hold each letter.
std::array<int, kKeyCount>& TrickHolds() {
    static std::array<int, kKeyCount> holds{};
    return holds;
}

}  // namespace

void Keyboard::HoldForTrick(Key letter) { ++TrickHolds()[Index(letter)]; }
void Keyboard::ReleaseFromTrick(Key letter) { --TrickHolds()[Index(letter)]; }

void Keyboard::BeginFrame(bool enteringText) {
    heldBefore_ = held_;
    changed_.reset();
    edits_.clear();
    // Keys held when entry begins thus report a release in this frame.
    if (enteringText) meanings_.fill({});
    // The first change that must wait also holds back those behind it, which keeps their order.
    // Edits form a list, so none of them needs to wait.
    for (; !queue_.empty() && (enteringText || !MustWait(queue_.front())); queue_.pop_front()) {
        Apply(queue_.front(), enteringText);
    }
    held_.reset();
    for (const Keys& meaning : meanings_) held_ |= meaning;
}

// A key goes down or up once a frame, so that the quickest stroke is still seen.
bool Keyboard::MustWait(const Change& change) const {
    switch (change.kind) {
        // A repeat finds its key down and passes. Down, up, down in one batch takes three frames,
        // one for each change.
        case Change::Kind::Down: return changed_[Index(change.key)] && !down_[Index(change.key)];
        case Change::Kind::Up: return changed_[Index(change.key)];
        default: return false;
    }
}

void Keyboard::Apply(const Change& change, bool enteringText) {
    switch (change.kind) {
        case Change::Kind::Down: Down(change.key, enteringText); break;
        case Change::Kind::Up:
            down_.reset(Index(change.key));
            changed_.set(Index(change.key));
            meanings_[Index(change.key)].reset();
            break;
        case Change::Kind::Text:
            if (enteringText) edits_.push_back({.text = change.text});
            break;
        case Change::Kind::ReleaseAll:
            down_.reset();
            meanings_.fill({});
            break;
    }
}

void Keyboard::Down(Key key, bool enteringText) {
    if (enteringText) {
        for (auto [editKey, edit] : kEditKeys) {
            if (editKey == key) edits_.push_back({.kind = edit});
        }
    } else if (!down_[Index(key)]) {
        meanings_[Index(key)] = Translate(key);
        changed_.set(Index(key));
    }
    // Set during text entry too, so that a key still down when entry ends counts as repeating, not
    // as a new press.
    down_.set(Index(key));
}

// The game binds letters to development tricks, which a player must not stumble over.
Keyboard::Keys Keyboard::Translate(Key key) const {
    Keys keys;
    // Control is known only through down_ and never counts as held.
    if (key == Key::Control) return keys;
    if (!IsLetter(key) || down_[Index(Key::Control)]) return keys.set(Index(key));
    for (auto [letter, arrow] : kArrowLetters) {
        // W gives Up and W, or Up alone while a trick holds W. With Ctrl down, the line above has
        // already returned W alone.
        if (letter == key) keys.set(Index(arrow)).set(Index(letter), TrickHolds()[Index(letter)] == 0);
    }
    return keys;
}

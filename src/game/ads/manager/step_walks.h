// The two ways through a step list. A show tries all networks at once, from a Rotation; a load asks one network at a
// time and keeps its place in a StepCursor until the answer comes.
#pragma once

#include <algorithm>
#include <optional>
#include <vector>

// Where in the circle the next show begins, so that the networks take turns.
struct Rotation {
    size_t position = 0;

    // The list may have become shorter.
    void Fit(size_t circleSize) {
        if (position >= circleSize) position = 0;
    }
    void Advance(size_t circleSize) { position = (position + 1) % circleSize; }
    void StepBack(size_t circleSize) { position = (position > 0 ? position : std::max<size_t>(circleSize, 1)) - 1; }

    // Once round the circle from here, then the fallback list.
    std::vector<int> Order(std::vector<int> circle, const std::vector<int>& re) const {
        if (position < circle.size()) std::rotate(circle.begin(), circle.begin() + position, circle.end());
        circle.insert(circle.end(), re.begin(), re.end());
        return circle;
    }

    // Tries the codes until one succeeds. Each of the first `circleSize` tries moves the rotation on, whatever its
    // code.
    template <class Attempt>
    bool Walk(const std::vector<int>& codes, size_t circleSize, Attempt attempt) {
        if (circleSize > 0) Fit(circleSize);
        for (size_t i = 0; i < codes.size(); ++i) {
            if (i < circleSize) Advance(circleSize);
            if (attempt(codes[i])) return true;
        }
        return false;
    }
};

// There is one for each format, not for each request: a late answer to an old request advances the current walk.
class StepCursor {
public:
    void Begin(Rotation from, size_t circleSize, size_t reSize) {
        inCircle_ = circleSize > 0;
        place_ = inCircle_ ? from : Rotation();
        triesLeft_ = inCircle_ ? circleSize : reSize;
    }

    // The next entry, or none when the walk is over. With `turn`, the circle is walked by moving that rotation.
    template <class Entry>
    std::optional<Entry> Next(const std::vector<Entry>& circle, const std::vector<Entry>& re,
                              Rotation* turn = nullptr) {
        const std::vector<Entry>& list = inCircle_ ? circle : re;
        if (triesLeft_ == 0 || list.empty()) return std::nullopt;

        Rotation& place = inCircle_ && turn ? *turn : place_;
        place.Fit(list.size());
        const Entry entry = list[place.position];
        place.Advance(list.size());
        if (--triesLeft_ == 0 && inCircle_) Begin({}, 0, re.size());
        return entry;
    }

private:
    Rotation place_;
    bool inCircle_ = true;
    size_t triesLeft_ = 0;
};

// The instruments and note patterns that a source defines, and the playing of its sounds with them.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "bake/core/source.h"
#include "bake/sound/layer.h"

namespace bake {

class Score {
public:
    void DefineInstrument(const Line& line);
    void DefinePattern(const Line& line);

    // A `sound` or `music` line with its children, as a WAV file. Children that name no pitch play `noteHertz`.
    std::string Render(const Line& sound, int channels, float noteHertz = Note().hertz) const;

private:
    // One step of a pattern.
    struct Step {
        enum class Kind { Rest, Hold, Strike } kind = Kind::Rest;
        std::vector<float> hertz;  // empty for a plain hit
        float gain = 1;
    };
    using Pattern = std::vector<Step>;

    static Step ReadStep(const Field& word);
    void AppendWord(const Field& word, Pattern& pattern) const;
    void AppendLine(const Line& line, int firstWord, Pattern& pattern) const;
    Pattern ReadPattern(const Line& line, int firstWord) const;
    void Play(const Line& line, double beatSeconds, float noteHertz, Mix& mix) const;

    std::map<std::string, std::vector<Layer>> instruments_;
    std::map<std::string, Pattern> patterns_;
};

}  // namespace bake

// A compact word list for letter games: a tree of upper-case words, with points and frequencies for each letter.
//
// The file is little-endian: a length-prefixed header text; 26 points and 26 frequencies; the node count, two unused
// numbers and the word count; then the tree, depth first. A subtree is a run of letter bytes and, unless the last is a
// leaf, a byte with the number of the subtrees that follow.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/bytes.h"
#include "base/ordered_map.h"

namespace Veravodorov {

// Up to five letters of a run, in six bits each: five for the letter (A is 1), and one set when a word ends there.
class LexNode {
public:
    static constexpr int kMostLetters = 5;

    int parent = -1;

    int LettersCount() const;
    char GetLetter(int idx) const;
    bool IsAWord(int idx) const;
    std::string LettersString() const;
    void EncodeLetters(int count, int start, std::string_view letters, const std::vector<bool>& isAWord);

    int ChildrenCount() const { return static_cast<int>(childrenCountAndIndex_ >> 24); }
    // Where they begin in the list of children.
    int ChildrenIndex() const { return static_cast<int>(childrenCountAndIndex_ & 0xFFFFFF); }
    void SetChildren(int childrenCt, int childrenAddress);

private:
    uint32_t lettersAndWordFlags_ = 0;
    uint32_t childrenCountAndIndex_ = 0;
};

class LexWord {
public:
    // Only the low eight bits of the score are kept.
    LexWord(int score, int node) : scoreIndex_(static_cast<uint32_t>(score) << 24 | static_cast<uint32_t>(node)) {}

    int score() const { return static_cast<int>(scoreIndex_ >> 24); }
    // The node that holds its last letter.
    int index() const { return static_cast<int>(scoreIndex_ & 0xFFFFFF); }

private:
    uint32_t scoreIndex_;
};

class LexIndex {
public:
    // How often each letter occurs, in the order of first occurrence.
    using Composition = OrderedMap<char, int>;

    // A malformed lexicon throws FormatError and leaves this one as it was. The resource is packed with bzip2.
    void LoadFile(const std::filesystem::path& file);
    void LoadResource(std::string_view resource);
    void Load(ByteView data);

    // Throws std::out_of_range for anything but A to Z.
    int LetterScore(char v) const { return points_.at(v - 'A'); }
    int WordScore(std::string_view w) const;
    bool IsAWord(std::string_view word) const;

    // By frequency.
    char RandomLetter() const;
    // Both bounds are included.
    std::optional<std::string> RandomWordFromScore(int lowerScore, int higherScore) const;
    // The shortest beginning, of at least one letter, that is worth so much.
    std::string TrimForScore(std::string_view res, int scoreTarget) const;

    static Composition WordComposition(std::string_view w);
    // The letters with which both can be spelled.
    static Composition WordCombine(Composition allLetters, const Composition& newWord);
    static int TotalLetters(const Composition& w);
    // Fewer than `numLetters` letters that spell several random words. Unless it is 0, `mandatoryWord` is the score of
    // the first word drawn.
    std::string CombineWordsIntoLetters(int numLetters, int numWords, int lowerScore, int higherScore,
                                        int mandatoryWord) const;

private:
    struct Run;

    void ParseTree(ByteReader& reader, int score, int parent, int depth);
    Run ReadRun(ByteReader& reader, int score, bool isRoot);
    void StoreRun(const Run& run, int parent);
    const LexNode* ChildWith(const LexNode& node, char letter) const;

    std::array<int, 26> points_{};
    std::array<int, 26> occurences_{};
    std::vector<LexNode> nodes_;
    std::vector<int> childrensList_;  // node indexes, in one block for each parent
    std::vector<LexWord> words_;      // by score
};

}  // namespace Veravodorov

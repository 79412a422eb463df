/*
 * Reads a packed word tree and answers questions about words, scores and random letters from it.
 * Load builds a fresh index: ParseTree takes one run of letters at a time from ReadRun, has
 * StoreRun cut it into nodes of up to five letters, and recurses for the children. Lookups walk
 * down from node 0, the root, while random words start at a listed word's last node and climb by
 * the parent links. Words are sorted by score after parsing, which the search by score relies on.
 */
#include "game/startup/util/lex_index.h"

#include <algorithm>
#include <bit>
#include <numeric>

#include "base/archive.h"
#include "base/files.h"
#include "base/log.h"
#include "base/random.h"
#include "base/text.h"
#include "engine/scene/resources.h"

namespace Veravodorov {
namespace {

// In a node.
constexpr int kBitsPerLetter = 6;
constexpr uint32_t kEndsWord = 0x20;
// A node's index must fit in the 24 bits that LexWord leaves for it below the score.
constexpr size_t kMostNodes = 1 << 24;

// In a byte of the file.
constexpr uint8_t kValueBits = 0x1F;
constexpr uint8_t kLeafBit = 0x20;
constexpr uint8_t kWordBit = 0x40;
constexpr uint8_t kHighBit = 0x80;  // alone, a count of children; with kWordBit, a word for the list

constexpr size_t kLongestRun = 100;
// Far beyond any word, and well within the stack.
constexpr int kDeepestTree = 1000;

void Require(bool holds, const char* fault) {
    if (!holds) throw FormatError(Concat("The lexicon is malformed: ", fault));
}

// Its length comes first, in groups of seven bits.
void SkipText(ByteReader& reader) {
    size_t length = 0;
    for (int shift = 0;; shift += 7) {
        // At most five groups are read. The bytes 0x96 0x01 give 22 + (1 << 7) = 150.
        Require(shift < 32, "its header is too long");
        const auto byte = reader.Read<uint8_t>();
        length |= static_cast<size_t>(byte & ~kHighBit) << shift;
        if (!(byte & kHighBit)) break;
    }
    reader.Take(length);
}

}  // namespace

int LexNode::LettersCount() const {
    // A to Z have codes from 1 up, so the highest set bit lies in the last letter's group: C, A, T
    // without flags use 17 bits, and (17 + 5) / 6 = 3.
    return (std::bit_width(lettersAndWordFlags_) + kBitsPerLetter - 1) / kBitsPerLetter;
}

char LexNode::GetLetter(int idx) const {
    return static_cast<char>('A' - 1 + (lettersAndWordFlags_ >> kBitsPerLetter * idx & kValueBits));
}

bool LexNode::IsAWord(int idx) const { return lettersAndWordFlags_ >> kBitsPerLetter * idx & kEndsWord; }

std::string LexNode::LettersString() const {
    std::string letters;
    for (int idx = 0; idx < LettersCount(); ++idx) letters += GetLetter(idx);
    return letters;
}

void LexNode::EncodeLetters(int count, int start, std::string_view letters, const std::vector<bool>& isAWord) {
    lettersAndWordFlags_ = 0;
    for (int idx = 0; idx < count; ++idx) {
        // The mask matters for the root's placeholder, which may lie past Z: a code of 32 would
        // otherwise set the word flag.
        const uint32_t code = (letters[start + idx] - 'A' + 1) & kValueBits;
        lettersAndWordFlags_ |= (code | (isAWord[start + idx] ? kEndsWord : 0)) << kBitsPerLetter * idx;
    }
}

void LexNode::SetChildren(int childrenCt, int childrenAddress) {
    childrenCountAndIndex_ = static_cast<uint32_t>(childrenCt) << 24 | static_cast<uint32_t>(childrenAddress);
}

// One run before it is cut into nodes; `endsWord` has one entry for each letter.
struct LexIndex::Run {
    std::string letters;
    std::vector<bool> endsWord;
    int score = 0;  // from the root to its end
    int children = 0;
};

void LexIndex::LoadFile(const std::filesystem::path& file) { Load(ReadFile(file)); }

void LexIndex::LoadResource(std::string_view resource) {
    const std::optional<std::string> packed = Resources::Bytes(resource);
    if (!packed) throw FileError(Concat("There is no lexicon ", resource));
    Load(Bunzip2(*packed));
}

void LexIndex::Load(ByteView data) {
    ByteReader reader(data);
    // Everything is parsed into a separate index, so an exception on the way cannot touch the
    // current one.
    LexIndex read;
    SkipText(reader);
    for (int& points : read.points_) points = reader.Read<int32_t>();
    for (int& frequency : read.occurences_) frequency = reader.Read<int32_t>();
    const int nodeCount = reader.Read<int32_t>();
    reader.Take(2 * sizeof(int32_t));
    const int wordCount = reader.Read<int32_t>();

    read.ParseTree(reader, 0, -1, 0);
    // The counts are upper limits: fewer nodes or words than announced are accepted.
    Require(std::ssize(read.nodes_) <= nodeCount && std::ssize(read.words_) <= wordCount, "it holds more than it says");
    std::ranges::stable_sort(read.words_, {}, &LexWord::score);
    *this = std::move(read);
}

void LexIndex::ParseTree(ByteReader& reader, int score, int parent, int depth) {
    Require(depth < kDeepestTree, "its tree is too deep");
    const Run run = ReadRun(reader, score, parent == -1);
    StoreRun(run, parent);
    // A run may fill several nodes, and its children hang from the last one.
    const int last = static_cast<int>(nodes_.size()) - 1;
    const int firstSlot = static_cast<int>(childrensList_.size());
    nodes_[last].SetChildren(run.children, firstSlot);
    // The slots are reserved before the recursion, which appends blocks of its own; otherwise a
    // parent's children would not lie side by side.
    childrensList_.resize(firstSlot + run.children);
    for (int child = 0; child < run.children; ++child) {
        childrensList_[firstSlot + child] = static_cast<int>(nodes_.size());
        ParseTree(reader, run.score, last, depth + 1);
    }
}

// The root's letter is only a placeholder, and scores nothing.
LexIndex::Run LexIndex::ReadRun(ByteReader& reader, int score, bool isRoot) {
    Run run{.score = score};
    while (true) {
        const auto byte = reader.Read<uint8_t>();
        const size_t value = byte & kValueBits;
        // A count ends the run: 0x83 means three children. 0xC2, with both bits, is instead a C
        // that ends a listed word.
        if (byte & kHighBit && !(byte & kWordBit)) {
            Require(isRoot || !run.letters.empty(), "a run has no letter");
            run.children = static_cast<int>(value);
            return run;
        }
        Require(run.letters.size() < kLongestRun, "a run is too long");
        Require(isRoot || value < points_.size(), "a letter is past Z");
        // Unsigned addition wraps where extreme points in the file would overflow a signed sum.
        if (!isRoot) run.score = static_cast<int>(static_cast<unsigned>(run.score) + points_[value]);
        // The nodes do not exist yet. StoreRun will add them from nodes_.size() on, so the letter
        // at position 7 falls in the second one, 7 / 5 = 1 further.
        if (byte & kHighBit) words_.emplace_back(run.score, nodes_.size() + run.letters.size() / LexNode::kMostLetters);
        run.letters += static_cast<char>('A' + value);
        run.endsWord.push_back(byte & kWordBit);
        if (byte & kLeafBit) return run;
    }
}

// As a chain of nodes, each the only child of the one before.
void LexIndex::StoreRun(const Run& run, int parent) {
    const int length = static_cast<int>(run.letters.size());
    // The first pass is made even for an empty run, so the root gets its node. Twelve letters make
    // nodes of 5, 5 and 2.
    for (int start = 0; start == 0 || start < length; start += LexNode::kMostLetters) {
        Require(nodes_.size() < kMostNodes, "it has too many nodes");
        const int index = static_cast<int>(nodes_.size());
        if (start > 0) {
            nodes_[parent].SetChildren(1, static_cast<int>(childrensList_.size()));
            childrensList_.push_back(index);
        }
        LexNode& node = nodes_.emplace_back();
        node.EncodeLetters(std::min(length - start, LexNode::kMostLetters), start, run.letters, run.endsWord);
        node.parent = std::exchange(parent, index);
    }
}

int LexIndex::WordScore(std::string_view w) const {
    int score = 0;
    for (char letter : ToUpper(w)) score += LetterScore(letter);
    return score;
}

bool LexIndex::IsAWord(std::string_view word) const {
    if (nodes_.empty()) return false;
    const LexNode* root = &nodes_.front();
    const LexNode* node = root;
    int matched = 1;  // the root's placeholder
    for (char letter : ToUpper(word)) {
        // Once this node's letters are used up, the next letter must begin a child.
        if (matched >= node->LettersCount()) {
            node = ChildWith(*node, letter);
            if (!node) return false;
            matched = 0;
        } else if (node != root && node->GetLetter(matched) != letter) {
            return false;
        }
        ++matched;
    }
    // The flag belongs to the last matched letter, which may be in the middle of a node.
    return node->IsAWord(matched - 1);
}

const LexNode* LexIndex::ChildWith(const LexNode& node, char letter) const {
    for (int slot = 0; slot < node.ChildrenCount(); ++slot) {
        const LexNode& child = nodes_[childrensList_[node.ChildrenIndex() + slot]];
        if (child.GetLetter(0) == letter) return &child;
    }
    return nullptr;
}

char LexIndex::RandomLetter() const {
    const int64_t total = std::accumulate(occurences_.begin(), occurences_.end(), int64_t{0});
    // With frequencies 3 and 1 for A and B alone, a draw of 0 to 2 gives A and 3 gives B. When all
    // are 0, as before loading, the loop runs through to Z.
    auto left = static_cast<int64_t>(Random::Value() * static_cast<double>(total));
    for (char letter = 'A'; letter < 'Z'; ++letter) {
        left -= occurences_[letter - 'A'];
        if (left < 0) return letter;
    }
    return 'Z';
}

std::optional<std::string> LexIndex::RandomWordFromScore(int lowerScore, int higherScore) const {
    const auto first = std::ranges::lower_bound(words_, lowerScore, {}, &LexWord::score);
    const auto end = std::ranges::upper_bound(words_, higherScore, {}, &LexWord::score);
    // This also catches a lower bound above the higher one, where `end` may come before `first`.
    if (end <= first) return std::nullopt;
    const LexWord word = first[Random::Range(0, static_cast<int>(end - first))];
    std::string text;
    // Climbing gives the last letters first, hence the insertion in front; stopping at 0 leaves
    // out the root's placeholder.
    for (int node = word.index(); node > 0; node = nodes_[node].parent) text.insert(0, nodes_[node].LettersString());
    // Its last node may go on into a longer word.
    return TrimForScore(text, word.score());
}

std::string LexIndex::TrimForScore(std::string_view res, int scoreTarget) const {
    int64_t score = 0;
    for (size_t at = 0; at < res.size(); ++at) {
        score += LetterScore(res[at]);
        // If C is worth 3 and A and T 1 each, "CATS" cut for 5 gives "CAT". A target that is not
        // reached keeps the whole text.
        if (score >= scoreTarget) return std::string(res.substr(0, at + 1));
    }
    return std::string(res);
}

LexIndex::Composition LexIndex::WordComposition(std::string_view w) {
    Composition counts;
    for (char letter : w) ++counts[letter];
    return counts;
}

LexIndex::Composition LexIndex::WordCombine(Composition allLetters, const Composition& newWord) {
    for (const auto& [letter, count] : newWord) {
        int& known = allLetters[letter];
        // Words share their letters: BOOK and OAK together need B, O, O, K and A, not seven
        // letters.
        known = std::max(known, count);
    }
    return allLetters;
}

int LexIndex::TotalLetters(const Composition& w) {
    int total = 0;
    for (const auto& [letter, count] : w) total += count;
    return total;
}

std::string LexIndex::CombineWordsIntoLetters(int numLetters, int numWords, int lowerScore, int higherScore,
                                              int mandatoryWord) const {
    Composition letters;
    for (int draw = 0; draw < numWords; ++draw) {
        const auto word = draw == 0 && mandatoryWord != 0 ? RandomWordFromScore(mandatoryWord, mandatoryWord)
                                                          : RandomWordFromScore(lowerScore, higherScore);
        // A draw that finds no word or needs too many letters is spent, not repeated, and that
        // includes the mandatory word.
        if (!word) continue;
        Composition combined = WordCombine(letters, WordComposition(*word));
        if (TotalLetters(combined) >= numLetters) continue;
        letters = std::move(combined);
        Log::Info(*word + " Merged");
    }
    std::string text;
    for (const auto& [letter, count] : letters) text.append(count, letter);
    return text;
}

}  // namespace Veravodorov

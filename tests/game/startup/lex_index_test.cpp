/*
 * Builds a small word list in the binary form that LexIndex loads, then checks word lookup,
 * scores, random draws and the refusal of damaged data. Lexicon turns a readable tree into bytes,
 * and the fixture loads kTree afresh for each test.
 */
#include "game/startup/util/lex_index.h"

#include <gtest/gtest.h>

#include <set>

#include "base/text.h"

namespace {

using Veravodorov::LexIndex;

// In a tree, a digit counts children, "*" lists the word that ends at the letter before, and "." makes that a leaf.
// Every letter is worth one point, and only E ever occurs.
Bytes Lexicon(std::string_view tree) {
    ByteWriter writer;
    writer.Append(
        "\x03"
        "lex");
    for (char letter = 'A'; letter <= 'Z'; ++letter) writer.Write<int32_t>(1);
    for (char letter = 'A'; letter <= 'Z'; ++letter) writer.Write<int32_t>(letter == 'E');
    for (int number : {100, 0, 0, 100}) writer.Write<int32_t>(number);
    Bytes bytes = writer.Written();
    for (char symbol : tree) {
        if (symbol == '*' || symbol == '.') {
            // Marks are added to the byte just written, so they must follow a letter. T is 19, or
            // 0x13; "*" makes it 0xD3 and "." 0xF3. Letters fit in the low five bits, so the marks
            // do not disturb them.
            bytes.back() |= symbol == '*' ? 0xC0 : 0x20;
        } else {
            bytes.push_back(symbol >= 'A' ? symbol - 'A' : 0x80 | (symbol - '0'));
        }
    }
    return bytes;
}

// The first A is the root and belongs to no word; its two children are C and Z. A letter with
// neither a count nor a "." has one child, the next letter. The words are CAT, CAR, CARPET,
// CARPETING and ZOO.
constexpr std::string_view kTree =
    "A2"
    "CA2"
    "T*."
    "R*PET*ING*."
    "ZOO*.";

struct LexIndexTest : testing::Test {
    LexIndexTest() { index.Load(Lexicon(kTree)); }
    LexIndex index;
};

TEST_F(LexIndexTest, KnowsItsWords) {
    for (const char* word : {"cat", "CAR", "carpet", "carpeting", "zoo"}) EXPECT_TRUE(index.IsAWord(word)) << word;
    for (const char* word : {"", "ca", "cats", "carp", "carpetin", "dog", "é"})
        EXPECT_FALSE(index.IsAWord(word)) << word;
    EXPECT_EQ(index.WordScore("carpet"), 6);
    EXPECT_EQ(index.RandomLetter(), 'E');
}

TEST_F(LexIndexTest, DrawsExactlyTheWordsInARange) {
    std::set<std::string> drawn;
    // At a point per letter, scores 3 to 6 admit four words; 200 draws make it very unlikely to
    // miss one.
    for (int draw = 0; draw < 200; ++draw) drawn.insert(*index.RandomWordFromScore(3, 6));
    EXPECT_EQ(drawn, (std::set<std::string>{"CAR", "CARPET", "CAT", "ZOO"}));
    EXPECT_EQ(index.RandomWordFromScore(9, 99), "CARPETING");
    EXPECT_FALSE(index.RandomWordFromScore(7, 8));
}

TEST_F(LexIndexTest, CombinesWordsWhileThereIsRoom) {
    EXPECT_EQ(index.CombineWordsIntoLetters(10, 2, 9, 9, 6), "CARPETING");
    // Only the first argument differs from the call above: with 9 instead of 10, the nine-letter
    // word no longer fits.
    EXPECT_EQ(index.CombineWordsIntoLetters(9, 2, 9, 9, 6), "CARPET");
    EXPECT_EQ(index.CombineWordsIntoLetters(9, 2, 6, 6, 50), "CARPET") << "a draw without a word is skipped";
}

TEST_F(LexIndexTest, RefusesMalformedDataAndKeepsWhatItHad) {
    const Bytes whole = Lexicon(kTree);
    // Tries every shorter prefix, the empty one included.
    for (size_t length = 0; length < whole.size(); ++length) {
        EXPECT_THROW(index.Load(ByteView(whole.data(), length)), FormatError) << length;
    }
    EXPECT_THROW(index.Load(Lexicon("A1" + std::string(101, 'B') + ".")), FormatError);
    std::string endless;
    // A chain of 100,000 letters without a leaf must be refused before the depth can exhaust the
    // stack.
    for (int depth = 0; depth < 100'000; ++depth) endless += "A1";
    EXPECT_THROW(index.Load(Lexicon(endless)), FormatError);
    // After all those failures the old words are still there, so a load may replace them only once
    // it has succeeded.
    EXPECT_TRUE(index.IsAWord("zoo"));
}

}  // namespace

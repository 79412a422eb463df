// Reads structures from text: shapes drawn over each other, named structures placed in larger ones, and marks. The
// language is described in docs/town.md.
#pragma once

#include <deque>
#include <map>
#include <string>

#include "bake/structures/structure.h"

namespace bake {

// What it returns points into the reader, which must outlive it.
class StructureReader {
public:
    explicit StructureReader(Job& job) : job_(job), kinds_(job) {}

    // Each file is read once.
    const Structure& Read(const std::string& path);
    const BlockKinds& Kinds() const { return kinds_; }

private:
    Structure Build(const std::vector<Line>& lines);
    Structure Draw(const Line& line);
    const Structure& Find(const Field& name);
    // With the line's repeats and mirror images.
    void AddCopies(Structure& whole, const Structure& part, const Line& line) const;
    void AddCopy(Structure& whole, Structure copy, const Line& line) const;

    Job& job_;
    BlockKinds kinds_;
    std::deque<std::vector<Line>> sources_;
    std::map<std::string, Structure> named_;  // and files, by their paths
};

}  // namespace bake

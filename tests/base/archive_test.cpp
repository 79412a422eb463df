/*
 * Checks the packing and unpacking of gzip, bzip2 and zip in both directions against the system's
 * own programs, so that an error made alike in both halves cannot hide. The other tests feed
 * damaged, oversized and misleading archives and expect a FormatError. Extraction to a folder goes
 * through the limited unzip, with a callback that writes the entries it is handed.
 */
#include "base/archive.h"

#include <gtest/gtest.h>

#include "base/base64.h"
#include "shell.h"

namespace {

void UnzipToFolder(ByteView archive, const std::filesystem::path& folder) {
    UnzipSafely(archive, {}, [&](const ZipEntry& entry) { ReplaceFileOrThrow(folder / entry.name, entry.content); });
}

Bytes Sample() {
    std::string text;
    // Gives the same text on each run. The numbers repeat after 10007 terms, and the whole is
    // about 98 kB, more than one stored block of deflate can hold.
    for (int i = 0; i < 20'000; ++i) text += Concat(i * 7919 % 10007, " ");
    return ToBytes(text);
}

TEST(Archive, StreamsAgreeWithTheSystemsPrograms) {
    // Nothing at all, one long run of zeros and mixed text are the cases that the formats treat
    // most differently.
    for (const Bytes& data : {Bytes(), Bytes(1 << 14), Sample()}) {
        for (int level : {0, 9}) EXPECT_EQ(Piped("gzip -d", Gzip(data, level)), data);
        EXPECT_EQ(Gunzip(Piped("gzip", data)), data);
        EXPECT_EQ(Piped("bzip2 -d", Bzip2(data)), data);
        EXPECT_EQ(Bunzip2(Piped("bzip2", data)), data);
    }
}

TEST(Archive, RefusesDamagedShortAndOversizedData) {
    using Unpacker = void (*)(ByteView, size_t);
    Bytes data = Sample();
    const std::pair<Bytes, Unpacker> formats[] = {
        {Gzip(data), [](ByteView packed, size_t most) { Gunzip(packed, most); }},
        {Bzip2(data), [](ByteView packed, size_t most) { Bunzip2(packed, most); }},
        {Zip({{"a", Bytes(9)}, {"b", Bytes(data.begin() + 9, data.end())}}),
         [](ByteView packed, size_t most) { Unzip(packed, most); }},
    };
    // Each pair is copied, so the damage done below stays out of the table.
    for (auto [packed, unpack] : formats) {
        // The limit is inclusive: exactly as many bytes as allowed pass, and one fewer allowed is
        // refused.
        EXPECT_NO_THROW(unpack(packed, data.size()));
        EXPECT_THROW(unpack(packed, data.size() - 1), FormatError);
        EXPECT_THROW(unpack({}, kMostUnpackedBytes), FormatError);
        EXPECT_THROW(unpack(ByteView(packed).first(packed.size() - 5), kMostUnpackedBytes), FormatError);
        // Flips bits in the middle of the packed data.
        packed[packed.size() / 2] ^= 0x55;
        EXPECT_THROW(unpack(packed, kMostUnpackedBytes), FormatError);
    }
}

TEST(Archive, ZipsOnlyAFoldersOwnFiles) {
    TemporaryFolder world, visit;
    ReplaceFile(world / "é.dat", Sample());
    ReplaceFile(world / "empty", "");
    ReplaceFile(world / "inner/skipped", "x");
    Bytes archive = ZipFolder(world.Path());
    // Names come out sorted, and the file in the inner folder is missing. The locale lets unzip
    // print the é as it is.
    EXPECT_EQ(AsText(Piped("LC_ALL=C.UTF-8 unzip -Z1 in", archive)), "empty\né.dat\n");
    // The empty file adds nothing to the output, so what remains is the sample.
    EXPECT_EQ(Piped("unzip -p in", archive), Sample());

    ReplaceFile(visit / "empty", "from the last visit");
    UnzipToFolder(archive, visit.Path());
    // Equal archives show that the names and contents match and that the older "empty" was
    // overwritten.
    EXPECT_EQ(ZipFolder(visit.Path()), archive);
    EXPECT_TRUE(Unzip(Zip({})).empty());
}

TEST(Archive, ReadsAnotherWritersZip) {
    // A folder "d/" and a deflated file in it.
    Bytes archive = FromBase64(
        "UEsDBBQAAAAAAAAAIQAAAAAAAAAAAAAAAAACAAAAZC9QSwMEFAAAAAgA8YuaXSWKW8kGAAAAKAAAAAcAAABkL2EudHh0S0wkDgAA"
        "UEsBAhQDFAAAAAAAAAAhAAAAAAAAAAAAAAAAAAIAAAAAAAAAAAAQAP9BAAAAAGQvUEsBAhQDFAAAAAgA8YuaXSWKW8kGAAAAKAAA"
        "AAcAAAAAAAAAAAAAAIABIAAAAGQvYS50eHRQSwUGAAAAAAIAAgBlAAAASwAAAAAA");
    // The folder's entry is left out of the result; the file's name still carries its path.
    EXPECT_EQ(Unzip(archive), (std::vector<ZipEntry>{{"d/a.txt", Bytes(40, 'a')}}));
}

// What is really unpacked counts, entry by entry and in all, and not what the archive declares.
TEST(Archive, StopsAtTheLimitsOfASafeUnzip) {
    const Bytes archive = Zip({{"a", Bytes(6)}, {"b", Bytes(6)}, {"c", Bytes(6)}});
    const auto unpack = [&](UnzipLimits limits, ByteView data) {
        int taken = 0;
        UnzipSafely(data, limits, [&](const ZipEntry&) { ++taken; });
        return taken;
    };
    EXPECT_EQ(unpack({.mostEntries = 3, .mostEntryBytes = 6, .mostBytes = 18}, archive), 3);
    // Each limit is one short of what the archive needs, while the others keep their defaults.
    for (UnzipLimits limits :
         {UnzipLimits{.mostEntries = 2}, UnzipLimits{.mostEntryBytes = 5}, UnzipLimits{.mostBytes = 17}}) {
        EXPECT_THROW(unpack(limits, archive), FormatError);
    }

    // The local header's and the directory's sizes of "a" say 1 byte, and its flags say that it is encrypted.
    Bytes small = archive, locked = archive;
    const auto patch = [](Bytes& bytes, std::string_view signature, size_t offset, uint8_t value) {
        // Finds the first header of the kind, which is that of "a".
        const size_t at = AsText(bytes).find(signature);
        bytes[at + offset] = value;
    };
    for (auto [signature, sizes, flags] : {std::tuple{"PK\x03\x04", 22, 6}, std::tuple{"PK\x01\x02", 24, 8}}) {
        // Keeps the other flags and sets the lowest bit.
        patch(small, signature, sizes, 1);
        patch(locked, signature, flags, locked[AsText(locked).find(signature) + flags] | 1);
    }
    // By their declared sizes the entries come to 1 + 6 + 6 = 13 and would pass. Really there are
    // 18 bytes.
    EXPECT_THROW(unpack({.mostBytes = 13}, small), FormatError);
    EXPECT_THROW(unpack({}, locked), FormatError);
}

TEST(Archive, WritesNothingWhenANameLeadsOutside) {
    TemporaryFolder root;
    // Joining an absolute path to a folder drops the folder, so the last name would lead outside
    // just as ".." does.
    for (const std::string& name : std::vector<std::string>{"../out", "a/../../out", "..\\out", ".", root / "out"}) {
        EXPECT_THROW(UnzipToFolder(Zip({{"fine", {1}}, {name, {2}}}), root / "visit"), FormatError) << name;
    }
    // "fine" stands before the bad name and must not be written either, so names are checked
    // before any entry is handed over.
    EXPECT_TRUE(std::filesystem::is_empty(root.Path()));
}

}  // namespace

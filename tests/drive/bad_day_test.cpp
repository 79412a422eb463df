// A bad day for the game: a save file cut short, no network, a service that never answers, a data folder that is
// full. Each time the game starts, says what went wrong, and keeps everything else that was saved.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>
#include <set>

#include "base/files.h"
#include "drive/failure.h"
#include "drive/game_process.h"

namespace {

namespace fs = std::filesystem;

// A player who has been here before, up to the main menu. The settings are stored in each life, for the case where it
// is their file that was cut short.
#define TO_THE_MENU                                                                              \
    "standin consent accept\nset FirstEnter 2\nset total_day_login 7\nset FirstGift 0\nlaunch\n" \
    "until tappable @Mortarvale within 30\ntap @Mortarvale\n"
#define INTO_THE_WORLD "until world within 30\nuntil no object RealLoading\n"

// Two edits in two columns of the sky, and a balance in the settings.
constexpr std::string_view kFirstLife = TO_THE_MENU INTO_THE_WORLD R"(fill 500,60,500 500,60,500 4
fill 530,60,500 530,60,500 5
own gold 1234
wait 1)";

constexpr std::string_view kIntoTheWorld = TO_THE_MENU "tap @UIListSaveGame/Play\n" INTO_THE_WORLD;

// The columns of the two edits, as the world names their files.
constexpr std::string_view kFirstColumn = "data31_31.dat", kSecondColumn = "data33_31.dat";

class BadDayTest : public testing::Test {
protected:
    // Lines in a process of the game's own, which quits properly at the end.
    void Life(std::string_view lines) {
        drive::GameProcess game({.dataFolder = data.Path()}, drive::FailurePicture("bad_day"));
        for (const std::string& line : Lines(lines)) game.Run(line);
        game.Finish();
    }

    static std::vector<std::string> Lines(std::string_view text) {
        std::vector<std::string> lines;
        for (size_t start = 0; start < text.size();) {
            size_t end = std::min(text.find('\n', start), text.size());
            // An empty line would ask the game to quit.
            if (end > start) lines.emplace_back(text.substr(start, end - start));
            start = end + 1;
        }
        return lines;
    }

    static std::string Kept(bool first, bool second, bool balance) {
        std::string lines;
        if (first) lines += "\nexpect block 500,60,500 4";
        if (second) lines += "\nexpect block 530,60,500 5";
        if (balance) lines += "\nexpect balance gold 1234";
        return lines;
    }

    TemporaryFolder data;
};

TEST_F(BadDayTest, AnySaveFileCutShortCostsOnlyWhatItHeld) {
    Life(kFirstLife);
    const TemporaryFolder saved;
    fs::copy(data.Path(), saved.Path(), fs::copy_options::recursive);

    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(saved.Path())) {
        // One column stands for all that hold nothing of the edits, and the cache for the pictures fetched.
        const std::string name = entry.path().filename().string();
        const bool isOtherColumn = name.starts_with("data") && name != kFirstColumn && name != kSecondColumn;
        if (entry.is_regular_file() && !isOtherColumn && entry.path().string().find("/caches/") == std::string::npos) {
            files.push_back(fs::relative(entry.path(), saved.Path()));
        }
    }
    ASSERT_GT(files.size(), 6u);
    for (const fs::path& file : files) {
        const uintmax_t size = fs::file_size(saved / file);
        if (size == 0) continue;
        // To nothing, to its first byte, and in the middle.
        for (const uintmax_t cut : std::set<uintmax_t>{0, 1, size / 2}) {
            SCOPED_TRACE(fmt::format("{} cut to {} of {} bytes", file.string(), cut, size));
            fs::remove_all(data.Path());
            fs::copy(saved.Path(), data.Path(), fs::copy_options::recursive);
            fs::resize_file(data / file, cut);
            const bool isSettings = file == "settings.db";
            std::string said;
            if (isSettings) said = "\nexpect log \"The stored settings were damaged\"";
            if (file.filename() == kFirstColumn) said = "\nexpect log \"so its column is generated anew\"";
            if (file.filename() == "BlockData.dat") said = "\nexpect log \"BlockData.dat is cut short\"";
            if (file.filename().string().ends_with("-BuildingState")) {
                said = "\nexpect log \"-BuildingState is cut short\"";
            }
            if (file == "quest_data.txt") said = "\nexpect log \"The quest file is damaged\"";
            EXPECT_NO_THROW(Life(std::string(kIntoTheWorld) +
                                 Kept(file.filename() != kFirstColumn, file.filename() != kSecondColumn, !isSettings) +
                                 said));
        }
    }
}

TEST_F(BadDayTest, WithoutANetworkEverythingSavedIsThere) {
    Life(kFirstLife);
    Life("offline\n" + std::string(kIntoTheWorld) + Kept(true, true, true));
}

TEST_F(BadDayTest, AFullDiskLosesOnlyWhatCouldNotBeWritten) {
    Life(kFirstLife);
    Life("full\n" + std::string(kIntoTheWorld) + Kept(true, true, true) +
         "\nfill 500,61,500 500,61,500 6\nown gold 99\nwait 1\nexpect log \"File too large\"");
    Life(std::string(kIntoTheWorld) + Kept(true, true, true));
    for (const auto& entry : fs::recursive_directory_iterator(data.Path())) {
        EXPECT_EQ(entry.path().string().find(".damaged"), std::string::npos) << entry.path();
    }
}

// A server that takes connections and never answers: the listening socket's backlog accepts them for it.
class SilentServer {
public:
    SilentServer() : socket_(socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        listen(socket_, 64);
        socklen_t length = sizeof address;
        getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
    }
    ~SilentServer() { close(socket_); }

    std::string Address() const { return fmt::format("http://127.0.0.1:{}", port_); }

private:
    int socket_;
    int port_ = 0;
};

// In a scripted run, each request to it holds its frame up for a while before the game plays on, 20 s unless the
// script shortens it; a player's frames never wait. The game goes only as far as the main menu, which already sends to
// the event log.
TEST_F(BadDayTest, AServiceThatNeverAnswersHoldsNothingUp) {
    Life(kFirstLife);
    const SilentServer server;
    Life(fmt::format(R"(device addresses.eventLog "{}"
                        patience 0.5
                        launch
                        until tappable @Mortarvale within 30
                        expect log "{} has not answered for 0.5 s; playing on"
                        expect balance gold 1234)",
                     server.Address(), server.Address()));
    // The address stays in the device's settings.
    Life("patience 0.5\n" + std::string(kIntoTheWorld) + Kept(true, true, true));
}

}  // namespace

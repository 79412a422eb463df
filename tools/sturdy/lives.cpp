/*
 * Plays script lines in a running game, judges the data folder that a kill left behind, and
 * changes the file modes and process rights under which a game is started.
 */
#include "lives.h"

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <optional>
#include <string>

#include "drive/failure.h"
#include "drive/script.h"
#include "drive/words.h"

namespace sturdy {

// Lines run in order, and an exception from one leaves the rest unplayed.
void Run(drive::GameProcess& game, std::string_view lines) {
    drive::Script script = drive::Script::FromText(std::string(lines), PLAY_SCRIPTS);
    while (std::optional<std::string> line = script.NextLine()) game.Run(*line);
}

// Only drive::Failure counts as a no; any other exception passes through to the caller.
bool Holds(drive::GameProcess& game, std::string_view line) {
    try {
        game.Run(line);
        return true;
    } catch (const drive::Failure&) {
        return false;
    }
}

void CheckNothingSetAside(const std::filesystem::path& data, std::string_view after) {
    for (const auto& file : std::filesystem::recursive_directory_iterator(data)) {
        if (file.path().string().find(".damaged") != std::string::npos) {
            drive::Fail("{}, {} could not be read and was set aside", after, file.path().string());
        }
    }
}

void SetWritable(const std::filesystem::path& folder, bool writable) {
    namespace fs = std::filesystem;
    constexpr fs::perms kWriting = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    const fs::perm_options change = writable ? fs::perm_options::add : fs::perm_options::remove;
    for (const auto& each : fs::recursive_directory_iterator(folder)) fs::permissions(each, kWriting, change);
    // The iterator does not yield the folder it starts from, so that one is changed separately.
    fs::permissions(folder, kWriting, change);
}

void WithoutTheRightToIgnoreModes(const std::function<void()>& make) {
    __user_cap_header_struct header{.version = _LINUX_CAPABILITY_VERSION_3, .pid = 0};
    // Version 3 splits the 64 capability bits over two 32-bit words, hence the pair.
    __user_cap_data_struct held[2]{};
    syscall(SYS_capget, &header, held);
    __user_cap_data_struct without[2] = {held[0], held[1]};
    // Capabilities 1 and 2 both fall in word 0, as bits 1 and 2. Only the effective set is
    // cleared; the permitted set keeps them, which lets the later capset raise them again.
    for (int right : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH}) without[right / 32].effective &= ~(1u << (right % 32));
    syscall(SYS_capset, &header, without);
    try {
        make();
    } catch (...) {
        syscall(SYS_capset, &header, held);
        throw;
    }
    syscall(SYS_capset, &header, held);
}

void ReadOptions(std::span<char*> words,
                 const std::function<bool(std::string_view option, const std::string& value)>& take) {
    for (size_t i = 0; i < words.size(); i += 2) {
        const std::string option = words[i];
        // With "--kills 5 --seed", the pair for --kills has already reached `take` when --seed is
        // refused at index 2.
        if (i + 1 == words.size()) throw drive::SyntaxError(option + " needs a value");
        if (!take(option, words[i + 1])) throw drive::SyntaxError(option + " is not understood");
    }
}

}  // namespace sturdy

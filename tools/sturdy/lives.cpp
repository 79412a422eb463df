#include "lives.h"

#include <optional>
#include <string>

#include "drive/failure.h"
#include "drive/script.h"
#include "drive/words.h"

namespace sturdy {

void Run(drive::GameProcess& game, std::string_view lines) {
    drive::Script script = drive::Script::FromText(std::string(lines), PLAY_SCRIPTS);
    while (std::optional<std::string> line = script.NextLine()) game.Run(*line);
}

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

void ReadOptions(std::span<char*> words,
                 const std::function<bool(std::string_view option, const std::string& value)>& take) {
    for (size_t i = 0; i < words.size(); i += 2) {
        const std::string option = words[i];
        if (i + 1 == words.size()) throw drive::SyntaxError(option + " needs a value");
        if (!take(option, words[i + 1])) throw drive::SyntaxError(option + " is not understood");
    }
}

}  // namespace sturdy

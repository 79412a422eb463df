/*
 * Passes a script's lines to one game process after another, and keeps the lines that the next
 * process must hear again.
 */
#include "drive/director.h"

#include "drive/vocabulary.h"
#include "drive/words.h"

namespace drive {

Director::Director(Options options, std::filesystem::path failurePicture)
    : options_(std::move(options)), failurePicture_(std::move(failurePicture)) {
    process_.emplace(options_, failurePicture_);
}

void Director::Run(const std::string& line) {
    Words words(line);
    std::string name = words.Word();
    if (name != "restart" && name != "kill" && name != "quit") return Forward(line);

    words.ExpectEnd();
    // A kill skips the orderly end; replacing the process then destroys it with SIGKILL.
    if (name != "kill") process_->Finish();
    StartNextProcess();
    if (name != "quit") process_->Run(launchLine_);
}

void Director::Finish() {
    if (process_->IsRunning()) process_->Finish();
}

void Director::Forward(const std::string& line) {
    process_->Run(line);
    Words words(line);
    std::string name = words.Word();
    if (name == "launch") launchLine_ = line;
    const Command& command = *Vocabulary<Command>::Find(name);
    // Reached only if the line succeeded, since Run throws otherwise. Lasting lines are kept in
    // order, for StartNextProcess to replay before any launch.
    if (command.happensOnce && command.happensOnce(words)) return;
    if (command.kind == Command::Lasting) lastingLines_.push_back(line);
}

void Director::StartNextProcess() {
    // Must be read first, because emplace destroys the old process.
    options_.secondsPassed = process_->SecondsPassed();
    // With the same seed, the second life would draw the very ids and prizes of the first.
    ++options_.seed;
    process_.emplace(options_, failurePicture_);
    for (const std::string& line : lastingLines_) process_->Run(line);
}

}  // namespace drive

// The fixture for tests of the stand-ins.
#pragma once

#include <gmock/gmock.h>

#include "desktop/stand_ins.h"
#include "support/engine_test.h"

// Stands for the game's object of that name, and keeps the messages that it gets as "method:text".
class MessageRecorder : public Component {
public:
    std::vector<std::string> messages;

    static MessageRecorder& Create(std::string_view name, const std::vector<std::string>& methods) {
        auto& recorder = Object::CreateRoot(std::string(name)).Add<MessageRecorder>();
        for (const std::string& method : methods) {
            recorder.Listen(method, [&recorder, method](const Message& message) {
                recorder.messages.push_back(method + ":" + message.text);
            });
        }
        return recorder;
    }
};

class StandInsTest : public EngineTest {
protected:
    StandInsTest() { standIns.emplace(); }

    // As if the game had quit and started again.
    void Relaunch() {
        Frame::ShutDown();
        standIns.reset();
        standIns.emplace();
    }

    desktop::Switches& Switches() { return standIns->switches; }

    std::optional<desktop::StandIns> standIns;
    const platform::JavaClass utilities{"zivozu.plugin.util.GameUtil"};
};

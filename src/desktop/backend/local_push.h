// Push messaging without a server: one token for each install, and the messages that a test sends.
#pragma once

#include <mutex>
#include <string>

#include "desktop/core/context.h"
#include "platform/backend.h"

namespace desktop {

class LocalPush : public platform::Push {
public:
    LocalPush(Context& context, std::string token) : context_(context), token_(std::move(token)) {}

    void SetTokenRegistration(bool enabled) override;
    void Attach(platform::PushHandlers handlers) override;
    void Detach() override;
    void Subscribe(std::string_view topic, Action done) override;
    void Unsubscribe(std::string_view topic, Action done) override;

    // The message waits until handlers are attached.
    void Send(std::string text);

private:
    void ChangeTopic(std::string_view change, std::string_view topic, Action done);
    void DeliverWhatWaits();

    Context& context_;
    const std::string token_;
    bool registered_ = false;
    bool attached_ = false;
    bool tokenDelivered_ = false;
    std::vector<std::string> waitingMessages_;

    std::mutex handlersMutex_;  // held while a handler runs
    platform::PushHandlers handlers_;
};

}  // namespace desktop

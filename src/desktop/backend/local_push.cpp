/*
 * Hands the token and the waiting messages to the game's handlers through the plugin thread.
 * Registration, attaching and sending may come in any order: each changes its part of the state
 * and then calls DeliverWhatWaits, which checks what can go out.
 */
#include "desktop/backend/local_push.h"

#include <fmt/format.h>

namespace desktop {

void LocalPush::SetTokenRegistration(bool enabled) {
    context_.calls.Add("push", "SetTokenRegistration", {fmt::to_string(enabled)});
    registered_ = enabled;
    DeliverWhatWaits();
}

void LocalPush::Attach(platform::PushHandlers handlers) {
    context_.calls.Add("push", "Attach");
    {
        std::scoped_lock lock(handlersMutex_);
        handlers_ = std::move(handlers);
    }
    attached_ = true;
    // Makes each new set of handlers get the token again, even if an earlier set had it.
    tokenDelivered_ = false;
    DeliverWhatWaits();
}

void LocalPush::Detach() {
    context_.calls.Add("push", "Detach");
    attached_ = false;
    // Waits for a running handler to finish. Deliveries still queued will then find empty
    // handlers.
    std::scoped_lock lock(handlersMutex_);
    handlers_ = {};
}

void LocalPush::Subscribe(std::string_view topic, Action done) { ChangeTopic("Subscribe", topic, std::move(done)); }
void LocalPush::Unsubscribe(std::string_view topic, Action done) { ChangeTopic("Unsubscribe", topic, std::move(done)); }

void LocalPush::ChangeTopic(std::string_view change, std::string_view topic, Action done) {
    context_.calls.Add("push", change, {std::string(topic)});
    if (done) context_.Later(std::move(done));
}

void LocalPush::Send(std::string text) {
    waitingMessages_.push_back(std::move(text));
    DeliverWhatWaits();
}

void LocalPush::DeliverWhatWaits() {
    if (!attached_) return;
    // The order of the tests matters: the token is marked as delivered only once registration is
    // on. Attaching first leaves the mark false, and a later SetTokenRegistration(true) sends the
    // token.
    if (registered_ && !std::exchange(tokenDelivered_, true)) {
        context_.pluginThread.Queue([this] {
            context_.calls.Add("push", "tokenReceived");
            std::scoped_lock lock(handlersMutex_);
            Call(handlers_.tokenReceived, token_);
        });
    }
    // The list is emptied as it is taken, so no message is queued twice.
    for (const std::string& text : std::exchange(waitingMessages_, {})) {
        context_.pluginThread.Queue([this, text] {
            context_.calls.Add("push", "messageReceived", {text});
            std::scoped_lock lock(handlersMutex_);
            Call(handlers_.messageReceived, platform::PushMessage{"/topics/all", text, {{"text", text}}});
        });
    }
}

}  // namespace desktop

/*
 * Carries calls both ways between C++ and Java. A JavaObject forwards a call to the JavaInstance
 * that it shares, and JavaValue tags what is passed and returned. In the other direction a
 * JavaProxy hands out its Receiver as such an instance, and the Receiver looks up the handler by
 * method name. The Receiver is shared, so it can outlive its proxy, and the proxy's destructor
 * therefore disconnects it.
 */
#include "platform/java.h"

#include <fmt/format.h>

#include <map>
#include <mutex>

namespace platform {

JavaValue JavaObject::Invoke(std::string_view method, const JavaArgs& args) const {
    if (!instance_) throw JavaError(fmt::format("{} was called on no object", method));
    // The call may release the handle that it was made through.
    return std::shared_ptr(instance_)->Invoke(method, args);
}

const std::string& JavaObject::ClassName() const {
    static const std::string none = "null";
    return instance_ ? instance_->className : none;
}

JavaValue::JavaValue(const JavaProxy& proxy) : value_(proxy.AsObject()) {}

// The letters follow the order of the variant's alternatives, so the two must change together: an
// int64_t is alternative 3 and gives J.
char JavaValue::Kind() const { return "VZIJFDSL"[value_.index()]; }

std::string JavaValue::ToText() const {
    struct Writer {
        std::string operator()(std::monostate) const { return ""; }
        std::string operator()(const JavaObject& object) const {
            // "some.Plugin" becomes "Plugin". Without a dot, rfind gives npos, and adding 1 wraps
            // it to 0, so the whole name stays.
            return object.ClassName().substr(object.ClassName().rfind('.') + 1);
        }
        std::string operator()(const std::string& text) const { return text; }
        std::string operator()(bool value) const { return value ? "true" : "false"; }
        std::string operator()(int value) const { return fmt::to_string(value); }
        std::string operator()(std::int64_t value) const { return fmt::to_string(value); }
        std::string operator()(float value) const { return fmt::to_string(value); }
        std::string operator()(double value) const { return fmt::to_string(value); }
    };
    return std::visit(Writer(), value_);
}

void JavaValue::ThrowWrongKind() const {
    throw JavaError(fmt::format("The Java value '{}' of kind {} was read as another kind", ToText(), Kind()));
}

JavaObject CurrentActivity() { return JavaHost::Get().Activity(); }

class JavaProxy::Receiver : public JavaInstance {
public:
    using JavaInstance::JavaInstance;

    void Set(std::string_view method, Handler handler) {
        std::scoped_lock lock(mutex_);
        handlers_[std::string(method)] = std::move(handler);
    }

    // Taking the lock waits for a handler that runs on another thread. A handler may itself get
    // here, because the mutex is recursive.
    void Disconnect() {
        std::scoped_lock lock(mutex_);
        connected_ = false;
        handlers_.clear();
    }

    JavaValue Invoke(std::string_view method, const JavaArgs& args) override {
        std::scoped_lock lock(mutex_);
        if (!connected_) return {};
        auto found = handlers_.find(method);
        if (found == handlers_.end()) throw JavaError(fmt::format("The proxy of {} lacks {}", className, method));
        // Runs a copy, since the handler may replace its own entry or disconnect the receiver,
        // which would destroy the function while it runs.
        Handler(found->second)(args);
        return {};
    }

private:
    std::recursive_mutex mutex_;  // held while a handler runs
    // The transparent comparison lets find() take a string_view without building a string.
    std::map<std::string, Handler, std::less<>> handlers_;
    bool connected_ = true;
};

JavaProxy::JavaProxy(std::string_view interfaceName) : receiver_(std::make_shared<Receiver>(interfaceName)) {}

JavaProxy::~JavaProxy() { receiver_->Disconnect(); }

void JavaProxy::OnArgs(std::string_view method, Handler handler) { receiver_->Set(method, std::move(handler)); }

JavaObject JavaProxy::AsObject() const { return JavaObject(receiver_); }

// Unpacking indexes the arguments unchecked, so this has to come first.
void JavaProxy::CheckCount(const JavaArgs& args, std::size_t count) {
    if (args.size() != count) {
        throw JavaError(fmt::format("A handler of {} parameters got {} arguments", count, args.size()));
    }
}

}  // namespace platform

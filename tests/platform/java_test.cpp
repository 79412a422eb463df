/*
 * Calls a JavaProxy through the object it hands out, as Java would call a listener. On ties a
 * method name to a handler, whose parameter types decide which arguments are accepted; a mismatch
 * comes back to the caller as a JavaError.
 */
#include "platform/java.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(JavaProxyTest, HandlersGetOnlyTheKindsThatTheyDeclare) {
    JavaProxy proxy("some.Listener");
    int64_t total = 0;
    proxy.On("onPaid", [&](const std::string&, int64_t value) { total += value; });
    const JavaObject listener = proxy.AsObject();

    listener.Call("onPaid", "USD", int64_t{7});
    // A plain 7 is an int and isn't widened to the int64_t that the handler declares.
    EXPECT_THROW(listener.Call("onPaid", "USD", 7), JavaError);
    EXPECT_THROW(listener.Call("onPaid", "USD"), JavaError);
    EXPECT_THROW(listener.Call("onOther"), JavaError);
    // Still 7, so none of the refused calls reached the handler.
    EXPECT_EQ(total, 7);
}

TEST(JavaProxyTest, ANullStringArrivesAsAnEmptyText) {
    JavaProxy proxy("some.Listener");
    std::vector<std::string> errors;
    proxy.On("onFail", [&](const std::string& err) { errors.push_back(err); });
    // An int has no null, so the call must be refused before this runs.
    proxy.On("onCount", [](int) { ADD_FAILURE(); });
    const JavaObject listener = proxy.AsObject();

    listener.Invoke("onFail", {JavaValue()});
    listener.Call("onFail", "No fill");
    EXPECT_THROW(listener.Invoke("onCount", {JavaValue()}), JavaError) << "only a String may be null";
    EXPECT_EQ(errors, (std::vector<std::string>{"", "No fill"}));
}

TEST(JavaProxyTest, CallsAfterItsEndAreDropped) {
    // Declared outside the block so that it outlives the proxy. The late call must neither throw
    // nor run the handler.
    JavaObject listener;
    {
        JavaProxy proxy("some.Listener");
        proxy.On("onLate", [] { ADD_FAILURE(); });
        listener = proxy.AsObject();
    }
    listener.Call("onLate");
}

}  // namespace
}  // namespace platform

/*
 * Sends requests from the engine's HTTP client to a real server on the same machine, which runs on
 * its own thread and has routes that echo, redirect or stall. By default the frames are scripted,
 * and then one step brings the answer, which Exchange relies on. Tests that need a request to stay
 * open switch scripting off, so that steps go by without waiting. Answers arrive as a returned
 * call, through a callback or in a routine of Caller, and the tests compare the order and the
 * lifetime of all three.
 */
#include "engine/net/http.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include <future>

#include "base/files.h"
#include "base/log.h"
#include "base/text.h"
#include "engine/scene/component.h"
#include "engine/scene/frame.h"
#include "engine/scene/object.h"

namespace {

using httplib::Request;
using httplib::Response;
using testing::ElementsAre;
using testing::HasSubstr;

class Caller : public Component {
public:
    // Takes the request by value because the routine lives on after the call that started it. The
    // body is added only once the answer is in, so bodies shows the order of arrival.
    Routine Fetch(HttpRequest request) { bodies.push_back((co_await Http::Send(std::move(request))).body); }

    std::vector<std::string> bodies;
};

void Echo(const Request& request, Response& response) {
    response.body = Concat(request.get_header_value("Content-Type"), "|", request.body);
}

void DescribeForm(const Request& request, Response& response) {
    // The server keeps the parts sorted by name, so the text does not depend on the order of
    // sending.
    for (const auto& [name, part] : request.files) {
        response.body += Format("{0},{1},{2},{3};", name, part.filename, part.content_type, part.content);
    }
}

class Web : public testing::Test {
protected:
    void SetUp() override {
        server_.Get("/hello", [](const Request& request, Response& response) {
            response.set_header("Date", "today");
            response.body = "hello" + request.get_param_value("name") + request.get_header_value("X-Extra");
        });
        server_.Get("/go", [](const Request& request, Response& response) {
            response.set_header("Location", request.get_param_value("to"));
            response.status = 302;
        });
        // A promise gives out its future only once. Sharing it makes the handler copyable and lets
        // several stalled requests wait for the same release.
        server_.Get("/stall",
                    [released = release_.get_future().share()](const Request&, Response&) { released.wait(); });
        server_.Post("/echo", Echo);
        server_.Post("/form", DescribeForm);
        // The port is picked by the system and must be known before the thread starts to listen,
        // as the site's address is built from it.
        site = Concat("http://127.0.0.1:", server_.bind_to_any_port("127.0.0.1"));
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::yield();
        Frame::SetScripted(true);
    }

    void TearDown() override {
        // The order matters: requests still open are ended first, then stalled handlers are
        // released, as the server's thread could not finish while one of them waits.
        Frame::ShutDown();
        Frame::SetScripted(false);
        release_.set_value();
        server_.stop();
        thread_.join();
    }

    static void Step() { Frame::Step(1.0 / 60); }

    // Needs scripted frames: the answer has to be there after a single step.
    static HttpResponse Exchange(HttpRequest request) {
        HttpCall call = Http::Send(std::move(request));
        Step();
        EXPECT_FALSE(call.IsRunning());
        return call.Response();
    }

    std::string site;
    Ref<Caller> caller = Object::CreateRoot("Caller").Add<Caller>();

private:
    httplib::Server server_;
    std::promise<void> release_;
    std::thread thread_;
};

TEST_F(Web, GetsBodiesAndHeadersThroughRedirections) {
    // The line break is taken out of the header's value, so "Injected" arrives as part of X-Extra
    // and not as a header of its own.
    HttpResponse response = Exchange({.url = site + "/hello?name=a b", .headers = {{"X-Extra", "!\r\nInjected: 1"}}});
    EXPECT_TRUE(response.Succeeded());
    EXPECT_EQ(response.body, "helloa b!Injected: 1");
    EXPECT_EQ(response.Header("date"), "today");

    response = Exchange({.url = site + "/go?to=/hello"});
    EXPECT_EQ(response.body, "hello");
    // Only the headers of the last answer are kept, not those of the redirection.
    EXPECT_EQ(response.Header("Location"), std::nullopt);
}

TEST_F(Web, PostsEachKindOfBody) {
    auto post = [this](const char* path, HttpBody body) { return Exchange({.url = site + path, .body = body}); };
    EXPECT_EQ(post("/echo", HttpBody::Empty()).body, "|");
    EXPECT_EQ(post("/echo", HttpBody::Json(R"({"a":1})")).body, R"(application/json|{"a":1})");
    // Expects lower-case hex digits, %20 for a space, and brackets and the asterisk left as they
    // are; the accented letter takes two bytes in UTF-8.
    EXPECT_EQ(post("/echo", HttpBody::FormText(R"({"a":"é (1)*"})")).body,
              "application/x-www-form-urlencoded|%7b%22a%22%3a%22%c3%a9%20(1)*%22%7d");

    // The length is given because the text would otherwise end at the zero byte.
    const std::string binary("P\0K", 3);
    EXPECT_EQ(post("/form", HttpBody::Multipart({{"id", "7"}, {"map", binary, "world.dat"}})).body,
              "id,,,7;map,world.dat,application/octet-stream," + binary + ";");
    EXPECT_NE(post("/form", HttpBody::Multipart({})).status, 0)
        << "an empty form is sent, though this server refuses it";
}

TEST_F(Web, ReportsEveryKindOfFailure) {
    HttpResponse missing = Exchange({.url = site + "/missing"});
    EXPECT_EQ(missing.status, 404);
    EXPECT_EQ(missing.error, "HTTP/1.1 404 Not Found");
    EXPECT_THAT(Exchange({.url = site + "/stall", .timeoutSeconds = 0.05f}).error, HasSubstr("Timeout"));
    for (const char* url : {"", "http://127.0.0.1:1/", "ftp://127.0.0.1/"}) {
        EXPECT_FALSE(Exchange({.url = url}).Succeeded()) << url;
    }
    // Each of these names another host. In the second the loopback address is a mere prefix, and
    // in the third "localhost" is the user name before the @.
    for (const char* elsewhere :
         {"http://example.com/", "http://127.0.0.1.example.com/", "http://localhost@example.com/"}) {
        EXPECT_EQ(Exchange({.url = elsewhere}).error, "Cannot reach the host");
    }

    // The limit is inclusive: "helloa" has exactly 6 bytes and passes, "helloab" with 7 fails.
    EXPECT_EQ(Exchange({.url = site + "/hello?name=a", .mostBytes = 6}).body, "helloa");
    EXPECT_FALSE(Exchange({.url = site + "/hello?name=ab", .mostBytes = 6}).Succeeded());

    Http::SetOffline(true);
    EXPECT_FALSE(Exchange({.url = site + "/hello"}).Succeeded());
    // The setting is shared by the whole process and would make later tests fail.
    Http::SetOffline(false);
}

TEST_F(Web, LogsAServerThatDoesNotAnswerWithoutPathOrQuery) {
    std::vector<std::string> lines;
    Log::SetListener([&lines](Log::Level, std::string_view text) { lines.emplace_back(text); });
    Exchange({.url = site + "/stall?key=secret", .timeoutSeconds = 0.05f});
    Exchange({.url = site + "/missing"});
    // The listener writes to a local vector, so it must go before that does.
    Log::SetListener(nullptr);
    // Only the stalled request leaves a line; a 404 is an answer.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_THAT(lines[0], HasSubstr("No answer from " + site + ": Timeout"));
    EXPECT_THAT(lines[0], testing::Not(HasSubstr("secret")));
}

TEST_F(Web, ReadsFilesOnlyWhenAllowed) {
    TemporaryFolder folder;
    // Space, percent sign and hash would mean something else in a web address, but here the path
    // is taken as it stands.
    ReplaceFile(folder / "a 100%41#.png", "odd name");
    ReplaceFile(folder / "secret", "secret");
    std::string files = "file://" + folder.Path().string();
    EXPECT_EQ(Exchange({.url = files + "/a 100%41#.png", .allowFiles = true}).body, "odd name");
    EXPECT_FALSE(Exchange({.url = files + "/missing", .allowFiles = true}).Succeeded());
    // Permission to read files does not extend to a redirection from a web server.
    EXPECT_FALSE(Exchange({.url = site + "/go?to=" + files + "/secret", .allowFiles = true}).Succeeded());

    Frame::SetScripted(false);
    HttpCall call = Http::Send({.url = files + "/secret"});
    // Without scripting a step does not wait for the answer, so the request is settled first.
    Frame::Settle();
    Step();
    EXPECT_EQ(call.Response().error, "Unsupported protocol");
}

TEST_F(Web, AnswersRoutinesAndCallbacksInTheOrderOfSending) {
    std::vector<std::string> answers;
    auto note = [&answers](const HttpResponse& response) { answers.push_back(response.body); };
    // Times out after the others could long have been answered, yet its empty body has to come
    // first.
    Http::Send(caller, {.url = site + "/stall", .timeoutSeconds = 0.05f}, note);
    Http::Send(caller, {.url = site + "/hello"}, [&](const HttpResponse& response) {
        note(response);
        // Sent from within a callback, so its answer comes with the next step and not in the same
        // one.
        Http::Send(caller, {.url = site + "/hello?name=2"}, note);
    });
    caller->Start(caller->Fetch({.url = site + "/hello?name=3"}));

    Step();
    EXPECT_THAT(answers, ElementsAre("", "hello"));
    EXPECT_THAT(caller->bodies, ElementsAre("hello3"));
    Step();
    EXPECT_THAT(answers, ElementsAre("", "hello", "hello2"));
    EXPECT_FALSE(Http::IsBusy());
}

TEST_F(Web, FramesGoOnUntilAStalledRequestIsCancelled) {
    Frame::SetScripted(false);
    std::vector<std::string> errors;
    HttpCall call = Http::Send(caller, {.url = site + "/stall"},
                               [&errors](const HttpResponse& response) { errors.push_back(response.error); });
    for (int i = 0; i < 10; ++i) Step();
    EXPECT_TRUE(call.IsRunning());

    call.Cancel();
    // Cancel does not call back by itself; the error comes with the next step, and a second Cancel
    // adds no second one.
    EXPECT_TRUE(errors.empty());
    Step();
    call.Cancel();
    Step();
    EXPECT_THAT(errors, ElementsAre("Request aborted"));
}

TEST_F(Web, RequestsDieWithTheirOwnerOrRoutine) {
    Frame::SetScripted(false);
    auto never = [](const HttpResponse&) { ADD_FAILURE() << "The owner is gone"; };
    Http::Send(caller, {.url = site + "/hello"}, never);
    // Leaves the first request finished but not yet delivered, while the two below are still open
    // when their owner dies.
    Frame::Settle();
    Http::Send(caller, {.url = site + "/stall"}, never);
    caller->Start(caller->Fetch({.url = site + "/stall"}));

    caller->object.DestroyNow();
    Step();
    Step();
    EXPECT_FALSE(Http::IsBusy());

    // No owner ends this one, so it is still open when TearDown shuts the frame down, and even
    // then the callback must not run.
    Http::Send(Owner::Forever(), {.url = site + "/stall"}, never);  // left for the shut-down
}

}  // namespace

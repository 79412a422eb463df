// The web client of the village service and the event log. Requests run as its routines, so they outlive the screen
// that made them; hand their callbacks over through Bind.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/ordered_map.h"
#include "engine/net/http.h"
#include "engine/scene/component.h"

struct ApiOptions {
    int timeout = 0;          // seconds; none unless above 0
    bool isgetCache = false;  // answer from the text cache if it can
    bool isCache = false;     // keep a successful answer there
    // Sends the install's secret, by which the service knows who shares, likes or views, since ids are public.
    bool withSecret = false;
};

// The parts of a multipart form, by name.
struct ApiForm {
    OrderedMap<std::string, std::string> field;
    OrderedMap<std::string, std::string> dicfiles;  // paths
};

class BaseApi;

class ApiManager : public Component {
public:
    // Called once, with the answer's body or with what went wrong. May be empty.
    using Result = std::function<void(bool succeeded, const std::string& text)>;

    static inline Ref<ApiManager> Instance;

    // Calls that the client would hand out in place of new ones. Nothing adds to it, so checkApi finds none.
    std::vector<BaseApi*> listApi;
    template <class T>
    T* checkApi() const {
        for (BaseApi* api : listApi) {
            if (isOfType<T>(api)) return static_cast<T*>(api);
        }
        return nullptr;
    }
    template <class T>
    static bool isOfType(const BaseApi* va) {
        return dynamic_cast<const T*>(va) != nullptr;
    }

    void getRequest(std::string urlget, Result result, ApiOptions options = {});
    // See HttpBody for an empty body, form text and JSON.
    void postRequest(std::string urlpost, HttpBody body, Result result, ApiOptions options = {});
    // Fails at once when a file cannot be read.
    void postRequest(std::string urlpost, const ApiForm& form, Result result, ApiOptions options = {});

    // The network's time in ms since the epoch, shifted to the local zone; -1 on failure.
    void getTimeOnline(std::function<void(bool, int64_t)> result);

    // Empty when there is none.
    static std::string getCache(const std::string& url);
    static void saveCache(const std::string& url, const std::string& dataurl);

private:
    void AtCreation() override;

    Routine Exchange(HttpRequest request, Result result, ApiOptions options);
};

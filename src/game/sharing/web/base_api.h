// The pattern of a call to the game's web API: remember the caller's callback under a request id, send the request, and
// hand the answer over as a record, or as none when there was no usable answer.
#pragma once

#include <map>
#include <optional>

#include "base/record.h"
#include "game/sharing/web/api_manager.h"

// What every answer begins with. A refusal is still an answer, so it is the caller who looks at the status.
struct ApiResultOb {
    static constexpr int kSuccess = 1;

    std::string message;
    int status = 0;

    void MapFields(FieldMapper& field) {
        field("message", message);
        field("status", status);
    }
};

class BaseApi {
public:
    virtual ~BaseApi() = default;

    virtual void onLoadOk(int64_t idRequest, const std::string& data) = 0;
    virtual void onLoadErr(int64_t idRequest, const std::string& err) = 0;

protected:
    static int64_t ProposedId();
    static void LogFailure(const std::string& error);

    void GetRequest(int64_t idRequest, std::string url, ApiOptions options);
    void PostRequest(int64_t idRequest, std::string url, HttpBody body, ApiOptions options);
    void PostRequest(int64_t idRequest, std::string url, const ApiForm& form, ApiOptions options);

private:
    ApiManager::Result Outcome(int64_t idRequest);
};

// T is the call's own class, whose one instance lasts for the process, and TObj the record of its answer.
template <class T, class TObj>
class SingleTonApi : public BaseApi {
public:
    using Callback = std::function<void(const std::optional<TObj>&)>;

    static T& Instance() {
        static T owned;
        static T& instance = Listed(owned);
        return instance;
    }

    // Returns the id to send the request under: the proposed one, raised past all earlier ones.
    int64_t addQueueCallback(int64_t idRequest, Callback callBack) {
        if (!callBack) return idRequest;
        idCurrMax = idCurrMax < 0 ? idRequest : std::max(idRequest, idCurrMax + 1);
        callBacks[idCurrMax] = std::move(callBack);
        return idCurrMax;
    }

    // A callback that throws is called once more, with none.
    void onLoadOk(int64_t idRequest, const std::string& data) override try {
        Process(idRequest, FromJson<std::optional<TObj>>(data));
    } catch (const std::exception& error) {
        OnError(idRequest, error.what());
    }

    void onLoadErr(int64_t idRequest, const std::string& err) override { OnError(idRequest, err); }

protected:
    // The web client's own, if it has one.
    static T& Listed(T& owned) {
        T* listed = ApiManager::Instance ? ApiManager::Instance->template checkApi<T>() : nullptr;
        return listed ? *listed : owned;
    }

    // Without a callback the id is one that no callback has, so that the answer cannot reach another request's.
    int64_t NewRequest(Callback callBack) {
        return callBack ? addQueueCallback(ProposedId(), std::move(callBack)) : -1;
    }

    virtual void Process(int64_t idRequest, const std::optional<TObj>& data) {
        Call(ValueOr(callBacks, idRequest), data);
        callBacks.erase(idRequest);
    }

    virtual void OnError(int64_t idRequest, const std::string& error) {
        Process(idRequest, std::nullopt);
        LogFailure(error);
    }

private:
    int64_t idCurrMax = -1;
    std::map<int64_t, Callback> callBacks;
};

/*
 * Sends a call's request through ApiManager and turns the outcome back into onLoadOk or onLoadErr.
 * The request id stays in the callback made by Outcome, so answers may arrive in any order and
 * still find their own request.
 */
#include "game/sharing/web/base_api.h"

#include "base/log.h"
#include "game/startup/device/game_helper.h"

// Two requests within one millisecond propose the same id; addQueueCallback then raises the
// second, so 1000 and 1000 become 1000 and 1001.
int64_t BaseApi::ProposedId() { return GameHelper::CurrentTimeMilisReal(); }
void BaseApi::LogFailure(const std::string& error) { Log::Info("diror: api log err=" + error); }

ApiManager::Result BaseApi::Outcome(int64_t idRequest) {
    // The lambda holds a bare this, so the call object must outlive its requests. The one owned by
    // SingleTonApi::Instance lasts for the process.
    return [this, idRequest](bool succeeded, const std::string& text) {
        if (succeeded) return onLoadOk(idRequest, text);
        onLoadErr(idRequest, text);
    };
}

void BaseApi::GetRequest(int64_t idRequest, std::string url, ApiOptions options) {
    ApiManager::Instance->getRequest(std::move(url), Outcome(idRequest), options);
}

void BaseApi::PostRequest(int64_t idRequest, std::string url, HttpBody body, ApiOptions options) {
    ApiManager::Instance->postRequest(std::move(url), std::move(body), Outcome(idRequest), options);
}

void BaseApi::PostRequest(int64_t idRequest, std::string url, const ApiForm& form, ApiOptions options) {
    ApiManager::Instance->postRequest(std::move(url), form, Outcome(idRequest), options);
}

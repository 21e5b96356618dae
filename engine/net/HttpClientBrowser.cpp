// The browser's HttpClient: requests go through the page's fetch (emscripten's
// fetch API over XMLHttpRequest), which answers on the main thread between
// frames. The desktop's client is in HttpClient.cpp.
#if defined(__EMSCRIPTEN__)

#include "engine/net/HttpClient.h"

#include "engine/platform/MainThreadQueue.h"

#include <emscripten/fetch.h>

#include <cmath>
#include <cstring>

namespace Engine::Net {
namespace {

// What one fetch needs until it answers; freed by its completion handler.
struct PendingFetch {
    HttpRequest Request;
    std::vector<const char*> HeaderFields;
    HttpClient::Callback OnDone;
    std::shared_ptr<std::atomic<bool>> Alive;
    std::shared_ptr<std::atomic<int>> Fetching;
    MainThreadQueue* Queue = nullptr;
};

// Hands an answer to the main thread's queue; it is dropped if the client
// has gone by then.
void AnswerLater(MainThreadQueue& queue, const std::shared_ptr<std::atomic<bool>>& alive, HttpClient::Callback onDone,
                 HttpResponse response) {
    queue.Post([alive, onDone = std::move(onDone), response = std::move(response)]() {
        if (alive->load()) {
            onDone(response);
        }
    });
}

HttpResponse ResponseOf(const emscripten_fetch_t& fetch, const HttpRequest& request) {
    HttpResponse response;
    if (fetch.status == 0) {
        // The browser tells a page no more than this: refused, unreachable,
        // timed out or not allowed by the server's CORS headers.
        response.Error = fetch.statusText[0] != '\0' ? fetch.statusText : "no answer (network error or CORS)";
        return response;
    }
    if (fetch.numBytes > request.MaxResponseBytes) {
        response.Error = "answer larger than " + std::to_string(request.MaxResponseBytes) + " bytes";
        return response;
    }
    response.Status = fetch.status;
    response.Body.assign(fetch.data, static_cast<std::size_t>(fetch.numBytes));
    return response;
}

void Completed(emscripten_fetch_t* fetch) {
    std::unique_ptr<PendingFetch> pending(static_cast<PendingFetch*>(fetch->userData));
    if (pending->Alive->load()) {
        HttpResponse response = ResponseOf(*fetch, pending->Request);
        pending->Fetching->fetch_sub(1);
        pending->Queue->EndAwaited();
        AnswerLater(*pending->Queue, pending->Alive, std::move(pending->OnDone), std::move(response));
    }
    emscripten_fetch_close(fetch);
}

} // namespace

HttpClient::HttpClient(MainThreadQueue& mainThread)
    : _mainThread(mainThread), _alive(std::make_shared<std::atomic<bool>>(true)) {}

HttpClient::~HttpClient() {
    _alive->store(false);
    // The fetches still out answer into nothing; nobody awaits them now.
    for (int i = _fetching->exchange(0); i > 0; --i) {
        _mainThread.EndAwaited();
    }
}

void HttpClient::JoinFinished() {}

int HttpClient::InFlight() const { return _fetching->load(); }

void HttpClient::Send(HttpRequest request, Callback onDone) {
    const Result<ParsedUrl> url = ParseUrl(request.Url);
    if (!url) {
        HttpResponse response;
        response.Error = url.ErrorMessage();
        AnswerLater(_mainThread, _alive, std::move(onDone), std::move(response));
        return;
    }
    auto pending = std::make_unique<PendingFetch>();
    pending->Request = std::move(request);
    pending->OnDone = std::move(onDone);
    pending->Alive = _alive;
    pending->Fetching = _fetching;
    pending->Queue = &_mainThread;
    const HttpRequest& req = pending->Request;
    const bool post = req.Verb == HttpRequest::Method::Post;
    for (const auto& [name, value] : req.Headers) {
        pending->HeaderFields.push_back(name.c_str());
        pending->HeaderFields.push_back(value.c_str());
    }
    if (post) {
        pending->HeaderFields.push_back("Content-Type");
        pending->HeaderFields.push_back(req.ContentType.c_str());
    }
    pending->HeaderFields.push_back(nullptr);

    emscripten_fetch_attr_t attributes;
    emscripten_fetch_attr_init(&attributes);
    std::strcpy(attributes.requestMethod, post ? "POST" : "GET");
    attributes.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
    attributes.requestHeaders = pending->HeaderFields.data();
    if (post) {
        attributes.requestData = req.Body.data();
        attributes.requestDataSize = req.Body.size();
    }
    // The whole exchange is bounded, as on the desktop.
    const double total = req.TotalTimeoutSeconds > 0.0
                             ? req.TotalTimeoutSeconds
                             : req.ConnectTimeoutSeconds + req.WriteTimeoutSeconds + req.ReadTimeoutSeconds;
    attributes.timeoutMSecs = static_cast<unsigned long>(std::lround(total * 1000.0));
    attributes.onsuccess = Completed;
    attributes.onerror = Completed;
    attributes.userData = pending.get();

    _fetching->fetch_add(1);
    _mainThread.BeginAwaited();
    const std::string target = req.Url;
    PendingFetch* owned = pending.release();
    if (emscripten_fetch(&attributes, target.c_str()) == nullptr) {
        // Not started, so no handler will run: answer here.
        std::unique_ptr<PendingFetch> failed(owned);
        _fetching->fetch_sub(1);
        _mainThread.EndAwaited();
        HttpResponse response;
        response.Error = "the browser refused to start the request";
        AnswerLater(_mainThread, _alive, std::move(failed->OnDone), std::move(response));
    }
}

} // namespace Engine::Net

#endif

#pragma once

#include <curl/curl.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/http/CurlTransfer.h"
#include "platform/http/HttpCompletionQueue.h"
#include "platform/http/HttpTransport.h"

namespace platform {

// The HTTP transport on libcurl's multi interface. Poll runs libcurl's transfers as far as they can go
// without waiting and then the completions of those that ended; libcurl opens no thread for it (a
// name to resolve may use libcurl's own resolver thread). Redirects are not followed: a 3xx reply
// comes back as it is. Send uses a fresh easy handle with the request's time-out, and may run on any
// thread.
class CurlHttpTransport : public HttpTransport {
public:
    static constexpr std::size_t kDefaultMaxResponseBytes = 64u * 1024u * 1024u;

    explicit CurlHttpTransport(std::size_t maxResponseBytes = kDefaultMaxResponseBytes);
    ~CurlHttpTransport() override;
    CurlHttpTransport(const CurlHttpTransport&) = delete;
    CurlHttpTransport& operator=(const CurlHttpTransport&) = delete;

    HttpTransferId Start(HttpRequest request, Completion completion) override;
    void Poll() override;
    bool Cancel(HttpTransferId id) override;
    std::optional<HttpDownloadProgress> DownloadProgress(HttpTransferId id) const override;
    std::size_t inFlight() const override { return running_.size() + finished_.size(); }

    HttpResponse Send(const HttpRequest& request) override;

private:
    struct Running {
        HttpTransferId id;
        std::unique_ptr<CurlTransfer> transfer;
        Completion completion;
    };
    struct MultiDeleter {
        void operator()(CURLM* multi) const { curl_multi_cleanup(multi); }
    };

    void CollectDone();

    std::size_t maxResponseBytes_;
    std::unique_ptr<CURLM, MultiDeleter> multi_;
    std::vector<Running> running_;
    HttpCompletionQueue finished_;
    HttpTransferId lastId_ = 0;
    bool polling_ = false;
};

}  // namespace platform

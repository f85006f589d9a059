#pragma once

#include <curl/curl.h>

#include <cstddef>
#include <memory>
#include <string>
#include <variant>

#include "platform/http/HttpRequest.h"
#include "platform/http/HttpResponse.h"
#include "platform/http/HttpTransport.h"
#include "platform/http/HttpUrl.h"

namespace platform {

// One request on a libcurl easy handle, set up the same way for the polled and the blocking path:
// certificates verified against the system's CA store, no redirects followed, no other protocol than
// the URL's own, the reply's status, headers and body collected.
class CurlTransfer {
public:
    // A transfer ready to run, or the failure the request ends with instead (nothing is sent then).
    static std::variant<std::unique_ptr<CurlTransfer>, HttpResponse> Prepare(HttpRequest request,
                                                                             std::size_t maxBodyBytes);

    ~CurlTransfer() = default;
    CurlTransfer(const CurlTransfer&) = delete;
    CurlTransfer& operator=(const CurlTransfer&) = delete;

    CURL* handle() const { return handle_.get(); }
    // The reply, once libcurl has reported the transfer done with `code`.
    HttpResponse Finish(CURLcode code);
    HttpDownloadProgress DownloadProgress() const;

private:
    CurlTransfer(HttpRequest request, std::size_t maxBodyBytes);
    bool Configure(const HttpUrl& url);
    bool SetMethodAndBody();
    bool SetHeaders();

    static std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* self);
    static std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* self);

    HttpRequest request_;
    std::size_t maxBodyBytes_;
    struct EasyDeleter {
        void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
    };
    struct ListDeleter {
        void operator()(curl_slist* list) const { curl_slist_free_all(list); }
    };

    std::unique_ptr<CURL, EasyDeleter> handle_;
    std::unique_ptr<curl_slist, ListDeleter> headerList_;
    HttpResponse response_;
    bool bodyTooLarge_ = false;
    char errorText_[CURL_ERROR_SIZE] = {};
};

}  // namespace platform

#include "platform/http/CurlGlobal.h"

#include <curl/curl.h>

namespace platform {

namespace {

class CurlGlobal {
public:
    CurlGlobal() : ready_(curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK) {}
    ~CurlGlobal() {
        if (ready_) {
            curl_global_cleanup();
        }
    }
    CurlGlobal(const CurlGlobal&) = delete;
    CurlGlobal& operator=(const CurlGlobal&) = delete;

    bool ready() const { return ready_; }

private:
    bool ready_;
};

}  // namespace

bool CurlGlobalReady() {
    static const CurlGlobal global;
    return global.ready();
}

}  // namespace platform

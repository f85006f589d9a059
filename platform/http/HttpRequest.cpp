/*
 * Turns a request method into its verb text; a value outside the enumeration matches no case and
 * reads as "GET".
 */
#include "platform/http/HttpRequest.h"

namespace platform {

std::string_view HttpMethodName(HttpMethod method) {
    switch (method) {
        case HttpMethod::Get:
            return "GET";
        case HttpMethod::Post:
            return "POST";
        case HttpMethod::Put:
            return "PUT";
        case HttpMethod::Delete:
            return "DELETE";
    }
    return "GET";
}

}  // namespace platform

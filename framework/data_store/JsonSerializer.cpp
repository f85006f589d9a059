/*
 * Parses the text for Deserialize; unparsable text becomes a Format failure, since an empty
 * document would yield a default value.
 */
#include "framework/data_store/JsonSerializer.h"

namespace OrvaneLib {

Outcome<std::optional<platform::Json>> JsonSerializer::ReadDocument(std::string_view text) const {
    std::optional<platform::Json> document = platform::JsonParse(text);
    if (!document) {
        return Failure{FailureKind::Format, "the text is not JSON", ""};
    }
    return document;
}

}  // namespace OrvaneLib

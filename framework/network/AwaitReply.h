#pragma once

#include <memory>
#include <optional>
#include <utility>

#include "framework/network/NetworkCallback.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/Wait.h"

namespace OrvaneLib {

// Sends one request and resumes once its callback has run, testing once per frame: the reply decoded
// into T, or nothing for the empty reply. `send` hands the callback it is given to the network manager
// (or calls it at once when there is none). The HTTP layer calls every callback exactly once, so the
// wait always ends; `token` ends it early, with a cancellation.
template <class T, class Send>
platform::Task<std::optional<T>> AwaitReplyAsync(Send send, platform::CancellationToken token = {}) {
    // Outer optional: the callback ran; inner: the reply it got.
    const auto reply = std::make_shared<std::optional<std::optional<T>>>();
    send(ReplyCallback<T>([reply](std::optional<T> value) { reply->emplace(std::move(value)); }));
    if (!reply->has_value()) {
        platform::WaitAwaiter replied =
            platform::WaitUntil([reply] { return reply->has_value(); }, std::move(token));
        co_await replied;
    }
    co_return std::move(**reply);
}

}  // namespace OrvaneLib

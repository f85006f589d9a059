#pragma once

// The review request of the tutorial: the app's store page in the system browser.
class NativeReviewRequest {
public:
    static void RequestReview();
};

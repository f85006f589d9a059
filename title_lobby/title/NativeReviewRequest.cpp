/*
 * Delegates to TitlePages, which checks the address before opening it.
 */
#include "title_lobby/title/NativeReviewRequest.h"

#include "title_lobby/title/TitlePages.h"

void NativeReviewRequest::RequestReview() {
    TitlePages::OpenStorePage();
}

/*
 * Tests the loading bar on a small object tree built by hand. An update turns the hidden bar on
 * and fills slider and caption, Hide turns it off, and the download overload works out its caption
 * from byte counts.
 */
#include "title_lobby/ui/LoadingProgressBar.h"

#include <gtest/gtest.h>

#include "platform/scene/GameObject.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "tests/support/EngineFixture.h"
#include "title_lobby/ui/ScreenLayout.h"

namespace campz::test {
namespace {

class LoadingProgressBarTest : public EngineFixture {
protected:
    LoadingProgressBarTest() {
        platform::GameObject& root = platform::GameObject::Create("bar");
        bar = &root.AddComponent<UI::LoadingProgressBar>();
        bar->slider = platform::GameObject::Create("slider", &root).AddComponent<platform::Slider>();
        bar->progressText = ScreenLayout::Text("caption", root, {400.f, 40.f});
        // Starts inactive, so an active bar later on can only be the work of UpdateProgress.
        root.SetActive(false);
    }
    UI::LoadingProgressBar* bar = nullptr;
};

TEST_F(LoadingProgressBarTest, AnUpdateShowsTheBarWithItsValueAndCaption) {
    bar->UpdateProgress(0.25f, "로그인 중...");
    EXPECT_TRUE(bar->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(bar->slider->value(), 0.25f);
    EXPECT_EQ(bar->progressText->text(), "로그인 중...");
    bar->Hide();
    EXPECT_FALSE(bar->gameObject().activeSelf());
}

TEST_F(LoadingProgressBarTest, ADownloadShowsItsBytesInMebibytesWithTwoDecimals) {
    // A mebibyte is 1,048,576 bytes: 1,572,864 of them make 1.50 and 3,145,728 make 3.00. The
    // slider takes the ratio passed last, 0.5.
    bar->UpdateProgress(OrvaneLib::DownloadProgressStatus(1'572'864, 3'145'728, 1'572'864, 0.5f));
    EXPECT_EQ(bar->progressText->text(), "다운로드 중...1.50MB/3.00MB");
    EXPECT_FLOAT_EQ(bar->slider->value(), 0.5f);
    // A download of unknown or zero size still gets a complete caption with two decimals.
    EXPECT_EQ(UI::LoadingProgressBar::DownloadCaption(OrvaneLib::DownloadProgressStatus(0, 0, 0, 0.f)),
              "다운로드 중...0.00MB/0.00MB");
}

}  // namespace
}  // namespace campz::test

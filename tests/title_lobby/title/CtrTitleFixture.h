#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/support/ScreenDriver.h"
#include "title_lobby/title/CtrTitle.h"
#include "title_lobby/title/StartScene.h"
#include "title_lobby/ui/LoadingProgressBar.h"

namespace campz::test {

// The title scene under the screen driver, the login scripted.
class CtrTitleFixture : public ::testing::Test {
protected:
    explicit CtrTitleFixture(ScreenOptions options = {}) : driver_(std::make_unique<ScreenDriver>(options)) {}
    CtrTitleFixture(ScreenOptions options, std::unique_ptr<platform::RandomSource> random)
        : driver_(std::make_unique<ScreenDriver>(options, std::move(random))) {}

    ScreenDriver& driver() { return *driver_; }
    // A fresh app, as a new run on another device (the old one ends first).
    void Restart(ScreenOptions options = {}) {
        driver_.reset();
        driver_ = std::make_unique<ScreenDriver>(options);
    }
    ScriptedAccount& account() { return *driver_->account(); }
    CtrTitle* title() { return CtrTitle::Instance(); }

    // Loads the title and runs its first frame.
    void OpenTitle() {
        driver_->LoadScene(StartScene::kName);
        driver_->Step();
        ASSERT_NE(title(), nullptr);
    }

    std::string Caption() {
        UI::LoadingProgressBar* bar = title()->loadingProgressBar.get();
        return bar != nullptr && bar->gameObject().activeInHierarchy() && bar->progressText.alive()
                   ? bar->progressText->text()
                   : std::string();
    }
    std::string LoadingWord() {
        platform::Text* text = title()->textLoading.get();
        return text != nullptr && text->gameObject().activeInHierarchy() ? text->text() : std::string();
    }

    std::unique_ptr<ScreenDriver> driver_;
};

}  // namespace campz::test

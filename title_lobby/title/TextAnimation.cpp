/*
 * Start splits the caption into characters once, and the coroutine then appends them one at a time
 * to whatever the Text already shows, before the closing fade.
 */
#include "title_lobby/title/TextAnimation.h"

#include "game_state/sound/SoundManager.h"
#include "platform/scene/GameObject.h"
#include "platform/tasks/Wait.h"
#include "platform/tween/WidgetTween.h"
#include "platform/ui/Text.h"

namespace {

// Splits UTF-8 text into its characters; a stray continuation byte stands alone.
std::vector<std::string> Characters(std::string_view text) {
    std::vector<std::string> characters;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t length = 1;
        // Bytes of the form 10xxxxxx continue a character and are taken along: for C3 A9 the
        // length grows from 1 to 2, so no character is cut in half.
        while (i + length < text.size() && (static_cast<unsigned char>(text[i + length]) & 0xC0U) == 0x80U) {
            ++length;
        }
        characters.emplace_back(text.substr(i, length));
        i += length;
    }
    return characters;
}

}  // namespace

void TextAnimation::Start() {
    infoText = gameObject().GetComponent<platform::Text>();
    // Must be filled before TypeOut starts and left alone while it runs, since the loop there
    // keeps iterating over this vector across its waits.
    middleText_01 = Characters(middleT);
    StartCoroutine(TypeOut());
}

platform::Routine TextAnimation::TypeOut() {
    co_await platform::WaitForSeconds(kStartSeconds);
    for (const std::string& character : middleText_01) {
        // Checked again for each letter, because the Text may be gone after a wait; the clicks
        // continue without it.
        if (platform::Text* text = infoText.get()) {
            text->text(text->text() + character);
        }
        SoundManager::Instance()->PlayEffect(kLetterSound, 1.f);
        // Spaces and the line break count too: the default text has 41 characters, so typing takes
        // at least 2.05 seconds.
        co_await platform::WaitForSeconds(kLetterSeconds);
    }
    co_await platform::WaitForSeconds(kHoldSeconds);
    if (platform::Text* text = infoText.get()) {
        platform::WidgetTween::Fade(*text, 0.f, kFadeSeconds).SetEase(platform::Ease::Linear);
    }
}

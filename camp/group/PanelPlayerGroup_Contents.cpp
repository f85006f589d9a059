/*
 * Writes each figure the rules give for this tab into the text at the figure's index; an index
 * past the list or a text that is gone skips just that figure.
 */
#include "camp/group/PanelPlayerGroup_Contents.h"

#include "game_state/world/World.h"
#include "platform/ui/LocalizedText.h"

void PanelPlayerGroup_Contents::SetData() {
    for (const GroupRules::Figure& figure : GroupRules::Figures(type, *World::Instance())) {
        platform::Text* text = figure.index < textInfos.size() ? textInfos[figure.index].get() : nullptr;
        if (text == nullptr) {
            continue;
        }
        platform::LocalizedText* term = text->gameObject().GetComponent<platform::LocalizedText>();
        // Without a localized term to hold the parameter, the bare value replaces the text.
        if (figure.parameter.empty() || term == nullptr) {
            text->text(figure.value);
        } else {
            term->SetParameterValue(figure.parameter, figure.value);
        }
    }
}

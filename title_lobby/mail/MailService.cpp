#include "title_lobby/mail/MailService.h"

#include "framework/Managers.h"
#include "framework/interfaces/IMailManager.h"
#include "game_state/screens/IMgrNewItems.h"

namespace Service::Mail {

void MailService::Init() {
    unclaimedLink_.Reset();
    if (OrvaneLib::IMailManager* mail = OrvaneLib::Managers::Mail()) {
        unclaimedLink_ = mail->OnUnclaimedMailCount().Subscribe(&MailService::OnUnclaimedMailCount);
    }
}

void MailService::OnUnclaimedMailCount(std::int32_t /*count*/) {
    // The whole side-menu badge: its dot depends on the mail badge among the others.
    if (IMgrNewItems* badges = IMgrNewItems::slot.get()) {
        badges->Check_HiddenMenu();
    }
}

}  // namespace Service::Mail

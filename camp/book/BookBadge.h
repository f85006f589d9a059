#pragma once

#include "title_lobby/lobby/MgrNewItems.h"

// The lobby's book badge, recomputed after a book change; outside the lobby there is none to update.
struct BookBadge {
    static void Check() {
        if (MgrNewItems* badges = MgrNewItems::Instance()) {
            badges->Check_BookList();
        }
    }
};

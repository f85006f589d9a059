#pragma once

namespace OrvaneLib {

// Puts the starts of the nine service managers (remote assets, back-end SDK, adverts, leaderboard,
// utilities, analytics, friends, mail, promotion) into the running engine's start-up table
// (ManagerStarters::Installed(), see framework/ManagerStarters.h), beside the framework's own six. The
// framework cannot name these managers itself, since it sits below this layer; the app calls this once
// before Managers::InitAsync, and so does every test that runs the real start-up. Calling it again puts
// the same starts back.
void InstallFrameworkServices();

}  // namespace OrvaneLib

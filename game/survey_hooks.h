#pragma once
// Tells the survey what the game's objects are: characters and whether they are free,
// the slots of the seat rules, the items and hand spots, the loading panel, and the
// button rows whose answer comes later.

namespace game {

void registerSurveyHooks();

}  // namespace game

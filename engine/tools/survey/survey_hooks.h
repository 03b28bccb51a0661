#pragma once
// What the survey learns from the game: which objects are characters, slots, items and
// hands, when a place has settled after loading, and when a button's answer is due. The
// engine knows none of it; the game registers these before the survey runs. A seat or a
// hand holds what it takes as its child: that is how the survey sees a seat taken and an
// item landed.

#include <functional>
#include <vector>

namespace engine {

class GameObject;
class Runtime;

struct SurveySlot {
    GameObject* target = nullptr;  // where a child lets a character go
    GameObject* seat = nullptr;    // what it then sits in
};

struct SurveyHooks {
    // Whether the place has settled (its loading panel gone); unset: after a fixed wait.
    std::function<bool(const Runtime&)> ready;
    // Characters on the screen (free or seated) and the free ones among them, which a
    // child can drag onto a slot.
    std::function<bool(const GameObject&)> isCharacter;
    std::function<bool(const GameObject&)> isFree;
    // The slots of the place, active or not.
    std::function<std::vector<SurveySlot>(const Runtime&)> slots;
    // Things a child carries into a hand, and a character's open hands.
    std::function<bool(const GameObject&)> isItem;
    std::function<std::vector<GameObject*>(const GameObject& character)> hands;
    // Seconds after a tap at which the button's answer is due; unset or 0: at once.
    std::function<double(const GameObject& button)> answerDelay;
};

void setSurveyHooks(SurveyHooks hooks);
const SurveyHooks& surveyHooks();

}  // namespace engine

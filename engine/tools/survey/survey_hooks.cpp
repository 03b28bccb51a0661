#include "engine/tools/survey/survey_hooks.h"

namespace engine {

namespace {
SurveyHooks& installed() {
    // process-wide: the game's hooks, registered before any run
    static SurveyHooks hooks;
    return hooks;
}
}  // namespace

void setSurveyHooks(SurveyHooks hooks) {
    installed() = std::move(hooks);
}

const SurveyHooks& surveyHooks() {
    return installed();
}

}  // namespace engine

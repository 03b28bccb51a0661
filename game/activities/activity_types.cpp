#include "game/activities/activity_types.h"

#include "engine/core/describe.h"
#include "game/activities/answer_board.h"
#include "game/activities/back_to_shelf.h"
#include "game/activities/bell.h"
#include "game/activities/car_wash_finish.h"
#include "game/activities/dino_scene.h"
#include "game/activities/drag_items.h"
#include "game/activities/music_manager.h"
#include "game/activities/particles.h"
#include "game/activities/payoff.h"
#include "game/activities/plant.h"
#include "game/activities/playing_area.h"
#include "game/activities/running_bg.h"
#include "game/activities/segment_distance_scale.h"
#include "game/activities/skeleton.h"
#include "game/activities/squeaky_toy.h"
#include "game/activities/water_gun.h"
#include "game/activities/wiggle.h"

namespace game {

void registerActivityTypes() {
    engine::registerType<MusicManager>();
    engine::registerType<DragItems>();
    engine::registerType<Plant>();
    engine::registerType<DinoScene>();
    engine::registerType<WaterGun>();
    engine::registerType<SegmentDistanceScale>();
    engine::registerType<PlayingArea>();
    engine::registerType<Particles>();
    engine::registerType<RunningBg>();
    engine::registerType<Bell>();
    engine::registerType<Payoff>();
    engine::registerType<AnswerBoard>();
    engine::registerType<SqueakyToy>();
    engine::registerType<BackToShelf>();
    engine::registerType<CarWashFinish>();
    engine::registerType<Wiggle>();
    engine::registerType<Skeleton>();
}

}  // namespace game

/*
 * Registers the activity scripts with the engine, one call for each class. The calls pass nothing
 * to one another and the function keeps no state of its own.
 */
#include "game/activities/activity_types.h"

#include "engine/core/describe.h"
#include "game/activities/answer_board.h"
#include "game/activities/answer_mark.h"
#include "game/activities/back_to_shelf.h"
#include "game/activities/bell.h"
#include "game/activities/car_wash_finish.h"
#include "game/activities/dino_puzzle_piece.h"
#include "game/activities/discs_and_baking.h"
#include "game/activities/garden_tool.h"
#include "game/activities/hammer_machine.h"
#include "game/activities/hose_nozzle.h"
#include "game/activities/hose_segment.h"
#include "game/activities/music_instruments.h"
#include "game/activities/payoff.h"
#include "game/activities/skeleton_finish.h"
#include "game/activities/squeaky_toy.h"
#include "game/activities/turning_wheel.h"
#include "game/activities/wiggle.h"

namespace game {

// A new script needs its header above and a line here. Without the line the program still
// compiles, but content that names the script has no type to match.
void registerActivityTypes() {
    engine::registerType<MusicInstruments>();
    engine::registerType<DiscsAndBaking>();
    engine::registerType<GardenTool>();
    engine::registerType<DinoPuzzlePiece>();
    engine::registerType<HoseNozzle>();
    engine::registerType<HoseSegment>();
    engine::registerType<HammerMachine>();
    // This class has the type name "Particles", which differs from its C++ name, so content has to
    // be searched for that word.
    engine::registerType<AnswerMark>();
    engine::registerType<TurningWheel>();
    engine::registerType<Bell>();
    engine::registerType<Payoff>();
    engine::registerType<AnswerBoard>();
    engine::registerType<SqueakyToy>();
    engine::registerType<BackToShelf>();
    engine::registerType<CarWashFinish>();
    engine::registerType<Wiggle>();
    engine::registerType<SkeletonFinish>();
}

}  // namespace game

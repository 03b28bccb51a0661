/*
 * Turns a press of a UI button into sound and animation by looking up the selected object's name
 * in three tables. The rows hold indices into the lists registered in describe, so the order and
 * length of those lists must fit the tables. Keys of the first table also swap two looks and
 * schedule a named call, registered in describe as well, that swaps them back.
 */
#include "game/activities/music_instruments.h"

#include <array>

#include "engine/core/game_object.h"
#include "engine/render/animator.h"
#include "engine/ui/event_system.h"

namespace game {

struct MusicInstruments::Drum {
    const char* button;
    // One index for four lists: "drum6" has element 5, so it uses drum[5], drumsound[5], music[5]
    // and musicalnote[5].
    int element;
    const char* state;
};

struct MusicInstruments::Key {
    const char* button;
    int source;  // in Piano
    int clip;    // in Pianofx
};

namespace {

constexpr double kPressedFor = 0.2;

constexpr std::array<MusicInstruments::Drum, 7> kDrums = {{
    {"drum1", 0, "drum"},
    {"drum2", 1, "drum"},
    {"drum3", 2, "drum"},
    {"drum4", 3, "drum"},
    {"drum5", 4, "drum"},
    {"drum6", 5, "plate"},
    {"drum7", 6, "plate1"},
}};

// The first keyboard: key k has element k-1 of every key list and its own timed call.
struct PressedKey {
    const char* button;
    // Read both by describe to register the call and by pressKey to schedule it, so the two names
    // cannot drift apart.
    const char* operation;
};
constexpr std::array<PressedKey, 8> kPressedKeys = {{
    {"btn1", "Press1GetFalse"},
    {"btn2", "Press2GetFalse"},
    {"btn3", "Press3GetFalse"},
    {"btn4", "Press4GetFalse"},
    {"btn5", "Press5GetFalse"},
    {"btn6", "Press6GetFalse"},
    {"btn7", "Press7GetFalse"},
    {"btn8", "Press8GetFalse"},
}};

// The second keyboard shares the first source; the third has a source per key.
constexpr std::array<MusicInstruments::Key, 22> kSoundingKeys = {{
    {"G1", 0, 0},         {"G2", 0, 1},
    {"G3", 0, 2},         {"G4", 0, 3},
    {"G5", 0, 4},         {"G6", 0, 5},
    {"G7", 0, 6},         {"G8", 0, 7},
    {"G9", 0, 8},         {"G10", 0, 9},
    {"G11", 0, 10},       {"music1", 0, 0},
    {"music1 (1)", 1, 1}, {"music1 (2)", 2, 2},
    {"music1 (3)", 3, 3}, {"music1 (4)", 4, 4},
    {"music1 (5)", 5, 5}, {"music1 (6)", 6, 6},
    {"music1 (7)", 7, 7}, {"music1 (8)", 8, 8},
    {"music1 (9)", 9, 9}, {"music1 (10)", 10, 10},
}};

// An index at or past the end goes to throwPastEnd with the list's label instead of reading
// outside the vector. The tables hold no negative index, so only the upper end is tested.
const std::string& clipAt(const std::vector<std::string>& clips, int index, const char* label) {
    if (index >= static_cast<int>(clips.size()))
        engine::throwPastEnd(label, index, static_cast<int>(clips.size()));
    return clips[index];
}

}  // namespace

void MusicInstruments::describe(engine::TypeBuilder<MusicInstruments>& t) {
    t.field("drum", &MusicInstruments::drum).field("Btns", &MusicInstruments::Btns);
    t.field("Press", &MusicInstruments::Press).field("drumsound", &MusicInstruments::drumsound);
    t.field("Pianofx", &MusicInstruments::Pianofx).field("music", &MusicInstruments::music);
    t.field("Piano", &MusicInstruments::Piano).field("musicalnote", &MusicInstruments::musicalnote);
    t.operation("ONBTNdrum", &MusicInstruments::ONBTNdrum);
    // All eight names lead to rest and differ only in the bound index: "Press3GetFalse" calls
    // rest(2).
    for (int k = 0; k < static_cast<int>(kPressedKeys.size()); ++k)
        t.operation(kPressedKeys[k].operation, &MusicInstruments::rest, k);
}

// Every row is tested; the names differ, so at most one runs.
void MusicInstruments::ONBTNdrum() {
    // Kept as a copy, so all three tables are compared with the same name even after a row has
    // run.
    const std::string selected = engine::selectedObjectName(runtime());
    if (selected.empty()) return;
    for (const Drum& row : kDrums)
        if (selected == row.button) strike(row);
    for (int k = 0; k < static_cast<int>(kPressedKeys.size()); ++k)
        if (selected == kPressedKeys[k].button) pressKey(k);
    // Whole names are compared, so "music1" does not also match "music1 (1)".
    for (const Key& row : kSoundingKeys)
        if (selected == row.button) sound(row.source, row.clip);
}

void MusicInstruments::strike(const Drum& row) {
    drum[row.element]->getComponent<engine::Animator>().play(row.state);
    music[row.element]->playOneShot(clipAt(drumsound, row.element, "MusicManager.drumsound"));
    musicalnote[row.element]->play();
}

// A second press within the 0.2 s sounds again; the first timed call still ends it.
void MusicInstruments::pressKey(int element) {
    Btns[element]->setActive(false);
    Press[element]->setActive(true);
    sound(element, element);
    invoke(kPressedKeys[element].operation, kPressedFor);
}

// Source and clip are separate indices: "G4" plays clip 3 through source 0, while "music1 (3)"
// plays the same clip through source 3.
void MusicInstruments::sound(int source, int clip) {
    Piano[source]->playOneShot(clipAt(Pianofx, clip, "MusicManager.Pianofx"));
}

void MusicInstruments::rest(int element) {
    Btns[element]->setActive(true);
    Press[element]->setActive(false);
}

}  // namespace game

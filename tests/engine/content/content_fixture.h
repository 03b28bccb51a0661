/*
 * Gives content tests two component types to load and a fixture that owns a fresh folder. Sound
 * and Toy describe their fields by name, and the fixture registers both before a test body runs. A
 * test then puts its text on disk with write() and gets a scene's path from file().
 */
#pragma once
// Content tests write real scene and prefab files into a fresh folder.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/content/scene_library.h"
#include "engine/core/describe.h"
#include "engine/core/runtime.h"
#include "tests/support/temp_dir.h"

namespace contenttest {

using namespace engine;

class Sound : public Described<Sound, Component> {
public:
    static constexpr const char* kTypeName = "Sound";
    static void describe(TypeBuilder<Sound>& t) { t.field("volume", &Sound::volume); }
    float volume = 1;
};

enum class Mode { Slow, Fast };

class Toy : public Described<Toy> {
public:
    static constexpr const char* kTypeName = "Toy";
    static void describe(TypeBuilder<Toy>& t) {
        t.field("count", &Toy::count).field("speed", &Toy::speed).field("label", &Toy::label);
        // Reads the value as a string, so it belongs to label: std::get throws if the variant
        // holds another type. Only "bad" yields a message.
        t.check([](const FieldValue& v, const std::string&) {
            return std::get<std::string>(v) == "bad" ? std::string("not a good label")
                                                     : std::string();
        });
        t.field("offset", &Toy::offset).field("tint", &Toy::tint);
        t.field("mode", &Toy::mode, {{"slow", Mode::Slow}, {"fast", Mode::Fast}});
        t.field("target", &Toy::target).field("sound", &Toy::sound).field("seats", &Toy::seats);
        t.field("onClick", &Toy::onClick).operation("Squeak", &Toy::Squeak);
        // horn sits inside parts, where a plain pointer to a member of Toy can't reach, so the
        // lambda returns a reference to it.
        t.field("horn", [](Toy& c) -> Ref<Sound>& { return c.parts.horn; });
    }
    // squeaks is left out of describe(), so it counts calls and isn't a described field.
    void Squeak() { ++squeaks; }
    int squeaks = 0;
    std::vector<Call> onClick;
    int count = 0;
    float speed = 0;
    std::string label;
    Vec3 offset{};
    Color tint{};
    Mode mode = Mode::Slow;
    Ref<GameObject> target;
    Ref<Sound> sound;
    RefList<GameObject> seats;
    struct Parts {
        Ref<Sound> horn;
    } parts;  // reached through an accessor
};

class ContentTest : public ::testing::Test {
protected:
    ContentTest() {
        // GoogleTest builds a new fixture for each test, so these registrations repeat within one
        // run.
        registerType<Sound>();
        registerType<Toy>();
        std::filesystem::create_directories(root / "scenes");
        std::filesystem::create_directories(root / "prefabs");
    }

    void write(const std::string& relative, const std::string& text) {
        testkit::writeText(root / relative, text);
    }
    // Takes the bare name: "a" gives scenes/a.json under root. The file isn't created here.
    std::string file(const std::string& scene) {
        return (root / "scenes" / (scene + ".json")).string();
    }

private:
    testkit::TempDir dir_;

protected:
    // Initialized from dir_, so it must stay declared after it.
    const std::filesystem::path root = dir_.path();
};

}  // namespace contenttest

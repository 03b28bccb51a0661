/*
 * Gives content tests two described component types and a folder of their own to load from. Toy
 * covers the kinds of field a scene file can fill, from numbers and an enum to references, calls
 * and a nested member. The fixture registers both types before a test body runs; the test then
 * writes files with write() and points a SceneLibrary at root.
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
        // Applies to label, the field described just before it: a non-empty result is the error
        // text. std::get throws on another alternative, so the check has to follow a string field.
        t.check([](const FieldValue& v) {
            return std::get<std::string>(v) == "bad" ? std::string("not a good label")
                                                     : std::string();
        });
        t.field("offset", &Toy::offset).field("tint", &Toy::tint);
        t.field("mode", &Toy::mode, {{"slow", Mode::Slow}, {"fast", Mode::Fast}});
        t.field("target", &Toy::target).field("sound", &Toy::sound).field("seats", &Toy::seats);
        t.field("onClick", &Toy::onClick).operation("Squeak", &Toy::Squeak);
        // The lambda returns a reference, so binding writes into parts itself and not into a copy.
        t.field("horn", [](Toy& c) -> Ref<Sound>& { return c.parts.horn; });
    }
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
        registerType<Sound>();
        registerType<Toy>();
        // Process id and test name keep parallel runs apart. Leftovers under the same name are
        // removed first, so a test sees only the files it writes.
        root = std::filesystem::temp_directory_path() /
               ("playhouse-content-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "scenes");
        std::filesystem::create_directories(root / "prefabs");
    }
    ~ContentTest() override { std::filesystem::remove_all(root); }

    // The folder must exist already: the stream creates the file but no directories.
    void write(const std::string& relative, const std::string& text) {
        std::ofstream(root / relative) << text;
    }
    std::string file(const std::string& scene) {
        return (root / "scenes" / (scene + ".json")).string();
    }

    std::filesystem::path root;
};

}  // namespace contenttest

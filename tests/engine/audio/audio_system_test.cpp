/*
 * Checks the audio system as part of a running scene: whether sound counts as work for the window,
 * what the query reports for an object, how content fields reach a source, and what sources do
 * with no audio system present. The first three tests use the scene fixture, which supplies a
 * silent system. The last builds its own runtime, so that the system can go away before it.
 */
#include "engine/audio/audio_system.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "audio_scene.h"
#include "engine/audio/audio_query.h"
#include "engine/audio/audio_types.h"
#include "engine/core/type_info.h"

namespace audiotest {
namespace {

using AudioSystemTest = AudioScene;

// Sound changes nothing on the screen, so it never keeps an idle window drawing; the
// window runs its frames, and so the mixer's clock, whether it draws or not.
TEST_F(AudioSystemTest, PlayingSoundDoesNotKeepTheWindowDrawing) {
    load([&] {
        sound("A", kShort);
        sound("B", kLong).setLoop(true);
    });
    source("A").play();
    source("B").play();
    source("A").playOneShot(kLong);
    seconds(0.3);
    // Makes sure something is in fact playing, so the check below can't pass merely for lack of
    // sound.
    EXPECT_TRUE(source("B").isPlaying());
    EXPECT_FALSE(runtime.systemsBusy());
}

TEST_F(AudioSystemTest, TheQueryAnswersForTheObjectsFirstSource) {
    load([&] {
        GameObject& two = object("Two");
        two.addComponent<AudioSource>().setClip(kShort);
        two.addComponent<AudioSource>().setClip(kLong);
        object("None");
    });
    const AudioSourceQuery query;
    // An object with no source gives no answer, which is distinct from a source that is not
    // playing.
    EXPECT_EQ(query.playing(find("None")), std::nullopt);
    EXPECT_EQ(query.playing(find("Two")), false);
    find("Two").findComponent<AudioSource>(1)->play();
    seconds(0.1);
    EXPECT_EQ(query.playing(find("Two")), false) << "the second source plays";
    find("Two").findComponent<AudioSource>(0)->play();
    seconds(0.1);
    EXPECT_EQ(query.playing(find("Two")), true);
}

TEST_F(AudioSystemTest, ContentFieldsReachTheSource) {
    // The lookup below relies on the type being registered, so this comes first.
    registerAudioTypes();
    const TypeInfo* type = TypeRegistry::instance().find("AudioSource");
    ASSERT_NE(type, nullptr);
    load([&] { object("A").addComponent(type->create()); });
    auto& a = source("A");
    type->field("clip")->set(a, std::string(kShort));
    type->field("volume")->set(a, 0.5f);
    type->field("pitch")->set(a, 2.0f);
    type->field("loop")->set(a, true);
    EXPECT_EQ(a.clip(), kShort);
    EXPECT_EQ(a.volume(), 0.5f);
    EXPECT_EQ(a.pitch(), 2.0f);
    EXPECT_TRUE(a.loop());
    EXPECT_FALSE(a.playOnAwake());
}

TEST(AudioSystemLife, IsItsRuntimesWhileItLivesAndSourcesAreSilentWithoutOne) {
    Runtime runtime;
    EXPECT_EQ(runtime.system<AudioSystem>(), nullptr);
    {
        const SoundFolder folder;
        AudioSystem audio(AudioOutput::Silent, folder.root);
        runtime.addSystem(audio);
        EXPECT_EQ(runtime.system<AudioSystem>(), &audio);
    }
    // The system has ended before its runtime, which must not go on handing out a pointer to it.
    EXPECT_EQ(runtime.system<AudioSystem>(), nullptr);

    enginetest::LambdaScenes scenes;
    scenes.scenes["test"] = [](Runtime& rt, Scene& scene, std::vector<GameObject*>& made) {
        GameObject& o = rt.newObject("A", scene, nullptr);
        AudioSource& a = o.addComponent<AudioSource>();
        a.setClip("C4");
        a.type().field("playOnAwake")->set(a, true);
        made.push_back(&o);
    };
    runtime.setSceneSource(&scenes);
    ASSERT_TRUE(runtime.loadNow("test"));
    AudioSource& a = runtime.findObject("A")->getComponent<AudioSource>();
    // With no system these calls, like the play on awake, start nothing, yet the volume set is
    // kept on the component.
    a.play();
    a.playOneShot("drum");
    a.setVolume(0.5f);
    runtime.frame(1.0 / 60);
    EXPECT_FALSE(a.isPlaying());
    EXPECT_EQ(a.volume(), 0.5f);
}

}  // namespace
}  // namespace audiotest

#pragma once
// A sound source on an object. `clip` names what play() plays: a synth name ("C4",
// "drum", "click", "tune") or "file:sounds/x.wav" under the content folder. The source
// exists from the first time the component is enabled on an active object until the
// object is destroyed; going inactive or disabled stops it. A `music` source (the place
// music) sounds lower while a source whose `duckMusic` is under 1 plays. Without an
// AudioSystem in its runtime every call is silent.

#include <string>
#include <utility>

#include "engine/audio/source_id.h"
#include "engine/core/describe.h"
#include "engine/core/no_copy.h"

namespace engine {

class AudioSystem;

class AudioSource : public Described<AudioSource, Component> {
public:
    static constexpr const char* kTypeName = "AudioSource";
    static void describe(TypeBuilder<AudioSource>& t);

    // These play only while the component is active and enabled; an unknown clip plays
    // nothing and is logged once.
    void play();  // the clip from its start, cutting off what play() started before
    void playOneShot(const std::string& clip, float volumeScale = 1);  // over the rest
    void stop();  // every sound of this source, one-shots included
    // Whether what play() started still sounds, by simulated time.
    bool isPlaying() const;

    float volume() const { return volume_; }
    void setVolume(float volume);
    float pitch() const { return pitch_; }
    void setPitch(float pitch);
    bool loop() const { return loop_; }
    void setLoop(bool loop);
    const std::string& clip() const { return clip_; }
    void setClip(std::string name) { clip_ = std::move(name); }  // heard from the next play()
    bool playOnAwake() const { return playOnAwake_; }
    bool playOnEnable() const { return playOnEnable_; }

protected:
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    AudioSystem* audio() const;
    AudioSystem* ready();
    void makeSource(AudioSystem& system);

    std::string clip_;
    float volume_ = 1;
    float pitch_ = 1;
    bool loop_ = false;
    bool playOnAwake_ = false;
    bool playOnEnable_ = false;  // every time it is enabled, not only the first
    bool music_ = false;         // lowered while a ducking source plays
    float duckMusic_ = 1;        // while this plays, music sounds at this share; 1: as it is
    // A copy is a new object: it makes its own source and plays on its own awake.
    NoCopy<SourceId> source_;
    NoCopy<bool> enabledBefore_;
};

}  // namespace engine

/*
 * Keeps playback state for a backend to poll; one-shots queue in start order until taken.
 */
#include "platform/audio/AudioSource.h"

namespace lumora {

void AudioSource::Play() {
    playing_ = clip != nullptr;
    time = 0.0f;
    ++playSerial_;
}

void AudioSource::Stop() {
    playing_ = false;
    time = 0.0f;
}

void AudioSource::PlayOneShot(const AudioClipPtr& oneShot, float volumeScale) {
    if (!oneShot) return;
    oneShots_.push_back(OneShot{oneShot, volumeScale, nextShot_++});
    // Past 64 untaken shots the oldest is dropped, which bounds the queue when nothing drains it.
    if (oneShots_.size() > 64) oneShots_.erase(oneShots_.begin());
    history_.push_back(oneShot->name());
    if (history_.size() > 256) history_.erase(history_.begin());
}

std::vector<AudioSource::OneShot> AudioSource::TakeOneShots() {
    auto out = std::move(oneShots_);
    oneShots_.clear();
    return out;
}

}  // namespace lumora

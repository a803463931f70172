#pragma once

#include "platform/Task.h"
#include "platform/sound/AudioClip.h"

/// Fetches a sound. Data that cannot be played is a failure.
Task<AudioClip> DownloadSound(QString url);

#pragma once

#include "platform/Result.h"

#include <QList>

#include <memory>

/// The device's microphone. This base records through Qt Multimedia.
class Microphone
{
public:
    /// Sound being recorded, in one channel. The microphone is on for as long as it lives.
    class Recording
    {
    public:
        virtual ~Recording() = default;

        virtual QString DeviceName() const = 0;
        /// What was heard so far, from -1 to 1. It may fall short of the time that has passed.
        virtual QList<float> Samples() = 0;
    };

    virtual ~Microphone() = default;
    static Microphone& Get();

    /// Fails when the device has no microphone, or the user refuses it.
    virtual Result<std::unique_ptr<Recording>> Start(int frequency);
};

/*
 * Records from the default microphone into memory. `Start` checks access and the device, then
 * returns a recording that is already capturing mono float samples. The audio source appends them
 * to a buffer, from which `Samples` copies all that has been heard so far.
 */
#include "platform/native/Microphone.h"

#include "platform/Platform.h"
#include "platform/native/Permissions.h"

#include <QAudioSource>
#include <QBuffer>
#include <QMediaDevices>

namespace {

class DeviceRecording : public Microphone::Recording
{
public:
    DeviceRecording(const QAudioDevice& device, const QAudioFormat& format)
        : m_name(device.description()), m_source(device, format)
    {
        // Has to be open before the source starts writing into it.
        m_heard.open(QIODevice::WriteOnly);
        m_source.start(&m_heard);
    }

    // `start` returns nothing, so a device that would not open shows only as a stopped source;
    // `Start` checks this right after construction.
    bool IsRunning() const { return m_source.state() != QAudio::StoppedState; }
    QString DeviceName() const override { return m_name; }

    QList<float> Samples() override
    {
        // The division drops an incomplete last sample: 4098 bytes give 1024 floats.
        QList<float> samples(m_heard.size() / sizeof(float));
        std::copy_n(m_heard.data().data(), samples.size() * sizeof(float),
                    reinterpret_cast<char*>(samples.data()));
        return samples;
    }

private:
    QString m_name;
    QBuffer m_heard;
    // Declared after the buffer and so destroyed before it: the source must not write into a
    // buffer that is gone.
    QAudioSource m_source;
};

} // namespace

Microphone& Microphone::Get()
{
    return Platform::Get().Service<Microphone>();
}

Result<std::unique_ptr<Microphone::Recording>> Microphone::Start(int frequency)
{
    if (Permissions::Get().CheckOrAsk(Permission::microphone, "microphone") != AccessStatus::Authorized)
        return Error{"Access to the microphone is not granted"};
    const QAudioDevice device = QMediaDevices::defaultAudioInput();
    if (device.isNull())
        return Error{"The device has no microphone"};

    QAudioFormat format;
    format.setSampleFormat(QAudioFormat::Float);
    format.setChannelCount(1);
    format.setSampleRate(frequency);
    auto recording = std::make_unique<DeviceRecording>(device, format);
    if (!recording->IsRunning())
        return Error{"Cannot open the microphone " + device.description()};
    return recording;
}

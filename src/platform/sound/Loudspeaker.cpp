/*
 * Feeds the default sound device from a stream that lives on its own thread. The constructor
 * queues Connect before any voice can be posted, so the device has been tried by the time the
 * first Add runs. From then on the device pulls bytes through readData, which renders the mixdown
 * on demand.
 */
#include "platform/sound/Loudspeaker.h"

#include "platform/Log.h"
#include "platform/sound/Mixdown.h"

#include <QAudioSink>
#include <QMediaDevices>

namespace {
/// Short enough for a tap to be heard as it happens.
constexpr qint64 bufferMicroseconds = 60'000;
} // namespace

/// The endless stream that the device reads.
class Loudspeaker::Stream : public QIODevice
{
public:
    void Connect()
    {
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        if (device.isNull()) {
            qCInfo(logPlatform) << "There is no sound device: the app runs silently";
            return;
        }
        // The format has to match the layout of StereoFrame, because readData copies the frames
        // byte for byte.
        QAudioFormat format;
        format.setSampleFormat(QAudioFormat::Float);
        format.setChannelCount(2);
        format.setSampleRate(Mixdown::frequency);

        // A buffer in the QIODevice would render ahead and delay new voices.
        open(ReadOnly | Unbuffered);
        m_sink = std::make_unique<QAudioSink>(device, format);
        // Takes effect only before the start. 60 ms are 2646 frames.
        m_sink->setBufferSize(format.bytesForDuration(bufferMicroseconds));
        m_sink->start(this);
        if (m_sink->state() == QAudio::StoppedState)
            qCWarning(logPlatform) << "Cannot open the sound device" << device.description();
    }

    void Add(std::shared_ptr<const Voice> voice)
    {
        // Without a running sink nothing calls Render, so voices would pile up in the mixdown and
        // never be let go.
        if (m_sink && m_sink->state() != QAudio::StoppedState)
            m_mixdown.Add(std::move(voice));
    }

    bool isSequential() const override { return true; }
    // The stream never runs dry: with no voices it delivers silence.
    qint64 bytesAvailable() const override { return std::numeric_limits<int>::max(); }

protected:
    qint64 readData(char* data, qint64 size) override
    {
        // Only whole frames are delivered; a remainder of the requested size is left out of the
        // returned count.
        m_frames.resize(size / sizeof(StereoFrame));
        m_mixdown.Render(m_frames);
        const auto bytes = std::as_bytes(std::span(m_frames));
        std::ranges::copy(bytes, reinterpret_cast<std::byte*>(data));
        return std::ssize(bytes);
    }

    qint64 writeData(const char*, qint64) override { return -1; }

private:
    Mixdown m_mixdown;
    std::vector<StereoFrame> m_frames;
    std::unique_ptr<QAudioSink> m_sink;
};

Loudspeaker::Loudspeaker() : m_stream(new Stream)
{
    m_stream->moveToThread(&m_thread);
    // The stream and its sink are destroyed on the thread they live on, once its event loop has
    // ended.
    QObject::connect(&m_thread, &QThread::finished, m_stream, &QObject::deleteLater);
    QMetaObject::invokeMethod(m_stream, &Stream::Connect, Qt::QueuedConnection);
    m_thread.setObjectName("Sound");
    m_thread.start();
}

Loudspeaker::~Loudspeaker()
{
    m_thread.quit();
    // A QThread must not be destroyed while it runs.
    m_thread.wait();
}

void Loudspeaker::Play(std::shared_ptr<const Voice> voice)
{
    // The lambda holds a share of the voice until the stream's thread takes it over.
    QMetaObject::invokeMethod(m_stream,
                              [stream = m_stream, voice = std::move(voice)] { stream->Add(voice); });
}

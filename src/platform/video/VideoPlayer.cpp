/*
 * Plays a video from the web through a QMediaPlayer that lives from Prepare until Unload. Prepare
 * opens the address, FollowStatus marks the video as prepared once it is loaded, and ShowFrame
 * hands frames to the screen's sink. Play may come before loading is done: the wish is kept in
 * m_playing and fulfilled by FollowStatus. Failures, the time limit and a change of address lead
 * to Unload, which drops the decoder and resets the state.
 */
#include "platform/video/VideoPlayer.h"

#include "platform/ServiceKey.h"

#include <QAudioOutput>
#include <QMediaMetaData>
#include <QMediaPlayer>
#include <QVideoFrame>

namespace {
constexpr std::chrono::seconds preparationLimit(45);
constexpr std::chrono::milliseconds timeToRest(600);
} // namespace

VideoPlayer::VideoPlayer(QObject* parent) : Behaviour(parent)
{
    m_patience.setSingleShot(true);
    m_patience.callOnTimeout(this, [this] { Unload({"The video took too long to open"}); });
}

VideoPlayer::~VideoPlayer()
{
    Retire();
}

void VideoPlayer::SetUrl(const QString& url)
{
    // The new address is stored first, so handlers called from Unload already see it. The same
    // address again leaves a running video alone.
    if (std::exchange(m_url, url) != url)
        Unload(Error::Cancelled());
}

void VideoPlayer::Prepare()
{
    // A decoder exists both while opening and once prepared, so a second call changes nothing.
    if (m_decoder)
        return;
    // Addresses come from content, and the decoder would as gladly open a local file or a device.
    const QUrl address(m_url);
    if (address.scheme() != "http" && address.scheme() != "https")
        return Unload({"The video has no web address"});
    if (!IsActive())
        return Unload({"A hidden video player cannot prepare"});

    // Holds a value just while the video is opening; Unload reads it to tell whether someone is
    // waiting for an outcome.
    m_preparing.emplace();
    m_patience.start(preparationLimit);
    m_decoder = new QMediaPlayer(this);
    // Without a sound output, even one that leads nowhere, a video never reaches its end.
    m_decoder->setAudioOutput(new QAudioOutput(m_decoder));
    m_decoder->audioOutput()->setVolume(float(m_volume));
    m_decoder->setVideoSink(new QVideoSink(m_decoder));

    // Connected before the source is set, so no early status or error is missed.
    connect(m_decoder->videoSink(), &QVideoSink::videoFrameChanged, this, &VideoPlayer::ShowFrame);
    connect(m_decoder, &QMediaPlayer::mediaStatusChanged, this, &VideoPlayer::FollowStatus);
    connect(m_decoder, &QMediaPlayer::positionChanged, this, &VideoPlayer::timeChanged);
    connect(m_decoder, &QMediaPlayer::errorOccurred, this, [this](QMediaPlayer::Error, const QString& text) {
        // The address given to the decoder may carry the key, and its error text may quote that
        // address.
        Unload({"Cannot play the video: " + ServiceKey::Get().Redacted(text)});
    });
    // The decoder sends no header of ours: a film of the device's services takes the key in its address.
    m_decoder->setSource(ServiceKey::Get().Carried(address));
}

void VideoPlayer::Play()
{
    Prepare();
    if (m_prepared)
        m_decoder->play();
    // If Prepare failed, there is no decoder and the player does not count as playing. Otherwise
    // it does at once, even while the video is still opening.
    Assign(m_playing, !m_decoder.isNull(), &VideoPlayer::stateChanged);
}

void VideoPlayer::Pause()
{
    if (m_prepared)
        m_decoder->pause();
    Assign(m_playing, false, &VideoPlayer::stateChanged);
}

void VideoPlayer::Stop()
{
    Pause();
    // At the start there is nothing to rewind, so no seek is begun and no seekCompleted follows.
    if (Time() > 0)
        SetTime(0);
}

void VideoPlayer::ShowOn(QObject* videoSink)
{
    // Null if the object is no video sink; frames then go nowhere.
    m_screen = qobject_cast<QVideoSink*>(videoSink);
    // Shows the current frame at once, since a paused video may bring no new one.
    if (m_screen && m_decoder)
        m_screen->setVideoFrame(m_decoder->videoSink()->videoFrame());
}

double VideoPlayer::Length() const
{
    return m_prepared ? double(m_decoder->duration()) / 1000 : 0;
}

double VideoPlayer::Time() const
{
    return m_prepared ? double(m_decoder->position()) / 1000 : 0;
}

void VideoPlayer::SetTime(double seconds)
{
    m_seeking = true;
    // In these cases no new frame can be relied on to end the seek. Queued, so that seekCompleted
    // comes after SetTime has returned.
    if (!m_prepared || !m_decoder->isSeekable() || seconds >= Length() || seconds == Time())
        QMetaObject::invokeMethod(this, &VideoPlayer::EndSeek, Qt::QueuedConnection);
    // The decoder counts in milliseconds: 12.3456 s becomes 12346. Values outside the video go to
    // its start or end.
    if (m_prepared)
        m_decoder->setPosition(qRound64(std::clamp(seconds, 0.0, Length()) * 1000));
    emit timeChanged();
}

QSize VideoPlayer::Size() const
{
    return m_prepared ? m_decoder->metaData().value(QMediaMetaData::Resolution).toSize() : QSize();
}

void VideoPlayer::SetDirectAudioVolume(double volume)
{
    // Kept even without a decoder; Prepare hands it to the next one.
    Assign(m_volume, std::clamp(volume, 0.0, 1.0), &VideoPlayer::volumeChanged);
    if (m_decoder)
        m_decoder->audioOutput()->setVolume(float(m_volume));
}

void VideoPlayer::OnEnable()
{
    if (playOnAwake && !m_url.isEmpty())
        Play();
}

void VideoPlayer::FollowStatus()
{
    const auto status = m_decoder->mediaStatus();
    // The decoder can report this status again later, and the video must be announced only once.
    if (status == QMediaPlayer::LoadedMedia && !m_prepared) {
        m_patience.stop();
        m_preparing.reset();
        // Set before prepareCompleted, because Length, Time and Size give nothing until then.
        Assign(m_prepared, true, &VideoPlayer::stateChanged);
        if (m_playing)
            m_decoder->play();
        emit prepareCompleted();
    } else if (status == QMediaPlayer::EndOfMedia) {
        Assign(m_playing, false, &VideoPlayer::stateChanged);
        // A seek that ran into the end may get no further frame, so it is closed here, before
        // finished.
        EndSeek();
        emit finished();
    }
}

void VideoPlayer::ShowFrame(const QVideoFrame& frame)
{
    // Frames come from another thread, so one may arrive after its video was unloaded.
    if (!m_prepared || sender() != m_decoder->videoSink() || !frame.isValid())
        return;
    if (m_screen)
        m_screen->setVideoFrame(frame);
    // The first valid frame after SetTime counts as the end of the seek.
    EndSeek();
}

void VideoPlayer::EndSeek()
{
    // Clears the flag as it tests it, so a frame and a queued call for the same seek give one
    // signal.
    if (std::exchange(m_seeking, false))
        emit seekCompleted();
}

// A decoder that is deleted before it has come to rest holds the screen until it has, so it is given the
// time.
void VideoPlayer::Retire()
{
    // Cleared first, so the player no longer sees the old decoder and a second call does nothing.
    const auto decoder = std::exchange(m_decoder, nullptr);
    if (!decoder)
        return;
    decoder->disconnect(this);
    // The sink sends its own signals, so it has to be disconnected separately from the decoder.
    decoder->videoSink()->disconnect(this);
    decoder->audioOutput()->setMuted(true);
    if (decoder->playbackState() == QMediaPlayer::PlayingState)
        decoder->pause();
    // With the decoder as context, the timer is dropped if the decoder goes earlier. Unload can
    // run inside a signal of the decoder, so deleting it on the spot is ruled out.
    QTimer::singleShot(timeToRest, decoder, &QObject::deleteLater);
}

void VideoPlayer::Unload(const Error& reason)
{
    // Read before the reset below, since it decides whether the reason is reported.
    const bool wasPreparing = m_preparing.has_value();
    Retire();
    m_patience.stop();
    m_preparing.reset();
    // The state is complete before any signal goes out, so handlers find an unloaded player with a
    // time and length of 0.
    m_prepared = m_playing = m_seeking = false;
    emit stateChanged();
    emit timeChanged();
    // A cancellation interests just those who wait for an opening video; changing the address of
    // an idle or prepared player stays quiet. Real errors are reported in any state.
    if (wasPreparing || !reason.IsCancelled())
        emit errorReceived(reason);
}

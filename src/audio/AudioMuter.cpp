/*
 * Mutes or stops the scene's sources, and while enabled watches the whole application for the M
 * key. `SetAudioMute` lists the sources, gives sound back to those it had muted, and then treats
 * each active one by whether it loops.
 */
#include "audio/AudioMuter.h"

#include "platform/sound/AudioSource.h"

#include <QGuiApplication>
#include <QWindow>

namespace {

// Asks the focused object whether it takes text input. With nothing focused the query stays
// unanswered, which counts as no.
bool IsTyping(const QWindow& window)
{
    QInputMethodQueryEvent query(Qt::ImEnabled);
    if (QObject* focused = window.focusObject())
        QCoreApplication::sendEvent(focused, &query);
    return query.value(Qt::ImEnabled).toBool();
}

} // namespace

void AudioMuter::SetAudioMute(bool mute, bool backGround)
{
    // Listed first: those who hear a source stop may make or destroy components.
    QList<QPointer<AudioSource>> sources;
    // Other behaviours become null entries, which the loop below skips.
    for (auto* behaviour : All())
        sources << qobject_cast<AudioSource*>(behaviour);

    // Unmuting gives back only what this muted: a source that another part of the app silenced stays silent.
    if (backGround && !mute) {
        // The list is emptied before the first source is unmuted, so a listener that calls back in
        // does not find it half done.
        for (const auto& source : std::exchange(m_mutedSources, {})) {
            if (source)
                source->SetMute(false);
        }
    }
    for (const auto& source : sources) {
        if (!source || !source->IsActive())
            continue;
        if (!backGround || !source->IsLooping()) {
            source->Stop();
        } else if (mute && !source->IsMuted()) {
            // A source that was muted already is not recorded, and so is not unmuted later.
            source->SetMute(true);
            m_mutedSources << source;
        }
    }
    Assign(m_muted, mute, &AudioMuter::mutedChanged);
}

void AudioMuter::OnEnable()
{
    qApp->installEventFilter(this);
}

void AudioMuter::OnDisable()
{
    qApp->removeEventFilter(this);
}

bool AudioMuter::eventFilter(QObject* watched, QEvent* event)
{
    // The same press can also pass here on its way to an item in the window. Taking only the
    // window's keeps one press from toggling twice, and makes the cast below valid.
    if (event->type() == QEvent::KeyPress && watched->isWindowType()) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_M && !key->isAutoRepeat() && !IsTyping(*static_cast<QWindow*>(watched)))
            ToggleAudio();
    }
    // The key still goes on to its receiver.
    return false;
}

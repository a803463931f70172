/*
 * Finds the volume service on awaking, then reads or watches one channel of it through the two
 * member pointers. Without the service, `Listen` leaves the source as it is and `EventConnecting`
 * returns an empty connection.
 */
#include "audio/AudioStrategy.h"

#include "foundation/ServiceLocator.h"

void AudioStrategy::Listen(AudioSource& audioSource) const
{
    if (m_audioManager)
        audioSource.SetVolume(std::invoke(m_volume, *m_audioManager));
}

QMetaObject::Connection AudioStrategy::EventConnecting(const QObject* listener,
                                                       std::function<void()> action) const
{
    if (!m_audioManager)
        return {};
    return connect(m_audioManager, m_changed, listener, std::move(action));
}

void AudioStrategy::Awake()
{
    m_audioManager = ServiceLocator::GetService<AudioManager>();
}

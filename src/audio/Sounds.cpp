/*
 * Builds the run's one `Sounds` and gives C++ and QML that same object, so both share its mixers
 * and its effect source.
 */
#include "audio/Sounds.h"

#include "platform/Platform.h"

#include <QDir>

struct RunSounds : Sounds {
    RunSounds() : Sounds(nullptr) {}
};

Sounds::Sounds(QObject* parent) : QObject(parent)
{
    for (const auto& track : QDir(":/Music").entryInfoList())
        m_musicMixer.groups << track.completeBaseName();
}

Sounds& Sounds::Get()
{
    return Platform::Get().Service<Sounds, RunSounds>();
}

Sounds* Sounds::create(QQmlEngine*, QJSEngine*)
{
    // Otherwise the QML engine would own the singleton and delete it.
    QJSEngine::setObjectOwnership(&Get(), QJSEngine::CppOwnership);
    return &Get();
}

void Sounds::Play(const QString& effect)
{
    if (m_source && !effect.isEmpty())
        m_source->PlayOneShot("sounds/" + effect);
}

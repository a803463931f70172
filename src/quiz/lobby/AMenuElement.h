#pragma once

#include "platform/Behaviour.h"

/// What a `MenuTile` shows of a class, a course or a quiz. It is set once: a list that is loaded again gets
/// new elements, so no tile keeps anything of another.
class AMenuElement : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A base class")
    Q_PROPERTY(QString text MEMBER m_text CONSTANT)
    Q_PROPERTY(QString imgUrl MEMBER m_imgUrl CONSTANT)
    Q_PROPERTY(QString soundUrl MEMBER m_soundUrl CONSTANT)

public:
    using Behaviour::Behaviour;

    /// The tile's tap.
    Q_INVOKABLE virtual void Select() = 0;

protected:
    void Setup(const QString& pText, const QString& pImgUrl, const QString& pSoundUrl);

private:
    QString m_text;
    QString m_imgUrl;
    QString m_soundUrl;
};

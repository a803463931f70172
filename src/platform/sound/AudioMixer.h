#pragma once

#include <QObject>
#include <QQmlEngine>

/// A level shared by all the sources routed to it, directly or through one of its named groups.
class AudioMixer : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double volume READ Volume WRITE SetVolume NOTIFY volumeChanged)
    Q_PROPERTY(QStringList groups MEMBER groups)

public:
    static constexpr double silentVolume = -80;
    static constexpr double fullVolume = 0;

    using QObject::QObject;

    /// In decibels.
    double Volume() const { return m_volume; }
    void SetVolume(double decibels);
    /// The volume as a factor.
    double Gain() const;

    QStringList groups;

signals:
    void volumeChanged();

private:
    double m_volume = fullVolume;
};

#pragma once

#include "ui/effects/FadeEffect.h"

/// Whenever `started` is opened, `toAutoStart` is opened after it.
class AutoStart : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(FadeEffect* started MEMBER Started REQUIRED)
    Q_PROPERTY(FadeEffect* toAutoStart MEMBER ToAutoStart REQUIRED)

public:
    using QObject::QObject;

    FadeEffect* Started = nullptr;
    FadeEffect* ToAutoStart = nullptr;
};

/// The scene's service that keeps its open panels on a stack. The first of `panels` counts as open from the
/// start, if any is listed; a `StackPanel` joins the list by itself.
class PanelDictionnary : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<FadeEffect> panels READ Panels)
    Q_PROPERTY(QQmlListProperty<AutoStart> autoStarts READ AutoStarts)

public:
    using Behaviour::Behaviour;

    /// Nothing for a panel that is not listed, or is open already.
    Q_INVOKABLE void Open(FadeEffect* fadeEffect);
    /// Closes the top panel.
    Q_INVOKABLE void Close();
    /// For a panel's own close button: a second tap during the fade must not close the panel under it.
    Q_INVOKABLE void CloseIfTop(FadeEffect* fadeEffect);
    Q_INVOKABLE void CloseAll();
    /// Replaces the top panel.
    Q_INVOKABLE void Switch(FadeEffect* fadeEffect);
    Q_INVOKABLE void SwitchAll(FadeEffect* fadeEffect);
    Q_INVOKABLE bool IsOpen(int index) const { return m_openedIndex.contains(index); }

    /// Lists a panel, unless it is listed already.
    void Add(FadeEffect* fadeEffect);
    int IndexOf(FadeEffect* fadeEffect) const { return int(m_panels.indexOf(fadeEffect)); }

protected:
    void Awake() override;

private:
    QQmlListProperty<FadeEffect> Panels() { return {this, &m_panels}; }
    QQmlListProperty<AutoStart> AutoStarts() { return {this, &m_autoStarts}; }
    void LogChange(const char* change, const FadeEffect* panel) const;

    QList<FadeEffect*> m_panels;
    QList<AutoStart*> m_autoStarts;
    QList<int> m_openedIndex{0}; ///< The top first.
};

#pragma once

#include "ui/input/RegexChecker.h"

/// Checks a group of fields at once.
class MultipleRegexChecker : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<RegexChecker> regexCheckers READ RegexCheckers)

public:
    using Behaviour::Behaviour;

    /// Goes on after a failure, so that each field shows its own result.
    Q_INVOKABLE void Check()
    {
        bool valid = true;
        for (auto* checker : std::as_const(m_regexCheckers))
            valid &= checker->Check();
        if (!valid) {
            emit regexInvalid();
            return;
        }
        emit allRegexValid();
        emit RegexMatch();
    }

    Q_INVOKABLE void RemoveAllListener()
    {
        disconnect(this, &MultipleRegexChecker::RegexMatch, nullptr, nullptr);
    }

signals:
    // For the scene.
    void allRegexValid();
    void regexInvalid();
    /// For other components, after the scene's.
    void RegexMatch();

private:
    QQmlListProperty<RegexChecker> RegexCheckers() { return {this, &m_regexCheckers}; }

    QList<RegexChecker*> m_regexCheckers;
};

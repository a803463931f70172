/*
 * Starts the listed popup effects one after another, at the interval set in the base class.
 */
#pragma once

#include "ui/effects/EffectSequence.h"
#include "ui/effects/UIPopupEffect.h"

class UIMultiplePopupEffect : public EffectSequence
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<UIPopupEffect> popupEffects READ PopupEffects)

public:
    using EffectSequence::EffectSequence;

    void Show() override { StartCoroutine(InTurn(m_popupEffects, &UIPopupEffect::Show)); }

private:
    /* Refers to the member itself, so effects declared in QML land in the list that Show reads. */
    QQmlListProperty<UIPopupEffect> PopupEffects() { return {this, &m_popupEffects}; }

    QList<UIPopupEffect*> m_popupEffects;
};

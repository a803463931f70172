/*
 * Starts showing or hiding the listed slide effects one after another; hiding runs in list order
 * too, not in reverse.
 */
#pragma once

#include "ui/effects/EffectSequence.h"
#include "ui/effects/UISlideEffect.h"

class UIMultipleSlideEffect : public EffectSequence
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<UISlideEffect> slideEffects READ SlideEffects)

public:
    using EffectSequence::EffectSequence;

    void Show() override { StartCoroutine(InTurn(m_slideEffects, &UISlideEffect::Show)); }
    Q_INVOKABLE void Hide() { StartCoroutine(InTurn(m_slideEffects, &UISlideEffect::Hide)); }

private:
    /* Gives QML direct access to the member, so both Show and Hide see the effects declared there. */
    QQmlListProperty<UISlideEffect> SlideEffects() { return {this, &m_slideEffects}; }

    QList<UISlideEffect*> m_slideEffects;
};

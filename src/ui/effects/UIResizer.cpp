/*
 * Scales the item to `newSize` while the pointer is over it and back afterwards, or pulses between
 * the two sizes if `pingpong` is set. Pointer moves reach SetOver, which replaces the running
 * routine with one for the new state.
 */
#include "ui/effects/UIResizer.h"

#include "ui/effects/ProgressStep.h"
#include "ui/input/ExtendedStandaloneInputModule.h"

void UIResizer::Awake()
{
    m_initialSize = Item()->scale();
    m_over = automatic;

    const auto* input = &ExtendedStandaloneInputModule::Get();
    connect(input, &ExtendedStandaloneInputModule::pointerMoved, this, [this](QPointF position) {
        const bool inside = Contains(position);
        // Acts only when the pointer crosses the edge, so moves within the item don't restart the
        // scaling.
        if (std::exchange(m_pointerInside, inside) != inside)
            SetOver(inside);
    });
    connect(input, &ExtendedStandaloneInputModule::pointerPressed, this, [this](QPointF position) {
        // Stored so that the next move inside doesn't count as entering.
        m_pointerInside = Contains(position);
        if (m_pointerInside)
            MouseExit();
    });
}

void UIResizer::OnEnable()
{
    if (m_over)
        MouseOver();
    else
        Item()->setScale(m_initialSize);
}

bool UIResizer::Contains(QPointF position) const
{
    return IsActive() && Item()->contains(Item()->mapFromScene(position));
}

void UIResizer::SetOver(bool over)
{
    m_over = over;
    // Two routines at once would both write the scale.
    StopAllCoroutines();
    if (IsActive())
        StartCoroutine(over && pingpong ? Pulse() : StepScale(Item(), over ? newSize : m_initialSize, speed));
}

Routine UIResizer::Pulse()
{
    // Checked only after a full pulse; SetOver ends the routine sooner by stopping it.
    while (m_over) {
        co_await StepScale(Item(), newSize, speed);
        co_await StepScale(Item(), m_initialSize, speed);
    }
}

#pragma once

#include "ui/LoadingBar.h"

/// Holds a loading bar open for as long as it lives, if there is a bar.
class OptionalLoadingBar
{
public:
    explicit OptionalLoadingBar(LoadingBar* bar) : m_bar(bar), m_hold(bar ? bar->Hold() : nullptr) {}

    void SetValue(float percent) const
    {
        if (m_bar)
            m_bar->SetValue(percent);
    }

private:
    QPointer<LoadingBar> m_bar;
    std::shared_ptr<void> m_hold;
};

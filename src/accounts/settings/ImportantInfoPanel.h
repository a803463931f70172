#pragma once

#include "accounts/Session.h"
#include "accounts/forms/IdentityForm.h"

/// The form that comes before a child's first choice of an organisation. It writes nothing to the database.
class ImportantInfoPanel : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(IdentityForm* identity MEMBER identity REQUIRED)

public:
    using Behaviour::Behaviour;

    void Show(std::function<void()> onNext)
    {
        m_onNext = std::move(onNext);
        SetActive(true);
        identity->Fill(*Session::player);
    }

    Q_INVOKABLE void Next()
    {
        if (!identity->EndEdit())
            return;
        Save();
        Hide();
        if (const auto onNext = std::exchange(m_onNext, {}))
            onNext();
    }

    void Save() { identity->CopyTo(*Session::player); }
    void Hide() { SetActive(false); }

    IdentityForm* identity = nullptr;

private:
    std::function<void()> m_onNext;
};

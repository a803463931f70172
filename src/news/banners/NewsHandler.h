#pragma once

#include "news/banners/AInfoElementHandler.h"
#include "news/banners/News.h"

/// The notices banner, which also wishes the selected child a happy birthday on the day.
class NewsHandler : public AInfoElementHandler
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* birthdayObject MEMBER birthdayObject)

public:
    static constexpr auto birthdayName = "Happy Birthday !";

    using AInfoElementHandler::AInfoElementHandler;

    void SelectElement() override;
    void OnClick() override;
    /// Lists the birthday notice on the selected child's birthday, once, and takes it away on any other day.
    /// A check made before the answer has come holds for the list that it brings.
    Q_INVOKABLE void CheckBirthday();

    /// Shown on the child's birthday.
    QPointer<QQuickItem> birthdayObject;
    /// Absent until the answer has come.
    std::optional<QList<News>> news;
    std::optional<QList<News>> newsQueue;
    std::optional<News> selected;
    std::optional<News> birthdayNews;

protected:
    void Success() override;
    void SortList() override { KeepCurrent(*news); }

private:
    void AddBirthdayNews();
    void RemoveBirthdayNews();

    bool m_birthday = false;
};

#pragma once

#include <QList>
#include <QString>

#include <algorithm>

namespace Personalization {

/// The first element whose member has this value, or null.
template <class List, class Member>
auto* FindBy(List& list, Member member, const QString& value)
{
    const auto found = std::ranges::find(list, value, member);
    return found == list.end() ? nullptr : &*found;
}

template <class T>
T& FindOrAppend(QList<T>& list, QString T::* member, const QString& value)
{
    if (T* found = FindBy(list, member, value))
        return *found;
    list.emplace_back().*member = value;
    return list.last();
}

} // namespace Personalization

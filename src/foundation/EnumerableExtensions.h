/*
 * Offers two helpers for ranges, one that mixes the order and one that gathers any input range
 * into a QList.
 */
#pragma once

#include <QList>
#include <QRandomGenerator>

#include <algorithm>
#include <ranges>

namespace EnumerableExtensions {

/// The same elements in a uniformly random order.
template <std::ranges::random_access_range Array>
[[nodiscard]] Array Shuffle(Array source)
{
    // Works on the parameter's own copy, so the caller's container keeps its order.
    std::shuffle(std::begin(source), std::end(source), *QRandomGenerator::global());
    return source;
}

template <std::ranges::input_range Sequence>
auto ConvertToList(Sequence&& sequence)
{
    QList<std::ranges::range_value_t<Sequence>> list;
    std::ranges::copy(sequence, std::back_inserter(list));
    return list;
}

} // namespace EnumerableExtensions

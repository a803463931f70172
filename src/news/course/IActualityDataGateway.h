#pragma once

#include "news/course/ActualityData.h"
#include "platform/Task.h"

/// Where the news list comes from.
class IActualityDataGateway
{
public:
    virtual ~IActualityDataGateway() = default;

    /// An entry for each game that the news course lists, in its order; a game listed twice comes twice.
    virtual Task<QList<ActualityData>> GetActualityDataListAsync() = 0;
};

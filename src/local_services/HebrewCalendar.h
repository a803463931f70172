#pragma once

#include "local_services/Exchange.h"

namespace HebrewCalendar {

/// The converter: the Hebrew date of `gy`, `gm` and `gd`, or of today; with "gs=on", that of the evening.
Result<Reply> Answer(const Call& call);

} // namespace HebrewCalendar
